#pragma once
// The home menu's pages inside the home panel: the menu page with its two big
// cards, the spin-wheel page (language step, tutorial pages, then the grid of
// decider tools) and the two-player page (the home panel's own grid of duels).
// `Jurn_HomePanel` switches between them and sets the home panel's top bar
// (logo and back button) and bottom bar.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/tween/sequence.h"
#include "engine/ui/sprite.h"

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class SkeletonAnimation;
class TweenAnimation;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

class Jurn_HomeMenuContent;
class Jurn_HomeSpinWheel;
class Jurn_HomeTwoPlayer;
class Jurn_ModeGameContent;

// The steps the spin-wheel page may put before its grid: the language page and the
// tutorial pages, each reached through its own entry point (`open`) and reporting
// back through `done`. Empty links are skipped with a log line.
struct HomeStepLink {
    std::function<void()> open;
    // Subscribes the page's handler to the step's finish callback.
    std::function<void(std::function<void()>)> onDone;
};

class Jurn_HomePanel : public engine::Component {
public:
    static Jurn_HomePanel* Instance();

    engine::Event<> Callback_OpenContentMenu, Callback_OpenSpinWheel, Callback_OpenTwoPlayer;
    engine::Handle<Jurn_HomeMenuContent> homeMenuContent;
    engine::Handle<Jurn_HomeSpinWheel> homeSpinWheel;
    engine::Handle<Jurn_HomeTwoPlayer> homeTwoPlayer;

    // Called by the home panel each time it is enabled.
    void Init();
    void OpenMenuContent();
    void OpenSpinWheel();
    void OpenTwoPlayer();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// The top bar: the page's logo and a back button to the menu page.
class Jurn_TopPanel : public engine::Component {
public:
    engine::Handle<engine::ui::Button> btnBack;
    engine::Handle<engine::ui::Image> iconLogo;
    // Entry 0 the spin-wheel logo, entry 1 the two-player logo.
    std::vector<engine::ui::Sprite> listIconLogo;
    // The page title shown beside the logo, one per logo (a sprite carries no text).
    engine::Handle<engine::ui::Text> title;
    std::vector<std::string> titles;

    // Out-of-range indexes change nothing; otherwise the logo follows the index, the
    // flag sets the back button's interactable state and the button ends hidden.
    void SetContent(int index, bool isShowBack);
    void ButtonBack();

protected:
    void Start() override;
};

class Jurn_HomeMenuContent : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::Button> spinWheelButton, twoPlayerButton;
    engine::Handle<engine::ui::RectTransform> spinWheel, twoPlayer, logoSpinWheel, logoTwoPlayer;
    glm::vec3 spinWheelPos{0.0f}, twoPlayerPos{0.0f}, logoSpinWheelPos{0.0f},
        logoTwoPlayerPos{0.0f};
    engine::Handle<engine::SkeletonAnimation> skeletonGraphicSpinWheel, skeletonGraphicTwoPlayer;
    float fadeTime = 1.0f;

    // The entrance: fade in, cards slide in, then the logos.
    void Init();
    static void SetAnimation(engine::SkeletonAnimation* skeletonGraphic,
                             const std::string& animationName, bool loop);
    void SetAnimations(bool spinWheel, bool twoPlayer, const std::string& animationSpinWheel,
                       const std::string& animationTwoPlayer, bool loopSpinWheel,
                       bool loopTwoPlayer);
    void ButtonSpinWheelClick();
    void ButtonTwoPlayerClick();

protected:
    void Awake() override;

private:
    void Tap(bool spin);
    bool Interactable() const;
    void SetInteractable(bool on);
};

class Jurn_HomeSpinWheel : public engine::Component {
public:
    HomeStepLink selectLanguage, tutorialContent;
    engine::Handle<Jurn_ModeGameContent> modeGameContent;
    // Whether the language step is done, so that the grid opens directly.
    bool isSelectLanguage = true;
    float fadeTime = 1.0f;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::RectTransform> rectTransform;
    // Skip the tutorial pages after a language choice.
    bool isTest = true;

    void Init();
    void HomeSpinFadeIn();
    void SetContentSpinWheel();
    void HomeSpinFadeOut();
    void SelectLanguageAction();
    void TutorialAction();
    // Subscribes this page to the steps' finish callbacks (done at start).
    void SubscribeSteps();

protected:
    void Start() override { SubscribeSteps(); }
};

// Marks the two-player page and the bottom bar.
class Jurn_HomeTwoPlayer : public engine::Component {};
class Jurn_BottomPanel : public engine::Component {};

// ---- small animation widgets of these pages ----------------------------------------

// Plays its object's authored tween animation on every enable, rewinds it on disable.
class Jurn_Animation : public engine::Component {
public:
    engine::Handle<engine::TweenAnimation> animation;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// A button that pulses: once at start, again from 1.5 s, then every 2 s.
class TweenButton : public engine::Component {
public:
    engine::Sequence _sequence;

protected:
    void Start() override;
    void OnDestroy() override;
};

// Pops its content in (0.8 to 1) each time it is enabled.
class TweenOpenPanel : public engine::Component {
public:
    engine::Handle<engine::Object> goContent;

protected:
    void OnEnable() override;
};
