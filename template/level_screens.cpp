/*
 * Runs the screens of a level from per-frame timers and button actions. Pausing sets the time
 * scale to 0, and leaving the pause starts the countdown, whose callback sets it back to 1; the
 * countdown therefore counts unscaled time, while the lose timer counts scaled time. A level
 * reloads through PausePanel::Replay, which the lose screen also calls once its offer has run out.
 * Controller, canvas, stack and sound manager are looked up at the moment of use, and a null one
 * just skips that step.
 */
#include "template/level_screens.h"

#include "template/game_canvas.h"
#include "template/game_controller.h"
#include "template/level_progress.h"
#include "template/shown.h"

#include "foundation/utils/dotween_extension.h"
#include "foundation/utils/vibrate_handler.h"
#include "shell/game_const.h"
#include "shell/sound_manager.h"

#include "engine/core/time.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_tweens.h"

#include <cmath>

namespace Brimo {

namespace {

// A Current() of 0 reads "Level 1". The home and pause screens share this, so both show the same
// number.
std::string LevelLabel() {
    return "Level " + std::to_string(LevelProgress::Current() + 1);
}

} // namespace

// ---- countdown

void CountDownUI::Start() {
    if (timerText)
        timerText->text.clear();
}

void CountDownUI::Update() {
    if (!_started)
        return;
    if (_timer > 0) {
        // A scaled delta would be 0 after a pause, and the count would never reach the callback
        // that unfreezes the game.
        _timer -= engine::Time::unscaledDeltaTime();
    } else {
        _timer = 0;
        // Cleared first, so Started() is already false while the callback runs.
        _started = false;
        // The call goes through a copy, so a callback that calls SetCallback does not destroy the
        // function being executed.
        if (auto callback = _callback)
            callback();
        object().SetActive(false);
    }
    engine::ui::Text* label = timerText.get();
    // The count shows 3, 2, 1; the frame that reaches 0 hides the screen next.
    if (!label || _timer <= 0)
        return;
    // Rounding up keeps a number on screen for its whole second: 2.4 left shows "3", 2.0 shows
    // "2".
    const std::string shown = std::to_string(static_cast<int>(std::ceil(_timer)));
    // Comparing the text makes the punch start once per number instead of in each frame.
    if (label->text != shown) {
        label->text = shown;
        _punch.Kill(true);
        _punch = engine::DOPunchScale(label->object().transform(), glm::vec3(1.0f), 0.7f, 7, 0.3f)
                     .SetUpdate(true);
    }
}

// ---- time limit

void TimerUI::Start() {
    if (GameController* c = GameController::Instance()) {
        _controller = c->handleAs<GameController>();
        if (timerText)
            timerText->text = std::to_string(static_cast<int>(std::ceil(c->limitedTime)));
    }
}

void TimerUI::Update() {
    GameController* c = _controller.get();
    if (!_started || !c || !timerText)
        return;
    // Clamped because the elapsed time can pass the limit: 30 minus 31.5 would otherwise show
    // "-1".
    const float left = std::max(0.0f, c->limitedTime - c->LimitedTimer());
    timerText->text = std::to_string(static_cast<int>(std::ceil(left)));
}

// ---- home

void HomeUI::Start() {
    DisplayLevel();
}

void HomeUI::DisplayLevel() {
    if (textLevel)
        textLevel->text = LevelLabel();
}

void HomeUI::OnRewardAdsAvaiable(bool valid) {
    if (buttonAds)
        buttonAds->object().SetActive(valid);
}

// ---- pause

void PausePanel::OnEnable() {
    if (levelText)
        levelText->text = LevelLabel();
    SetShown(audioOn, SoundManager::sfxAlive);
    SetShown(audioOff, !SoundManager::sfxAlive);
    SetShown(vibrateOn, Duvel_Utils::VibrateHandler::vibrateAlive);
    SetShown(vibrateOff, !Duvel_Utils::VibrateHandler::vibrateAlive);
}

void PausePanel::SetAudio(bool enable) {
    if (SoundManager* s = SoundManager::Instance()) {
        if (enable)
            s->OnEnableSound();
        else
            s->OnDisabledSound();
    }
    // The icons follow the requested state even without a sound manager; the next OnEnable reads
    // them from sfxAlive again.
    SetShown(audioOn, enable);
    SetShown(audioOff, !enable);
}

void PausePanel::SetVibrate(bool enable) {
    if (enable) {
        Duvel_Utils::VibrateHandler::OpenVibrate();
        Duvel_Utils::VibrateHandler::Vibrate();
    } else {
        Duvel_Utils::VibrateHandler::StopVibrate();
    }
    SetShown(vibrateOn, enable);
    SetShown(vibrateOff, !enable);
}

void PausePanel::OnPush() {
    engine::Time::setTimeScale(0);
}

void PausePanel::OnPop() {
    if (GameCanvas* canvas = GameCanvas::Instance())
        canvas->ActivateCountDown(true, 3, [] { engine::Time::setTimeScale(1); });
}

void PausePanel::SetTimeScale(float amount) {
    engine::Time::setTimeScale(amount);
}

void PausePanel::Continue() {
    if (InGameUIStack* stack = InGameUIStack::Instance())
        stack->Back();
}

void PausePanel::Back() {
    Continue();
}

void PausePanel::Replay() {
    // Undoes the 0 from OnPush before the scene check, so the game also runs on when the loading
    // scene is not found.
    engine::Time::setTimeScale(1);
    const std::string name(GameConst::SCENE_LOADING);
    if (world().SceneIndex(name) < 0) {
        engine::Log::Error("PausePanel: no scene named " + name + "; the level stays open");
        return;
    }
    world().LoadScene(name);
}

// ---- lose

void LosePanel::OnEnable() {
    // The panel can be shown more than once, so each showing starts a full offer again.
    _timer = 0;
    _lost = false;
    _shownEnd = false;
    if (fillImage)
        fillImage->fillAmount = 0;
    if (timerText)
        timerText->text = std::to_string(static_cast<int>(time));
}

// With time 4 the label goes 4, 3, 2, 1 while the ring fills. Both are drawn before the delta is
// added, so this branch never draws the full ring; the end frame below does. A time of 0 skips the
// branch and with it the division.
void LosePanel::Update() {
    if (_timer < time) {
        if (timerText)
            timerText->text = std::to_string(static_cast<int>(std::ceil(time - _timer)));
        if (fillImage)
            fillImage->fillAmount = _timer / time;
        _timer += engine::Time::deltaTime();
        return;
    }
    // Update can still run after the lose, and the flag keeps it from reloading again.
    if (_lost)
        return;
    // "0" and the full ring are drawn once; the reload follows in the next frame.
    if (!_shownEnd) {
        _shownEnd = true;
        if (timerText)
            timerText->text = "0";
        if (fillImage)
            fillImage->fillAmount = 1;
        return;
    }
    Lose();
}

void LosePanel::Lose() {
    _lost = true;
    // The controller hears of the final lose before the scene load is requested.
    if (GameController* c = GameController::Instance())
        c->ActualLose();
    if (GameCanvas* canvas = GameCanvas::Instance(); canvas && canvas->pausePanel)
        canvas->pausePanel->Replay();
}

void LosePanel::OnWatchedAd() {
    if (GameController* c = GameController::Instance())
        c->PlayerRevive();
}

// ---- win

void WinPanel::OnEnable() {
    // The leave button stays: it is the only way on from the win screen.
    if (leaveButton)
        leaveButton->object().SetActive(true);
    if (leaveText) {
        leaveText->text = "NO THANKS";
        leaveText->color.a = 0.3f;
    }
}

void WinPanel::Leave() {
    if (GameController* c = GameController::Instance())
        c->NextLevel();
}

} // namespace Brimo

