#pragma once
// The screens of a level scene: the start countdown (unscaled time, so it runs
// while the game is frozen), the time-limit label, the home screen with the level
// number, the pause panel with its sound and vibration switches, the lose screen
// with its revive offer, the win screen, and the touch blocker of the end of a
// level. The level canvas holds them; the level controller shows and hides them.
#include "template/in_game_ui_stack.h"

#include "foundation/utils/singleton.h"

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <functional>
#include <string>

namespace Brimo {

class GameController;

class CountDownUI : public engine::Component {
public:
    engine::Handle<engine::ui::Text> timerText;

    void SetTimer(float time) { _timer = time; }
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void StartTimer(bool state) { _started = state; }
    bool Started() const { return _started; }
    float TimeLeft() const { return _timer; }

protected:
    void Start() override;
    void Update() override;

private:
    float _timer = 0;
    std::function<void()> _callback;
    bool _started = false;
    engine::Tween _punch;
};

class TimerUI : public engine::Component {
public:
    engine::Handle<engine::ui::Text> timerText;

    void StartTimer() { _started = true; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<GameController> _controller;
    bool _started = false;
};

class HomeUI : public engine::Component {
public:
    engine::Handle<engine::ui::Button> buttonAds;
    engine::Handle<engine::ui::Text> textLevel;
    engine::Handle<engine::Object> newItemAlert;

    // "Level " followed by the stored level number plus one.
    void DisplayLevel();
    void OnRewardAdsAvaiable(bool valid);

protected:
    void Start() override;
};

class PausePanel : public engine::Component, public IStackable {
public:
    engine::Handle<engine::ui::Text> levelText;
    engine::Handle<engine::Object> audioOn, audioOff, vibrateOn, vibrateOff;

    void SetAudio(bool enable);
    void SetVibrate(bool enable);
    // Freezes the game.
    void OnPush() override;
    // The 3-second countdown in unscaled time, whose end restores time scale 1.
    void OnPop() override;
    void SetTimeScale(float amount);
    void Continue();
    void Back();
    // Time scale 1, then the loading scene (the same level number opens again).
    void Replay();

protected:
    void OnEnable() override;
};

class LosePanel : public engine::Component {
public:
    float time = 4;
    engine::Handle<engine::ui::Text> timerText;
    engine::Handle<engine::ui::Image> fillImage;
    engine::Handle<engine::ui::Image> adImage;

    // The offer ran out: the lose is final and the level opens again.
    void Lose();
    // The rewarded video of the offer was watched.
    void OnWatchedAd();
    float Elapsed() const { return _timer; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _timer = 0;
    bool _lost = false;
    bool _shownEnd = false;
};

class WinPanel : public engine::Component {
public:
    engine::Handle<engine::Object> prizeScene, petScene, goUnlockAll;
    engine::Handle<engine::ui::Text> leaveText, textGoldCollected;
    engine::Handle<engine::ui::Image> imagePrize;
    engine::Handle<engine::ui::Button> watchAdsButton, leaveButton;
    int _summaryGoldCollected = 0;

    void ShowReward() {}
    void WatchAdsx3() {}
    // The leave button's action: the next level through the loading scene.
    void Leave();

protected:
    void OnEnable() override;
};

} // namespace Brimo

// A full-screen touch catcher shown during the end-of-level transitions.
class RaycastBlocker : public Tools::Singleton<RaycastBlocker> {
public:
    void Active(bool state);

protected:
    void Start() override;
};

namespace UI::Utils {

// A fill bar with a percentage label.
class ProgressBar : public engine::Component {
public:
    engine::Handle<engine::ui::Image> filler;
    engine::Handle<engine::ui::Text> textPercent;

    // The fill from `from` to `to` over `duration`, the label counting from
    // ceil(from * 100) to ceil(to * 100) with `extend` behind; `callback` at the end.
    void DoProgress(float from, float to, float duration, const std::string& extend,
                    std::function<void()> callback);

private:
    engine::Tween _fill, _count;
};

} // namespace UI::Utils
