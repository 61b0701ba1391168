#pragma once
// The number draw's panels: the main panel (the draw, settings and help buttons,
// the settings shown, the tiles of the last draw), the settings panel (three typed
// numbers and the repeat switch, checked on OK), its refusal notice and the help.
#include "games/party/random-number/rn_rules.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec4.hpp>

#include <vector>

namespace engine {
class Object;
namespace ui {
class Button;
class InputField;
class Slider;
class Text;
} // namespace ui
} // namespace engine

class RN_NumberTile : public engine::Component {
public:
    int number = 0;
    engine::Handle<engine::ui::Text> numberText;
    void SetNumber(int n);
};

class RN_TutorialPanel : public engine::Component {
public:
    engine::Handle<engine::ui::Button> closeButton;
    void OnClickClose();

protected:
    void Start() override;

private:
    engine::Connection close_;
};

class RN_MainGamePanel : public engine::Component {
public:
    engine::Handle<engine::ui::Button> generateButton;
    engine::Handle<engine::ui::Button> configureButton;
    engine::Handle<engine::ui::Button> tutorialButton;
    engine::Handle<engine::ui::Text> minNumberText;
    engine::Handle<engine::ui::Text> maxNumberText;
    engine::Handle<engine::ui::Text> countOfNumbersText;
    engine::Handle<engine::ui::Text> allowRepeatToggle;
    engine::Handle<engine::Object> numbersParent;
    std::vector<engine::Handle<RN_NumberTile>> tiles;
    engine::Handle<RN_TutorialPanel> tutorialPanel;
    glm::vec4 tileColour{1.0f};
    glm::vec4 tileTextColour{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Event<> callback_GenerateNumbers;
    engine::Event<> callback_ShowConfigure;

    void SetConfigureTexts(int min, int max, int count, bool allowRepeat);
    // Replaces the tiles shown with one per number, in order.
    void ShowNumbers(const std::vector<int>& numbers);
    void ClearNumbers();
    void OnClickConfigure();
    void OnClickTutorial();

protected:
    void Start() override;

private:
    std::vector<engine::Connection> clicks_;
};

class RN_ConfigurePopup : public engine::Component {
public:
    static constexpr float kShowSeconds = 3.0f;
    void ShowPopUp();
    void HidePopUp();

private:
    engine::Routine DelayHidePopUp();
};

class RN_ConfigurePanel : public engine::Component {
public:
    engine::Handle<engine::ui::InputField> minNumberInput;
    engine::Handle<engine::ui::InputField> maxNumberInput;
    engine::Handle<engine::ui::InputField> countOfNumbersInput;
    engine::Handle<engine::ui::Slider> allowRepeatScrollbar;
    engine::Handle<engine::ui::Button> okButton;
    engine::Handle<engine::ui::Button> cancelButton;
    engine::Handle<RN_ConfigurePopup> configurePopup;
    engine::Event<int, int, int, bool> callback_Configure;

    // Opens the panel with its inputs filled from `current`.
    void Show(const random_number::Settings& current);
    void OnClickOK();
    void OnClickCancel();

protected:
    void Awake() override;

private:
    std::vector<engine::Connection> clicks_;
};
