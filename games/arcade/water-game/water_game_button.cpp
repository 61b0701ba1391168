/*
 * Handles a pump button for players and for the bot. ButtonDown and ButtonUp serve the players and
 * obey the interactable flag, which SetUpButtons sets when the manager announces the mode.
 * BotClickDown goes round that flag, since blue's buttons are disabled in a bot match. Both ways
 * meet in Press, which pushes the balls through the controller and then plays sound and bubbles.
 */
#include "games/arcade/water-game/water_game_button.h"

#include "games/arcade/water-game/water_game_balls.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/render/particle_system.h"
#include "engine/ui/selectable.h"

using Brimo::MatchLink;

// ---- set-up ------------------------------------------------------------------

void WaterGame_Button::Awake() {
    if (auto* b = GetComponent<engine::ui::Button>())
        button = b->handleAs<engine::ui::Button>();
}

void WaterGame_Button::OnEnable() {
    WaterGame_Manager* m = WaterGame_Manager::Instance();
    if (!m)
        return;
    manager_ = m->handleAs<WaterGame_Manager>();
    // Enabling again must not leave a second subscription behind.
    m->OnSetUpPvPOrCom.RemoveAll(this);
    m->OnSetUpPvPOrCom.Add(this, [this] { SetUpButtons(); });
}

void WaterGame_Button::OnDestroy() {
    if (WaterGame_Manager* m = manager_.get())
        m->OnSetUpPvPOrCom.RemoveAll(this);
}

void WaterGame_Button::SetUpButtons() {
    if (engine::ui::Button* b = button.get())
        b->interactable = MatchLink::PvsP() || gamePlayer != GamePlayer::P2;
}

// ---- update ------------------------------------------------------------------

void WaterGame_Button::ButtonDown() {
    engine::ui::Button* b = button.get();
    if (!b || !b->IsInteractable())
        return;
    Press();
    EffectScale(true);
}

void WaterGame_Button::ButtonUp() {
    engine::ui::Button* b = button.get();
    if (b && b->IsInteractable())
        EffectScale(false);
}

// The caller awaits the whole click, 0.2 s in all. The second wait lets the button shrink fully
// before the next click of a burst swells it.
engine::Routine WaterGame_Button::BotClickDown() {
    EffectScale(true);
    Press();
    co_await engine::WaitForSeconds{kScaleSeconds};
    EffectScale(false);
    co_await engine::WaitForSeconds{kScaleSeconds};
}

// Each partner is optional: without a controller no ball moves, yet the sound and bubbles still
// play.
void WaterGame_Button::Press() {
    if (WaterGame_BallControler* c = WaterGame_BallControler::Instance())
        c->AddForceToAllBallsByPlayer(gamePlayer, Side, WaterGame_BallControler::kForceUp,
                                      WaterGame_BallControler::kForceTraction);
    if (WaterGame_Manager* m = manager_.get())
        m->PlaySoundButton(gamePlayer, Side);
    if (engine::ParticleSystem* p = particleSystemEffect.get())
        p->Play();
}

// ---- draw ----------------------------------------------------------------------

void WaterGame_Button::EffectScale(bool down) {
    // A quick release can come while the button is still swelling; ending that tween first stops
    // two tweens from writing the same scale.
    engine::KillTweens(object());
    engine::DOScale(transform(), down ? kPressedScale : 1.0f, kScaleSeconds);
}
