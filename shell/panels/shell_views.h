#pragma once
// The look of the shell's logic-only panels and scenes: the countdown's big
// numbers, the game-loading bar, the start-up screen with its in-house consent
// popup, and the dialog of the offline consent platform. Each view reads the
// state its logic keeps and draws it; none changes what the logic does.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <string>

namespace engine::ui {
class Image;
class RectTransform;
class Text;
} // namespace engine::ui
namespace platform {
class LocalConsentPlatform;
}
class Jurn_LoadingModeGamePanel;
class Loading;

namespace Brimo {

class CountdownPanel;

// "3", "2", "1", "0" in big numbers, once per player, each facing its side.
class CountdownView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> numberP1, numberP2;
    const std::string& shown() const { return shown_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Show(const std::string& text);
    engine::Handle<CountdownPanel> panel_;
    std::string shown_;
};

// The chosen game's picture and name over the filling bar and its label.
class LoadingBarView : public engine::Component {
public:
    engine::Handle<engine::ui::Image> bar;
    engine::Handle<engine::ui::Text> label, gameName;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Handle<Jurn_LoadingModeGamePanel> panel_;
    engine::Handle<engine::ui::Image> tile_, shine_, picture_;
    engine::Handle<engine::ui::Text> initials_;
};

// The loading scene's screen: title, spinner, and the look of its consent popup
// (accept, cancel, privacy policy wired to the scene's Loading).
class LoadingScreenView : public engine::Component {
public:
    engine::Handle<engine::ui::RectTransform> spinner;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void BuildPopup(engine::Object& popup, Loading& loading);
};

// The offline consent platform's question, shown while it waits for an answer.
class ConsentDialog : public engine::Component {
public:
    platform::LocalConsentPlatform* consent = nullptr; // outlives the dialog
    engine::Handle<engine::Object> dialog;

    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Answer(bool accept);
};

} // namespace Brimo
