/*
 * Shows tutorial pages one at a time over a dimmed screen and reports when the sequence has ended.
 * A page slides its background in and then scales up its parts; its Next button plays the exit,
 * hides the page and calls back with the page's index. The sequence answers by opening the
 * following page, or by closing itself after the last one and firing Callback_TutorialFinish.
 * LoadPages reads the authored rows, Create turns them into inactive objects, and the sequence's
 * TutorialFadeIn starts the run.
 */
#include "shell/home/tutorial_content.h"

#include "shell/panels/panel_look.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_tweens.h"

using namespace engine::ui;

// ---- one page ---------------------------------------------------------------------

void Jurn_Tutorial::Awake() {
    if (Button* next = btnNext.get()) {
        next->onClick.Clear();
        next->onClick.Add(this, [this] {
            Brimo::look::PlayButtonSound();
            TutorialFadeOut();
        });
    }
}

// The Next handler holds a raw `this`, so it has to be removed before the page goes away.
void Jurn_Tutorial::OnDestroy() {
    if (Button* next = btnNext.get())
        next->onClick.RemoveAll(this);
}

void Jurn_Tutorial::SetInteractable(bool on) {
    if (CanvasGroup* g = canvasGroup.get())
        g->interactable = on;
}

void Jurn_Tutorial::TutorialFadeIn() {
    SetInteractable(true);
    if (CanvasGroup* g = canvasGroup.get())
        g->alpha = 1;
    // The parts are shrunk to nothing before the page is activated, otherwise they would show at
    // full size while the background is still sliding in.
    for (auto* part : {&icon, &content, &nextButton})
        if (engine::Object* o = part->get()) {
            engine::KillTweens(*o);
            o->transform().setLocalScale(glm::vec3(0.0f));
        }
    object().SetActive(true);
    RectTransform* back = bg.get();
    if (!back)
        return;
    engine::KillTweens(back->object());
    back->anchoredPosition.y = kBackgroundAway;
    auto self = handleAs<Jurn_Tutorial>();
    // The steps are chained through completions: the background moves for fadeTime, then icon and
    // content grow, and the Next button follows half a second after them. With a fadeTime of 0.3,
    // for example, the button is full size at 0.3 + 0.5 + 0.3 = 1.1 seconds.
    DOAnchorPosY(*back, kBackgroundRest, fadeTime)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self] {
            Jurn_Tutorial* page = self.get();
            if (!page)
                return;
            for (auto* part : {&page->icon, &page->content})
                if (engine::Object* o = part->get())
                    DOScale(RectOf(*o), 1.0f, page->fadeTime).SetEase(engine::Ease::OutSine);
            if (engine::Object* o = page->nextButton.get())
                DOScale(RectOf(*o), 1.0f, page->fadeTime)
                    .SetDelay(0.5f)
                    .SetEase(engine::Ease::OutSine)
                    .OnComplete([self] {
                        if (Jurn_Tutorial* p = self.get())
                            p->SetInteractable(true);
                    });
        });
}

void Jurn_Tutorial::TutorialFadeOut() {
    // Input goes off first, so a second tap on Next cannot start another exit and report the page
    // closed twice.
    SetInteractable(false);
    if (CanvasGroup* g = canvasGroup.get())
        g->alpha = 1;
    for (auto* part : {&icon, &nextButton, &content})
        if (engine::Object* o = part->get()) {
            engine::KillTweens(*o);
            // Next may be tapped while parts are still growing; setting full size gives the
            // shrinking a fixed start.
            o->transform().setLocalScale(glm::vec3(1.0f));
            DOScale(RectOf(*o), 0.0f, fadeTime).SetEase(engine::Ease::InOutSine);
        }
    auto self = handleAs<Jurn_Tutorial>();
    // Shared by both ways out: after the slide, or at once when there is no background. The page
    // hides itself before calling back, so a page that the callback opens is not hidden again
    // afterwards.
    auto finish = [self] {
        Jurn_Tutorial* page = self.get();
        if (!page)
            return;
        page->object().SetActive(false);
        if (page->Callback_NextButton)
            page->Callback_NextButton(page->indexTutorial);
    };
    RectTransform* back = bg.get();
    if (!back) {
        finish();
        return;
    }
    engine::KillTweens(back->object());
    // The delay gives the parts time to shrink before the background carries them away.
    DOAnchorPosY(*back, kBackgroundAway, fadeTime)
        .SetDelay(0.5f)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete(finish);
}

