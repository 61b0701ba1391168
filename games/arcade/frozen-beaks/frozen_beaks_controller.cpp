/*
 * Runs a match from countdown to result. Start prepares both penguins and hooks StartGame to the
 * end of the countdown; StartGame launches an endless spawner whose ticks schedule fish, and
 * UpdateScore takes fish off the count again while it adds points. Every score change ends in
 * CheckWinLose, which closes the match or offers a revive. The halfway break slows engine time
 * rather than stopping the routines, and the continue button restores it.
 */
#include "games/arcade/frozen-beaks/frozen_beaks_controller.h"

#include "games/arcade/frozen-beaks/frozen_beaks_bot.h"
#include "games/arcade/frozen-beaks/frozen_beaks_fish.h"
#include "games/arcade/frozen-beaks/frozen_beaks_penguin.h"
#include "games/arcade/frozen-beaks/frozen_beaks_rules.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/ui/selectable.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace {

using Brimo::MatchLink;
using ScoreNotiType = NotiForInterAds::ScoreNotiType;

// Holds a handle to the controller that woke last; Instance gives null before the first Awake and
// after that controller is destroyed.
engine::Handle<FrozenBeaksGameController>& Current() {
    static engine::Handle<FrozenBeaksGameController> current;
    return current;
}

constexpr int kBurst = 12;

} // namespace

FrozenBeaksGameController* FrozenBeaksGameController::Instance() {
    return Current().get();
}

// ---- match start -------------------------------------------------------------

void FrozenBeaksGameController::Awake() {
    Current() = handleAs<FrozenBeaksGameController>();
}

void FrozenBeaksGameController::Start() {
    // The time scale is engine-wide and the halfway break lowers it to 0.01, so a match begins by
    // putting it back.
    engine::Time::setTimeScale(1.0f);
    FrozenBeaksPinguino* red = RedPinguino.get();
    FrozenBeaksPinguino* blue = BluePinguino.get();
    if (!red || !blue) {
        engine::Log::Error(
            "FrozenBeaksGameController: a penguin is missing; the match does not start");
        match_.End(GamePlayer::None);
        return;
    }
    const bool started = match_.StartCountdown();
    redPlayerScore = 0;
    bluePlayerScore = 0;
    maxScore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
    // Without a connected match the rink is played by two players, so the bot is set up just for a
    // connected match that is not player against player.
    isPvP = !MatchLink::Connected() || MatchLink::PvsP();
    if (isPvP) {
        red->SetUp(true);
        blue->SetUp(true);
    } else {
        const float difficulty =
            FrozenBeaksBot::DifficultyFor(static_cast<int>(MatchLink::Level()));
        red->SetUp(false);
        blue->SetUp(false);
        if (FrozenBeaksBot* bot = blue->frozenBeaksBot.get()) {
            // Difficulty goes in before SetUpBot, which looks up the reach by this very value.
            bot->difficulty = difficulty;
            bot->SetUpBot();
        }
        match_.OnRevive([this] { RevivalPlayerRed(); });
    }
    // When the countdown did not start, StartGame is not hooked, so Start leaves the spawner idle.
    if (started)
        match_.OnCountdownEnd([this] { StartGame(); });
    if (engine::ui::Button* b = btnContinue.get()) {
        // Clearing first keeps one handler on the button, so a click is handled once.
        b->onClick.Clear();
        b->onClick.Add(this, &FrozenBeaksGameController::btnContinueOnClick);
    }
}

void FrozenBeaksGameController::OnDestroy() {
    match_.Disconnect();
    // A newer controller may already have registered itself; its handle must survive the end of
    // this one.
    if (Current().get() == this)
        Current().reset();
}

// Call once per match: a second call would run a second spawner beside the first and scale the
// bot's turning speed again.
void FrozenBeaksGameController::StartGame() {
    MatchLink::SetState(GameState::PLAY);
    if (FrozenBeaksPinguino* blue = BluePinguino.get())
        if (FrozenBeaksBot* bot = blue->frozenBeaksBot.get(); bot && bot->enabled())
            bot->StartGame();
    StartRoutine(Spawner());
}

// ---- fish ----------------------------------------------------------------------

engine::Routine FrozenBeaksGameController::Spawner() {
    // The loop has no exit. Outside play the ticks go on counting time, but SpawnPesci then makes
    // no fish, so a revive needs no new spawner.
    for (;;) {
        co_await engine::WaitForSeconds{kSpawnTick};
        SpawnerTick();
    }
}

