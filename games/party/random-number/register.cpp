/*
 * Builds the number draw's object tree in code and registers it as a template. BuildRandomNumber
 * adds a camera and a canvas, then the main panel, the settings and the help, and last the
 * controller, and joins them by handles. Settings and help both come from Card, which makes a
 * cover with a card inside; their panel component sits on the cover, so switching that one object
 * shows or hides the whole panel. Both start inactive.
 */
#include "games/party/random-number/register.h"

#include "games/common/camera_kit.h"

#include "games/party/random-number/rn_config.h"
#include "games/party/random-number/rn_panels.h"
#include "games/party/random-number/rn_random_number_controller.h"

#include "engine/core/world.h"
#include "engine/ui/make.h"

#include <string>

namespace {

// ---- types ---------------------------------------------------------------------

constexpr const char* kTemplateName = "RandomNumber";
constexpr float kCameraSize = 9.6f;

// Takes the handle type from the pointer's static type, so a call needs no template argument. The
// `template` keyword is required because handleAs is a dependent name.
template <class T> engine::Handle<T> H(T* c) {
    return c->template handleAs<T>();
}

// The callers here use the result without a null check, so pass only components whose object has a
// RectTransform.
engine::ui::RectTransform* RectOf(engine::Component* c) {
    return c->object().GetComponent<engine::ui::RectTransform>();
}

template <class T> T* At(T* widget, glm::vec2 at) {
    RectOf(widget)->anchoredPosition = at;
    return widget;
}

engine::ui::Button* Button(engine::ui::Parent p, std::string name, std::string label, glm::vec2 at,
                           glm::vec2 size, glm::vec4 colour) {
    return At(engine::ui::MakeButton(p, std::move(name), std::move(label), size, colour), at);
}

engine::ui::Text* Label(engine::ui::Parent p, std::string name, std::string text, glm::vec2 at,
                        float size = 48) {
    auto* t = At(engine::ui::MakeText(p, std::move(name), std::move(text), size), at);
    t->bold = true;
    return t;
}

// A full-screen panel: a dim cover and a card. A press on the cover, beside the
// card, closes the panel as its close button does; the card keeps its own presses.
template <class Panel>
engine::ui::Image* Card(engine::ui::Parent canvas, const std::string& name, glm::vec2 size,
                        glm::vec4 colour, void (Panel::*close)()) {
    auto* cover = engine::ui::MakePanel(canvas, name, {0, 0, 0, 0.6f}, 0);
    RectOf(cover)->SetAnchors(engine::ui::AnchorPreset::Stretch);
    RectOf(cover)->sizeDelta = {0, 0};
    auto* card = engine::ui::MakePanel(*cover, "Card", colour, 40);
    RectOf(card)->sizeDelta = size;
    // The empty handler makes the card take its own presses; without it a press between the fields
    // would count as one on the cover and close the panel.
    card->object().AddComponent<engine::ui::EventTrigger>()->onPointerDown.Add(
        [](const engine::ui::PointerEventData&) {});
    engine::Object& root = cover->object();
    // The panel component does not exist yet, as the caller adds it after Card returns. So the
    // handler keeps a handle to the object and looks the component up at each press; if either is
    // gone, the press does nothing.
    root.AddComponent<engine::ui::EventTrigger>()->onPointerDown.Add(
        [panel = root.handle(), close](const engine::ui::PointerEventData&) {
            if (engine::Object* o = panel.get())
                if (auto* p = o->GetComponent<Panel>())
                    (p->*close)();
        });
    return card;
}

// ---- set-up --------------------------------------------------------------------

RN_MainGamePanel* BuildMain(engine::ui::Parent canvas, const RandomNumberConfig& c) {
    auto* rect = engine::ui::MakeRect(canvas, "MainGamePanel");
    auto* panel = rect->object().AddComponent<RN_MainGamePanel>();
    panel->tileColour = c.tile;
    panel->tileTextColour = c.tileText;
    RectOf(Label(*rect, "Title", "RANDOM NUMBER", {0, 620}, 76))->sizeDelta = {900, 110};
    // These four texts start empty; SetConfigureTexts fills them when the controller accepts
    // settings.
    panel->minNumberText = H(Label(*rect, "MinNumberText", "", {-320, 500}, 44));
    panel->maxNumberText = H(Label(*rect, "MaxNumberText", "", {0, 500}, 44));
    panel->countOfNumbersText = H(Label(*rect, "CountOfNumbersText", "", {320, 500}, 44));
    panel->allowRepeatToggle = H(Label(*rect, "AllowRepeatToggle", "", {0, 430}, 38));
    auto* numbers = engine::ui::MakeRect(*rect, "NumbersParent");
    numbers->sizeDelta = {1000, 800};
    numbers->anchoredPosition = {0, -20};
    panel->numbersParent = numbers->object().handle();
    panel->generateButton =
        H(Button(*rect, "GenerateButton", "DRAW", {0, -560}, {600, 170}, c.drawButton));
    panel->configureButton =
        H(Button(*rect, "ConfigureButton", "SETTINGS", {-250, -770}, {440, 120}, c.sideButton));
    panel->tutorialButton =
        H(Button(*rect, "TutorialButton", "HOW TO", {250, -770}, {440, 120}, c.sideButton));
    return panel;
}

RN_ConfigurePanel* BuildSettings(engine::ui::Parent canvas, const RandomNumberConfig& c) {
    engine::ui::Image* card =
        Card(canvas, "ConfigurePanel", {920, 1180}, c.card, &RN_ConfigurePanel::OnClickCancel);
    // Card returns the inner card, so its parent is the cover. The component must go there, since
    // the cover's handler looks for it on that object.
    engine::Object& root = *card->object().parent();
    auto* panel = root.AddComponent<RN_ConfigurePanel>();
    Label(*card, "Title", "SETTINGS", {0, 480}, 64);
    auto field = [&](const char* name, const char* label, float y) {
        Label(*card, std::string(name) + "Label", label, {-250, y}, 44);
        auto* f = At(engine::ui::MakeInputField(*card, name, "0", {420, 110}), {190, y});
        // Eleven characters are enough for any int, the longest being -2147483648.
        f->characterLimit = 11;
        return H(f);
    };
    panel->minNumberInput = field("MinNumberInput", "LOWEST", 320);
    panel->maxNumberInput = field("MaxNumberInput", "HIGHEST", 170);
    panel->countOfNumbersInput = field("CountOfNumbersInput", "HOW MANY", 20);
    Label(*card, "RepeatLabel", "REPEATS", {-250, -140}, 44);
    auto* slider =
        At(engine::ui::MakeSlider(*card, "AllowRepeatScrollbar", {300, 60}), {190, -140});
    // Only whole values can be set, so OnClickOK may compare the slider with 1.0f exactly.
    slider->wholeNumbers = true;
    panel->allowRepeatScrollbar = H(slider);
    panel->okButton = H(Button(*card, "OkButton", "OK", {200, -420}, {360, 130}, c.drawButton));
    panel->cancelButton =
        H(Button(*card, "CancelButton", "CANCEL", {-200, -420}, {360, 130}, c.sideButton));

    // The notice fills the gap between slider and buttons: measured about the centres it spans
    // -215 to -345, while the slider ends at -170 and the buttons begin at -355.
    auto* notice = At(engine::ui::MakePanel(*card, "ConfigurePopup", c.refused, 30), {0, -280});
    RectOf(notice)->sizeDelta = {860, 130};
    auto* why = engine::ui::MakeText(*notice, "Text", c.noticeText, 34);
    RectOf(why)->sizeDelta = {820, 120};
    panel->configurePopup = H(notice->object().AddComponent<RN_ConfigurePopup>());
    notice->object().SetActive(false);
    root.SetActive(false);
    return panel;
}

RN_TutorialPanel* BuildTutorial(engine::ui::Parent canvas, const RandomNumberConfig& c) {
    engine::ui::Image* card =
        Card(canvas, "TutorialPanel", {900, 760}, c.card, &RN_TutorialPanel::OnClickClose);
    engine::Object& root = *card->object().parent();
    auto* panel = root.AddComponent<RN_TutorialPanel>();
    Label(*card, "Title", "HOW TO", {0, 280}, 64);
    auto* text = At(engine::ui::MakeText(*card, "Text", c.helpText, 40), {0, 40});
    RectOf(text)->sizeDelta = {800, 340};
    panel->closeButton = H(Button(*card, "CloseButton", "OK", {0, -260}, {360, 130}, c.drawButton));
    root.SetActive(false);
    return panel;
}

} // namespace

void BuildRandomNumber(engine::World& world, engine::Object& root, const RandomNumberConfig& c) {
    games::AddMainCamera(world, root, kCameraSize, c.background);
    auto* canvas = engine::ui::MakeCanvas(world, "RandomNumberCanvas", 5, &root);
    RN_MainGamePanel* main = BuildMain(*canvas, c);
    RN_ConfigurePanel* settings = BuildSettings(*canvas, c);
    // The main panel opens the help itself, so it holds the handle; the settings are opened by the
    // controller, which has the values to fill in.
    main->tutorialPanel = H(BuildTutorial(*canvas, c));

    // The controller's Start connects the panels' events through the two handles set below, so
    // both must be in place before it runs.
    auto* controller = root.AddComponent<RN_RandomNumberController>();
    controller->mainGamePanel = H(main);
    controller->configurePanel = H(settings);
}

void RegisterRandomNumber(engine::World& world) {
    // The record is loaded inside the callback, so it is read each time the template is built and
    // not when it is registered.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildRandomNumber(w, root, RandomNumberConfig::Load());
    });
}
