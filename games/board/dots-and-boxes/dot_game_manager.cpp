/*
 * Ties the board to the match. Set-up clears both scores and hands the board two callbacks; the
 * set-up call for the chosen opponent then turns taps on, filled boxes come back through
 * OnPlusScore, and the end callback compares the totals.
 */
#include "games/board/dots-and-boxes/dot_game_manager.h"

#include "games/board/dots-and-boxes/dot_board_manager.h"

#include "engine/log/log.h"

#include <algorithm>

namespace Games::_63_DOTSBOXES::Scripts {
namespace {

void NotOffered(const char* what) {
    engine::Log::Warning(std::string("DotGameManager: ") + what +
                         " is not offered by dots and boxes; nothing happens");
}

} // namespace

void DotGameManager::SetUpData() {
    UseRevival = false;
    // A first value from the match link; the two environment calls below overwrite it.
    IsBot = !Brimo::MatchLink::PvsP();
    redPlayerScore = 0;
    bluePlayerScore = 0;
    if (DotBoardManager* board = dotBoardManager.get()) {
        board->SetUpData();
        // Both callbacks hold a plain this, so the board must not fire them once this component is
        // gone.
        board->OnEndGameAction = [this] { OnEndModeGame(); };
        board->OnPlusScoreAction = [this](GamePlayer p) { OnPlusScore(p); };
    }
    isPlaying = true;
}

// Red moves first in both kinds of match, so its taps are switched on here.
void DotGameManager::SetPvPEnviroment() {
    IsBot = false;
    if (DotBoardManager* board = dotBoardManager.get())
        board->EnableTap();
}

void DotGameManager::SetComEnviroment() {
    IsBot = true;
    if (DotBoardManager* board = dotBoardManager.get()) {
        // The clamp keeps the index inside the three-entry table: a difficulty of 5 reads entry 2
        // (0.9), and -1 reads entry 0 (0.5).
        board->rateToChooseBestLine = kBestLineRate[std::clamp(difficulty, 0, 2)];
        board->EnableTap();
    }
}

void DotGameManager::SetRestart(int) {
    NotOffered("a restart");
}
void DotGameManager::RevivalPlayerRed() {
    NotOffered("a revive");
}
void DotGameManager::ContinueToPlay() {
    NotOffered("continuing");
}

void DotGameManager::OnPlusScore(GamePlayer player) {
    const bool red = player == GamePlayer::P1;
    const int count = red ? ++redPlayerScore : ++bluePlayerScore;
    Brimo::MatchLink::ReportScore(red ? GamePlayer::P1 : GamePlayer::P2, count,
                                  Brimo::MatchLink::NotiType::NoScore, false, 1);
}

void DotGameManager::OnEndModeGame() {
    if (redPlayerScore > bluePlayerScore)
        match.End(GamePlayer::P1);
    else if (bluePlayerScore > redPlayerScore)
        match.End(GamePlayer::P2);
    else
        match.End(GamePlayer::Peace);
}

} // namespace Games::_63_DOTSBOXES::Scripts
