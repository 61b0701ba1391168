/*
 * Builds the finger chooser's scenes in code and registers one template for each mode. When a
 * template is instantiated, Build loads the config, adds sound and camera, lays out the canvas and
 * puts the mode component on a controller object. The helpers above it create widgets and return
 * pointers, which Build stores as handles in the mode, so the mode can show, hide and lock them
 * later. Classic gets its own three buttons; the other modes share the end panel and two notices.
 * Creation order matters on the canvas, from the background first to the exit button last.
 */
#include "games/party/finger-chooser/register.h"

#include "games/party/finger-chooser/finger_chooser_config.h"
#include "games/party/finger-chooser/finger_chooser_modes.h"
#include "games/party/finger-chooser/ui_home.h"

#include "games/common/camera_kit.h"
#include "games/common/sound_table.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/monkey.h"
#include "engine/ui/make.h"
#include "engine/ui/rect_transform.h"

#include <string>

namespace {

// The scenes' named-sound player; nothing of its own.
class Kestrum_SoundManagement : public QuovSoundManagement {
public:
    using QuovSoundManagement::QuovSoundManagement;
};

// Chooses the hint text in Instructions and the component branch in Build. A new value needs a
// case in both, as well as a row in RegisterFingerChooser; Build's last else treats anything
// unlisted as Ranking.
enum class Mode { Classic, Chooser, Homograft, Ranking };

constexpr glm::vec4 kAccent{0.98f, 0.36f, 0.52f, 1.0f};
constexpr glm::vec4 kQuiet{0.22f, 0.24f, 0.34f, 1.0f};
constexpr glm::vec4 kHintText{1.0f, 1.0f, 1.0f, 0.8f};

// Nothing is drawn in the world: the camera only clears the screen behind the canvas.
constexpr float kCameraSize = 5.0f;

// The keys are the names the modes pass to Play, so renaming one here means renaming it there too.
games::SoundTable Sounds() {
    return games::SoundTable("FingerChooser",
                             {{"Btn", "button"}, {"GameOver", "bell"}, {"BattleWin", "win"}});
}

engine::ui::RectTransform* Rect(engine::ui::Graphic* g) {
    return g->object().GetComponent<engine::ui::RectTransform>();
}
engine::ui::RectTransform* Rect(engine::Component* c) {
    return c->object().GetComponent<engine::ui::RectTransform>();
}

// Both anchors share one point, so the size is fixed and does not follow the parent. The position
// runs from that point to the widget's centre: anchor {0.5, 1} with {0, -150} puts the centre 150
// units below the middle of the parent's top edge. rt must not be null.
void Place(engine::ui::RectTransform* rt, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
}

// Returns the text so that a caller can style it further, as StartGroup does to make the title
// bold. size is the font size, while box is the area the text is centred in.
engine::ui::Text* Label(engine::ui::Parent parent, std::string name, std::string text, float size,
                        glm::vec4 colour, glm::vec2 anchor, glm::vec2 position, glm::vec2 box) {
    auto* t = engine::ui::MakeText(parent, std::move(name), std::move(text), size, colour);
    t->alignment = engine::ui::TextAnchor::MiddleCenter;
    Place(Rect(t), anchor, position, box);
    return t;
}

std::string Instructions(Mode mode) {
    switch (mode) {
    case Mode::Classic:
        return "Everyone put one finger on the screen, then press Start";
    case Mode::Chooser:
        return "Everyone put one finger on the screen. Who will be picked?";
    case Mode::Homograft:
        return "Everyone put one finger on the screen to make teams";
    case Mode::Ranking:
        return "Everyone put one finger on the screen to get a ranking";
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets the
    // compiler warn when a new mode has no text.
    return {};
}

// Title and hint hang under one object, so the mode hides both with a single SetActive when a
// round starts.
engine::Object* StartGroup(engine::Object& canvas, Mode mode) {
    auto* group = engine::ui::MakeRect(canvas, "StartGroup");
    group->Stretch();
    Label(*group, "Title", "FINGER CHOOSER", 84.0f, glm::vec4(1.0f), {0.5f, 1.0f}, {0.0f, -330.0f},
          {1000.0f, 120.0f})
        ->bold = true;
    Label(*group, "Hint", Instructions(mode), 48.0f, kHintText, {0.5f, 0.5f}, {0.0f, 0.0f},
          {900.0f, 240.0f});
    return &group->object();
}

// N is the component that drives the notice; it is added without arguments and must therefore be
// default-constructible. The caller gets the component and not the panel, because the modes call
// Init on it after activating its object.
template <class N> N* Notice(engine::Object& canvas, std::string name, std::string text) {
    auto* panel =
        engine::ui::MakePanel(canvas, std::move(name), glm::vec4(0.1f, 0.1f, 0.16f, 0.92f), 40.0f);
    // Lets a finger put down on the notice pass through to the play area instead of counting as a
    // touch on the interface.
    panel->raycastTarget = false;
    Place(Rect(panel), {0.5f, 0.5f}, {0.0f, 420.0f}, {900.0f, 170.0f});
    Label(*panel, "Text", std::move(text), 46.0f, glm::vec4(1.0f), {0.5f, 0.5f}, {0, 0},
          {860.0f, 150.0f});
    auto* n = panel->object().AddComponent<N>();
    // Starts hidden; the mode activates it when fingers are missing or the screen has stayed
    // empty.
    panel->object().SetActive(false);
    return n;
}

engine::ui::Button* Button(engine::ui::Parent parent, std::string name, std::string label,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour) {
    auto* b = engine::ui::MakeButton(parent, std::move(name), std::move(label), size, colour);
    Place(Rect(b), anchor, position, size);
    return b;
}

// The root fills the canvas and carries the CanvasGroup, while the visible card is a child, so the
// panel component can handle the group and the card separately. The component is returned for the
// mode to keep as a handle.
VYX_EndGamePanel* EndPanel(engine::Object& canvas, FingerChooserMode& mode) {
    auto* root = engine::ui::MakeRect(canvas, "EndGamePanel");
    root->Stretch();
    auto* group = root->object().AddComponent<engine::ui::CanvasGroup>();
    auto* bg = engine::ui::MakePanel(*root, "Bg", glm::vec4(0.1f, 0.11f, 0.17f, 0.95f), 60.0f);
    auto* bgRect = Rect(bg);
    // Place is not used here because it would set a centred pivot. With the pivot on the bottom
    // edge, kBgEndY is the height of the card's lower edge above the bottom of the canvas.
    bgRect->anchorMin = bgRect->anchorMax = {0.5f, 0.0f};
    bgRect->pivot = {0.5f, 0.0f};
    bgRect->sizeDelta = {1040.0f, 420.0f};
    bgRect->anchoredPosition = {0.0f, VYX_EndGamePanel::kBgEndY};

    auto* back =
        Button(*bg, "BackButton", "<", {0.0f, 1.0f}, {90.0f, -80.0f}, {110.0f, 110.0f}, kQuiet);
    auto* settings = Button(*bg, "SettingButton", "...", {1.0f, 1.0f}, {-90.0f, -80.0f},
                            {110.0f, 110.0f}, kQuiet);
    // Each of the two main buttons sits in a plain rect of the same size. The panel component
    // receives these wrappers, while the click listeners stay on the buttons inside.
    auto* reset = engine::ui::MakeRect(*bg, "ResetButtons");
    Place(reset, {0.5f, 0.0f}, {-250.0f, 170.0f}, {440.0f, 150.0f});
    auto* again =
        Button(*reset, "ResetGame", "PLAY AGAIN", {0.5f, 0.5f}, {0, 0}, {440.0f, 150.0f}, kAccent);
    auto* next = engine::ui::MakeRect(*bg, "NextButtons");
    Place(next, {0.5f, 0.0f}, {250.0f, 170.0f}, {440.0f, 150.0f});
    auto* nextBtn = Button(*next, "NextRandomGame", "NEXT TOOL", {0.5f, 0.5f}, {0, 0},
                           {440.0f, 150.0f}, engine::ui::style::kButton);
    // The lambdas hold the mode by reference, so it has to be alive whenever a click arrives. The
    // mode is also passed to Add as the listener's owner.
    again->onClick.Add(&mode, [&mode] { mode.ResetGame(); });
    nextBtn->onClick.Add(&mode, [&mode] { mode.NextRandomGame(); });
    // Headless random fingers keep to this tool, not the way to another.
    nextBtn->object().setTag(engine::Monkey::kKeepOffTag);

    auto* panel = root->object().AddComponent<VYX_EndGamePanel>();
    panel->backButton = back->handleAs<engine::ui::Button>();
    panel->settingButton = settings->handleAs<engine::ui::Button>();
    panel->canvasGroup = group->handleAs<engine::ui::CanvasGroup>();
    panel->bg = bgRect->handleAs<engine::ui::RectTransform>();
    panel->resetButtons = reset->handleAs<engine::ui::RectTransform>();
    panel->nextButtons = next->handleAs<engine::ui::RectTransform>();
    // Hidden until UpdateUI switches it on with isGameOver.
    root->object().SetActive(false);
    return panel;
}

// The results dropdown of the Chooser and Homograft modes, at the top.
template <class R>
R* Results(engine::Object& canvas, engine::Object& owner, const std::vector<int>& choices,
           std::string caption) {
    auto* box = engine::ui::MakeRect(canvas, "SelectResultsScreen");
    Place(box, {0.5f, 1.0f}, {0.0f, -150.0f}, {900.0f, 130.0f});
    Label(*box, "Caption", std::move(caption), 48.0f, kHintText, {0.5f, 0.5f}, {-230.0f, 0.0f},
          {420.0f, 120.0f});
    // The rows are made in the order of choices, and the same list goes into listResults, so a row
    // number means the same entry in both. Sorting or filtering one of them alone would break that
    // match.
    std::vector<std::string> texts;
    for (int v : choices)
        texts.push_back(std::to_string(v));
    auto* dropdown = engine::ui::MakeDropdown(*box, "Dropdown", texts, {300.0f, 120.0f});
    Place(Rect(dropdown), {0.5f, 0.5f}, {200.0f, 0.0f}, {300.0f, 120.0f});
    auto* screen = box->object().AddComponent<VYX_SelectResultsScreen>();
    screen->dropdown = dropdown->handleAs<engine::ui::Dropdown>();
    // The controller component goes on the owner, next to the mode, and not on the dropdown's box.
    // It reaches the dropdown through the screen handle set below.
    auto* holder = owner.AddComponent<R>();
    holder->listResults = choices;
    holder->selectResultsScreen = screen->handleAs<VYX_SelectResultsScreen>();
    return holder;
}

// Gives the exit button and the Yes/No panel to a UIHome component and adds no click listeners
// itself. The confirm panel is passed as a plain object handle, the buttons as typed handles.
void ExitButton(engine::Object& canvas) {
    auto* home = engine::ui::MakeRect(canvas, "UIHome");
    home->Stretch();
    auto* exit =
        Button(*home, "ExitButton", "X", {0.0f, 1.0f}, {90.0f, -90.0f}, {110.0f, 110.0f}, kQuiet);
    auto* confirm = engine::ui::MakePanel(*home, "ExitConfirmPanel");
    Place(Rect(confirm), {0.5f, 0.5f}, {0, 0}, {800.0f, 500.0f});
    Label(*confirm, "Text", "Leave the finger chooser?", 50.0f, glm::vec4(1.0f), {0.5f, 1.0f},
          {0.0f, -120.0f}, {760.0f, 120.0f});
    auto* yes = Button(*confirm, "ExitConfirmYesBtn", "YES", {0.5f, 0.0f}, {-180.0f, 120.0f},
                       {300.0f, 130.0f}, kAccent);
    auto* no = Button(*confirm, "ExitConfirmNoBtn", "NO", {0.5f, 0.0f}, {180.0f, 120.0f},
                      {300.0f, 130.0f}, kQuiet);
    auto* ui = home->object().AddComponent<UIHome>();
    ui->ExitButton = exit->handleAs<engine::ui::Button>();
    ui->ExitConfirmYesBtn = yes->handleAs<engine::ui::Button>();
    ui->ExitConfirmNoBtn = no->handleAs<engine::ui::Button>();
    ui->ExitConfirmPanel = confirm->object().handle();
}

// Sets the config values that all modes share and returns the concrete type, so Build can still
// reach fields that exist in one mode only, such as startBtn or lineHolder.
template <class M> M* AddMode(engine::Object& owner, const FingerChooserConfig& c) {
    auto* m = owner.AddComponent<M>();
    m->colors = c.colors;
    m->countdownDuration = c.countdownDuration;
    return m;
}

// The world calls this through the registered lambda, with root as the new instance's top object.
// The camera, canvas and controller all hang under that root.
void Build(engine::World& world, engine::Object& root, Mode mode) {
    const FingerChooserConfig c = FingerChooserConfig::Load();
    root.AddComponent<Kestrum_SoundManagement>(Sounds().QuovSounds());
    games::AddMainCamera(world, root, kCameraSize, c.background);

    auto* canvas = engine::ui::MakeCanvas(world, "Canvas", 0, &root);
    engine::Object& ui = canvas->object();
    // A lighter version of the background for the other end of the gradient: a channel of 0.1
    // becomes 0.1 * 2.2 + 0.02 = 0.24. The small offset lifts even a black background a little.
    const glm::vec4 lift{glm::vec3(c.background) * 2.2f + 0.02f, 1.0f};
    auto* bg = engine::ui::MakeImage(ui, "Background",
                                     engine::ui::Sprite::Gradient(c.background, lift, 90.0f));
    // The image covers the whole canvas; as a raycast target it would make every finger count as
    // being on the interface.
    bg->raycastTarget = false;
    Rect(bg)->Stretch();
    engine::Object* startGroup = StartGroup(ui, mode);

    // Stretched over the canvas so that its bottom-left corner is the screen's, which marker
    // positions rely on.
    auto* holderRect = engine::ui::MakeRect(ui, "TouchItemHolder");
    holderRect->Stretch();
    // Made before any marker exists, so it is the holder's first child and the group lines lie
    // behind the markers.
    auto* lineRect = engine::ui::MakeRect(*holderRect, "Lines");
    lineRect->Stretch();

    engine::Object* controller = world.CreateObject("Controller", &root);
    // The branches below fill in what is special to a mode and then assign m, so the shared wiring
    // at the end has a component to work on in every case.
    FingerChooserMode* m = nullptr;
    if (mode == Mode::Classic) {
        auto* classic = AddMode<UIClassic>(*controller, c);
        // Low on the screen but clear of the tallest bottom banner (220 px).
        auto* start = Button(ui, "StartBtn", "START", {0.5f, 0.0f}, {0.0f, 345.0f},
                             {520.0f, 170.0f}, kAccent);
        auto* reset = Button(ui, "ResetBtn", "AGAIN", {0.5f, 0.0f}, {-250.0f, 335.0f},
                             {440.0f, 150.0f}, kAccent);
        auto* next = Button(ui, "NextRandomBtn", "NEXT TOOL", {0.5f, 0.0f}, {250.0f, 335.0f},
                            {440.0f, 150.0f}, engine::ui::style::kButton);
        // StartGame checks the touch count itself, so a press that comes just as a finger is
        // lifted does not begin a countdown.
        start->onClick.Add(classic, [classic] { classic->StartGame(); });
        classic->startBtn = start->object().handle();
        reset->onClick.Add(classic, [classic] { classic->ResetGame(); });
        next->onClick.Add(classic, [classic] { classic->NextRandomGame(); });
        // As on the end panel, random test fingers are kept from leaving for another tool.
        next->object().setTag(engine::Monkey::kKeepOffTag);
        classic->resetBtn = reset->object().handle();
        classic->nextRandomBtn = next->object().handle();
        m = classic;
    } else {
        AutoStartMode* a = nullptr;
        if (mode == Mode::Chooser) {
            auto* chooser = AddMode<UIClassicChooser>(*controller, c);
            auto* r = Results<VYX_ChooserController>(ui, *controller, c.chooserResults, "Winners");
            chooser->results = r->template handleAs<VYX_ChooserController>();
            // The controller supplies the number, while the mode needs the screen itself to lock
            // it during a round.
            chooser->resultsScreen = r->selectResultsScreen;
            a = chooser;
        } else if (mode == Mode::Homograft) {
            auto* teams = AddMode<UIClassicHomograft>(*controller, c);
            teams->markerKind = TouchItem::Kind::Homograft;
            auto* r =
                Results<VYX_HomograftController>(ui, *controller, c.homograftResults, "Teams");
            teams->results = r->template handleAs<VYX_HomograftController>();
            teams->resultsScreen = r->selectResultsScreen;
            teams->lineHolder = lineRect->object().handle();
            a = teams;
        } else {
            auto* ranking = AddMode<UIClassicRanking>(*controller, c);
            // This kind makes MakeTouchItem add the number text and SelectWin keep the badge
            // visible. It has to be set before the first marker is made.
            ranking->markerKind = TouchItem::Kind::Ranking;
            // Here the config value is the least number of fingers, not a choice of results. This
            // mode gets no dropdown, so resultsScreen stays empty and the mode's null checks skip
            // it.
            ranking->result = c.rankingResult;
            a = ranking;
        }
        // Made after the branches because the panel's buttons call back into the mode, which must
        // exist by then.
        a->endGamePanel = EndPanel(ui, *a)->handleAs<VYX_EndGamePanel>();
        a->notificationYourTouch =
            Notice<VYX_NotificationYourTouch>(ui, "NotificationYourTouch",
                                              "Not enough fingers on the screen!")
                ->handleAs<VYX_NotificationYourTouch>();
        a->tapToFinger = Notice<VYX_TapToFinger>(ui, "TapToFinger", "Tap and hold a finger here")
                             ->handleAs<VYX_TapToFinger>();
        m = a;
    }
    m->startGroup = startGroup->handle();
    m->touchItemHolder = holderRect->object().handle();
    // Comes last so that the exit button and its question lie above the rest of the interface.
    ExitButton(ui);
}

} // namespace

void RegisterFingerChooser(engine::World& world) {
    const std::pair<const char*, Mode> modes[] = {{"FingerChooserClassic", Mode::Classic},
                                                  {"FingerChooserChooser", Mode::Chooser},
                                                  {"FingerChooserHomograft", Mode::Homograft},
                                                  {"FingerChooserRanking", Mode::Ranking}};
    // mode is copied into the lambda because the table is local and gone by the time a template is
    // built. A reference to it would dangle.
    for (const auto& [name, mode] : modes)
        world.RegisterTemplate(
            name, [mode = mode](engine::World& w, engine::Object& root) { Build(w, root, mode); });
}
