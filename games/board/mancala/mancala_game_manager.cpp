/*
 * Maps the match mode to a level, hands it to the board, and turns the board's score steps into
 * running totals that decide the winner at the end. SetUpData must run before play, since it
 * connects both callbacks.
 */
#include "games/board/mancala/mancala_game_manager.h"

#include "games/board/mancala/mancala_board.h"

#include "shell/framework/match_link.h"

namespace Games::_82_MANCALA::Script {

using DataConfig::LevelEnum;

LevelEnum MancalaGameManager::LevelFor(bool pvsP, int botState) {
    // The range check also keeps the cast to a level within 0 to 2; a state of 3 gives Normal.
    if (pvsP || botState < 0 || botState > 2)
        return LevelEnum::Normal;
    return static_cast<LevelEnum>(botState);
}

void MancalaGameManager::SetUpData() {
    _levelEnum = LevelFor(Brimo::MatchLink::PvsP(), static_cast<int>(Brimo::MatchLink::Level()));
    MancalaBoard* board = _mancalaBoard.get();
    if (!board)
        return;
    board->SetUpData(mancalaDataConfig, _levelEnum);
    board->OnScoreChangedEvent = [this](int score, bool red) { OnScoreChanged(score, red); };
    board->OnEndGameEvent = [this] { OnEndGame(); };
}

// `score` is a step, not a total: 5 held and 3 more reports 8.
void MancalaGameManager::OnScoreChanged(int score, bool isPlayerRed) {
    int& total = isPlayerRed ? redPlayerScore : bluePlayerScore;
    total += score;
    Brimo::MatchLink::ReportScore(isPlayerRed ? GamePlayer::P1 : GamePlayer::P2, total,
                                  Brimo::MatchLink::NotiType::NoScore, false);
}

void MancalaGameManager::OnEndGame() {
    if (redPlayerScore > bluePlayerScore)
        match.End(GamePlayer::P1);
    else if (bluePlayerScore > redPlayerScore)
        match.End(GamePlayer::P2);
    else
        match.End(GamePlayer::Peace);
}

} // namespace Games::_82_MANCALA::Script
