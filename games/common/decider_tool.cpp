/*
 * Gives the decider tools their widgets, their calls into the shell and their input checks. The
 * widget builders make ui objects and then adjust the rects, with the tutorial card built from the
 * same button and label helpers. The shell calls look up their target each time and skip it when
 * there is none. ToolTapped joins the input checks into one answer for the current frame.
 */
#include "games/common/decider_tool.h"

#include "shell/brimo_manager.h"
#include "shell/framework/match_link.h"

#include "foundation/quov/quov_sound_management.h"
#include "services/ads/ad_assignment.h"
#include "services/analytics/quov_firebase_log.h"

#include "engine/app/app_info.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/monkey.h"
#include "engine/ui/make.h"
#include "engine/ui/ui_system.h"

namespace games {
namespace {

constexpr float kLiveTimeScale = 0.15f;
constexpr int kInterstitialLevel = 10;

// Callers use the result directly, so pass only components whose object carries a RectTransform.
engine::ui::RectTransform* RectOf(engine::Component* c) {
    return c->object().GetComponent<engine::ui::RectTransform>();
}

} // namespace

engine::ui::Button* ToolButton(engine::ui::Parent parent, std::string name, std::string label,
                               glm::vec2 at, glm::vec2 size, glm::vec4 colour, float fontSize) {
    auto* b = engine::ui::MakeButton(parent, std::move(name), std::move(label), size, colour);
    RectOf(b)->anchoredPosition = at;
    if (auto* t = b->object().GetComponentInChildren<engine::ui::Text>()) {
        t->fontSize = fontSize;
        t->bold = true;
    }
    return b;
}

void MarkLeaving(engine::ui::Button* button) {
    if (button)
        button->object().setTag(engine::Monkey::kKeepOffTag);
}

engine::ui::Text* ToolLabel(engine::ui::Parent parent, std::string name, std::string text,
                            glm::vec2 at, float fontSize, glm::vec4 colour) {
    auto* t = engine::ui::MakeText(parent, std::move(name), std::move(text), fontSize, colour);
    t->bold = true;
    t->raycastTarget = false; // a label is no button: a tap on it reaches the tool
    RectOf(t)->anchoredPosition = at;
    // The height follows the font: a size of 50 gives a box 80 high.
    RectOf(t)->sizeDelta = {1000, fontSize * 1.6f};
    return t;
}

ToolTutorial MakeToolTutorial(engine::ui::Parent canvas, std::string name, std::string title,
                              std::string body, std::string closeLabel) {
    // The shade is the root of the whole card, so switching this one object on or off shows or
    // hides everything below it.
    auto* shade = engine::ui::MakeImage(canvas, std::move(name), {}, {0, 0, 0, 0.6f});
    RectOf(shade)->SetAnchors(engine::ui::AnchorPreset::Stretch);
    // With stretched anchors a zero sizeDelta means no margin, so the shade fills its parent.
    RectOf(shade)->sizeDelta = {0, 0};
    auto* card = engine::ui::MakePanel(*shade, "Card", {0.13f, 0.15f, 0.30f, 0.98f}, 48.0f);
    // The card reaches 410 above and below its centre. The title takes about 242 to 358, the body
    // -170 to 230 and the button -355 to -225, so enlarging one part means moving the others.
    RectOf(card)->sizeDelta = {900, 820};
    ToolLabel(*card, "Title", std::move(title), {0, 300}, 72, {1, 0.85f, 0.3f, 1});
    auto* text = engine::ui::MakeText(*card, "Body", std::move(body), 46);
    RectOf(text)->sizeDelta = {800, 400};
    RectOf(text)->anchoredPosition = {0, 30};
    auto* close = ToolButton(*card, "CloseButton", std::move(closeLabel), {0, -290}, {440, 130},
                             {0.30f, 0.80f, 0.42f, 1});
    engine::Object* root = &shade->object();
    // The handler keeps a handle and resolves it at the click, so it does nothing if the object is
    // gone by then.
    close->onClick.Add(root, [h = root->handle()] {
        if (engine::Object* o = h.get())
            o->SetActive(false);
    });
    root->SetActive(false);
    return {root, close};
}

void LogToolReplay() {
    // The replay event needs both a current game and a log. The interstitial below stands outside
    // these checks and is requested even when nothing was logged.
    if (auto game = Brimo::MatchLink::CurrentGame())
        if (QuovFirebaseLog* log = QuovFirebaseLog::Instance())
            log->LogREPLAY(game->name, game->pvsP, game->botState, !game->hasBot);
    if (AdAssignment* ads = AdAssignment::Instance())
        ads->ShowInterstitial("Restart", kInterstitialLevel);
}

void NextRandomEntry() {
    if (Brimo::BrimoManager* m = Brimo::MatchLink::Manager())
        m->PlayNextRandomMode();
}

void PlayToolSound(std::string_view name) {
    if (QuovSoundManagement* s = QuovSoundManagement::instance())
        s->Play(name);
}

bool ToolInputLive() {
    return engine::Time::timeScale() >= kLiveTimeScale;
}

bool DesktopKeyDown(engine::KeyCode key) {
    return !engine::Application::Headless() && engine::Input::GetKeyDown(key);
}

bool ToolTapped(bool spaceKey) {
    // Checked first, so slowed time blocks the space key as well as touches.
    if (!ToolInputLive())
        return false;
    if (spaceKey && DesktopKeyDown(engine::KeyCode::Space))
        return true;
    // Touch 0 may be read only when there is at least one touch.
    if (engine::Input::touchCount() == 0)
        return false;
    const engine::Touch first = engine::Input::GetTouch(0);
    // Only the frame in which the touch begins counts, so a held finger gives one tap. A second
    // finger landing while the first is down is not looked at.
    return first.phase == engine::TouchPhase::Began && !OverInterface(first.position);
}

bool OverInterface(glm::vec2 screen) {
    return engine::ui::UiSystem::IsPointerOverUI(screen);
}

} // namespace games