// ---- the sequence -----------------------------------------------------------------

void Jurn_TutorialContent::Start() {
    WirePages();
}

// Assigns the handler instead of adding one, so running it from both Start and TutorialFadeIn
// still gives one call for each closed page.
void Jurn_TutorialContent::WirePages() {
    auto self = handleAs<Jurn_TutorialContent>();
    for (auto& h : tutorials)
        if (Jurn_Tutorial* page = h.get())
            page->Callback_NextButton = [self](int closed) {
                if (Jurn_TutorialContent* seq = self.get())
                    seq->OnPageClosed(closed);
            };
}

// With three pages, closing index 0 opens page 1, and closing index 2 ends the run because 2 + 1
// equals the count. A larger index goes to SetTutorial, which finds no such page and closes the
// sequence as well.
void Jurn_TutorialContent::OnPageClosed(int closedIndex) {
    const int count = static_cast<int>(tutorials.size());
    if (closedIndex + 1 == count) {
        TutorialFadeOut();
        return;
    }
    SetTutorial(closedIndex + 1);
}

void Jurn_TutorialContent::TutorialFadeIn() {
    // TutorialFadeOut sets this flag and leaves it set, so it must be cleared here for the
    // sequence to close again after being reopened.
    closing_ = false;
    object().SetActive(true);
    // The handlers may not be set yet when Init comes in the frame of creation.
    WirePages();
    // With a canvas group the first page waits for the 0.3 second fade from 0.8 to 1; without one
    // it opens immediately.
    if (CanvasGroup* g = canvasGroup.get()) {
        g->alpha = 0.8f;
        engine::KillTweens(object());
        object().transform().setLocalScale(glm::vec3(1.0f));
        auto self = handleAs<Jurn_TutorialContent>();
        DOFade(*g, 1.0f, 0.3f).SetEase(engine::Ease::OutQuart).OnComplete([self] {
            if (Jurn_TutorialContent* seq = self.get())
                seq->SetTutorial(0);
        });
        return;
    }
    SetTutorial(0);
}

void Jurn_TutorialContent::SetTutorial(int index) {
    const int count = static_cast<int>(tutorials.size());
    if (index < 0 || index >= count) {
        // An authored index past the last page (or no pages at all) ends the sequence
        // rather than leaving the player on an empty screen.
        engine::Log::Warning("Jurn_TutorialContent: no tutorial page " + std::to_string(index) +
                             " of " + std::to_string(count) + "; the tutorial closes");
        TutorialFadeOut();
        return;
    }
    // All pages are switched off before one is switched on, so two are not shown together
    // whichever page was open before.
    for (auto& h : tutorials)
        if (Jurn_Tutorial* page = h.get())
            page->object().SetActive(false);
    if (Jurn_Tutorial* page = tutorials[static_cast<std::size_t>(index)].get()) {
        // Activation comes before the fade-in because a page's first activation runs its Awake,
        // which connects the Next button.
        page->object().SetActive(true);
        page->TutorialFadeIn();
    }
    indexTutorial = index;
}

void Jurn_TutorialContent::TutorialFadeOut() {
    // A close asked for while one is under way is ignored, so the finish event fires at most once
    // for each opening.
    if (closing_)
        return;
    closing_ = true;
    auto self = handleAs<Jurn_TutorialContent>();
    auto finish = [self] {
        Jurn_TutorialContent* seq = self.get();
        if (!seq)
            return;
        // Hidden before the event, so a listener that opens the sequence again does not see it
        // switched off afterwards.
        seq->object().SetActive(false);
        seq->Callback_TutorialFinish.Invoke();
    };
    CanvasGroup* g = canvasGroup.get();
    if (!g) {
        finish();
        return;
    }
    // The tween runs from 1 to 1: nothing visibly fades, and its use is to call finish 0.1 seconds
    // later.
    g->alpha = 1;
    DOFade(*g, 1.0f, 0.1f).SetEase(engine::Ease::OutQuart).OnComplete(finish);
}

// ---- authored pages and look ------------------------------------------------------

