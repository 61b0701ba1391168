#pragma once
// The language page of the home menu: a column of the eight interface languages
// (icon and name) with the stored choice marked; a tap marks another, and the
// confirm button stores the marked one under "LanguageSpinWheel" and plays the
// exit, after which Callback_SelectLanguage fires. Translations follow the new
// choice from the next start. A stored index outside 0..7 reads as English.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/make.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

// One language as authored: the index it stores, the name on its item, and its
// icon (a short mark on a coloured disc).
struct DataLanguage {
    int indexKey = 0;
    std::string key;
    std::string icon;
    glm::vec4 colour{1.0f};

    DataLanguage() = default;
    DataLanguage(std::string key, std::string icon) : key(std::move(key)), icon(std::move(icon)) {}
};

// Marks the object holding the items.
class Jurn_DataLanguage : public engine::Component {};

class Jurn_ItemLanguage : public engine::Component {
public:
    int indexKey = 0;
    engine::Handle<engine::ui::Image> Icon, Select;
    engine::Handle<engine::ui::Text> IconMark, Text;
    engine::Handle<engine::ui::Button> Button;
    // Which of the page's two marks the item shows: 0 selected, 1 not.
    int mark = 1;

    // Builds one item's look under `parent`.
    static Jurn_ItemLanguage* Make(engine::ui::Parent parent, std::string name);
    void SetData(const DataLanguage& data, int indexKey, std::function<void()> onClick);
};

class Jurn_SelectLanguage : public engine::Component {
public:
    static constexpr const char* kRecord = "config/Languages";
    static constexpr float kConfirmShownHeight = 100.0f;

    // The eight languages in index order: the record's list when it names every
    // index 0..7 at its own position, else the built-in list (logged).
    static std::vector<DataLanguage> LoadLanguages();
    static std::vector<DataLanguage> BuiltInLanguages();
    // Builds the page under `parent` (inside a canvas), hidden; open it with Init().
    static Jurn_SelectLanguage* Create(engine::ui::Parent parent);

    std::vector<DataLanguage> listDataLanguage;
    engine::Handle<engine::ui::RectTransform> contentLanguage;
    std::vector<engine::Handle<Jurn_ItemLanguage>> listLanguage;
    engine::Handle<engine::ui::Button> btnSelectTickLanguage;
    engine::Handle<engine::ui::RectTransform> btnSystem;
    glm::vec2 btnSystemPos{0.0f};
    // [0] the mark of the selected item, [1] of the others.
    std::array<engine::ui::Sprite, 2> iconLanguage;
    std::array<glm::vec4, 2> iconLanguageColour{};
    int indexKey = 1;
    engine::Event<> Callback_SelectLanguage;
    float fadeTime = 0.3f;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::RectTransform> rectTransform;

    void Init();
    void SelectLanguage(int index);
    void TickButtonSelect();
    void ReturnSelectLanguage();
    void ItemAnimationIn();
    void ItemAnimationOut();

    bool interactable() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetInteractable(bool on);
    void SelectLanguageFadeIn();
    static void RaiseTopBar(bool showBack);
    engine::Routine ItemsIn();
    engine::Routine ItemsOut();

    engine::RoutineId in_, out_;
};
