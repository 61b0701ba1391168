/*
 * Draws the countdown, the game-loading bar, the start-up screen and the offline consent question
 * from state kept by separate logic. Each Awake builds the widgets and keeps handles to those that
 * change; per-frame callbacks then copy the logic's current values into them or animate them.
 * Input goes the other way only from the consent buttons, which call the loading logic or the
 * consent platform. The countdown and the loading bar are reused between showings, so their
 * OnEnable first removes what the last showing left behind.
 */
#include "shell/panels/shell_views.h"

#include "shell/brimo_manager.h"
#include "shell/countdown_panel.h"
#include "shell/loading.h"
#include "shell/loading_mode_game_panel.h"
#include "shell/panels/panel_look.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/ui/make.h"
#include "engine/ui/ui_tweens.h"
#include "platform/consent/local_consent_platform.h"

#include <limits>

namespace Brimo {
namespace {

using namespace engine::ui;

// Serves both as the translation key and as the pattern LateUpdate looks for at the start of the
// panel's text. It must match that text exactly, including the trailing space, or the label stays
// untranslated.
constexpr std::string_view kLoadingPrefix = "Loading... ";

Text* Number(Image& disc) {
    Text* t = look::Label(disc.object(), "Number", "", 300);
    RectOf(t->object()).Stretch();
    return t;
}

} // namespace

// ---- countdown ------------------------------------------------------------------------

void CountdownView::Awake() {
    if (auto* panel = GetComponent<CountdownPanel>())
        panel_ = panel->handleAs<CountdownPanel>();
    else
        engine::Log::Warning("CountdownView: no countdown on its object; nothing to show");
    engine::Object& root = object();
    RectOf(root).Stretch();
    Image* dim = MakeImage(root, "Dim", Sprite{}, glm::vec4(0.02f, 0.03f, 0.08f, 0.5f));
    dim->rectTransform().Stretch();
    // Neither the dim layer nor the discs take taps, so the countdown does not block what lies
    // under it.
    dim->raycastTarget = false;
    BrimoManager* m = BrimoManager::Instance();
    // Read once, when the view is built; a later change of the manager's colours does not reach
    // the discs. The fixed colours apply only when there is no manager.
    const glm::u8vec4 red = m ? m->colorP1 : glm::u8vec4{230, 57, 70, 255};
    const glm::u8vec4 blue = m ? m->colorP2 : glm::u8vec4{33, 118, 232, 255};
    // Here y is a fraction of the screen height, not an offset: 0.27 and 0.73 lie equally far from
    // the middle, one disc in each player's half.
    auto disc = [&](const char* name, glm::u8vec4 colour, float y, bool top) {
        Image* ring = MakeImage(root, name, Sprite::Circle(), look::ToColor(colour));
        look::Place(ring, {0.5f, y}, {0, 0}, {460, 460});
        ring->raycastTarget = false;
        Image* inner = MakeImage(ring->object(), "Inner", Sprite::Circle(),
                                 look::Shade(look::ToColor(colour), -0.25f));
        look::Place(inner, {0.5f, 0.5f}, {0, 0}, {400, 400});
        inner->raycastTarget = false;
        // Turning the outer ring turns its children too, so the number reads upright for the
        // player at the opposite end.
        if (top)
            ring->object().transform().setLocalEulerAngles({0, 0, 180.0f});
        return Number(*inner)->handleAs<Text>();
    };
    numberP1 = disc("P1", red, 0.27f, false);
    numberP2 = disc("P2", blue, 0.73f, true);
}

void CountdownView::OnEnable() {
    // The logic writes its first number a frame after it shows the panel; until then
    // the last count's text is stale.
    if (CountdownPanel* panel = panel_.get())
        panel->currentText.clear();
    // Empties shown_ as well, so it equals the cleared panel text and LateUpdate stays idle until
    // the logic writes. It also lets a count that starts with the number last shown still pop.
    Show("");
}

void CountdownView::LateUpdate() {
    CountdownPanel* panel = panel_.get();
    // Only a change of text gets past this: going from "3" to "2" redraws and pops once, and the
    // following frames return here. Without it the pop would restart every frame.
    if (!panel || panel->currentText == shown_)
        return;
    Show(panel->currentText);
    for (auto* number : {&numberP1, &numberP2})
        if (Text* t = number->get()) {
            RectTransform& rt = RectOf(t->object());
            // Stops a pop that is still running, so it cannot pull against the new one, which
            // shrinks from 1.5 to 1.0 in 0.3 seconds.
            engine::KillTweens(t->object());
            t->object().transform().setLocalScale(glm::vec3(1.5f));
            DOScale(rt, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
        }
}

void CountdownView::Show(const std::string& text) {
    shown_ = text;
    for (auto* number : {&numberP1, &numberP2})
        if (Text* t = number->get())
            t->text = text;
}

// ---- game-loading bar -----------------------------------------------------------------

void LoadingBarView::Awake() {
    if (auto* panel = GetComponent<Jurn_LoadingModeGamePanel>())
        panel_ = panel->handleAs<Jurn_LoadingModeGamePanel>();
    else
        engine::Log::Warning("LoadingBarView: no loading bar on its object; nothing to show");
    engine::Object& root = object();
    RectOf(root).Stretch();
    look::Backdrop(root)->raycastTarget = true; // the menu underneath takes no taps
    look::GameTile tile = look::MakeGameTile(root, "Game", {380, 380});
    look::Place(tile.tile.get(), {0.5f, 0.5f}, {0, 260}, {380, 380});
    // The parts of the tile are kept because OnEnable fills them again for whichever game is
    // chosen at that showing.
    tile_ = tile.tile;
    initials_ = tile.initials;
    shine_ = tile.shine;
    picture_ = tile.picture;
    Text* name = look::Label(root, "GameName", "", 80);
    look::Place(name, {0.5f, 0.5f}, {0, -10}, {940, 110});
    // Long names shrink to fit the 940-wide box, down to size 40; short ones stay at 80.
    name->bestFit = true;
    name->minSize = 40;
    name->maxSize = 80;
    gameName = name->handleAs<Text>();
    Image* track = MakePanel(root, "Track", glm::vec4(1, 1, 1, 0.12f), 30.0f);
    look::Place(track, {0.5f, 0.5f}, {0, -170}, {820, 60});
    Image* fill = MakePanel(track->object(), "Fill", look::kGold, 30.0f);
    fill->rectTransform().Stretch();
    // A filled image shows only the share given by fillAmount: 0.5 uncovers 410 of the track's 820
    // units. It starts at 0, so no full bar appears before the first update.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    bar = fill->handleAs<Image>();
    Text* text = look::Label(root, "Label", look::Tr(std::string(kLoadingPrefix)) + "0%", 44,
                             look::kMuted, false);
    look::Place(text, {0.5f, 0.5f}, {0, -260}, {820, 70});
    label = text->handleAs<Text>();
}

void LoadingBarView::OnEnable() {
    BrimoManager* m = BrimoManager::Instance();
    // Read at each showing, since the mode can differ from the last one. Without a manager or a
    // chosen mode the entry is null, and the name is cleared rather than left from the previous
    // game.
    const ModeGameSheet* entry = m ? m->currentMode.get() : nullptr;
    look::ShowGame({tile_, initials_, shine_, picture_}, entry);
    if (Text* name = gameName.get())
        name->text = entry ? look::Upper(entry->name) : std::string();
    // Called directly so the bar and label take the panel's present values at once instead of
    // keeping the last showing's until the next late update.
    LateUpdate();
}

void LoadingBarView::LateUpdate() {
    Jurn_LoadingModeGamePanel* panel = panel_.get();
    if (!panel)
        return;
    if (Image* b = bar.get())
        b->fillAmount = panel->fill;
    if (Text* t = label.get()) {
        const std::string& text = panel->text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. "Loading... 45%" loses its 11 prefix characters and "45%" is put after the
        // translated prefix; text without the prefix is shown unchanged.
        t->text = text.rfind(kLoadingPrefix, 0) == 0
                      ? look::Tr(std::string(kLoadingPrefix)) + text.substr(kLoadingPrefix.size())
                      : text;
    }
}

// ---- start-up screen ------------------------------------------------------------------

void LoadingScreenView::Awake() {
    engine::Object& root = object();
    RectOf(root).Stretch();
    look::Backdrop(root);
    Image* red = MakeImage(root, "LogoRed", Sprite::Circle(), look::ToColor({230, 57, 70, 255}));
    look::Place(red, {0.5f, 0.5f}, {-80, 330}, {260, 260});
    // Slightly transparent, so the red disc shows through where they overlap: centres at -80 and
    // 80 with a width of 260 share the strip from -50 to 50.
    Image* blue =
        MakeImage(root, "LogoBlue", Sprite::Circle(),
                  glm::vec4(look::ToColor({33, 118, 232, 255})) * glm::vec4(1, 1, 1, 0.9f));
    look::Place(blue, {0.5f, 0.5f}, {80, 330}, {260, 260});
    Text* title = look::Label(root, "Title", "TWINFOLD", 140, look::kWhite);
    look::Place(title, {0.5f, 0.5f}, {0, 60}, {1000, 180});
    Text* tagline = look::Label(root, "Tagline", look::Tr("2 PLAYERS"), 48, look::kGold);
    look::Place(tagline, {0.5f, 0.5f}, {0, -60}, {900, 80});
    Image* ring = MakeImage(root, "Spinner", Sprite::Ring(14.0f), look::kWhite);
    look::Place(ring, {0.5f, 0}, {0, 360}, {110, 110});
    // Shows 0.3 of the ring, an arc of 108 degrees; a closed ring would look still while
    // LateUpdate turns it.
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillAmount = 0.3f;
    spinner = ring->rectTransform().handleAs<RectTransform>();
    Text* loading = look::Label(root, "Loading", look::Tr("Loading..."), 44, look::kMuted, false);
    look::Place(loading, {0.5f, 0}, {0, 230}, {800, 70});

    // The popup is optional: without the loading logic or its popup object, the screen is complete
    // as built above.
    if (auto* logic = GetComponent<Loading>())
        if (engine::Object* popup = logic->GDPR_Popup.get())
            BuildPopup(*popup, *logic);
}

void LoadingScreenView::LateUpdate() {
    // Real time: the world stands still while consent is asked.
    if (RectTransform* rt = spinner.get()) {
        glm::vec3 e = rt->object().transform().localEulerAngles();
        // 300 degrees per second is one turn in 1.2 seconds. Scaling by the frame time keeps that
        // speed at any frame rate.
        e.z -= 300.0f * engine::Time::unscaledDeltaTime();
        rt->object().transform().setLocalEulerAngles(e);
    }
}

void LoadingScreenView::BuildPopup(engine::Object& popup, Loading& loading) {
    RectOf(popup).Stretch();
    // A popup that already has children keeps its own layout and buttons; it is only stretched and
    // moved to the front.
    if (popup.childCount() == 0) {
        Image* dim = MakeImage(popup, "Dim", Sprite{}, look::kDim);
        dim->rectTransform().Stretch();
        Image* box = MakePanel(popup, "Box", look::kCard, 48.0f);
        look::Place(box, {0.5f, 0.5f}, {0, 0}, {900, 760});
        Text* message = look::Label(
            box->object(), "Message",
            look::Tr("We use your data to show you personalised ads and to improve the game."), 46,
            look::kWhite, false);
        look::Place(message, {0.5f, 1}, {0, -60}, {780, 300}, {0.5f, 1});
        auto handle = loading.handleAs<Loading>();
        auto button = [&](const char* name, const std::string& label, glm::vec2 at, glm::vec2 size,
                          glm::vec4 colour, void (Loading::*fn)()) {
            Button* b = look::Pill(box->object(), name, label, size, colour, size.y * 0.5f);
            look::Place(b, {0.5f, 0}, at, size, {0.5f, 0});
            // Captures a handle and the method pointer by value, because the tap comes long after
            // this function's locals are gone. A tap after Loading has been destroyed does
            // nothing.
            b->onClick.Add([handle, fn] {
                if (Loading* l = handle.get())
                    (l->*fn)();
            });
        };
        button("Accept", look::Tr("ACCEPT"), {190, 170}, {340, 140}, look::kGreen,
               &Loading::OnUserClickAccept);
        button("Cancel", look::Tr("CANCEL"), {-190, 170}, {340, 140}, look::kGrey,
               &Loading::OnUserClickCancel);
        // The zero alpha leaves only the label visible, which sets this apart from the two answers
        // above it.
        button("PrivacyPolicy", look::Tr("PRIVACY POLICY"), {0, 50}, {520, 90},
               glm::vec4(1, 1, 1, 0.0f), &Loading::OnUserClickPrivacyPolicy);
    }
    // Over the screen drawn after it.
    popup.SetSiblingIndex(std::numeric_limits<int>::max());
}

// ---- consent platform dialog ------------------------------------------------------------

void ConsentDialog::Awake() {
    engine::Object& root = object();
    RectOf(root).Stretch();
    Image* dim = MakeImage(root, "Dialog", Sprite{}, look::kDim);
    dim->rectTransform().Stretch();
    Image* box = MakePanel(dim->object(), "Box", look::kCard, 48.0f);
    look::Place(box, {0.5f, 0.5f}, {0, 0}, {900, 700});
    Text* title = look::Label(box->object(), "Title", look::Tr("PRIVACY POLICY"), 56, look::kGold);
    look::Place(title, {0.5f, 1}, {0, -50}, {780, 80}, {0.5f, 1});
    Text* message = look::Label(
        box->object(), "Message",
        look::Tr("We use your data to show you personalised ads and to improve the game."), 44,
        look::kWhite, false);
    look::Place(message, {0.5f, 1}, {0, -150}, {780, 260}, {0.5f, 1});
    Button* accept =
        look::Pill(box->object(), "Accept", look::Tr("ACCEPT"), {340, 140}, look::kGreen, 70);
    look::Place(accept, {0.5f, 0}, {190, 60}, {340, 140}, {0.5f, 0});
    Button* decline =
        look::Pill(box->object(), "Decline", look::Tr("CANCEL"), {340, 140}, look::kGrey, 70);
    look::Place(decline, {0.5f, 0}, {-190, 60}, {340, 140}, {0.5f, 0});
    accept->onClick.Add(this, &ConsentDialog::Accept);
    decline->onClick.Add(this, &ConsentDialog::Decline);
    dialog = dim->object().handle();
    // Only the child is hidden. The object carrying this component must stay active, because its
    // Update is what notices a question and shows the child.
    dim->object().SetActive(false);
}

void ConsentDialog::Update() {
    // Polled each frame, so the platform need not know the dialog. A null platform counts as no
    // question, and SetActive is called only when the state really differs.
    const bool pending = consent && consent->QuestionPending();
    if (engine::Object* d = dialog.get(); d && d->activeSelf() != pending)
        d->SetActive(pending);
}

// Both buttons end here. The dialog is hidden at once, without waiting for Update, even if the
// platform refuses the answer; should a question still be pending then, the next Update shows it
// again.
void ConsentDialog::Answer(bool accept) {
    if (!consent || !consent->Answer(accept))
        engine::Log::Warning("ConsentDialog: no consent question waits for an answer");
    if (engine::Object* d = dialog.get())
        d->SetActive(false);
}

} // namespace Brimo
