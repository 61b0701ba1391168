#pragma once
// The sliding puzzle, a one-player mode: the level picks the grid side, a picture
// is drawn from the record and cut into numbered tiles, the bottom-right tile is
// taken out and the rest scrambled by slides; the player's taps slide runs of tiles
// back (each tap counts one). Solved, it shows the whole picture and, a second
// later, the completed panel: Replay, Next or Exit.
#include "games/board/sliding-puzzle/sliding_grid.h"
#include "games/board/sliding-puzzle/sliding_puzzle_config.h"

#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <array>
#include <vector>

namespace engine {
class Camera;
class Object;
class SpriteRenderer;
class WorldText;
} // namespace engine

class ST_Controller : public engine::Component {
public:
    enum Button { kReplay = 0, kNext = 1, kExit = 2 };

    // What the template wires in; the tiles are made once the level is known.
    struct Parts {
        engine::Handle<engine::Camera> camera;
        engine::Handle<engine::Object> board;   // the tiles go under it, at its centre
        engine::Handle<engine::Object> preview; // the small whole picture
        engine::Handle<engine::WorldText> countText;
        engine::Handle<engine::Object> final; // shown when solved
        engine::Handle<engine::Object> panel; // the completed panel
        std::array<engine::Handle<engine::Object>, 3> buttons;
    };

    ST_Controller(SlidingPuzzleConfig config, Parts parts);

    static ST_Controller* Instance() { return instance_.get(); }

    const SlidingGrid& grid() const { return grid_; }
    const SlidingPuzzleConfig& config() const { return config_; }
    int countStep = 0;
    int picture = -1;       // the drawn picture
    bool scrambled = false; // taps count from now on
    bool complete = false;
    bool panelShown = false;

    // A tap on the cell (column, row), as the input makes it; tests call it too.
    SlidingGrid::Tap TapCell(glm::ivec2 cell);
    // The completed panel's buttons.
    void OnReplayButtonClicked();
    void OnNextButtonClicked();
    void OnExitButtonClicked();

    // Screen points, for the input and tests.
    glm::vec2 CellScreen(glm::ivec2 cell) const;
    glm::vec2 ButtonScreen(Button b) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct TileLook {
        engine::Handle<engine::Object> tile;
        engine::Handle<engine::SpriteRenderer> face;
        glm::vec3 target{0.0f};
        float shaking = 0.0f; // seconds of shake left; it does not slide meanwhile
    };
    float TileSide() const;
    glm::vec3 CellPosition(glm::ivec2 cell) const;
    void SetCom();
    void CreatePuzzleTiles();
    void PlaceAtTargets(bool snap);
    void SetCountText();
    void ReadTouches();
    void EndMode();
    void HidePanel();
    void Play(const char* sound) const;
    engine::Routine JugglePuzzle();
    engine::Routine EndModeGame();

    SlidingPuzzleConfig config_;
    Parts parts_;
    SlidingGrid grid_;
    std::vector<TileLook> tiles_;
    Brimo::MatchLink match_{"SlidingPuzzle"};
    inline static engine::Handle<ST_Controller> instance_;
};
