/*
 * Runs the match from the end of the countdown to the result. SetStart launches ChangePlayerTurn,
 * which after a pause opens the cells to a player or wakes the bot; either one answers through
 * SpawPoolOXAndCheck. That draws the piece, records the mark here and in the brain's board, tests
 * the lines and starts the next hand-over. isPlayer1Turn names the mover all through a placement
 * and is flipped only once the tests find neither win nor draw. After the end, isEndGame blocks
 * further placements.
 */
#include "games/board/tic-tac-toe/tic_tac_toe_system.h"

#include "games/board/tic-tac-toe/quov_tic_tac_toe_brain.h"
#include "games/board/tic-tac-toe/tic_tac_toe_com.h"
#include "games/board/tic-tac-toe/tic_tac_toe_winline.h"

#include "shell/audio_in_game.h"
#include "shell/framework/change_turn_camera.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"

#include <cmath>
#include <string>

namespace {

// Corners have no coordinate equal to 1: (0, 2) is one, (0, 1) is an edge cell and lies on no
// diagonal.
bool IsCorner(int x, int y) {
    return x != 1 && y != 1;
}
bool IsCentre(int x, int y) {
    return x == 1 && y == 1;
}

GamePlayer PlayerOf(int turn) {
    return turn == 1 ? GamePlayer::P1 : GamePlayer::P2;
}

} // namespace

// ---- set-up ---------------------------------------------------------------------

TicTacToeSystem::TicTacToeSystem(Parts parts)
    : InputSystem(parts.inputSystem), board(parts.board), PoolX(std::move(parts.poolX)),
      PoolO(std::move(parts.poolO)), mainCamera(parts.camera) {}

void TicTacToeSystem::Awake() {
    instance_ = handleAs<TicTacToeSystem>();
    canTouch = false;
    isPlayer1Turn = fistPlayer;
    // The static starter outlives the match, and creating a system is what flips it, whether or
    // not that match is played out.
    fistPlayer = fistPlayer == 1 ? 2 : 1;
    // The callback holds a bare `this`, which is why OnDestroy disconnects it.
    match_.OnCountdownEnd([this] { SetStart(); });
    SetInput(false);
}

void TicTacToeSystem::OnDestroy() {
    // The count may still be running when the game is removed.
    match_.Disconnect();
}

void TicTacToeSystem::SetStart() {
    // The search works on the brain's own board, so it is emptied before the first mark is
    // mirrored into it.
    if (auto* brain = QuovTicTacToeBrain::Instance())
        brain->ResetBoard();
    // The starter was chosen in Awake, so this first hand-over opens that player's turn without
    // flipping anything.
    StartRoutine(ChangePlayerTurn());
    OnSetActiveInputCollider.Invoke(true);
}

// ---- placement and the win test ----------------------------------------------------

void TicTacToeSystem::SpawPoolOXAndCheck(float x, float y) {
    if (countPool > 8 || isEndGame)
        return;
    // The range is tested before the casts, since converting NaN or a huge float to int is
    // undefined. The casts cut toward zero: 1.9 becomes 1, and -0.5 passes the test and becomes 0.
    if (!std::isfinite(x) || !std::isfinite(y) || x <= -1.0f || y <= -1.0f || x >= 3.0f ||
        y >= 3.0f) {
        engine::Log::Warning("TicTacToe: a placement outside the board was ignored");
        return;
    }
    const int cx = static_cast<int>(x);
    const int cy = static_cast<int>(y);
    if (cx < 0 || cy < 0 || cx > 2 || cy > 2) {
        engine::Log::Warning("TicTacToe: a placement outside the board was ignored");
        return;
    }
    if (PoolStoreMatrix[cx][cy] != 0) {
        engine::Log::Warning("TicTacToe: a placement on the taken cell (" + std::to_string(cx) +
                             ", " + std::to_string(cy) + ") was ignored");
        return;
    }
    // Counted before CheckConnect, whose draw test must see the ninth piece as 9.
    ++countPool;
    SpawnPiece(cx, cy);

    currentX = cx;
    currentY = cy;
    // This board stores the mover as 1 or 2, with 0 for empty; the brain's board stores X as 1 and
    // O as -1. Both must be written for each placement, or the bot searches a position that
    // differs from the match.
    PoolStoreMatrix[cx][cy] = isPlayer1Turn;
    if (auto* brain = QuovTicTacToeBrain::Instance())
        brain->Board().Matrix[cx][cy] = isPlayer1Turn == 1 ? 1 : -1;

    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(isPlayer1Turn == 1 ? "Bolla1" : "Bolla2");

    // The piece, the marks and the sound all read isPlayer1Turn, so they come before this call,
    // which may pass the turn on.
    CheckConnect(cx, cy);
    StartRoutine(ChangePlayerTurn());
}

void TicTacToeSystem::SpawnPiece(int x, int y) {
    engine::Object* parent = board.get();
    const engine::Template& pool = isPlayer1Turn == 1 ? PoolX : PoolO;
    // Only the drawing is skipped here; the caller still records the mark, and it counts toward a
    // line.
    if (!parent || !pool) {
        engine::Log::Warning("TicTacToe: no board or piece template; the mark is not drawn");
        return;
    }
    const glm::vec3 local{static_cast<float>(x), static_cast<float>(y), 0.0f};
    engine::Transform& frame = parent->transform();
    // Instantiate takes a world position, so the cell goes through the board's transform first;
    // the local position is then set outright to sit exactly on the cell.
    engine::Object* piece =
        world().Instantiate(pool, frame.TransformPoint(local), frame.rotation(), parent);
    if (!piece)
        return;
    piece->transform().setLocalPosition(local);
    if (auto* animator = piece->GetComponent<engine::Animator>())
        animator->Play(kZoomOutState, 0.0f);
}

