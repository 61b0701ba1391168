#pragma once
// Stands in front of a premium catalogue entry: shows its picture and name and
// opens it only after a rewarded video. Nothing is stored: the next tap asks again.
#include "services/common/single_instance.h"

#include "engine/core/handle.h"
#include "engine/ui/sprite.h"

#include <functional>
#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

// What the popup needs of a catalogue entry (the shell's ModeGameSheet).
struct PremiumGameEntry {
    int idPrefab = 0;
    std::string name;
    engine::ui::Sprite sprite; // the card picture
};

class PopupPremiumGame : public services::LatestInstance<PopupPremiumGame> {
public:
    static constexpr const char* kPlacementPrefix = "PremiumGame: ";

    // Authored, or built under this object when Popup is not set.
    engine::Handle<engine::Object> Popup;
    engine::Handle<engine::ui::Button> CloseBtn;
    engine::Handle<engine::ui::Button> WatchAdsBtn;
    engine::Handle<engine::ui::Image> ImageGame;
    engine::Handle<engine::ui::Text> TextGame;
    PremiumGameEntry currentModeGameSheet;
    // Set by the home panels: what to do once the video counts as watched.
    std::function<void(const PremiumGameEntry&)> OnCompletedWatchAds;

    void ShowPopup(const PremiumGameEntry& modeGameSheet);
    void WatchAdsBtnOnClick();
    void CloseBtnOnClick();
    bool IsShowing() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
};
