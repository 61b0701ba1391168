/*
 * Runs the match from countdown to final score. Start picks the bows and begins the countdown,
 * whose end calls OnStartGame to load the bows, spawn targets and allow hits. A round ends through
 * CloseRound, when the balls are gone or two bows have run out of arrows, and the continue button
 * then leads back to OnStartGame. Once a score reaches maxScore the button is withheld and
 * CheckEndGame decides the match after a delay. The flags stateHit, roundClosed_, isButtonContinue
 * and continueShowing_ keep these steps from overlapping.
 */
#include "games/arcade/archery/archery_controller.h"

#include "games/arcade/archery/archery.h"
#include "games/arcade/archery/archery_bot.h"
#include "games/arcade/archery/archery_spawn_target.h"

#include "shell/audio_in_game.h"
#include "shell/panels/in_game_panel.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/ui/selectable.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <string>

namespace {

using ScoreNotiType = NotiForInterAds::ScoreNotiType;

// The one controller of the running archery match.
engine::Handle<ArcheryController>& Current() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // other files' globals are initialised.
    static engine::Handle<ArcheryController> current;
    return current;
}

using Brimo::MatchLink;

void Report(GamePlayer side, int score, ScoreNotiType type) {
    MatchLink::ReportScore(side, score, type, false);
}

// The bow that does not play this match leaves the field with its string and icons.
void HideBowSide(Archery& bow) {
    engine::Object* side = bow.object().parent();
    (side ? side : &bow.object())->SetActive(false);
}

bool ScoreAtTarget(const ArcheryController& c) {
    return c._scoreP1 >= c.maxScore || c._scoreP2 >= c.maxScore;
}

} // namespace

ArcheryController* ArcheryController::Instance() {
    return Current().get();
}

// ---- match start -------------------------------------------------------------

void ArcheryController::Awake() {
    Current() = handleAs<ArcheryController>();
}

void ArcheryController::Start() {
    ArcherySpawnTarget* spawner = spawnTarget.get();
    if (!spawner || spawner->Targets.empty()) {
        // Every round picks a layout from this list: without one there is no match.
        refused_ = true;
        engine::Log::Error("ArcheryController: no target layouts; the match does not start");
        match_.End(GamePlayer::None);
        return;
    }
    InitGame();
    if (match_.StartCountdown()) {
        match_.OnCountdownEnd([this] { OnEndCountDown(); });
        maxScore = MatchLink::UseReduceWinPoint() ? kReducedMaxScore : kMaxScore;
    }
    if (engine::ui::Button* b = btnContinue.get()) {
        // Clearing first leaves BtnContinueOnClick as the button's only click handler.
        b->onClick.Clear();
        b->onClick.Add(this, &ArcheryController::BtnContinueOnClick);
    }
}

