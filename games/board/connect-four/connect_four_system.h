#pragma once
// The connect-four match: whose turn it is, the board, drops by the held piece or
// the bot, the win and draw tests, the turn hand-over when a dropped piece lands,
// and the end. A cell is (x, y): x the lane 0..6 (a horizontal strip, bottom to
// top), y the slot 0..5 along it, y = 0 at the far right end, which fills first.
// Every board array is indexed [x][y].
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/world.h"

#include <glm/vec2.hpp>

namespace engine {
class Camera;
}
class Connect4Piece;

class Connect4System : public engine::Component {
public:
    static constexpr int kLanes = 7;
    static constexpr int kSlots = 6;
    static constexpr int kCells = kLanes * kSlots;
    static constexpr float kCell = 1.3f;    // world units between neighbouring slots
    static constexpr float kEntryX = -4.0f; // where a piece enters and the held piece waits
    static constexpr float kDropSpeed = 27.0f;
    static constexpr float kWinLineWait = 0.5f;
    static constexpr float kResultWait = 1.0f; // after the win line starts growing
    // Win direction codes, in the order a drop is tested.
    static constexpr int kAlongLane = 0;
    static constexpr int kAcross = 1;
    static constexpr int kDiagonal = 2;
    static constexpr int kAntiDiagonal = 3;

    // What the template wires in before the system wakes.
    struct Parts {
        engine::Handle<engine::Object> floatPiece;  // the held piece
        engine::Handle<engine::Object> touchInputs; // the seven lanes
        engine::Handle<engine::Camera> camera;
        engine::Template redPiece;
        engine::Template bluePiece;
    };

    // The live system of the running game (the last one created).
    static Connect4System* Instance() { return instance_.get(); }

    // Who drops first in the next match created: 1, then 2, 1, ... for the run.
    inline static int firstPlayer = 1;

    int playerTurnValue = 1; // 1: player 1 (red); 2: player 2 (blue)
    int PieceValueStoreMatrix[kLanes][kSlots] = {};
    engine::Handle<Connect4Piece> Pieces[kLanes][kSlots];
    int countPiece = 0;
    int currentPieceRow_X = -1;
    int currentPieceColumn_Y = -1;
    bool isEndGame = false;
    bool IsPvP = true;
    engine::Handle<engine::Object> FloatPiece;
    engine::Handle<engine::Object> TouchInputs;
    engine::Handle<engine::Camera> mainCamera;
    engine::Template spawnObjects[3]; // [1] red, [2] blue
    engine::Handle<engine::Object> clonePiece;
    // Every lane listens; the lane of the drop counts it.
    engine::Event<int> CheckFullRow;
    // [0]: the local centre of the winning line.
    glm::vec2 centerPoint[3] = {};
    int winDirection = -1;

    Connect4System() = default;
    explicit Connect4System(Parts parts);

    // The one entry for a drop, for the held piece and the bot: the mover's piece
    // into lane x. Ignored after the end, for no lane and for a full lane.
    void SpawnPiece(int x);
    // Gives the mover the turn (the end of the count, and a dropped piece landing).
    void ChangePlayerTurn();
    // The lowest empty slot of lane x, or -1 when it is full or x is no lane.
    int column_YCalculate(int x) const;
    // The held piece and the lanes, on or off together.
    void SetActiveInput(bool on);

    // Where a piece in (x, y) rests, under the board.
    static glm::vec2 RestingPlace(int x, int y) {
        return {(3.0f - static_cast<float>(y)) * kCell, (static_cast<float>(x) - 3.0f) * kCell};
    }
    // The local centre of a run through (x, y) along `axis` for `value`.
    glm::vec2 RunCentre(int x, int y, int axis, int value) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlacePiece(int x, int y);
    engine::Routine WinPresentation();

    Brimo::MatchLink match_{"Connect4System"};
    inline static engine::Handle<Connect4System> instance_;
};
