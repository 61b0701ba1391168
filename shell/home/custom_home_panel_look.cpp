// The look of the alternative home layout on the 1080 x 1920 canvas.
#include "shell/home/custom_home_panel.h"

#include "shell/panels/panel_look.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/make.h"

namespace Brimo {
namespace {

using namespace engine::ui;

// Makes a rectangle that fills its parent except for `top` and `bottom` units. The upper offset is
// negative because it points inward: 200 and 200 on the 1920-high canvas leave 1520.
engine::Handle<engine::Object> Area(Parent parent, const char* name, float top, float bottom) {
    RectTransform* rt = MakeRect(parent, name);
    rt->Stretch();
    rt->setOffsetMax({0, -top});
    rt->setOffsetMin({0, bottom});
    return rt->object().handle();
}

// Creates the widgets and stores their handles in the panel's fields; the panel can only switch
// what has been stored here.
void Build(engine::Object& root) {
    look::MakeRootCanvas(root, look::kHomeOrder);
    look::Backdrop(root);
    auto* panel = root.AddComponent<Jurn_CustomHomePanel>();

    Image* top = MakeImage(root, "TopPanel", Sprite{}, look::kBar);
    top->rectTransform().SetAnchors(AnchorPreset::StretchTop);
    top->rectTransform().sizeDelta = {0, 170};
    Text* title = look::Label(top->object(), "Title", "TWINFOLD", 64);
    look::Place(title, {0.5f, 0.5f}, {0, 0}, {520, 110});
    Button* back = look::Pill(top->object(), "BackButton", look::Tr("BACK"), {220, 100},
                              glm::vec4(1, 1, 1, 0.14f), 50);
    look::Place(back, {0, 0.5f}, {30, 0}, {220, 100}, {0, 0.5f});
    panel->topPanel = top->object().handle();
    panel->backButton = back->handleAs<Button>();

    Image* bottom = MakeImage(root, "BottomPanel", Sprite{}, look::kBar);
    bottom->rectTransform().SetAnchors(AnchorPreset::StretchBottom);
    bottom->rectTransform().sizeDelta = {0, 160};
    panel->bottomPanel = bottom->object().handle();

    // The two section buttons.
    panel->buttonContent = Area(root, "ButtonContent", 200, 200);
    struct Section {
        const char* name;
        std::string label;
        glm::vec4 from, to;
        float y;
    };
    // The centres at 260 and -260 with a height of 420 leave a gap of 100 between the buttons,
    // from -50 to 50. The sign of y also decides which handle a button is stored in, so the
    // spin-wheel entry has to stay positive.
    const Section sections[] = {{"SpinWheelButton",
                                 look::Tr("SPIN WHEEL"),
                                 {0.55f, 0.24f, 0.86f, 1},
                                 {0.95f, 0.33f, 0.62f, 1},
                                 260},
                                {"TwoPlayerButton",
                                 look::Tr("2 PLAYERS"),
                                 {0.90f, 0.22f, 0.27f, 1},
                                 {0.13f, 0.46f, 0.91f, 1},
                                 -260}};
    for (const Section& s : sections) {
        Button* b =
            look::Pill(*panel->buttonContent, s.name, s.label, {900, 420}, look::kWhite, 56);
        look::Place(b, {0.5f, 0.5f}, {0, s.y}, {900, 420});
        // The gradient replaces the pill's own sprite; its 56 repeats the value given to Pill, so
        // change both together.
        b->object().GetComponent<Image>()->sprite = Sprite::Gradient(s.from, s.to, 0.0f, 56.0f);
        if (engine::Object* label = b->object().Find("Text")) {
            auto* text = label->GetComponent<Text>();
            text->fontSize = 90;
        }
        (s.y > 0 ? panel->spinWheelButton : panel->twoPlayerButton) = b->handleAs<Button>();
    }
    Image* hand = MakeImage(*panel->buttonContent, "Hand", Sprite::Circle(), {1, 1, 1, 0.8f});
    look::Place(hand, {0.5f, 0.5f}, {300, 120}, {110, 110});
    // The hand lies over the spin-wheel button, and without this it would catch taps meant for the
    // button.
    hand->raycastTarget = false;
    panel->hand = hand->object().handle();

    // The main area: two-player content or the spin-wheel content.
    panel->mainContent = Area(root, "MainContent", 190, 180);
    panel->twoPlayerContent = Area(*panel->mainContent, "TwoPlayerContent", 0, 0);
    Text* duels =
        look::Label(*panel->twoPlayerContent, "Title", look::Tr("2 PLAYERS"), 70, look::kGold);
    look::Place(duels, {0.5f, 1}, {0, -20}, {900, 110}, {0.5f, 1});
    panel->spinWheelContent = Area(*panel->mainContent, "SpinWheelContent", 0, 0);
    engine::Object& spin = *panel->spinWheelContent;
    Text* tools = look::Label(spin, "Title", look::Tr("SPIN WHEEL"), 70, look::kGold);
    look::Place(tools, {0.5f, 1}, {0, -20}, {900, 110}, {0.5f, 1});
    // The title is listed in items so that it stays hidden, like the grid, during the language and
    // tutorial steps.
    panel->items.push_back(tools->object().handle());
    // Three columns of 320 with two gaps of 30 fill the width of 1020 exactly. Rows take 370 plus
    // 26, so three full rows use 1162 of the 1300 and part of a fourth shows.
    GridView* grid = MakeGridView(spin, "Grid", {320, 370}, 3, {1020, 1300});
    look::Place(grid, {0.5f, 1}, {0, -150}, {1020, 1300}, {0.5f, 1});
    grid->spacing = {30, 26};
    if (auto* hit = grid->object().GetComponent<Image>())
        hit->color = glm::vec4(0.0f);
    // Makes an unfilled card; the binder set in InitGridView fills it later and passes over a cell
    // that has no ModeItem.
    grid->cellFactory = [](RectTransform& content) {
        engine::Object* cell = content.world().CreateObject("Card", &content.object());
        ModeItem::Make(*cell);
        return cell;
    };
    panel->gridView = grid->handleAs<GridView>();

    // Where the language page goes, and the tutorial screens, each with its Next.
    panel->selectLanguagePage = Area(spin, "SelectLanguage", 0, 0);
    // Pointers to the panel's own fields, so the loop stores each Next button straight into its
    // handle. A fourth screen needs another handle, title and loop step, and the new button added
    // to AddListeners and RemoveListeners.
    engine::Handle<Button>* nexts[] = {&panel->tutorialButton, &panel->tutorialButton_1,
                                       &panel->tutorialButton_2};
    const char* shownTitles[] = {"HOW TO PLAY", "SPIN WHEEL", "PLAY"};
    for (int i = 0; i < 3; ++i) {
        Image* screen = MakePanel(spin, "TutorialScreen", look::kCard, 48);
        look::Place(screen, {0.5f, 0.5f}, {0, 0}, {900, 1100});
        Text* heading =
            look::Label(screen->object(), "Title", look::Tr(shownTitles[i]), 70, look::kGold);
        look::Place(heading, {0.5f, 1}, {0, -60}, {800, 120}, {0.5f, 1});
        Button* next =
            look::Pill(screen->object(), "Next", look::Tr("NEXT"), {380, 140}, look::kGreen, 70);
        look::Place(next, {0.5f, 0}, {0, 60}, {380, 140}, {0.5f, 0});
        *nexts[i] = next->handleAs<Button>();
        screen->object().SetActive(false);
        // The order of insertion is the order in which ShowNextTutorial goes through the screens.
        panel->tutorialScreens.push_back(screen->object().handle());
    }
    // Has to come last: empty handles are skipped, so parts created after this call would keep
    // their initial visibility.
    panel->ResetUI();
}

} // namespace

// The builder captures nothing, so each root it is given gets its own widgets and panel state.
void RegisterCustomHomePanel(engine::World& world) {
    world.RegisterTemplate(kCustomHomePanelTemplate,
                           [](engine::World&, engine::Object& root) { Build(root); });
}

} // namespace Brimo
