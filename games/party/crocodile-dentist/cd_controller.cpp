/*
 * Runs the match: turns, the bot, the bite and the ending. A pressed tooth calls LosePlayer, which
 * either hands the turn over through ShowTurn, with Bot alongside when the machine is next, or
 * records the bite and starts DoAfterClose. These routines overlap in time, so they share bitten_,
 * showTurns_ and botTurn_, and HumanMayPress reads all three. Once bitten_ is set, the turn
 * routines no longer announce, move the camera or reopen touch.
 */
#include "games/party/crocodile-dentist/cd_controller.h"

#include "games/party/crocodile-dentist/cd_tooth.h"
#include "games/party/crocodile-dentist/cd_touch_system.h"

#include "shell/framework/change_turn_camera.h"

#include "foundation/quov/quov_sound_management.h"
#include "foundation/utils/vibrate_handler.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace Brimo {
namespace {

void PlaySound(const char* name) {
    if (auto* sounds = QuovSoundManagement::instance())
        sounds->Play(name);
}

} // namespace

// ---- set-up -----------------------------------------------------------------------

void CDController::SetWinScoreAndStart() {
    MatchLink::AnnounceTurn(gamePlayer);
    // Handles whose tooth is gone are dropped first, since the loop and the draw below dereference
    // the rest unchecked.
    std::erase_if(tooths, [](const engine::Handle<CDTooth>& t) { return !t.get(); });
    if (tooths.empty()) {
        engine::Log::Error("CDController: no teeth; nothing to play");
        return;
    }
    for (auto& t : tooths)
        t->OnCallback = [this](bool isDead, CDTooth& tooth) { LosePlayer(isDead, tooth); };
    // One remaining tooth is drawn as the dead one; the empty check above guarantees the draw a
    // range of at least one.
    tooths[engine::Random::Engine().Index(static_cast<int>(tooths.size()))]->isDead = true;
    isIncreasePoint = false;
}

void CDController::SetPvPEnviroment() {
    com = false;
}

void CDController::SetComEnviroment() {
    com = true;
    // Set once here and then spent by PickTooth across the bot's turns, so difficulty must be set
    // beforehand.
    change = BudgetFor(difficulty);
}

// With dead = 3 and a budget of 1, a first draw of 3 is thrown back and leaves 0, and a second 3
// is returned. The loop also ends when only the dead tooth is left, since the budget runs out. A
// dead of -1 matches no draw, so the first one is kept.
int CDController::PickTooth(int count, int dead, int& budget, engine::Rng& rng) {
    for (;;) {
        const int i = rng.Index(count);
        if (i != dead || budget <= 0)
            return i;
        --budget;
    }
}

// ---- play -------------------------------------------------------------------------

bool CDController::HumanMayPress() const {
    const CDTouchSystem* touch = touchSystem.get();
    return touch && touch->countdownOver && !bitten_ && showTurns_ == 0 && !botTurn_ &&
           (!com || gamePlayer == GamePlayer::P1);
}

void CDController::SetTouchEnabled(bool on) {
    if (CDTouchSystem* touch = touchSystem.get())
        touch->setEnabled(on);
}

// The biter is taken at the press; after it nothing is pressed again.
void CDController::LosePlayer(bool isDead, CDTooth& tooth) {
    if (bitten_)
        return;
    if (!isDead) {
        // Only the handle leaves the list, so the bot can't draw this tooth again; the tooth
        // itself lives on to finish its press.
        std::erase_if(tooths, [&](const engine::Handle<CDTooth>& t) { return t.get() == &tooth; });
        SetTouchEnabled(false);
        Duvel_Utils::VibrateHandler::Vibrate();
        PlaySound("Right");
        PlaySound("Teeth");
        const bool wasRed = gamePlayer == GamePlayer::P1;
        gamePlayer = wasRed ? GamePlayer::P2 : GamePlayer::P1;
        // Bot starts only when red has just played; after the bot's own press the turn goes back
        // to red without it.
        if (com && wasRed)
            StartRoutine(Bot());
        StartRoutine(ShowTurn());
        return;
    }
    bitten_ = true;
    biter_ = gamePlayer;
    if (CDTouchSystem* touch = touchSystem.get()) {
        touch->AllowTouch = false;
        touch->setEnabled(false);
    }
    Duvel_Utils::VibrateHandler::Vibrate();
    PlaySound("Bite");
    PlaySound("Lose");
    // The biter runs out of lives and the other side keeps one, so the lives check
    // names the other side whatever the authored count (not shown on the bar).
    const bool redBit = biter_ == GamePlayer::P1;
    // With authored lives of 0 and 0 and a bite by red, red gets 0 and blue 1. With 3 and 3, red
    // gets 0 and blue keeps 3.
    redPlayerScore = redBit ? 0 : std::max(1, redPlayerScore);
    bluePlayerScore = redBit ? std::max(1, bluePlayerScore) : 0;
    if (engine::Object* closed = closeMouth.get())
        closed->SetActive(true);
    tooth.TurnRed();
    StartRoutine(DoAfterClose());
}