int TicTacToeSystem::CheckDiagonal1(int x, int y, int value) const {
    // A corner off this diagonal, such as (2, 0), also passes. It cannot give a false win: had the
    // mover already filled the diagonal, the match would have ended then.
    if (!IsCentre(x, y) && !IsCorner(x, y))
        return 0;
    int n = 0;
    // Each comparison adds 0 or 1, so the sum is the number of the mover's marks; the other line
    // tests count the same way.
    for (int i = 0; i < 3; ++i)
        n += PoolStoreMatrix[i][i] == value;
    return n;
}

int TicTacToeSystem::CheckDiagonal2(int x, int y, int value) const {
    if (!IsCentre(x, y) && !IsCorner(x, y))
        return 0;
    int n = 0;
    for (int i = 0; i < 3; ++i)
        n += PoolStoreMatrix[2 - i][i] == value;
    return n;
}

int TicTacToeSystem::CheckRow(int /*x*/, int y, int value) const {
    if (y < 0 || y > 2)
        return 0;
    int n = 0;
    for (int i = 0; i < 3; ++i)
        n += PoolStoreMatrix[i][y] == value;
    return n;
}

int TicTacToeSystem::CheckColumn(int x, int /*y*/, int value) const {
    if (x < 0 || x > 2)
        return 0;
    int n = 0;
    for (int i = 0; i < 3; ++i)
        n += PoolStoreMatrix[x][i] == value;
    return n;
}

// Lines in a fixed order, so a placement completing two draws the first one.
void TicTacToeSystem::CheckConnect(int x, int y) {
    const int v = isPlayer1Turn;
    // The direction codes start at 0, so -1 stands for no line. With X on (0, 0) and (1, 1), a
    // mark on (2, 2) counts 3 and gives kMainDiagonal.
    int direction = -1;
    if (CheckDiagonal1(x, y, v) == 3)
        direction = kMainDiagonal;
    else if (CheckDiagonal2(x, y, v) == 3)
        direction = kAntiDiagonal;
    else if (CheckColumn(x, y, v) == 3)
        direction = kConstantX;
    else if (CheckRow(x, y, v) == 3)
        direction = kConstantY;

    if (direction >= 0) {
        Win(direction, x, y);
        return;
    }
    // Tested after the lines, so a ninth piece that completes one is a win, not a draw.
    if (countPool > 8) {
        isEndGame = true;
        match_.End(GamePlayer::Peace);
        return;
    }
    ChangePlayerTurnValue();
}

void TicTacToeSystem::Win(int direction, int x, int y) {
    // Set at once, because the result comes only 1.5 s later and no piece may land in between.
    isEndGame = true;
    StartRoutine(WinPresentation(direction, x, y));
}

engine::Routine TicTacToeSystem::WinPresentation(int direction, int x, int y) {
    co_await engine::WaitForSeconds{kWinLineWait};
    if (auto* line = TicTacToeWinline::Instance())
        line->SetWin(static_cast<float>(x), static_cast<float>(y), direction);
    co_await engine::WaitForSeconds{kResultWait};
    // The turn is not flipped on a win and later placements are ignored, so isPlayer1Turn still
    // names the winner here.
    match_.End(PlayerOf(isPlayer1Turn));
}

// ---- turns ---------------------------------------------------------------------

void TicTacToeSystem::SetInput(bool on) {
    if (engine::Object* cells = InputSystem.get())
        cells->SetActive(on);
}

engine::Routine TicTacToeSystem::ChangePlayerTurn() {
    canTouch = false;
    SetInput(false);
    co_await engine::WaitForSeconds{kTurnWait};

    currentX = currentY = -1;
    if (auto* turnCamera = ChangeTurnCamera::Instance())
        turnCamera->ChangePlayerTurn(PlayerOf(isPlayer1Turn));
    OnSetActiveInputCollider.Invoke(false);

    float waited = 0.0f;
    // Frame times add up until they pass 0.1 s: at 0.03 s a frame the sum reaches 0.12 after four
    // frames, and one more frame follows the loop.
    while (waited <= kTurnSettle) {
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};

    if (isPlayer1Turn == 2) {
        Brimo::MatchLink::AnnounceTurn(GamePlayer::P2);
        // The mode is read only at this point, so it must be set before player 2's first turn
        // opens. For the bot the cells stay off: its call returns at once, and the O it places
        // later starts the next hand-over.
        if (!IsPvP) {
            SetInput(false);
            if (auto* bot = TicTacToeCom::Instance())
                bot->CalculateSpawnPiece();
            canTouch = false;
            OnSetActiveInputCollider.Invoke(false);
            co_return;
        }
        canTouch = true;
        SetInput(true);
        OnSetActiveInputCollider.Invoke(true);
        co_return;
    }
    // Player 1 is a person in both modes, so this path does not look at IsPvP.
    SetInput(true);
    Brimo::MatchLink::AnnounceTurn(GamePlayer::P1);
    canTouch = true;
    OnSetActiveInputCollider.Invoke(true);
}
