/*
 * Runs the number draw's panels, whose buttons act on pointer down. Draw and settings presses
 * leave the main panel as events for the controller, while help, close and cancel just switch an
 * object on or off. A finished draw comes back through ShowNumbers, which replaces the old tiles
 * with a centred grid. The settings panel parses and checks its inputs on OK: accepted values go
 * out through callback_Configure, and a refusal shows a notice that a timed routine hides.
 */
#include "games/party/random-number/rn_panels.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Tiles in a grid that keeps up to 100 on the panel.
struct Grid {
    int columns;
    glm::vec2 size;
    float font;
};
// Both ends of a step count as inside it: 20 numbers still get 5 columns of larger tiles, 21 get
// 10 of small ones. A full 100 makes 10 rows, which with the 14 gap of ShowNumbers is 1006 wide
// and 766 high.
Grid GridFor(std::size_t n) {
    if (n <= 1)
        return {1, {520, 360}, 220};
    if (n <= 4)
        return {2, {300, 220}, 120};
    if (n <= 20)
        return {5, {170, 120}, 64};
    return {10, {88, 64}, 34};
}

// The tool's buttons act when pressed, not when let go: a finger that slides
// off still counts.
engine::Connection OnPress(engine::ui::Button* b, std::function<void()> fn) {
    auto* trigger = b->object().GetComponent<engine::ui::EventTrigger>();
    if (!trigger)
        trigger = b->object().AddComponent<engine::ui::EventTrigger>();
    // The handlers passed in capture their panel, so the panel keeps the returned connection as a
    // member.
    return trigger->onPointerDown.Connect(
        [fn = std::move(fn)](const engine::ui::PointerEventData&) { fn(); });
}

} // namespace

// ---- tiles and help ------------------------------------------------------------

void RN_NumberTile::SetNumber(int n) {
    number = n;
    if (engine::ui::Text* t = numberText.get())
        t->text = std::to_string(n);
}

void RN_TutorialPanel::Start() {
    if (engine::ui::Button* b = closeButton.get())
        close_ = OnPress(b, [this] { OnClickClose(); });
}

void RN_TutorialPanel::OnClickClose() {
    object().SetActive(false);
}

// ---- the main panel ------------------------------------------------------------

void RN_MainGamePanel::Start() {
    if (engine::ui::Button* b = generateButton.get())
        clicks_.push_back(OnPress(b, [this] { callback_GenerateNumbers.Invoke(); }));
    if (engine::ui::Button* b = configureButton.get())
        clicks_.push_back(OnPress(b, [this] { OnClickConfigure(); }));
    if (engine::ui::Button* b = tutorialButton.get())
        clicks_.push_back(OnPress(b, [this] { OnClickTutorial(); }));
}

void RN_MainGamePanel::SetConfigureTexts(int min, int max, int count, bool allowRepeat) {
    auto set = [](engine::Handle<engine::ui::Text>& t, std::string s) {
        if (t)
            t->text = std::move(s);
    };
    set(minNumberText, "MIN " + std::to_string(min));
    set(maxNumberText, "MAX " + std::to_string(max));
    set(countOfNumbersText, "COUNT " + std::to_string(count));
    set(allowRepeatToggle, allowRepeat ? "REPEATS ON" : "REPEATS OFF");
}

void RN_MainGamePanel::ClearNumbers() {
    for (auto& tile : tiles)
        if (tile)
            world().Destroy(&tile->object());
    tiles.clear();
}