engine::Routine CDController::ShowTurn() {
    // A counter and not a flag: the bot's press can start another turn change while an earlier one
    // still runs, and presses must wait until both have ended.
    ++showTurns_;
    if (CDTouchSystem* touch = touchSystem.get())
        touch->AllowTouch = false;
    // Counted from the press, the turn is announced at 0.8 s, the camera turns at 1.3 s, touch is
    // enabled at 1.8 s and presses are allowed at 2.5 s. The bite is tested again after each wait
    // because it may have come meanwhile.
    co_await engine::WaitForSeconds{kTurnNotice};
    if (!bitten_)
        MatchLink::AnnounceTurn(gamePlayer);
    co_await engine::WaitForSeconds{kTurnCamera};
    if (ChangeTurnCamera* cam = ChangeTurnCamera::Instance(); cam && !bitten_)
        cam->ChangePlayerTurn(gamePlayer == GamePlayer::P1 ? GamePlayer::P1 : GamePlayer::P2);
    co_await engine::WaitForSeconds{kTurnTouch};
    // Against the bot, touch is left closed here; Bot reopens it when its hold is over.
    if (!com && !bitten_)
        SetTouchEnabled(true);
    co_await engine::WaitForSeconds{kTurnAllow};
    --showTurns_;
    if (CDTouchSystem* touch = touchSystem.get(); touch && !bitten_)
        touch->AllowTouch = true;
}

engine::Routine CDController::Bot() {
    // Set before the first wait, so the person is locked out during the bot's thinking time too.
    botTurn_ = true;
    SetTouchEnabled(false);
    co_await engine::WaitForSeconds{kBotThink};
    ComPlay();
    co_await engine::WaitForSeconds{kBotHold};
    botTurn_ = false;
    if (!bitten_)
        SetTouchEnabled(true);
}

void CDController::ComPlay() {
    std::erase_if(tooths, [](const engine::Handle<CDTooth>& t) { return !t.get(); });
    if (tooths.empty())
        return;
    // The index is looked up afresh on each turn because erasing pressed teeth shifts the
    // positions.
    int dead = -1;
    for (size_t i = 0; i < tooths.size(); ++i)
        if (tooths[i]->isDead)
            dead = static_cast<int>(i);
    const int pick =
        PickTooth(static_cast<int>(tooths.size()), dead, change, engine::Random::Engine());
    CDTooth* tooth = tooths[pick].get();
    // The press itself comes later, through the tooth's own outline delay and Click, so the turn
    // doesn't change inside this call.
    tooth->PressLater();
    if (pick == dead)
        CDTooth::Jolt(*this, openMouth.get(), BG.get(), tooth->toothDirection, joltDegrees,
                      RotationTime);
}

// ---- the end ----------------------------------------------------------------------

engine::Routine CDController::DoAfterClose() {
    Duvel_Utils::VibrateHandler::Vibrate();
    if (engine::Object* open = openMouth.get())
        open->SetActive(false);
    StartRoutine(ChangColorToDark());
    // The fade takes 0.5 s and the result waits 1 s, so the overlay is fully dark before the win
    // check.
    co_await engine::WaitForSeconds{kResultDelay};
    CheckWinLose();
}

// ---- draw -------------------------------------------------------------------------

engine::Routine CDController::ChangColorToDark() {
    engine::SpriteRenderer* overlay = IMG.get();
    if (!overlay)
        co_return;
    const float from = overlay->color.a;
    float t = 0.0f;
    while (t < kFadeTime) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        // Blends from the alpha found at the start: from 0 to 0.8, halfway through the fade gives
        // 0.4. The cap at 1 keeps a long last frame from overshooting.
        if (engine::SpriteRenderer* o = IMG.get())
            o->color.a = from + (darkAlpha - from) * std::min(1.0f, t / kFadeTime);
    }
}

} // namespace Brimo
