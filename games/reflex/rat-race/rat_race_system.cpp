/*
 * Runs a match from its countdown to the full stop and keeps the score. The controller's Start
 * picks the mode and sets two separate clocks going: the countdown, whose end opens the win check,
 * and startDelay, whose end calls StartGame. Points enter through IncreaseScore, and CheckScore
 * turns them into an end or a revive offer on match_. Update watches for the end each frame and
 * lets StopEverything run once.
 */
#include "games/reflex/rat-race/rat_race_system.h"

#include "games/reflex/rat-race/rat_race_arena.h"
#include "games/reflex/rat-race/rat_race_bot.h"
#include "games/reflex/rat-race/rat_race_player.h"

#include "services/revive/string_popup_revival_bot_mode.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

#include <algorithm>

using Brimo::MatchLink;
using NotiType = NotiForInterAds::ScoreNotiType;

// ---- set-up -----------------------------------------------------------------------

void RatRaceSystem::Awake() {
    IrresoluteMonoSingleton::Awake();
}

void RatRaceSystem::Start() {
    P1Score = 0;
    P2Score = 0;
    maxScore = MatchLink::UseReduceWinPoint() ? maxScoreShort : maxScoreFull;
    MatchLink::ReportScore(GamePlayer::P1, 0, NotiType::NoScore, false);
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::NoScore, false);
}

void RatRaceSystem::OnDestroy() {
    match_.Disconnect();
}

void RatRaceSystem::StartGame() {
    // The match can end during startDelay, and then nothing may be set going any more.
    if (stopped_)
        return;
    if (IsPvP)
        SetUpPvP();
    else
        SetUpPvsCom();
    started_ = true;
    if (RatRaceCheeseControl* c = CheeseControl.get())
        c->SpawnCheese();
    if (CatsHandControl* cats = CatsHand.get())
        cats->StartControl();
}

void RatRaceSystem::SetUpPvP() {
    for (const auto& h : Players)
        if (RatRacePlayerControl* p = h.get())
            p->SetUpPlayerPlay();
}

void RatRaceSystem::SetUpPvsCom() {
    SetUpPvP();
    if (RatRaceBot* bot = Bot.get()) {
        // The bot is built disabled and is switched on only here. The difficulty handed over next
        // comes from SetCom, so the mode must be settled before StartGame.
        bot->setEnabled(true);
        bot->SetUpBot(difficulty);
    }
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

// ---- the match --------------------------------------------------------------------

bool RatRaceSystem::Holding() const {
    return stopped_ || match_.Ended() || match_.OfferUp() || MatchLink::State() == GameState::END ||
           engine::Time::timeScale() < kLeastTimeScale;
}

void RatRaceSystem::IncreaseScore(GamePlayer player) {
    if (Holding())
        return;
    int& score = player == GamePlayer::P1 ? P1Score : P2Score;
    ++score;
    MatchLink::ReportScore(player, score, NotiType::HasScore, true, 1);
    CheckScore();
}

// Nobody wins before the count is over; the count's end looks again.
void RatRaceSystem::CheckScore() {
    // Holding's time scale test is left out: the notice for the point just reported may already
    // have slowed the clock, and a winning point would go unseen.
    if (!countOver_ || stopped_ || match_.Ended() || match_.OfferUp())
        return;
    // Points made before the count ends can bring both players to the limit. At 3 to 3 with
    // maxScore 3, P1 wins because it is tested first.
    if (P1Score >= maxScore) {
        match_.End(GamePlayer::P1);
    } else if (P2Score >= maxScore) {
        // In PvP the test stops at IsPvP and no revive is offered. Against the bot, an answer
        // other than BotWon leaves the match open.
        if (IsPvP || match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint) ==
                         MatchLink::Offer::BotWon)
            match_.End(GamePlayer::P2);
    }
}

void RatRaceSystem::CountdownOver() {
    countOver_ = true;
    CheckScore();
}

void RatRaceSystem::RevivalPlayerRed() {
    // Only the bot's score goes: 2 to 3 becomes 2 to 0.
    P2Score = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::NoScore, false, 1);
}

// ---- the end ----------------------------------------------------------------------

// Everything stops at the first end, whoever reported it.
void RatRaceSystem::Update() {
    if (!stopped_ && (match_.Ended() || MatchLink::State() == GameState::END))
        StopEverything();
}

void RatRaceSystem::StopEverything() {
    stopped_ = true;
    StopAllRoutines();
    if (CatsHandControl* cats = CatsHand.get())
        cats->StopControl();
    if (RatRaceBot* bot = Bot.get())
        bot->IsPlaying = false;
    for (const auto& h : Buttons)
        if (RatRaceButtonPlayer* b = h.get())
            b->ButtonActive(false);
    for (const auto& h : Players)
        if (RatRacePlayerControl* p = h.get())
            p->Freeze();
    // The controller is a child with its own routines, so the StopAllRoutines above doesn't reach
    // a Begin still waiting out its delay.
    for (RatRaceGameController* c : object().GetComponentsInChildren<RatRaceGameController>(true))
        c->StopAllRoutines();
}

// ---- the game controller ----------------------------------------------------------

float RatRaceGameController::DifficultyFor(BotState level, const std::array<float, 3>& levels) {
    const int i = static_cast<int>(level);
    // The range is tested on the int, since -1 cast to size_t would be a huge index.
    return levels[static_cast<std::size_t>(i >= 0 && i <= 2 ? i : 0)];
}

void RatRaceGameController::SetCom() {
    if (RatRaceSystem* s = system.get())
        s->difficulty = DifficultyFor(MatchLink::Level(), levels);
}

void RatRaceGameController::SetPvPOrCom() {
    RatRaceSystem* s = system.get();
    if (!s)
        return;
    s->IsPvP = MatchLink::PvsP();
    if (!s->IsPvP)
        SetCom();
}

void RatRaceGameController::Start() {
    RatRaceSystem* s = system.get();
    if (!s)
        return;
    SetPvPOrCom();
    // The callback holds a handle, not a pointer, so a count that ends after the system is gone
    // finds null.
    if (s->link().StartCountdown())
        s->link().OnCountdownEnd([h = system] {
            if (RatRaceSystem* sys = h.get())
                sys->CountdownOver();
        });
    else
        s->CountdownOver(); // no shell, no count to wait for
    StartRoutine(Begin());
}

engine::Routine RatRaceGameController::Begin() {
    co_await engine::WaitForSeconds{startDelay};
    if (RatRaceSystem* s = system.get())
        s->StartGame();
}
