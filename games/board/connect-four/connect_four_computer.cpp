/*
 * Plays the bot's turn: CalculateSpawnPiece starts a routine that waits, asks ChooseRow for a
 * lane, waits again and hands the lane to the game system. The search itself lives in the brain,
 * which is looked up on each use.
 */
#include "games/board/connect-four/connect_four_computer.h"

#include "games/board/connect-four/connect_four_system.h"
#include "games/board/connect-four/quov_4_in_row_brain.h"

#include "engine/log/log.h"
#include "engine/random/random.h"

void Connect4Computer::Awake() {
    instance_ = handleAs<Connect4Computer>();
}

void Connect4Computer::CalculateSpawnPiece() {
    StartRoutine(Turn());
}

int Connect4Computer::ChooseRow() {
    Quov4InRowBrain* brain = Quov4InRowBrain::Instance();
    if (!brain) {
        engine::Log::Warning("Connect4Computer: no search brain; the bot does not move");
        return -1;
    }
    brain->Board(); // a wrong board type is replaced, logged
    auto best = brain->FindNextBoard();
    return best ? static_cast<int>(best->justMove.x) : -1;
}

int Connect4Computer::RandomRow() {
    Quov4InRowBrain* brain = Quov4InRowBrain::Instance();
    if (!brain)
        return -1;
    // Collects the open lanes first, so each is equally likely: if only 2 and 5 are open, the draw
    // is between two entries.
    const Quov4InRowBoardData& board = brain->Board();
    int open[Quov4InRowBoardData::kLanes];
    int count = 0;
    for (int x = 0; x < Quov4InRowBoardData::kLanes; ++x)
        if (board.LowestEmpty(x) >= 0)
            open[count++] = x;
    return count == 0 ? -1 : open[engine::Random::Engine().Index(count)];
}

engine::Routine Connect4Computer::Turn() {
    co_await engine::WaitForSeconds{kThinkWait};
    const int lane = ChooseRow();
    co_await engine::WaitForSeconds{kDropWait};
    // Looked up only after both waits, since the system may be gone by then. A lane of -1 is
    // passed on too.
    if (auto* system = Connect4System::Instance())
        system->SpawnPiece(lane);
}
