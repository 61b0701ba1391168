/*
 * Plays one match from the end of the countdown to the reported result. A drop comes in through
 * SpawnPiece, which records it in the matrix and on the brain's board, sends a disc to its slot
 * and tests for a win or a full board. The turn value flips inside that call, but the input stays
 * off until ChangePlayerTurn runs and acts on the new value. Once isEndGame is set, neither method
 * does anything more.
 */
#include "games/board/connect-four/connect_four_system.h"

#include "games/board/connect-four/connect_four_computer.h"
#include "games/board/connect-four/connect_four_disc.h"
#include "games/board/connect-four/connect_four_held_disc.h"
#include "games/board/connect-four/connect_four_input.h"
#include "games/board/connect-four/connect_four_winner_line.h"
#include "games/board/connect-four/quov_4_in_row_brain.h"

#include "shell/framework/change_turn_camera.h"
#include "shell/panels/in_game_panel.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

#include <glm/geometric.hpp>

namespace {

GamePlayer PlayerOf(int turn) {
    return turn == 1 ? GamePlayer::P1 : GamePlayer::P2;
}

} // namespace

// ---- set-up ---------------------------------------------------------------------

Connect4System::Connect4System(Parts parts)
    : FloatPiece(parts.floatPiece), TouchInputs(parts.touchInputs), mainCamera(parts.camera) {
    spawnObjects[1] = std::move(parts.redPiece);
    spawnObjects[2] = std::move(parts.bluePiece);
}

void Connect4System::Awake() {
    instance_ = handleAs<Connect4System>();
    // Read before the flip: this match opens with the current value and the next one gets the
    // other side.
    playerTurnValue = firstPlayer;
    firstPlayer = firstPlayer == 1 ? 2 : 1;
    if (engine::Object* lanes = TouchInputs.get())
        for (engine::Object* lane : lanes->children())
            if (auto* input = lane->GetComponent<Connect4Input>())
                input->Listen(*this);
    // Nobody drops before the count is over; the first turn switches the input on.
    SetActiveInput(false);
    match_.OnCountdownEnd([this] {
        if (auto* held = FloatPiece.get())
            if (auto* piece = held->GetComponent<Connect4FloatPiece>())
                piece->isStart = true;
        ChangePlayerTurn();
    });
}

void Connect4System::Start() {
    // The brain is added to the object after this component, so Awake is too early to count on
    // finding it.
    if (auto* brain = Quov4InRowBrain::Instance())
        brain->ResetBoard();
    // The game keeps no score.
    if (auto* bar = world().FindObjectOfType<Brimo::InGamePanel>(true))
        bar->OnDisabeScorePanel.Invoke();
}

void Connect4System::OnDestroy() {
    // The countdown handler holds a raw pointer to this component.
    match_.Disconnect();
}

// ---- drops and the win test -------------------------------------------------------

int Connect4System::column_YCalculate(int x) const {
    if (x < 0 || x >= kLanes)
        return -1;
    // Slots fill from 0 without gaps, so the first zero is the top of the stack: a lane with two
    // pieces gives 2, one with six gives -1.
    for (int y = 0; y < kSlots; ++y)
        if (PieceValueStoreMatrix[x][y] == 0)
            return y;
    return -1;
}

void Connect4System::SpawnPiece(int x) {
    if (isEndGame)
        return;
    const int y = column_YCalculate(x);
    if (y < 0)
        return;
    currentPieceRow_X = x;
    currentPieceColumn_Y = y;
    // Off at once, so no second finger can drop while this disc is still on its way.
    SetActiveInput(false);

    ++countPiece;
    PieceValueStoreMatrix[x][y] = playerTurnValue;
    // The matrix stores 1 and 2, the brain's board 1 and -1; both must be written for every drop.
    const int v = playerTurnValue == 1 ? 1 : -1;
    if (auto* brain = Quov4InRowBrain::Instance())
        brain->Board().Matrix[x][y] = v;
    // Picks the disc's colour from playerTurnValue, so it has to run before the flip at the end.
    PlacePiece(x, y);
    CheckFullRow.Invoke(x);

    // Axes in a fixed order, so a drop completing two draws the first one's line.
    const Quov4InRowBoardData* board =
        Quov4InRowBrain::Instance() ? &Quov4InRowBrain::Instance()->Board() : nullptr;
    for (int axis = 0; board && axis < Quov4InRowBoardData::kAxes; ++axis) {
        if (board->AxisSum(x, y, axis, v) <= 4)
            continue;
        centerPoint[0] = RunCentre(x, y, axis, v);
        winDirection = axis;
        SetActiveInput(false);
        // Returning without the flip keeps playerTurnValue on the winner, which WinPresentation
        // reads later.
        isEndGame = true;
        StartRoutine(WinPresentation());
        return;
    }
    // Tested after the axes, so a 42nd piece that completes a line wins instead of drawing.
    if (countPiece >= kCells) {
        // Decided at once, before the last piece lands.
        SetActiveInput(false);
        isEndGame = true;
        match_.End(GamePlayer::Peace);
        return;
    }
    playerTurnValue = playerTurnValue == 1 ? 2 : 1;
}

