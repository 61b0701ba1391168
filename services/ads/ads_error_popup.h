#pragma once
// The message shown when no video can be served. It stops time and the games'
// touch gestures until OK, which gives back the time scale it replaced (a revive
// popup behind it keeps its slow motion, a pause stays paused).
#include "services/common/single_instance.h"

#include "engine/core/handle.h"

#include <functional>
#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class AdsErrorPopup : public services::KeptComponent<AdsErrorPopup> {
public:
    static constexpr const char* kNoAdMessage =
        "No video is available right now. Please try again later.";

    // Authored; when `popup` is not set the object's first child is taken. With
    // no child at all the panel is built here (message and OK).
    engine::Handle<engine::Object> popup;
    engine::Handle<engine::ui::Button> okButton;
    engine::Handle<engine::Object> LoadingCanvas;
    engine::Handle<engine::ui::Text> messageText;
    // Switches every touch-gesture component of the scene off and on again; the
    // shell wires it to the gesture library it uses.
    std::function<void(bool enabled)> setTouchGesturesEnabled;

    void ShowPopup();
    void OnOkButtonClicked();
    void ShowLoading(bool isShow);
    bool IsShowing() const { return showing_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnsurePopup();

    float replacedTimeScale_ = 1.0f;
    bool showing_ = false;
    bool popupTaken_ = false;
};
