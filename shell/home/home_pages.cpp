/*
 * Switches the home panel between its menu, spin-wheel and two-player pages and runs their
 * entrance, tap and pop-in animations. A card tap plays the exit slides first and only then
 * invokes the host's open event, whose handler shows one page, hides the other two and raises the
 * bar events. The way back to the menu goes through the UI manager's event instead of a direct
 * call. The spin-wheel page scales in and then leads to its grid, through the language and
 * tutorial steps when these are still due. Delayed callbacks hold a handle and look the page up
 * again, so a page that has gone by then is skipped.
 */
#include "shell/home/home_pages.h"

#include "shell/home/mode_game_content.h"
#include "shell/panels/home_panel.h"
#include "shell/ui_manager_brimo.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/tween_animation.h"
#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/log/log.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"

namespace {

// The static is created on first use, so it does not depend on the order in which globals are
// built. The reference lets Awake set the handle and OnDestroy clear it.
engine::Handle<Jurn_HomePanel>& TheHomePages() {
    static engine::Handle<Jurn_HomePanel> instance;
    return instance;
}

void SetShown(engine::Component* page, bool shown) {
    if (page)
        page->object().SetActive(shown);
}

// The home panel's bars, raised only when someone listens.
void RaiseTopBar(bool show, int index, bool showBack) {
    // A request made without a home panel or a listener is dropped, not stored, so a listener
    // added later does not learn the current bar state.
    if (Brimo::HomePanel* home = Brimo::HomePanel::Instance())
        if (!home->callback_TopContent.Empty())
            home->callback_TopContent.Invoke(show, index, showBack);
}
void RaiseBottomBar(bool show) {
    if (Brimo::HomePanel* home = Brimo::HomePanel::Instance())
        if (!home->callback_BottomContent.Empty())
            home->callback_BottomContent.Invoke(show);
}

// An anchored-height slide on a rect, tied to its object.
engine::Tween SlideY(engine::ui::RectTransform& rt, float y, float duration, engine::Ease ease) {
    // Handing the tween back lets callers chain a delay or a completion; Tap relies on both.
    engine::Tween t = engine::ui::DOAnchorPosY(rt, y, duration);
    t.SetEase(ease);
    return t;
}

} // namespace

// ---- page host ------------------------------------------------------------------------

Jurn_HomePanel* Jurn_HomePanel::Instance() {
    // Null until a host has run Awake and again after its OnDestroy, so callers must test the
    // result.
    return TheHomePages().get();
}

void Jurn_HomePanel::Awake() {
    // The latest host to wake replaces an earlier one, which is why OnDestroy compares before it
    // clears.
    TheHomePages() = handleAs<Jurn_HomePanel>();
}

void Jurn_HomePanel::Start() {
    // Until these lines have run, invoking the three events does not reach this host.
    Callback_OpenContentMenu.Add(this, &Jurn_HomePanel::OpenMenuContent);
    Callback_OpenSpinWheel.Add(this, &Jurn_HomePanel::OpenSpinWheel);
    Callback_OpenTwoPlayer.Add(this, &Jurn_HomePanel::OpenTwoPlayer);
    RaiseTopBar(false, -1, false);
    RaiseBottomBar(false);
    // Init also activates the spin-wheel page, although the menu is the page on top; the menu's
    // backdrop keeps touches away from it.
    if (Jurn_HomeSpinWheel* spin = homeSpinWheel.get())
        spin->Init();
}

void Jurn_HomePanel::OnDestroy() {
    Callback_OpenContentMenu.RemoveAll(this);
    Callback_OpenSpinWheel.RemoveAll(this);
    Callback_OpenTwoPlayer.RemoveAll(this);
    // Clear the slot only if it still names this host; otherwise an old host's end would
    // unregister its successor.
    if (TheHomePages().get() == this)
        TheHomePages().reset();
}

void Jurn_HomePanel::Init() {
    OpenMenuContent();
    if (Jurn_HomeMenuContent* menu = homeMenuContent.get())
        menu->Init();
}

