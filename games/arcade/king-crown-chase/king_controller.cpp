/*
 * Keeps the score and decides the end of a match. Start begins the countdown and hands the second
 * player to a person or to the bot; after that each UpdateScore adds to one side's total and at
 * once tests both against maxScore, which OnEnable has chosen. The faster time scale belongs to
 * the whole engine, so OnDestroy puts it back to 1 for whatever runs next.
 */
#include "games/arcade/king-crown-chase/king_controller.h"

#include "games/ball/bowling/bowling_input.h"
#include "games/ball/bowling/bowling_player.h"
#include "games/common/match_hold.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace Brimo {

// ---- set-up -----------------------------------------------------------------------

void KingController::Awake() {
    Singleton::Awake();
}

void KingController::OnEnable() {
    engine::Time::setTimeScale(kTimeScale);
    maxScore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
}

void KingController::Start() {
    match_.StartCountdown();
    engine::Object* p2 = Player2Input.get();
    engine::Object* com = ComInput.get();
    if (MatchLink::PvsP()) {
        games::ShowRivalInput(p2, com, true);
        isCom = false;
        return;
    }
    // The bot state is the level as it stands: Easy gives the narrowest spread.
    const int level = static_cast<int>(MatchLink::Level());
    // A level outside 0 to 2 leaves difficulty as it was, so the bot still gets a usable value.
    if (level >= 0 && level <= 2)
        difficulty = level;
    if (com) {
        if (auto* bot = com->GetComponent<BowlingBot>())
            bot->SetBot(difficulty);
    }
    games::ShowRivalInput(p2, com, false);
    isCom = true;
}

void KingController::OnDestroy() {
    engine::Time::setTimeScale(1.0f);
    match_.Disconnect();
}

// ---- update -----------------------------------------------------------------------

void KingController::CheckScore() {
    StartRoutine(CheckAfterWait());
}

engine::Routine KingController::CheckAfterWait() {
    co_await engine::WaitForSeconds{kCheckSeconds};
    // Looked up after the wait rather than before it, so a scorer that has gone in the meantime is
    // skipped.
    if (BowlingPlayer* scorer = BowlingPlayer::Instance())
        scorer->CheckScore();
}

void KingController::UpdateScore(bool isRedPlayer, int score) {
    // Points that arrive after the end are dropped, so the totals behind the result stay put.
    if (match_.Ended())
        return;
    games::AddWithinTarget(isRedPlayer ? redPlayerScore : bluePlayerScore, score, maxScore,
                           isRedPlayer);
    CheckWinLose();
}

void KingController::CheckWinLose() {
    if (redPlayerScore >= maxScore)
        match_.End(GamePlayer::P1);
    else if (bluePlayerScore >= maxScore)
        match_.End(GamePlayer::P2);
}

} // namespace Brimo