glm::vec2 Connect4System::RunCentre(int x, int y, int axis, int value) const {
    const Quov4InRowBrain* brain = Quov4InRowBrain::Instance();
    if (!brain || axis < 0 || axis >= Quov4InRowBoardData::kAxes)
        return RestingPlace(x, y);
    const Quov4InRowBoardData& board = *brain->CurrentBoard();
    const glm::ivec2 d = Quov4InRowBoardData::kAxisStep[axis];
    const float ahead = static_cast<float>(board.Run(x, y, d, value));
    const float behind = static_cast<float>(board.Run(x, y, -d, value));
    // Half the difference of the two runs moves from the dropped cell to the middle. A four over
    // lanes 2 to 5 at slot 0, finished at lane 2 with step (1, 0), has ahead 3 more than behind:
    // the centre is lane 3.5, locally (3.9, 0.65).
    const glm::vec2 centre =
        glm::vec2(x, y) + (ahead * glm::vec2(d) - behind * glm::vec2(d)) / 2.0f;
    // Same mapping as RestingPlace, which takes whole cells and can't hold a centre between two.
    return {(3.0f - centre.y) * kCell, (centre.x - 3.0f) * kCell};
}

void Connect4System::PlacePiece(int x, int y) {
    const engine::Template& kind = spawnObjects[playerTurnValue == 1 ? 1 : 2];
    engine::Object* parent = object().parent();
    if (!kind || !parent) {
        engine::Log::Warning("Connect4System: no piece template or board; the piece is not drawn");
        return;
    }
    const glm::vec3 entry{kEntryX, (static_cast<float>(x) - 3.0f) * kCell, 0.0f};
    const glm::quat turn = FloatPiece ? FloatPiece->transform().rotation() : glm::quat(1, 0, 0, 0);
    engine::Object* made = world().Instantiate(kind, entry, turn, parent);
    if (!made)
        return;
    clonePiece = made->handle();
    auto* piece = made->GetComponent<Connect4Piece>();
    if (!piece)
        return;
    const glm::vec2 rest = RestingPlace(x, y);
    // The resting place is local to the board, so it is brought to world space before measuring.
    // On an unscaled board, from x -4.0, slot 0 lies 7.9 away and slot 5 only 1.4.
    piece->Direction = glm::distance(glm::vec2(made->transform().position()),
                                     glm::vec2(parent->transform().TransformPoint({rest, 0.0f})));
    piece->MoveTo(rest, kDropSpeed);
    Pieces[x][y] = piece->handleAs<Connect4Piece>();
}

// The result follows 1.5 seconds after the winning drop, whether or not there is a line to show.
engine::Routine Connect4System::WinPresentation() {
    co_await engine::WaitForSeconds{kWinLineWait};
    if (auto* line = Connect4WinnerLine::Instance())
        line->SetWin(centerPoint[0].x, centerPoint[0].y, winDirection);
    co_await engine::WaitForSeconds{kResultWait};
    match_.End(PlayerOf(playerTurnValue));
}

// ---- turns ---------------------------------------------------------------------

void Connect4System::SetActiveInput(bool on) {
    if (engine::Object* held = FloatPiece.get())
        held->SetActive(on);
    if (engine::Object* lanes = TouchInputs.get())
        lanes->SetActive(on);
}

void Connect4System::ChangePlayerTurn() {
    // The winning disc still lands after the end; it must not open another turn.
    if (isEndGame)
        return;
    if (engine::Object* held = FloatPiece.get())
        if (auto* piece = held->GetComponent<Connect4FloatPiece>())
            piece->SetPlayer(playerTurnValue);
    const bool botTurn = playerTurnValue == 2 && !IsPvP;
    Brimo::MatchLink::AnnounceTurn(PlayerOf(playerTurnValue));
    // The bot's turn keeps the input off, so no finger drops for it.
    SetActiveInput(!botTurn);
    if (botTurn)
        if (auto* bot = Connect4Computer::Instance())
            bot->CalculateSpawnPiece();
    if (auto* turnCamera = ChangeTurnCamera::Instance())
        turnCamera->ChangePlayerTurn(PlayerOf(playerTurnValue));
}