void Jurn_HomePanel::OpenMenuContent() {
    // BuildHomePages leaves the host object inactive, and the pages are its children, so it must
    // be switched on before any of them can show.
    object().SetActive(true);
    SetShown(homeMenuContent.get(), true);
    if (Jurn_HomeMenuContent* menu = homeMenuContent.get())
        menu->Init();
    SetShown(homeSpinWheel.get(), false);
    SetShown(homeTwoPlayer.get(), false);
    RaiseTopBar(false, -1, false);
    RaiseBottomBar(false);
}

void Jurn_HomePanel::OpenSpinWheel() {
    // Index 0 selects the spin-wheel entry in Jurn_TopPanel's logo and title lists, as 1 does for
    // the two-player page.
    RaiseTopBar(true, 0, true);
    RaiseBottomBar(false);
    SetShown(homeMenuContent.get(), false);
    SetShown(homeSpinWheel.get(), true);
    SetShown(homeTwoPlayer.get(), false);
    // Runs on each opening, so the scale-in replays and the choice between language step and grid
    // is made anew.
    if (Jurn_HomeSpinWheel* spin = homeSpinWheel.get())
        spin->Init();
    engine::Log::Info("OpenSpinWheel");
}

void Jurn_HomePanel::OpenTwoPlayer() {
    SetShown(homeMenuContent.get(), false);
    SetShown(homeSpinWheel.get(), false);
    SetShown(homeTwoPlayer.get(), true);
    RaiseTopBar(true, 1, true);
    // The two-player page is the only one that asks for the bottom bar; its rect leaves room for
    // it.
    RaiseBottomBar(true);
}

// ---- top bar --------------------------------------------------------------------------

void Jurn_TopPanel::Start() {
    if (engine::ui::Button* back = btnBack.get()) {
        // Clearing first guarantees a single handler after Start, but it also drops any handler
        // that was added to the button earlier.
        back->onClick.Clear();
        back->onClick.Add(this, &Jurn_TopPanel::ButtonBack);
    }
}

void Jurn_TopPanel::SetContent(int index, bool isShowBack) {
    // The menu page raises the top bar event with index -1; passed on to here, it leaves the
    // previous logo and title in place.
    if (index < 0 || index >= static_cast<int>(listIconLogo.size()))
        return;
    const auto i = static_cast<size_t>(index);
    if (engine::ui::Image* logo = iconLogo.get())
        logo->sprite = listIconLogo[i];
    // The bound is checked separately because titles may be shorter than listIconLogo: with two
    // logos and one title, index 1 changes the logo and keeps the old text.
    if (engine::ui::Text* label = title.get(); label && i < titles.size())
        label->text = titles[i];
    if (engine::ui::Button* back = btnBack.get()) {
        back->interactable = isShowBack;
        back->object().SetActive(false);
    }
}

void Jurn_TopPanel::ButtonBack() {
    if (auto* hub = Brimo::UIManagerBrimo::Instance())
        hub->OpenMenuContent.Invoke();
    // Blocks further presses until SetContent sets the flag again for the next page.
    if (engine::ui::Button* back = btnBack.get())
        back->interactable = false;
}

// ---- menu page ------------------------------------------------------------------------

namespace {
// A missing rect counts as the origin, which does no harm because Tap tests the handle before it
// slides to the position.
glm::vec3 Pos(const engine::Handle<engine::ui::RectTransform>& rt) {
    return rt ? glm::vec3(rt->anchoredPosition, 0.0f) : glm::vec3(0.0f);
}
} // namespace

void Jurn_HomeMenuContent::Awake() {
    // These are the waiting places outside the view, and Tap slides back to them. They must be
    // read before Init moves anything, or the exit slides would end where they began.
    spinWheelPos = Pos(spinWheel);
    twoPlayerPos = Pos(twoPlayer);
    logoSpinWheelPos = Pos(logoSpinWheel);
    logoTwoPlayerPos = Pos(logoTwoPlayer);
    if (engine::ui::Button* b = spinWheelButton.get()) {
        b->onClick.Clear();
        b->onClick.Add(this, &Jurn_HomeMenuContent::ButtonSpinWheelClick);
    }
    if (engine::ui::Button* b = twoPlayerButton.get()) {
        b->onClick.Clear();
        b->onClick.Add(this, &Jurn_HomeMenuContent::ButtonTwoPlayerClick);
    }
    engine::Log::Info("Jurn_HomeMenuContent: spin wheel card at " + std::to_string(spinWheelPos.y) +
                      ", two player card at " + std::to_string(twoPlayerPos.y));
}