void FrozenBeaksGameController::SpawnerTick() {
    timeInGame += static_cast<int>(kSpawnTick);
    // Tested at the tick only: the count may pass the limit by what one tick adds.
    if (currentPesci >= maxPesci)
        return;
    timesForSpawnPesci = frozen_beaks::FishPerTick(timeInGame);
    // Delays spread a tick's fish over up to one second, shorter than the two-second tick, so they
    // are counted before the next limit test.
    for (int i = 0; i < timesForSpawnPesci; ++i)
        StartRoutine(SpawnAfter(engine::Random::Range(0.0f, 1.0f)));
}

engine::Routine FrozenBeaksGameController::SpawnAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    SpawnPesci();
}

void FrozenBeaksGameController::SpawnPesci() {
    if (!MatchLink::Playing() || !makeFish)
        return;
    FrozenBeaksPoolPesci* fish = makeFish(object());
    if (!fish)
        return;
    // Showing picks the landing spot relative to startingPos, so the start must be set first.
    fish->startingPos = StartingPosSpawnPesci;
    fish->Showing();
    if (engine::ParticleSystem* p = EffectSpawn.get())
        p->Emit(kBurst);
    // Counted here and not when scheduled, so a spawn that yields no fish does not use up the
    // limit.
    ++currentPesci;
}

void FrozenBeaksGameController::PlayEffectFalling() {
    if (engine::ParticleSystem* p = EffectFalling.get())
        p->Emit(kBurst);
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play("FallFromCenter");
}

void FrozenBeaksGameController::InitEffectHit(glm::vec3 at) {
    if (makeEffectHit)
        makeEffectHit(object(), at);
}

// ---- scores --------------------------------------------------------------------

void FrozenBeaksGameController::UpdateScore(GamePlayer player, int score) {
    const bool red = player == GamePlayer::P1;
    int& count = red ? redPlayerScore : bluePlayerScore;
    // Clamping keeps the count from 0 to maxScore: 29 + 3 stops at 30, and a negative score cannot
    // take it below 0.
    count = std::clamp(count + score, 0, maxScore);
    // Half the target rounded down, so a 15-fish match has its break at 7.
    if (count >= 1 && count == frozen_beaks::HalfwayCount(maxScore) && !hasShowedContinue)
        ShowButtonContinue();
    MatchLink::ReportScore(red ? GamePlayer::P1 : GamePlayer::P2, count, ScoreNotiType::NoScore,
                           false);
    // Each call stands for one fish gone from the rink, whatever its score, which makes room for
    // the spawner.
    if (currentPesci > 0)
        --currentPesci;
    CheckWinLose();
}

void FrozenBeaksGameController::CheckWinLose() {
    // Without a connected match no score ends the game.
    if (!MatchLink::Connected())
        return;
    if (redPlayerScore >= maxScore) {
        match_.End(GamePlayer::P1);
        return;
    }
    // Red was tested first, so from here on just blue can have reached the target. A bot that gets
    // there leads to a revive offer instead of an end.
    if (bluePlayerScore < maxScore)
        return;
    if (isPvP)
        match_.End(GamePlayer::P2);
    else
        match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
}

void FrozenBeaksGameController::RevivalPlayerRed() {
    MatchLink::SetState(GameState::PLAY);
    // Blue starts again from 0 while red keeps its points.
    bluePlayerScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, ScoreNotiType::HasScore, false);
    CheckWinLose();
}

// ---- halfway break -------------------------------------------------------------

void FrozenBeaksGameController::ShowButtonContinue() {
    hasShowedContinue = true;
    // At a scale of 0.01 one second of game time takes 100 real seconds, so play all but stands
    // still.
    engine::Time::setTimeScale(kBreakTimeScale);
    if (engine::ui::Button* b = btnContinue.get())
        b->object().SetActive(true);
    continueShowing_ = true;
    MatchLink::ShowBarButtons(false);
}

void FrozenBeaksGameController::btnContinueOnClick() {
    // Ignores clicks outside the break, so a double click cannot ask for a second interstitial.
    if (!continueShowing_)
        return;
    continueShowing_ = false;
    if (engine::ui::Button* b = btnContinue.get())
        b->object().SetActive(false);
    MatchLink::ShowGameInterstitial();
    engine::Time::setTimeScale(1.0f);
    MatchLink::ShowBarButtons(true);
}
