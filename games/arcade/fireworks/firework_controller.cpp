/*
 * Runs the match: it waits for the count, turns taps or the bot's choice into rockets, keeps both
 * healths and shows the power-up. Every shot goes through FireFrom, which launches a copy and
 * hides the standing rocket until Reload shows it again. The flying rockets report back through
 * Shared(), lowering a health or releasing a dragon. The bot object exists only after the count of
 * a match against the computer, so its presence also tells the other methods which mode is being
 * played.
 */
#include "games/arcade/fireworks/firework_controller.h"

#include "games/arcade/fireworks/firework_dragon.h"
#include "games/arcade/fireworks/firework_rocket.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <cmath>

using Brimo::MatchLink;
using ScoreNotiType = NotiForInterAds::ScoreNotiType;

// ---- the bot -------------------------------------------------------------------

float FireworkCom::RateFor(BotState level) {
    switch (level) {
    case BotState::Easy:
        return 0.3f;
    case BotState::Hard:
        return 0.85f;
    default:
        return 0.5f;
    }
}

bool FireworkCom::WillFireToGoal() const {
    return engine::Random::Range(0.0f, 1.0f) <= rate;
}

float FireworkCom::GenerateAngel() const {
    // With a rate of 0.5, half the draws fall in 155 to 215, a quarter in 125 to 155 and a quarter
    // in 215 to 245. At 180 degrees blue's rocket points straight down at red's side.
    if (WillFireToGoal())
        return engine::Random::Range(min, max);
    if (engine::Random::Range(0.0f, 1.0f) >= 0.5f)
        return engine::Random::Range(min - bias, min);
    return engine::Random::Range(max, max + bias);
}

bool FireworkCom::Aimed(float target) const {
    const engine::Object* g = girandola.get();
    if (!g)
        return false;
    // Brings the angle into 0 to 360, whatever its sign: -170 becomes 190, which matches a target
    // of 188 (185 to 191). The default targets stay between 125 and 245, so the window never
    // crosses 0 and needs no wrapping.
    const float z = std::fmod(std::fmod(g->transform().eulerAngles().z, 360.0f) + 360.0f, 360.0f);
    return z > target - delta && z < target + delta;
}

// ---- set-up ------------------------------------------------------------------

void FireworkController::Awake() {
    shared_ = handleAs<FireworkController>();
}

void FireworkController::Start() {
    match_.OnCountdownEnd([this] { StartGame(); });
    match_.StartCountdown();
    startHealth = MatchLink::UseReduceWinPoint() ? kReducedHealth : kHealth;
    topScore = bottomScore = startHealth;
    MatchLink::ReportScore(GamePlayer::P2, bottomScore, ScoreNotiType::NoScore, false, 1);
    MatchLink::ReportScore(GamePlayer::P1, topScore, ScoreNotiType::NoScore, false, 1);
    if (engine::Object* p = powerUpDrago.get())
        p->SetActive(false);
}

void FireworkController::StartGame() {
    // From here Plays() can be true. The revive handler is set only against the bot, since only
    // that mode offers red a revive.
    started_ = true;
    if (!MatchLink::PvsP()) {
        fireworkCom = std::make_unique<FireworkCom>();
        fireworkCom->rate = FireworkCom::RateFor(MatchLink::Level());
        fireworkCom->razzo = bluRazzo;
        fireworkCom->girandola = bluGirandola;
        match_.OnRevive([this] { RevivalPlayerRed(); });
    }
    StartRoutine(PowerUpCycle());
}

void FireworkController::OnDestroy() {
    match_.Disconnect();
    // Clears the slot only while it still holds this controller, so one that took it over in its
    // own Awake is kept.
    if (shared_.get() == this)
        shared_ = {};
}

// ---- firing ----------------------------------------------------------------------

bool FireworkController::Plays() const {
    return started_ && !match_.Ended() && !match_.OfferUp();
}

void FireworkController::OnBottomButtonClick() {
    if (Plays())
        FireFrom(rossaRazzo.get(), rossaCopy);
}

void FireworkController::OnTopButtonClick() {
    // Blue's half of the screen is dead against the bot. During the count fireworkCom is still
    // empty in both modes, but then Plays() stops the shot.
    if (!fireworkCom)
        BluRazzoFire();
}

void FireworkController::BluRazzoFire() {
    if (Plays())
        FireFrom(bluRazzo.get(), bluCopy);
}

