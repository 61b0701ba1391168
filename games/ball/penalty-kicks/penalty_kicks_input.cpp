/*
 * Routes one side's press to the ball or the keeper, whichever its turn calls for, and lets a bot
 * play the same side without presses. The end of the countdown calls SetStart, which opens the
 * gate that PointDown checks. The bot extends SetStart and ChangeTurnValue so that each also
 * starts a timed routine. Those routines wait, look up the ball and keeper through their handles,
 * and leave the choice of range or dive to the functions in penalty_kicks.
 */
#include "games/ball/penalty-kicks/penalty_kicks_input.h"

#include "games/ball/penalty-kicks/penalty_kicks_ball.h"
#include "games/ball/penalty-kicks/penalty_kicks_camera_turn.h"
#include "games/ball/penalty-kicks/penalty_kicks_goal.h"
#include "games/ball/penalty-kicks/penalty_kicks_rules.h"

#include "engine/random/random.h"

// ---- a side ------------------------------------------------------------------

void PenaltyKicksInput::Start() {
    match_.OnCountdownEnd([this] { SetStart(); });
}

void PenaltyKicksInput::OnDestroy() {
    // The countdown callback captures a bare `this`, so the link is cut before the component goes
    // away.
    match_.Disconnect();
}

void PenaltyKicksInput::PointDown() {
    if (!isStart)
        return;
    if (IsKickBallTurn) {
        if (PenaltyKicksBall* b = ball.get())
            b->PointDown();
    } else if (PenaltyKicksGoal* g = goal.get()) {
        g->PointDown();
    }
}

// ---- the bot: set-up ---------------------------------------------------------

void PenaltyKicksCom::OnEnable() {
    if (PenaltyKicksCameraTurn* turn = cameraTurn.get())
        turn->BluePlayerInput = handleAs<PenaltyKicksInput>();
}

void PenaltyKicksCom::SetBot(int level) {
    valueBot = penalty_kicks::ValueBot(level);
}

// ---- the bot: update ---------------------------------------------------------

void PenaltyKicksCom::SetStart() {
    PenaltyKicksInput::SetStart();
    Play();
}

void PenaltyKicksCom::ChangeTurnValue(bool kicks) {
    PenaltyKicksInput::ChangeTurnValue(kicks);
    Play();
}

void PenaltyKicksCom::Play() {
    if (IsKickBallTurn)
        Kick();
    else
        Goalie();
}

void PenaltyKicksCom::Kick() {
    StartRoutine(KickRoutine());
}

void PenaltyKicksCom::Goalie() {
    StartRoutine(KeepRoutine());
}

engine::Routine PenaltyKicksCom::KickRoutine() {
    co_await engine::WaitForSeconds{engine::Random::Range(kKickWaitMin, kKickWaitMax)};
    PenaltyKicksBall* b = ball.get();
    const PenaltyKicksGoal* g = goal.get();
    if (!b || !g)
        co_return;
    // With the keeper in the right slot and valueBot 6 the range is -3..0, a force of -30..0 after
    // scaling.
    const penalty_kicks::Range range =
        penalty_kicks::BotKickRange(valueBot, static_cast<int>(g->GetGoaliePos()));
    const float x = engine::Random::Range(range.min, range.max);
    b->KickBall(x * kKickScale, PenaltyKicksBall::kSwipeLift);
}

engine::Routine PenaltyKicksCom::KeepRoutine() {
    co_await engine::WaitForSeconds{kPoll};
    const PenaltyKicksBall* b = ball.get();
    if (!b)
        co_return;
    // Until the kick, a new routine takes over the polling and this one ends.
    if (!b->isKick) {
        Goalie();
        co_return;
    }
    co_await engine::WaitForSeconds{kDiveWait};
    b = ball.get();
    PenaltyKicksGoal* g = goal.get();
    if (!b || !g)
        co_return;
    // At valueBot 6 a third of the draws pass 4 and dive at random; at 4 none do.
    const float draw = engine::Random::Range(0.0f, valueBot);
    const int randomSlot = engine::Random::Range(-1, 1);
    const penalty_kicks::Dive dive =
        penalty_kicks::BotDive(draw, b->transform().position().x, randomSlot);
    if (!dive.stay)
        g->MoveGoalie(dive.slot);
}
