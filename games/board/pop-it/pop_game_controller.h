#pragma once
// The pop-it match: red opens, each turn the mover selects one run of unpopped
// bubbles in one line and passes, which pops it; whoever pops the last bubble
// loses. Blue is a second person or the bot. The controller reads the taps, keeps
// the turns, runs the bot's turn and draws the board's state.
#include "games/board/pop-it/pop_board.h"
#include "games/board/pop-it/pop_it_config.h"
#include "games/common/background_fade.h"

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

namespace Brimo {

class POP_GameController : public engine::Component {
public:
    // The drawn parts of one bubble.
    struct BubbleLook {
        engine::Handle<engine::Object> bubble;
        engine::Handle<engine::SpriteRenderer> up;    // its colour
        engine::Handle<engine::SpriteRenderer> down;  // the pressed dent
        engine::Handle<engine::SpriteRenderer> frame; // the selection ring
    };
    struct PassLook {
        engine::Handle<engine::Object> button;
        engine::Handle<engine::SpriteRenderer> plate;
        engine::Handle<engine::WorldText> label;
    };
    // What the template wires in.
    struct Parts {
        engine::Handle<engine::Camera> camera;
        std::vector<std::vector<BubbleLook>> bubbles;                 // [line][bubble]
        std::vector<engine::Handle<engine::SpriteRenderer>> barriers; // one per line
        std::array<PassLook, 2> pass;                                 // red's, blue's
    };

    POP_GameController(PopItConfig config, Parts parts);

    static POP_GameController* Instance() { return instance_.get(); }

    const PopBoard& board() const { return board_; }
    const PopItConfig& config() const { return config_; }
    int player = 0;     // the mover: 0 red, 1 blue
    bool isBot = false; // the bot is playing its turn
    bool isPvP = true;  // read when the match starts
    bool begun = false; // the count is over
    bool ended = false; // a result was given

    // True in a two-player match, otherwise while the bot is not playing.
    bool IsPlayerTurn() const;
    // A person's tap on a bubble, as the input makes it.
    PopBoard::Tap TapBubble(int line, int bubble);
    // A person's pass button (0 red, 1 blue): only the mover's, shown with a run.
    bool Pass(int who);
    bool PassShown(int who) const;

    // Screen points of the parts, for the input and for tests.
    glm::vec2 BubbleScreen(int line, int bubble) const;
    glm::vec2 PassScreen(int who) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BeginGame();
    void SwapPassButton();
    void EndTurn();
    // -1 while a bubble is unpopped; otherwise the winner (1 or 2), reported.
    int CheckWinLose();
    void ReadTouches();
    void Play(const char* sound) const;
    engine::Routine BotTurn();

    PopItConfig config_;
    Parts parts_;
    PopBoard board_;
    std::array<float, 2> passAlpha_{0.0f, 0.0f};
    games::BackgroundFade background_;
    MatchLink match_{"PopIt"};
    inline static engine::Handle<POP_GameController> instance_;
};

} // namespace Brimo