void FireworkController::FireFrom(engine::Object* rocket, const engine::Template& copyOf) {
    // A hidden rocket means the launcher is reloading, so further taps do nothing until it is
    // back.
    if (!rocket || !rocket->activeSelf() || !copyOf)
        return;
    // The copy leaves the launcher: it no longer turns with it.
    engine::Object* copy = world().Instantiate(copyOf, rocket->transform().position(),
                                               rocket->transform().rotation(), &object());
    if (Razzo* r = copy ? copy->GetComponent<Razzo>() : nullptr)
        r->Fire();
    if (Brimo::AudioInGame* a = audio.get())
        a->Play(kFireSound);
    rocket->SetActive(false);
    // The controller runs the wait, not the rocket, which is inactive by now. Reload takes a
    // handle because the rocket may be gone when the wait ends.
    StartRoutine(Reload(rocket->handle()));
}

engine::Routine FireworkController::Reload(engine::Handle<engine::Object> rocket) {
    co_await engine::WaitForSeconds{kReload};
    if (engine::Object* r = rocket.get())
        r->SetActive(true);
}

void FireworkController::Update() {
    if (!fireworkCom)
        return;
    const engine::Object* r = fireworkCom->razzo.get();
    if (!r || !r->activeSelf())
        return;
    if (fireworkCom->Aimed(fireworkCom->GenerateAngel()))
        BluRazzoFire();
}

// ---- health --------------------------------------------------------------------

void FireworkController::OnTopHasScore() {
    // In the health pair "Top" is the side that scored, so this lowers red, whose zone is at the
    // bottom. In the power-up pair "Top" is the side whose dragon is released.
    --topScore;
    MatchLink::ReportScore(GamePlayer::P1, topScore, ScoreNotiType::NoScore, false, 1);
    if (topScore > 0)
        return;
    // Between two players red's last health ends the match; against the bot it opens an offer. A
    // blue rocket already in flight can still hit while the offer is up, and the OfferUp() test
    // keeps it from opening a second one.
    if (MatchLink::PvsP())
        match_.End(GamePlayer::P2);
    else if (!match_.OfferUp())
        match_.OfferRevive(StringPopupRevivalBotMode::ReviveWithFullHealth);
}

void FireworkController::OnBottomHasScore() {
    --bottomScore;
    MatchLink::ReportScore(GamePlayer::P2, bottomScore, ScoreNotiType::NoScore, false, 1);
    if (bottomScore <= 0)
        match_.End(GamePlayer::P1);
}

// Red is back at the health this match started with, not above it.
void FireworkController::RevivalPlayerRed() {
    // Sets the health rather than adding to it, which also wipes out hits that landed during the
    // offer.
    topScore = startHealth;
    MatchLink::ReportScore(GamePlayer::P1, topScore, ScoreNotiType::NoScore, false, 1);
}

// ---- the power-up ----------------------------------------------------------------

engine::Routine FireworkController::PowerUpCycle() {
    for (;;) {
        co_await engine::WaitForSeconds{static_cast<float>(engine::Random::Range(10, 15))};
        engine::Object* p = powerUpDrago.get();
        if (!p || p->activeSelf())
            co_return;
        p->SetActive(true);
        const glm::vec3 rest = p->transform().localEulerAngles();
        p->transform().setLocalEulerAngles({rest.x, rest.y, 50.0f});
        engine::DOLocalRotate(p->transform(), rest, 0.75f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutCubic);
        // This wait runs its full length even if a rocket takes the power-up early: shown for 8 s
        // and taken after 2, it leaves 6 s more before the next hidden wait begins.
        co_await engine::WaitForSeconds{static_cast<float>(engine::Random::Range(5, 10))};
        if ((p = powerUpDrago.get())) {
            engine::KillTweens(*p);
            p->SetActive(false);
        }
    }
}

void FireworkController::TakePowerUp(Dragon* dragon) {
    if (engine::Object* p = powerUpDrago.get()) {
        engine::KillTweens(*p);
        p->SetActive(false);
    }
    if (dragon)
        dragon->StartDragonMove();
}

void FireworkController::OnTopPowerUpDrago() {
    TakePowerUp(topDragon.get());
}

void FireworkController::OnBottomPowerUpDrago() {
    TakePowerUp(bottomDragon.get());
}