bool Jurn_HomeMenuContent::Interactable() const {
    // A page without a canvas group counts as open to input, since it has nothing to lock.
    return !canvasGroup || canvasGroup->interactable;
}

void Jurn_HomeMenuContent::SetInteractable(bool on) {
    if (engine::ui::CanvasGroup* g = canvasGroup.get())
        g->interactable = on;
}

void Jurn_HomeMenuContent::Init() {
    object().SetActive(true);
    for (auto* b : {spinWheelButton.get(), twoPlayerButton.get()})
        if (b)
            b->object().SetActive(true);
    // Stays locked until the cards have arrived, so that a tap cannot start the exit slides
    // against the entrance.
    SetInteractable(false);
    SetAnimation(skeletonGraphicSpinWheel.get(), "idle", true);
    SetAnimation(skeletonGraphicTwoPlayer.get(), "idle", true);
    engine::ui::CanvasGroup* group = canvasGroup.get();
    // The fade's completion starts the slides, so without a group there is no entrance at all.
    if (!group)
        return;
    auto self = handleAs<Jurn_HomeMenuContent>();
    // With the default fadeTime of 1, the fade ends at 0.5 s, the cards arrive at 1.5 s and the
    // logos at 2.5 s.
    engine::Tween fade = engine::ui::DOFade(*group, 1.0f, 0.5f);
    fade.SetEase(engine::Ease::OutQuart).OnComplete([self] {
        Jurn_HomeMenuContent* page = self.get();
        if (!page || !page->spinWheel || !page->twoPlayer)
            return;
        SlideY(*page->spinWheel, -510.0f, page->fadeTime, engine::Ease::OutCirc);
        // Both cards start together and take equally long, so the completion on this one stands
        // for both. Input opens here, while the logos are still rising.
        SlideY(*page->twoPlayer, 510.0f, page->fadeTime, engine::Ease::OutCirc).OnComplete([self] {
            Jurn_HomeMenuContent* p = self.get();
            if (!p)
                return;
            p->SetInteractable(true);
            if (p->logoSpinWheel)
                SlideY(*p->logoSpinWheel, 301.0f, p->fadeTime, engine::Ease::OutCirc);
            if (p->logoTwoPlayer)
                SlideY(*p->logoTwoPlayer, 225.0f, p->fadeTime, engine::Ease::OutCirc);
        });
    });
}

void Jurn_HomeMenuContent::SetAnimation(engine::SkeletonAnimation* skeletonGraphic,
                                        const std::string& animationName, bool loop) {
    // The name must be one of the clips built for the cards: "idle", "tap" or "non animation".
    if (skeletonGraphic)
        skeletonGraphic->state.SetAnimation(0, animationName, loop);
}

void Jurn_HomeMenuContent::SetAnimations(bool spin, bool two, const std::string& animationSpinWheel,
                                         const std::string& animationTwoPlayer, bool loopSpinWheel,
                                         bool loopTwoPlayer) {
    // The flags pick which emblem changes; the name and loop value of an unflagged one are
    // ignored.
    if (spin)
        SetAnimation(skeletonGraphicSpinWheel.get(), animationSpinWheel, loopSpinWheel);
    if (two)
        SetAnimation(skeletonGraphicTwoPlayer.get(), animationTwoPlayer, loopTwoPlayer);
}

void Jurn_HomeMenuContent::ButtonSpinWheelClick() {
    Tap(true);
}

void Jurn_HomeMenuContent::ButtonTwoPlayerClick() {
    Tap(false);
}