// ---- touch blocker

void RaycastBlocker::Start() {
    object().SetActive(false);
}

void RaycastBlocker::Active(bool state) {
    object().SetActive(state);
}

// ---- progress bar

namespace UI::Utils {

void ProgressBar::DoProgress(float from, float to, float duration, const std::string& extend,
                             std::function<void()> callback) {
    // A second call may come while the first still runs; without the kills two tweens would write
    // the same fill and label.
    _fill.Kill();
    _count.Kill();
    if (engine::ui::Image* f = filler.get()) {
        f->fillAmount = from;
        _fill = engine::ui::DOFillAmount(*f, to, duration);
    }
    // The lambda captures a handle rather than a pointer, so a label that is gone by then is
    // skipped.
    engine::Handle<engine::ui::Text> label = textPercent;
    // From 0.25 to 0.505 the label counts 25 to 51.
    _count = Vantle::Extension::DOTweenExtension::DOTextInt(
        [label](const std::string& s) {
            if (engine::ui::Text* t = label.get())
                t->text = s;
        },
        static_cast<int>(std::ceil(from * 100)), static_cast<int>(std::ceil(to * 100)), duration,
        extend);
    // Tied to the count rather than the fill, because the count is created even when there is no
    // filler image.
    if (callback)
        _count.OnComplete(std::move(callback));
}

} // namespace UI::Utils
