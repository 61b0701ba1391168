#pragma once
// The lucky wheel's popup: a view of the view stack that turns the wheel with a
// linearly falling speed, grants the prize under the pointer and shows "Spin" or
// the wait until the next free spin. Home opens it through LuckyWheelHost, which
// brings the window, view table and pool the view stack needs and removes them
// again when the popup closes.
#include "shell/lucky_wheel.h"

#include "foundation/quov/quov_view.h"

#include "engine/core/world.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace QuovUIManagerV2 {

class QuovPickerWheelPopUp : public QuovView {
public:
    std::vector<QuovPickerWheelItemInfp> PickerWheelItemInfos;
    engine::Template PickerWheelItemSample, LineSample;
    std::vector<engine::Handle<QuovPickerWheelItem>> PickerWheelItemList;
    std::vector<engine::Handle<engine::Object>> LineList;
    engine::Handle<engine::Object> PickerWheelTrans;
    float RotateTime = 4.0f;
    engine::Handle<engine::ui::Text> winText, freeSpinText;
    engine::Handle<engine::Object> buttonFreeSpin, buttonAdsSpin;
    engine::Handle<engine::ui::Button> closeButton;
    // Why the authored prizes cannot be used; empty when they can.
    std::string refusal;

    // "Spin" when no wait runs, else the wait as H:M:S.
    static std::string SpinLabel(std::int64_t countDown);

    void Init() override {}
    void Hide() override { QuovView::Hide(); }
    void Show() override { QuovView::Show(); }

    void UpdateButtonStatus();
    // Starts a spin; refused (logged) while the wheel spins or the wait runs
    // without an ad spin.
    void Spin();
    // Asks for a rewarded video; its reward is one spin during the wait.
    void AdSpin();
    void GenerateWheel();
    void GenerateWheel2() { GenerateWheel(); }
    void GenerateLineList();
    void GenerateItems();

    // The wheel's angle, 0 <= z < 360.
    float WheelAngle() const;
    bool Spinning() const { return spinning_; }
    // The prize index the last spin gave (-1 before any).
    int LastPrize() const { return lastPrize_; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine SpinRoutine();
    void TurnBy(float degrees);
    void FinishSpin();

    float angle_ = 0;
    bool spinning_ = false;
    int lastPrize_ = -1;
    bool bound_ = false;
    QuovLiveData<QuovLuckyWheelManager::SpinStatus>::Handle statusBinding_;
    QuovLiveData<std::int64_t>::Handle countBinding_;
};

} // namespace QuovUIManagerV2

namespace Brimo {

inline constexpr const char* kPickerWheelPopUpTemplate = "Views/QuovPickerWheelPopUp";

// The lucky wheel's window over home, made when the wheel opens and removed once
// its popup is closed (a view pool left in the scene would refuse a game's own).
class LuckyWheelHost : public engine::Component {
public:
    engine::Handle<QuovUIManagerV2::QuovWindow> window;

    // Shows the popup (the one already open, if any); null (logged) when it cannot.
    static QuovUIManagerV2::QuovPickerWheelPopUp* Open(engine::World& world);
    static QuovUIManagerV2::QuovPickerWheelPopUp* Shown(engine::World& world);

protected:
    void LateUpdate() override;
};

// The popup's template under "Views/".
void RegisterLuckyWheel(engine::World& world);
// The round button home shows to open the wheel.
engine::ui::Button* AddLuckyWheelButton(engine::Object& parent);

} // namespace Brimo
