/*
 * Decides at the start who drives the top crab, then waits for the floors to report points. A
 * point goes to the shell first and is then checked against the target. Once the match has ended,
 * further points are ignored.
 */
#include "games/ball/crab-volley/crabby_volley_manager.h"

#include "games/ball/crab-volley/crabby_com.h"
#include "games/ball/crab-volley/crabby_input.h"
#include "games/ball/crab-volley/crabby_player.h"

#include "engine/core/object.h"

using Brimo::MatchLink;
using NotiType = NotiForInterAds::ScoreNotiType;

// ---- set-up ------------------------------------------------------------------

void CrabbyVolleyManager::Start() {
    match_.StartCountdown();
    maxScore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
    const bool twoPlayers = MatchLink::PvsP();
    if (CrabbyPlayer* top = crabbyPlayer.get())
        top->setEnabled(twoPlayers);
    // The whole input object goes off against the bot. Left on, it would pull the crab back to its
    // start whenever the screen is untouched and work against the bot's own moves.
    if (CrabbyBlueInput* input = inputCom.get())
        input->object().SetActive(twoPlayers);
    if (CrabbyCom* bot = crabbyCom.get()) {
        bot->setEnabled(!twoPlayers);
        if (!twoPlayers) {
            const BotState level = MatchLink::Level();
            bot->SetDifficulty(level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0);
        }
    }
}

void CrabbyVolleyManager::OnDestroy() {
    match_.Disconnect();
}

// ---- points ------------------------------------------------------------------

// The ball rolls on after the last point; nothing counts once the match is over.
void CrabbyVolleyManager::UpdateScore(bool isTopPlayer, int score) {
    if (match_.Ended())
        return;
    // The flag names the side that scores, not the side whose floor was hit: the bottom floor
    // passes true and blue gains.
    int& points = isTopPlayer ? blueCarScore : redCarScore;
    points += score;
    MatchLink::ReportScore(isTopPlayer ? GamePlayer::P2 : GamePlayer::P1, points,
                           NotiType::HasScore, true, score);
    CheckWin();
}

void CrabbyVolleyManager::CheckWin() {
    // At or above the target wins, so a score of more than 1 that jumps past it still ends the
    // match.
    if (blueCarScore >= maxScore)
        match_.End(GamePlayer::P2);
    else if (redCarScore >= maxScore)
        match_.End(GamePlayer::P1);
}
