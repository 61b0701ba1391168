#pragma once
// The tutorial pages of the home menu: a short sequence of illustrated pages, each
// closed by its Next button. Each closing page reports its authored index; the
// sequence shows the page after that index, and closes (Callback_TutorialFinish)
// after the last. The pages come from the authored record "config/TutorialPages".
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/make.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine::ui

class Jurn_Tutorial : public engine::Component {
public:
    static constexpr float kBackgroundRest = 230.0f;   // anchored height on screen
    static constexpr float kBackgroundAway = -1500.0f; // below the screen

    engine::Handle<engine::Object> icon, content, nextButton;
    engine::Handle<engine::ui::RectTransform> bg, rectTransform;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::Button> btnNext;
    // One handler, replaced by the sequence.
    std::function<void(int)> Callback_NextButton;
    int indexTutorial = 0;
    float fadeTime = 0.3f;

    void Init() { TutorialFadeIn(); }
    void NextButton() { TutorialFadeOut(); }
    void TutorialFadeIn();
    void TutorialFadeOut();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetInteractable(bool on);
};

class Jurn_TutorialContent : public engine::Component {
public:
    static constexpr const char* kRecord = "config/TutorialPages";

    // One authored page.
    struct Page {
        int indexTutorial = 0;
        std::string title, text, mark;
        glm::vec4 colour{1.0f};
    };
    // The pages of the record in display order; a missing or broken record, or
    // one without pages, gives none (logged): the sequence then closes at once.
    static std::vector<Page> LoadPages();
    // Builds the sequence and its pages under `parent` (inside a canvas), hidden.
    static Jurn_TutorialContent* Create(engine::ui::Parent parent, const std::vector<Page>& pages);
    static Jurn_TutorialContent* Create(engine::ui::Parent parent) {
        return Create(parent, LoadPages());
    }

    std::vector<engine::Handle<Jurn_Tutorial>> tutorials;
    int indexTutorial = -1;
    engine::Event<> Callback_TutorialFinish;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::RectTransform> rectTransform;
    float fadeTime = 0.5f;

    void Init() { TutorialFadeIn(); }
    void TutorialFadeIn();
    void SetTutorial(int index);
    void TutorialFadeOut();
    // What a closed page's Next leads to.
    void OnPageClosed(int closedIndex);

protected:
    void Start() override;

private:
    void WirePages();
    bool closing_ = false;
};