void ArcheryController::InitGame() {
    stateHit = StateHit::DonAllowHit;
    _scoreP1 = 0;
    _scoreP2 = 0;
    Archery* red = redArchery.get();
    Archery* blue = blueArchery.get();
    ArcheryBot* bot = aIArchery.get();
    if (!red || !blue || !bot) {
        engine::Log::Error("ArcheryController: a bow is missing from the scene");
        return;
    }
    // Without a connection the match is also played by two people on one screen, with the bot's
    // side hidden.
    if (!MatchLink::Connected() || MatchLink::PvsP()) {
        Set2Player(*red, *blue);
        isPvP = true;
        HideBowSide(*bot);
        return;
    }
    blue->setEnabled(false);
    HideBowSide(*blue);
    bot->setEnabled(true);
    // Starts the bot's loop, which idles until its bow has arrows and the round allows hits.
    bot->setBot();
    Set2Player(*red, *bot);
    isPvP = false;
    // Registered only against the bot, the one mode in which CheckEndGame offers a revive.
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

void ArcheryController::Set2Player(Archery& red, Archery& blue) {
    red.setEnabled(true);
    blue.setEnabled(true);
}

void ArcheryController::OnDestroy() {
    match_.Disconnect();
    // Clears the registration only if it is still this controller's, so a newer controller that
    // has already registered in its Awake stays reachable.
    if (Current().get() == this)
        Current().reset();
}

void ArcheryController::OnEndCountDown() {
    MatchLink::SetState(GameState::PLAY);
    OnStartGame();
}

// ---- rounds ------------------------------------------------------------------

void ArcheryController::OnStartGame() {
    non_Arrow = 0;
    if (Archery* r = redArchery.get())
        r->isReset = true;
    if (ArcheryBot* b = aIArchery.get())
        b->isReset = true;
    if (Archery* b = blueArchery.get(); b && b->enabled())
        b->isReset = true;
    if (ArcherySpawnTarget* s = spawnTarget.get()) {
        s->SpawnTarget();
        // Read after the spawn, because BallHit compares its hits with the number of balls in this
        // layout.
        ballTargetCounts = s->LengthBalls;
    }
    MatchLink::SetState(GameState::PLAY);
    stateHit = StateHit::AllowHit;
    ballCounts = 0;
    roundClosed_ = false;
}

void ArcheryController::Update() {
    if (MatchLink::Playing())
        if (ArcheryBot* bot = aIArchery.get())
            CheckEndRound(*bot);
    // Balls also go without a hit, by sliding off the field: the round then has
    // nothing left to shoot at and closes as it would after its last ball.
    if (IsAllowHit() && !roundClosed_)
        if (const ArcherySpawnTarget* s = spawnTarget.get(); s && s->DestroyAll())
            CloseRound(0.0f);
}

// Assigning a callback replaces the one before it, so calling this every frame still leaves one of
// each. The bow is captured as a handle and looked up when the callback runs, so a bow that is
// gone is skipped.
void ArcheryController::CheckEndRound(Archery& archery) {
    auto bow = archery.handleAs<Archery>();
    archery.onEndRound = [this, bow] {
        if (Archery* b = bow.get())
            OutOfArrows(*b);
    };
    archery.onBallTargeted = [this](Archery& b) { BallHit(b); };
}

// The first bow to run out only swings back to rest; the second brings the count to 2 and closes
// the round.
void ArcheryController::OutOfArrows(Archery& bow) {
    ++non_Arrow;
    if (non_Arrow == 2)
        CloseRound(0.15f);
    StartRoutine(bow.ResetRotation(0.2f));
}

void ArcheryController::BallHit(Archery& bow) {
    // The point is added before the round can close, because ShowButtonContinue reads the scores
    // to decide whether the match goes on.
    AddScore(bow.gamePlayer);
    ++ballCounts;
    const ArcherySpawnTarget* s = spawnTarget.get();
    // The second test covers balls lost without a hit: if 2 of 9 slide off, the seventh hit leaves
    // none and closes the round although 7 is less than 9.
    if (ballCounts == ballTargetCounts || (ballCounts < ballTargetCounts && s && s->DestroyAll()))
        CloseRound(0.0f);
    if (ScoreAtTarget(*this))
        DelayCheck([this] { CheckEndGame(); }, kEndCheckDelay);
}

// Can run twice in one round, for instance when the last ball falls and the second bow then runs
// out. The isButtonContinue flag keeps that to one button.
void ArcheryController::CloseRound(float hideTime) {
    if (ArcherySpawnTarget* s = spawnTarget.get())
        s->HideCurrent(hideTime);
    stateHit = StateHit::DonAllowHit;
    roundClosed_ = true;
    ShowButtonContinue(kContinueDelay);
}

// The score is raised before it is reported, so the report includes the new point. Any side other
// than P1 and P2 scores nothing.
void ArcheryController::AddScore(GamePlayer winner) {
    if (winner == GamePlayer::P2)
        Report(GamePlayer::P2, ++_scoreP2, ScoreNotiType::NoScore);
    else if (winner == GamePlayer::P1)
        Report(GamePlayer::P1, ++_scoreP1, ScoreNotiType::NoScore);
}

void ArcheryController::OnEndRound(GamePlayer winner) {
    if (MatchLink::Playing())
        AddScore(winner);
    // Either the continue button or the end check follows, never both.
    if (!ScoreAtTarget(*this))
        ShowButtonContinue(kContinueDelay);
    else
        DelayCheck([this] { CheckEndGame(); }, kEndCheckDelay);
}

// ---- continue break ----------------------------------------------------------

void ArcheryController::ResetState() {
    if (Archery* r = redArchery.get())
        StartRoutine(r->ResetRotation(0.2f));
    if (Archery* b = blueArchery.get())
        StartRoutine(b->ResetRotation(0.2f));
    if (ArcheryBot* b = aIArchery.get())
        StartRoutine(b->ResetRotation(0.2f));
}

void ArcheryController::ShowButtonContinue(float time) {
    // The bows swing back even when no button follows, at match point or with one already on its
    // way.
    ResetState();
    if (ScoreAtTarget(*this) || isButtonContinue)
        return;
    // Set before the routine starts, because the button appears only after the delay and a second
    // request in that time must be turned away.
    isButtonContinue = true;
    StartRoutine(ButtonContinue(time));
}

engine::Routine ArcheryController::ButtonContinue(float time) {
    // The bows' arrows and icons go at once, before the wait; the button comes after it.
    if (Archery* r = redArchery.get())
        r->HideAll();
    if (ArcheryBot* b = aIArchery.get())
        b->HideAll();
    if (Archery* b = blueArchery.get(); b && b->enabled())
        b->HideAll();
    co_await engine::WaitForSeconds{time};
    // This time scale holds until the continue click sets it back to 1.
    engine::Time::setTimeScale(kBreakTimeScale);
    if (engine::ui::Button* b = btnContinue.get())
        b->object().SetActive(true);
    continueShowing_ = true;
    ShowBarButtons(false);
}

void ArcheryController::ShowBarButtons(bool on) {
    Brimo::InGamePanel* bar = world().FindObjectOfType<Brimo::InGamePanel>(true);
    if (!bar)
        return;
    if (engine::ui::Button* p = bar->PauseButton.get())
        p->object().SetActive(on);
    if (engine::ui::Button* e = bar->exitBtn.get())
        e->object().SetActive(on);
}

void ArcheryController::BtnContinueOnClick() {
    // Accepts a click only while the button is showing, so a double click cannot start two rounds.
    if (!continueShowing_)
        return;
    // Cleared here so that the next closed round can ask for its button.
    isButtonContinue = false;
    MatchLink::ShowGameInterstitial();
    // Normal speed returns before the next round is scheduled, so that round does not run at the
    // break's scale.
    engine::Time::setTimeScale(1.0f);
    ShowBarButtons(true);
    Invoke("OnStartGame", 0.2f, [this] { OnStartGame(); });
    if (engine::ui::Button* b = btnContinue.get())
        b->object().SetActive(false);
    continueShowing_ = false;
    if (Archery* r = redArchery.get())
        r->reseted = false;
    if (Archery* b = blueArchery.get())
        b->reseted = false;
    if (ArcheryBot* b = aIArchery.get())
        b->reseted = false;
}

// ---- match end ---------------------------------------------------------------

void ArcheryController::CheckEndGame() {
    if (!MatchLink::Connected())
        return;
    // Runs after a delay and reads the scores as they are by then. P1 is tested first, so if both
    // sides have reached maxScore P1 wins.
    if (_scoreP1 >= maxScore) {
        match_.End(GamePlayer::P1);
        return;
    }
    if (_scoreP2 < maxScore)
        return;
    // Two players end the match here; against the bot the player is offered a revive instead of
    // losing at once.
    if (isPvP) {
        match_.End(GamePlayer::P2);
        return;
    }
    // One offer at a time: later bot hits while it is open raise no second popup.
    match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
}

void ArcheryController::RevivalPlayerRed() {
    // Only the bot's score is reset, and P1 keeps its points. This must come before
    // ShowButtonContinue, which shows no button while a score stands at maxScore.
    _scoreP2 = 0;
    Report(GamePlayer::P2, 0, ScoreNotiType::HasScore);
    // A round closed while the bot stood at the target showed no continue button,
    // and only that button starts the next round: show it now.
    if (roundClosed_ && !isButtonContinue)
        ShowButtonContinue(kContinueDelay);
}

// ---- sounds and timing -------------------------------------------------------

void ArcheryController::PlayRandomSoundThrow() {
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play("Arrow_Throw_" + std::to_string(engine::Random::Range(0, 3) + 1));
}

void ArcheryController::PlayRandomSoundHit() {
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play("Arrow_Hit_" + std::to_string(engine::Random::Range(0, 3) + 1));
}

void ArcheryController::DelayCheck(std::function<void()> action, float time) {
    StartRoutine(DelayRoutine(std::move(action), time));
}

// The action is taken by value so that the routine's frame owns it. A reference would dangle, as
// DelayCheck returns long before the wait is over.
engine::Routine ArcheryController::DelayRoutine(std::function<void()> action, float time) {
    co_await engine::WaitForSeconds{time};
    // Calling an empty std::function would throw, so an empty action is skipped.
    if (action)
        action();
}
