#pragma once
// The daily-reward popup, a view of the home's view stack: one item per reward
// day ("DAY 1" ...) showing its reward and one of three states (not yet, claim,
// claimed), and the home button that opens it. A claim advances the stored
// claimed day and pays the day's gold.
#include "shell/daily_reward.h"

#include "foundation/quov/quov_view.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

#include <functional>
#include <vector>

namespace engine {
class World;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

inline constexpr const char* kDailyRewardPopUpTemplate = "Views/DailyRewardPopUp";
inline constexpr const char* kDailyRewardItemTemplate = "Views/DailyRewardItem";

class QuovDailyItem : public engine::Component {
public:
    int Day = 0;
    engine::Handle<engine::Object> inActiveDaily, activeDaily, receviedDaily;
    std::function<void(QuovDailyItem*)> claimedCallback;
    // The table the item belongs to and its place in it (the state depends on both).
    std::vector<DailyRewardItemData> days;
    std::size_t position = 0;

    int ClaimedDay() const;
    int OpenGameCount() const;
    DailyState State() const;
    virtual void UpdateUI();
    virtual void SetUp(const DailyRewardItemData& data,
                       std::function<void(QuovDailyItem*)> callback);

protected:
    void OnEnable() override { UpdateUI(); }
};

class QuovDefaultDailyItem : public QuovDailyItem {
public:
    std::vector<engine::Handle<engine::ui::Text>> titleTexts, itemTexts;
    std::vector<engine::Handle<engine::ui::Image>> icons;
    engine::Handle<engine::ui::Button> claimButton;

    void SetUp(const DailyRewardItemData& data,
               std::function<void(QuovDailyItem*)> callback) override;
    // The claim button inside the available state.
    void ClaimedButtonClick();

    // Builds the item's look under `root` (the item template).
    static QuovDefaultDailyItem* Build(engine::Object& root);

protected:
    void Start() override;
};

namespace QuovUIManagerV2 {

class QuovDailyRewardPopUp : public QuovView {
public:
    std::vector<engine::Handle<QuovDailyItem>> DailyItems;
    QuovDailyRewardDataSystem DailyRewardDataSystem;
    engine::Template templateCell;
    engine::Handle<engine::Object> layout;
    engine::Handle<engine::ui::Text> message;
    engine::Handle<engine::ui::Button> CloseBtn;

    void Init() override;
    void Hide() override;
    void Show() override;
    void UpdateUI();
    // What a claim tap runs; refused (logged) unless the item's day can be claimed now.
    void OnClaimed(QuovDailyItem* item);

protected:
    void Awake() override;

private:
    void Build();
    engine::Connection changed_;
};

} // namespace QuovUIManagerV2

// The home's gift button: opens the popup, and carries a dot while a day waits.
class DailyRewardButton : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::Object> badge;

    // Shows the popup on the top window; null (logged) when the scene has none.
    static QuovUIManagerV2::QuovDailyRewardPopUp* Open();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::vector<DailyRewardItemData> days_;
};

// The gift button in `bar`, anchored to its right end.
DailyRewardButton* AddDailyRewardButton(engine::Object& bar);

// The popup's and its items' templates; call once per world.
void RegisterDailyReward(engine::World& world);
// The view stack of the home scene (a window on its own canvas; no pool, as games
// bring their own) and the daily reward's manager.
void BuildHomeViews(engine::World& world);