// The tapped card pulses its logo, both cards slide back (the tapped one first),
// then the page asks for its section. Only the spin-wheel tap locks the page at once.
void Jurn_HomeMenuContent::Tap(bool spin) {
    if (!Interactable())
        return;
    SetAnimation(skeletonGraphicSpinWheel.get(), spin ? "tap" : "non animation", false);
    SetAnimation(skeletonGraphicTwoPlayer.get(), spin ? "non animation" : "tap", false);
    if (engine::ui::RectTransform* logo = (spin ? logoSpinWheel : logoTwoPlayer).get()) {
        engine::Sequence pulse = engine::tween::NewSequence();
        // Grows for 0.3 s and shrinks for 0.1 s, 0.4 s in all, the same length as the emblem's
        // "tap" clip.
        pulse.Append(engine::ui::DOScale(*logo, 1.3f, 0.3f).SetEase(engine::Ease::OutCirc))
            .Append(engine::ui::DOScale(*logo, 1.0f, 0.1f).SetEase(engine::Ease::OutCirc));
        engine::BindTo(pulse, logo->object());
    }
    if (spin)
        SetInteractable(false);
    // One card with its logo and their waiting places, so that the slides below are written once
    // for either tap.
    struct Back {
        engine::Handle<engine::ui::RectTransform> logo, card;
        glm::vec3 logoPos, cardPos;
    };
    const Back first = spin ? Back{logoSpinWheel, spinWheel, logoSpinWheelPos, spinWheelPos}
                            : Back{logoTwoPlayer, twoPlayer, logoTwoPlayerPos, twoPlayerPos};
    const Back second = spin ? Back{logoTwoPlayer, twoPlayer, logoTwoPlayerPos, twoPlayerPos}
                             : Back{logoSpinWheel, spinWheel, logoSpinWheelPos, spinWheelPos};
    // With fadeTime 1 the tapped pair moves from 0.2 s to 1.2 s and the other from 0.4 s to 1.4 s.
    // The section opens at 1.4 s, when the last card is out.
    if (first.logo)
        SlideY(*first.logo, first.logoPos.y, fadeTime, engine::Ease::OutCirc).SetDelay(0.2f);
    if (first.card)
        SlideY(*first.card, first.cardPos.y, fadeTime, engine::Ease::OutCirc).SetDelay(0.2f);
    if (second.logo)
        SlideY(*second.logo, second.logoPos.y, fadeTime, engine::Ease::OutCirc).SetDelay(0.4f);
    auto self = handleAs<Jurn_HomeMenuContent>();
    auto done = [self, spin] {
        Jurn_HomeMenuContent* page = self.get();
        if (!page)
            return;
        // Covers the two-player tap as well; the next Init unlocks the page once its entrance is
        // over.
        page->SetInteractable(false);
        Jurn_HomePanel* host = Jurn_HomePanel::Instance();
        if (!host)
            return;
        if (spin)
            host->Callback_OpenSpinWheel.Invoke();
        else
            host->Callback_OpenTwoPlayer.Invoke();
    };
    // The last slide carries the hand-over. Without that card there is no tween to wait for, so
    // the section opens at once.
    if (second.card)
        SlideY(*second.card, second.cardPos.y, fadeTime, engine::Ease::OutCirc)
            .SetDelay(0.4f)
            .OnComplete(done);
    else
        done();
}

// ---- spin-wheel page ------------------------------------------------------------------

void Jurn_HomeSpinWheel::SubscribeSteps() {
    auto self = handleAs<Jurn_HomeSpinWheel>();
    // Calling an empty std::function throws, so a step that was never linked is left out here.
    if (selectLanguage.onDone)
        selectLanguage.onDone([self] {
            if (Jurn_HomeSpinWheel* page = self.get())
                page->SelectLanguageAction();
        });
    if (tutorialContent.onDone)
        tutorialContent.onDone([self] {
            if (Jurn_HomeSpinWheel* page = self.get())
                page->TutorialAction();
        });
}

void Jurn_HomeSpinWheel::Init() {
    object().SetActive(true);
    HomeSpinFadeIn();
}

