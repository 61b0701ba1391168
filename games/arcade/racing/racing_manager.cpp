/*
 * Runs the match: picks a second player or the bot for the blue car, counts laps and ends the
 * match at the target. Laps arrive through UpdateScore, which reports the new count before it
 * checks for a win.
 */
#include "games/arcade/racing/racing_manager.h"

#include "games/arcade/racing/racing_car.h"
#include "games/common/match_hold.h"

#include "engine/core/object.h"

using ScoreNotiType = NotiForInterAds::ScoreNotiType;

bool racing::LapNoticed(int laps) {
    // Zero is divisible by 3 too, so it is excluded explicitly.
    return laps > 0 && laps % 3 == 0;
}

namespace Brimo {

void RacingCarManager::Start() {
    // The cars may drive during the count: only the bot waits its own start delay.
    match_.StartCountdown();
    maxScore = MatchLink::UseReduceWinPoint() ? racing::kReducedMaxScore : racing::kMaxScore;
    SetPvPOrCom();
}

void RacingCarManager::OnDestroy() {
    match_.Disconnect();
}

void RacingCarManager::SetPvPOrCom() {
    // The bot drives only in a connected match that is not player against player; with no
    // connection both sticks are live.
    if (!MatchLink::Connected() || MatchLink::PvsP())
        SetPvP();
    else
        SetCom();
}

void RacingCarManager::SetPvP() {
    if (RacingCarPlayer* p = racingCarPlayer.get())
        p->setEnabled(true);
    if (RacingCarCom* c = racingCarCom.get())
        c->setEnabled(false);
    if (engine::Object* s = blueStick.get())
        s->SetActive(true);
}

void RacingCarManager::SetCom() {
    if (RacingCarPlayer* p = racingCarPlayer.get())
        p->setEnabled(false);
    // A blue stick left active and centred would let its AudioRacingCarBlue stop the clip the bot
    // is playing.
    if (engine::Object* s = blueStick.get())
        s->SetActive(false);
    const int state = static_cast<int>(MatchLink::Level());
    // Levels other than 1 and 2 become 0, because SetDifficulty would ignore an unknown one and
    // leave the speed unchanged.
    const int level = state == 1 || state == 2 ? state : 0;
    if (RacingCarCom* c = racingCarCom.get()) {
        c->SetDifficulty(level);
        c->setEnabled(true);
    }
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

void RacingCarManager::UpdateScore(bool isTopPlayer, int score) {
    int& laps = isTopPlayer ? blueCarScore : redCarScore;
    laps += score;
    MatchLink::ReportScore(isTopPlayer ? GamePlayer::P1 : GamePlayer::P2, laps,
                           ScoreNotiType::NoScore, racing::LapNoticed(laps), 1);
    CheckWin();
}

void RacingCarManager::CheckWin() {
    games::EndAtTarget(match_, blueCarScore, redCarScore, maxScore);
}

void RacingCarManager::RevivalPlayerRed() {
    // Clears the bot's laps, since redCarScore counts the blue car. At 7 laps to 10, play goes on
    // from 7 to 0.
    redCarScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, redCarScore, ScoreNotiType::NoScore, false, 1);
    CheckWin();
}

} // namespace Brimo
