/*
 * Runs the match from kick-off to result. MCGameManager picks human or bot control for blue,
 * starts the countdown and after a wait starts the clock, which turns isGamePlaying on. A goal
 * turns it off, reports the score and starts Restart, which puts everything back and turns it on
 * again. CheckWinLose decides at time up and after a golden goal, and Finish closes the match. The
 * match can end during a wait, so Restart asks ended() again after each one.
 */
#include "games/ball/mini-football/mc_system.h"

#include "games/ball/mini-football/mc_ball.h"
#include "games/ball/mini-football/mc_player_movement.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/world_text.h"

#include <cmath>
#include <string>

using Brimo::MatchLink;
using NotiType = NotiForInterAds::ScoreNotiType;

// ---- set-up ------------------------------------------------------------------

void MCSystem::Awake() {
    instance_ = handleAs<MCSystem>();
}

void MCSystem::OnDestroy() {
    match_.Disconnect();
}

void MCSystem::PvsPSetUp() {
    isPvsP = true;
    for (auto& p : players)
        if (MCPlayerMovement* m = p.get(); m && m->player == GamePlayer::P2)
            m->setEnabled(true);
    // Blue's objects carry both a player and a bot component driving the same body, so just one of
    // the two may be enabled.
    for (auto& b : bots)
        if (MCBotMovement* m = b.get())
            m->setEnabled(false);
    if (engine::Object* stick = blueJoysticks.get())
        stick->SetActive(true);
}

void MCSystem::BotSetUp() {
    isPvsP = false;
    const BotState level = MatchLink::Level();
    // An unlisted level gives 0, which multiplies the bot's velocity and leaves it standing.
    difficulty = level == BotState::Easy     ? 0.8f
                 : level == BotState::Normal ? 1.0f
                 : level == BotState::Hard   ? 1.2f
                                             : 0.0f;
    for (auto& p : players)
        if (MCPlayerMovement* m = p.get(); m && m->player == GamePlayer::P2)
            m->setEnabled(false);
    for (auto& b : bots)
        if (MCBotMovement* m = b.get()) {
            m->setEnabled(true);
            m->difficulty = difficulty;
        }
}

void MCSystem::StartSystem() {
    AllTimeCount = MatchLink::UseReduceWinPoint() ? kShortTime : kFullTime;
    ShowTime();
    clock_ = StartRoutine(Clock());
}

// ---- update ------------------------------------------------------------------

engine::Routine MCSystem::Clock() {
    isGamePlaying = true;
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        // Time also runs through the pause after a goal, as nothing here looks at isGamePlaying.
        AllTimeCount -= engine::Time::deltaTime();
        ShowTime();
        if (AllTimeCount <= 0.0f)
            break;
    }
    // Cleared first: Finish stops whatever clock_ names, and here that would be this running
    // routine.
    clock_ = {};
    CheckWinLose();
}

void MCSystem::ShowTime() {
    if (!IsCountDown)
        return;
    // Rounded to the nearest second: 89.6 shows 90, and 0.4 shows 0 while the clock still runs.
    if (engine::WorldText* t = TimeText.get())
        t->text = std::to_string(static_cast<int>(std::lround(std::max(AllTimeCount, 0.0f))));
}

void MCSystem::Goal(MCTarget& target) {
    if (!target.isTouching || ended())
        return;
    // Both goals close until the restart: a ball knocked about meanwhile scores nothing.
    for (MCTarget* goal : {BlueTarget.get(), RedTarget.get()})
        if (goal)
            goal->isTouching = false;
    // Covers a target that neither handle names.
    target.isTouching = false;
    const GamePlayer scorer = target.player == GamePlayer::P2 ? GamePlayer::P1 : GamePlayer::P2;
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(MCTarget::kGoalSound);
    int& count = scorer == GamePlayer::P1 ? P1Score : P2Score;
    ++count;
    MatchLink::ReportScore(scorer, count, NotiType::HasScore, true, 1);
    isGamePlaying = false;
    ResetGame(scorer);
    // In the golden goal the first score settles it; the Restart just started finds the match
    // ended and leaves.
    if (!IsCountDown)
        CheckWinLose();
}

void MCSystem::ResetGame(GamePlayer scorer) {
    StartRoutine(Restart(scorer));
}

engine::Routine MCSystem::Restart(GamePlayer scorer) {
    co_await engine::WaitForSeconds{kResetWait};
    if (ended())
        co_return;
    if (MCBall* b = ball.get())
        b->ResetBall();
    for (auto& p : players)
        if (MCPlayerMovement* m = p.get())
            m->ResetPlayer(scorer);
    // Blue's player component was reset above on the same object, so in a bot match the bot's
    // pose, set last, is the one that stays.
    if (!isPvsP)
        for (auto& b : bots)
            if (MCBotMovement* m = b.get())
                m->ResetPlayer(scorer);
    // Opened only once the ball is back at its start.
    for (MCTarget* goal : {BlueTarget.get(), RedTarget.get()})
        if (goal)
            goal->isTouching = true;
    co_await engine::WaitForSeconds{kPlayWait};
    if (!ended())
        isGamePlaying = true;
}

void MCSystem::CheckWinLose() {
    if (ended())
        return;
    if (P1Score != P2Score) {
        Finish(P1Score > P2Score ? GamePlayer::P1 : GamePlayer::P2);
        return;
    }
    if (!IsCountDown) {
        Finish(GamePlayer::Peace);
        return;
    }
    // A tie at time up: play goes on, ShowTime stops writing, and the next goal ends the match.
    IsCountDown = false;
    if (engine::WorldText* t = TimeText.get())
        t->text = kGoldenGoal;
}

// Nothing moves or counts after the result.
void MCSystem::Finish(GamePlayer winner) {
    isGamePlaying = false;
    if (clock_ != engine::RoutineId{})
        StopRoutine(clock_);
    clock_ = {};
    match_.End(winner);
}

void MCSystem::WallHit(engine::Object& wall, glm::vec2 at) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(MCMuroSuCollision::kSound);
    if (EffectHit.empty())
        return;
    if (engine::Object* fx = world().Instantiate(EffectHit)) {
        fx->transform().setPosition({at, 0.0f});
        fx->SetParent(&wall, true);
    }
}

// ---- the start ---------------------------------------------------------------

void MCGameManager::Start() {
    StartRoutine(Begin());
}

engine::Routine MCGameManager::Begin() {
    MCSystem* sys = MCSystem::Instance();
    IsPvP = MatchLink::PvsP();
    if (sys) {
        if (IsPvP)
            sys->PvsPSetUp();
        else
            sys->BotSetUp();
    }
    match_.StartCountdown();
    co_await engine::WaitForSeconds{kStartWait};
    // Looked up again, since the system may have gone during the wait.
    if (MCSystem* s = MCSystem::Instance())
        s->StartSystem();
}