void Jurn_HomeSpinWheel::HomeSpinFadeIn() {
    // The grid stays hidden while the page grows and comes back in SetContentSpinWheel or
    // TutorialAction.
    SetShown(modeGameContent.get(), false);
    engine::ui::CanvasGroup* group = canvasGroup.get();
    engine::ui::RectTransform* rt = rectTransform.get();
    // With nothing to animate no completion would ever fire, so the content is opened directly.
    if (!group || !rt) {
        SetContentSpinWheel();
        return;
    }
    group->alpha = 0.8f;
    rt->object().transform().setLocalScale(glm::vec3(0.0f));
    engine::ui::DOFade(*group, 1.0f, 0.2f).SetEase(engine::Ease::OutQuart);
    auto self = handleAs<Jurn_HomeSpinWheel>();
    // Fade and scale both last 0.2 s; only the scale carries the completion, so the content opens
    // once.
    engine::ui::DOScale(*rt, 1.0f, 0.2f).SetEase(engine::Ease::OutQuart).OnComplete([self] {
        if (Jurn_HomeSpinWheel* page = self.get())
            page->SetContentSpinWheel();
    });
}

void Jurn_HomeSpinWheel::SetContentSpinWheel() {
    // The flag is true by default, so the grid opens directly. Set to false, it leads to the
    // language page if one is linked, otherwise straight to TutorialAction.
    if (isSelectLanguage) {
        SetShown(modeGameContent.get(), true);
        if (Jurn_ModeGameContent* grid = modeGameContent.get())
            grid->Init();
    } else if (selectLanguage.open) {
        selectLanguage.open();
    } else {
        engine::Log::Warning("Jurn_HomeSpinWheel: no language page; the grid opens");
        TutorialAction();
    }
    engine::Log::Info("HomeSpinFadeIn");
}

void Jurn_HomeSpinWheel::HomeSpinFadeOut() {
    if (engine::ui::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = 1.0f;
        // Only dims the page to half; it stays active and is not hidden here.
        engine::ui::DOFade(*group, 0.5f, fadeTime);
    }
}

void Jurn_HomeSpinWheel::SelectLanguageAction() {
    if (isTest) {
        TutorialAction();
    } else if (tutorialContent.open) {
        tutorialContent.open();
    } else {
        engine::Log::Warning("Jurn_HomeSpinWheel: no tutorial pages; the grid opens");
        TutorialAction();
    }
}

void Jurn_HomeSpinWheel::TutorialAction() {
    // Set after the last step and not at the language choice, so a page left during the tutorial
    // begins with the language again.
    isSelectLanguage = true;
    SetShown(modeGameContent.get(), true);
    if (Jurn_ModeGameContent* grid = modeGameContent.get())
        grid->Init();
}

// ---- widgets --------------------------------------------------------------------------

void Jurn_Animation::Awake() {
    // A handle assigned beforehand wins; the object's own component is only the fallback.
    if (!animation)
        if (auto* a = GetComponent<engine::TweenAnimation>())
            animation = a->handleAs<engine::TweenAnimation>();
}

void Jurn_Animation::OnEnable() {
    if (engine::TweenAnimation* a = animation.get()) {
        a->Play();
        engine::Log::Info("Jurn_Animation: play " + object().name());
    }
}

void Jurn_Animation::OnDisable() {
    if (engine::TweenAnimation* a = animation.get())
        a->Rewind();
}

void TweenButton::Start() {
    engine::Transform& t = object().transform();
    const glm::vec3 punch(-0.1f);
    engine::DOPunchScale(t, punch, 0.5f, 6, 0.5f).SetEase(engine::Ease::OutQuint);
    _sequence = engine::tween::NewSequence();
    // The first punch above runs from 0 to 0.5 s, inside this 1.5 s wait, so the two do not
    // overlap. One round is 1.5 + 0.5 = 2 s: punches start at 1.5 s, 3.5 s and so on.
    _sequence.AppendInterval(1.5f).Append(
        engine::DOPunchScale(t, punch, 0.5f, 6, 0.5f).SetEase(engine::Ease::OutQuint));
    _sequence.SetLoops(-1);
    engine::BindTo(_sequence, object());
}

void TweenButton::OnDestroy() {
    // The sequence loops without end, so it would never finish by itself.
    _sequence.Kill();
}

void TweenOpenPanel::OnEnable() {
    engine::Object* content = goContent.get();
    if (!content)
        return;
    // The previous opening left the scale at 1, so it is set back before each pop. The OutBack
    // ease swings a little past 1 before it settles.
    content->transform().setLocalScale(glm::vec3(0.8f));
    engine::DOScale(content->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
}
