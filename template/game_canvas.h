#pragma once
// The level's interface: the references to its screens and the joystick, the
// home screen's start and rate actions and the pause button. The store page opens
// only from the rate button's tap.
#include "template/level_screens.h"

#include "foundation/utils/singleton.h"

#include "engine/ui/joystick.h"

#include <functional>
#include <string>
#include <string_view>

namespace Brimo {

class GameCanvas : public Tools::Singleton<GameCanvas> {
public:
    engine::Handle<engine::ui::Joystick> joystick;
    engine::Handle<engine::ui::Image> fade;
    engine::Handle<engine::Object> offScreenIndicator;
    engine::Handle<engine::Object> tutorialUI;
    engine::Handle<CountDownUI> countDownUI;
    engine::Handle<engine::Object> gameUI;
    engine::Handle<TimerUI> timerUI;
    engine::Handle<engine::Object> weaponChooseUI;
    engine::Handle<HomeUI> homeUI;
    engine::Handle<engine::Object> loseScene;
    engine::Handle<engine::Object> winScene;
    engine::Handle<PausePanel> pausePanel;
    engine::Handle<engine::ui::Text> objectiveText;
    engine::Handle<engine::ui::Text> streakText;

    std::string storeUrl;
    // Opens the store page; the application's URL opener unless a test sets one.
    std::function<bool(std::string_view url)> openStore;

    // The home screen's start button.
    void StartGame();
    // The pause button.
    void Pause();
    // The rate button.
    void RateUs();
    void ShowObjective(bool state);
    void SetTimerUI();
    void ActivateTutorial(bool state);
    void ActivateCountDown(bool state, float time, std::function<void()> callback);
    void ShowStreak(const std::string& badge);
};

} // namespace Brimo