std::vector<Jurn_TutorialContent::Page> Jurn_TutorialContent::LoadPages() {
    std::vector<Page> pages;
    const engine::RecordReader r = engine::RecordReader::Load(kRecord);
    std::vector<engine::RecordReader> rows;
    r.Children("tutorials", rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Page p;
        // The row's position is the starting value, replaced when the record gives an index of its
        // own.
        p.indexTutorial = static_cast<int>(i);
        rows[i].Int("indexTutorial", p.indexTutorial);
        rows[i].Text("title", p.title);
        rows[i].Text("text", p.text);
        rows[i].Text("mark", p.mark);
        rows[i].Colour("colour", p.colour);
        pages.push_back(std::move(p));
    }
    if (pages.empty())
        engine::Log::Warning(std::string("Jurn_TutorialContent: ") + kRecord +
                             " holds no tutorial pages; the tutorial closes at once");
    return pages;
}

Jurn_TutorialContent* Jurn_TutorialContent::Create(Parent parent, const std::vector<Page>& pages) {
    namespace look = Brimo::look;
    RectTransform* rootRt = MakeRect(parent, "TutorialContent");
    engine::Object* root = &rootRt->object();
    rootRt->Stretch();
    auto* seq = root->AddComponent<Jurn_TutorialContent>();
    seq->canvasGroup = root->AddComponent<CanvasGroup>()->handleAs<CanvasGroup>();
    seq->rectTransform = rootRt->handleAs<RectTransform>();
    Image* dim = MakeImage(*root, "Dim", Sprite{}, look::kDim);
    dim->rectTransform().Stretch();

    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Page& p = pages[i];
        RectTransform* pageRt = MakeRect(*root, "Tutorial" + std::to_string(i));
        pageRt->Stretch();
        engine::Object& pageObj = pageRt->object();
        auto* group = pageObj.AddComponent<CanvasGroup>();

        Image* bg = MakePanel(pageObj, "bg", look::kCard, 64.0f);
        look::Place(bg, {0.5f, 0}, {0, Jurn_Tutorial::kBackgroundRest}, {960, 1300}, {0.5f, 0});
        Image* icon = MakeImage(bg->object(), "icon", Sprite::Circle(), p.colour);
        look::Place(icon, {0.5f, 1}, {0, -90}, {380, 380}, {0.5f, 1});
        // The mark is shown as authored, while the title and the text go through the translation
        // lookup.
        Text* mark = look::Label(icon->object(), "Mark", p.mark, 150);
        RectOf(mark->object()).Stretch(30);
        mark->bestFit = true;
        mark->minSize = 60;
        mark->maxSize = 150;

        RectTransform* contentRt = MakeRect(bg->object(), "content");
        look::Place(contentRt, {0.5f, 1}, {0, -520}, {860, 440}, {0.5f, 1});
        Text* title = look::Label(contentRt->object(), "Title", look::Tr(p.title), 68, look::kGold);
        look::Place(title, {0.5f, 1}, {0, 0}, {860, 100}, {0.5f, 1});
        title->bestFit = true;
        title->minSize = 36;
        title->maxSize = 68;
        Text* body =
            look::Label(contentRt->object(), "Text", look::Tr(p.text), 46, look::kWhite, false);
        look::Place(body, {0.5f, 1}, {0, -140}, {860, 300}, {0.5f, 1});
        body->alignment = TextAnchor::UpperCenter;
        body->bestFit = true;
        body->minSize = 26;
        body->maxSize = 46;

        Button* next =
            look::Pill(bg->object(), "btnNext", look::Tr("NEXT"), {520, 150}, look::kGreen, 75);
        look::Place(next, {0.5f, 0}, {0, 70}, {520, 150}, {0.5f, 0});

        // Fields first: the page's wake-up wires its Next button.
        pageObj.SetActive(false);
        auto* page = pageObj.AddComponent<Jurn_Tutorial>();
        page->icon = icon->object().handle();
        page->content = contentRt->object().handle();
        page->nextButton = next->object().handle();
        page->bg = bg->rectTransform().handleAs<RectTransform>();
        page->rectTransform = pageRt->handleAs<RectTransform>();
        page->canvasGroup = group->handleAs<CanvasGroup>();
        page->btnNext = next->handleAs<Button>();
        // This authored index is what the page reports on closing, but SetTutorial counts
        // positions in the list. The two must agree for pages to follow one another: if the first
        // of three pages carried index 1, closing it would open position 2 and skip the second.
        page->indexTutorial = p.indexTutorial;
        seq->tutorials.push_back(page->handleAs<Jurn_Tutorial>());
    }
    // Everything is built by now; the sequence stays hidden until its TutorialFadeIn.
    root->SetActive(false);
    return seq;
}
