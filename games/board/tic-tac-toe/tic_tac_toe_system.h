#pragma once
// The tic-tac-toe match: whose turn it is, the board of marks, placements by taps
// or by the bot, the win and draw tests, the turn hand-over and the end.
// Cells are (x, y) with x, y in 0..2; every board array is indexed [x][y].
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/world.h"

namespace engine {
class Camera;
}

class TicTacToeSystem : public engine::Component {
public:
    static constexpr float kTurnWait = 1.0f;   // after a placement, before the hand-over
    static constexpr float kTurnSettle = 0.1f; // then this much frame time more
    static constexpr float kWinLineWait = 0.5f;
    static constexpr float kResultWait = 1.0f; // after the win line starts growing
    static constexpr const char* kZoomOutState = "TicTatToeZoomOut";
    // Win direction codes.
    static constexpr int kConstantY = 0;
    static constexpr int kConstantX = 1;
    static constexpr int kMainDiagonal = 2;
    static constexpr int kAntiDiagonal = 3;

    // What the template wires in before the system wakes.
    struct Parts {
        engine::Handle<engine::Object> board; // the pieces go under it
        engine::Handle<engine::Object> inputSystem;
        engine::Handle<engine::Camera> camera; // the main camera, for taps
        engine::Template poolX;
        engine::Template poolO;
    };

    // The live system of the running game (the last one created).
    static TicTacToeSystem* Instance() { return instance_.get(); }

    // Who moves first in the next match created: 1, then 2, 1, ... for the run.
    inline static int fistPlayer = 1;

    int isPlayer1Turn = 2; // 1: player 1 (X, red); 2: player 2 (O, blue)
    int PoolStoreMatrix[3][3] = {};
    int countPool = 0;
    int currentX = -1;
    int currentY = -1;
    bool isEndGame = false;
    bool canTouch = false;
    bool IsPvP = true;
    engine::Handle<engine::Object> InputSystem; // holds the nine touch cells
    engine::Handle<engine::Object> board;
    engine::Template PoolX;
    engine::Template PoolO;
    engine::Handle<engine::Camera> mainCamera;
    // Every touch cell listens: switches the cells' colliders on or off.
    engine::Event<bool> OnSetActiveInputCollider;

    TicTacToeSystem() = default;
    explicit TicTacToeSystem(Parts parts);

    // The one entry for a placement, for taps and the bot: the mover's mark on cell
    // (x, y). Ignored after the end, beyond nine pieces, and on a cell that is
    // outside the board or already marked.
    void SpawPoolOXAndCheck(float x, float y);
    // Play begins (the end of the countdown).
    void SetStart();

    // Marks of `value` on each line through (x, y); 3 is a full line. The diagonal
    // tests answer 0 for a cell that is neither the centre nor a corner.
    int CheckDiagonal1(int x, int y, int value) const; // (0,0) (1,1) (2,2)
    int CheckDiagonal2(int x, int y, int value) const; // (2,0) (1,1) (0,2)
    int CheckRow(int x, int y, int value) const;       // constant y
    int CheckColumn(int x, int y, int value) const;    // constant x

    // Ends the match with the mover as winner after the win line has grown.
    void Win(int direction, int x, int y);
    void ChangePlayerTurnValue() { isPlayer1Turn = isPlayer1Turn == 1 ? 2 : 1; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SpawnPiece(int x, int y);
    void CheckConnect(int x, int y);
    void SetInput(bool on);
    engine::Routine ChangePlayerTurn();
    engine::Routine WinPresentation(int direction, int x, int y);

    Brimo::MatchLink match_{"TicTacToeSystem"};
    inline static engine::Handle<TicTacToeSystem> instance_;
};