void RN_MainGamePanel::ShowNumbers(const std::vector<int>& numbers) {
    engine::Log::Info("RandomNumber: " + std::to_string(numbers.size()) + " numbers drawn");
    // Cleared before the parent is checked, so an empty draw or a missing parent leaves no old
    // tiles on show.
    ClearNumbers();
    engine::Object* parent = numbersParent.get();
    if (!parent)
        return;
    const Grid g = GridFor(numbers.size());
    // Rounds up, so a part-filled last row counts: 23 numbers in 10 columns give (23 + 9) / 10 = 3
    // rows.
    const int rows = (static_cast<int>(numbers.size()) + g.columns - 1) / g.columns;
    const glm::vec2 step = g.size + glm::vec2(14.0f);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int col = static_cast<int>(i) % g.columns, row = static_cast<int>(i) / g.columns;
        // The last row may be short: of 23 numbers, row 2 holds min(10, 23 - 20) = 3.
        const int inRow = std::min(g.columns, static_cast<int>(numbers.size()) - row * g.columns);
        auto* bg = engine::ui::MakePanel(*parent, "Tile" + std::to_string(i), tileColour, 20);
        bg->raycastTarget = false;
        auto* rect = bg->object().GetComponent<engine::ui::RectTransform>();
        rect->sizeDelta = g.size;
        // Centres each row on the parent by its own length, and the rows as a block. For 23
        // numbers the last row's three tiles lie at x -102, 0 and 102, and the rows at y 78, 0 and
        // -78, first row on top.
        rect->anchoredPosition = {(static_cast<float>(col) - (inRow - 1) * 0.5f) * step.x,
                                  ((rows - 1) * 0.5f - static_cast<float>(row)) * step.y};
        auto* text = engine::ui::MakeText(*bg, "Number", "", g.font, tileTextColour);
        text->bold = true;
        text->object().GetComponent<engine::ui::RectTransform>()->sizeDelta = g.size;
        // A number too long for the tile at this size is shrunk to fit; the font does not grow
        // above the grid's.
        text->bestFit = true;
        text->maxSize = g.font;
        auto* tile = bg->object().AddComponent<RN_NumberTile>();
        tile->numberText = text->handleAs<engine::ui::Text>();
        tile->SetNumber(numbers[i]);
        tiles.push_back(tile->handleAs<RN_NumberTile>());
    }
}

void RN_MainGamePanel::OnClickConfigure() {
    callback_ShowConfigure.Invoke();
}

void RN_MainGamePanel::OnClickTutorial() {
    if (RN_TutorialPanel* t = tutorialPanel.get())
        t->object().SetActive(true);
}

// ---- the settings --------------------------------------------------------------

void RN_ConfigurePopup::ShowPopUp() {
    object().SetActive(true);
    StartRoutine(DelayHidePopUp()); // each refusal hides it 3 s after itself
}

void RN_ConfigurePopup::HidePopUp() {
    object().SetActive(false);
}

engine::Routine RN_ConfigurePopup::DelayHidePopUp() {
    co_await engine::WaitForSeconds{kShowSeconds};
    HidePopUp();
}

void RN_ConfigurePanel::Awake() {
    if (engine::ui::Button* b = okButton.get())
        clicks_.push_back(OnPress(b, [this] { OnClickOK(); }));
    if (engine::ui::Button* b = cancelButton.get())
        clicks_.push_back(OnPress(b, [this] { OnClickCancel(); }));
}

void RN_ConfigurePanel::Show(const random_number::Settings& s) {
    object().SetActive(true);
    if (RN_ConfigurePopup* popup = configurePopup.get())
        popup->HidePopUp();
    // The inputs are refilled at every opening, so what was typed before a cancel is lost. Setting
    // them without notify keeps this from raising their change events.
    if (minNumberInput)
        minNumberInput->SetTextWithoutNotify(std::to_string(s.min));
    if (maxNumberInput)
        maxNumberInput->SetTextWithoutNotify(std::to_string(s.max));
    if (countOfNumbersInput)
        countOfNumbersInput->SetTextWithoutNotify(std::to_string(s.count));
    if (allowRepeatScrollbar)
        allowRepeatScrollbar->SetValueWithoutNotify(s.allowRepeat ? 1.0f : 0.0f);
}

void RN_ConfigurePanel::OnClickOK() {
    auto read = [](const engine::Handle<engine::ui::InputField>& f) {
        return f ? random_number::ParseWhole(f->text()) : std::nullopt;
    };
    const auto min = read(minNumberInput), max = read(maxNumberInput),
               count = read(countOfNumbersInput);
    const bool repeat = allowRepeatScrollbar && allowRepeatScrollbar->value() == 1.0f;
    std::string why = !min || !max || !count ? "a field holds no whole number" : "";
    // The optionals are read only when all three hold a value; otherwise `why` is already set and
    // this is skipped.
    if (why.empty())
        why = random_number::Refusal({*min, *max, *count, repeat});
    if (!why.empty()) {
        engine::Log::Info("RandomNumber: settings refused: " + why);
        if (RN_ConfigurePopup* popup = configurePopup.get())
            popup->ShowPopUp();
        // The panel stays open with the typed text, so the user can correct it.
        return;
    }
    callback_Configure.Invoke(*min, *max, *count, repeat);
    object().SetActive(false);
}

// Raises no event, so the controller's settings stay as they were.
void RN_ConfigurePanel::OnClickCancel() {
    object().SetActive(false);
}
