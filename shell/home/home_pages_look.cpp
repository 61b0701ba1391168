// The look of the home menu's pages on the 1080 x 1920 canvas, under the home
// panel's title bar and score row.
#include "shell/home/home_pages_look.h"

#include "shell/home/home_pages.h"
#include "shell/home/mode_game_content.h"
#include "shell/panels/panel_look.h"
#include "shell/ui_manager_brimo.h"

#include "engine/anim/anim_clip.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/ui/make.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Brimo {
namespace {

using namespace engine::ui;

constexpr float kBelowScores = 345.0f; // the title bar and the score row above the pages
constexpr float kTopBarHeight = 120.0f;
// 345 + 120 + 20 = 485 units from the top, where the spin-wheel and two-player pages begin. The
// menu page starts at kBelowScores instead and so reaches over the bar's place.
constexpr float kBelowTopBar = kBelowScores + kTopBarHeight + 20.0f;
constexpr float kBottomBarHeight = 250.0f;
constexpr glm::vec2 kCardSize{980.0f, 540.0f};
// On a 1920-high canvas the menu page is 1920 - 345 = 1575 high, so its edge lies 787.5 from its
// centre. A 540-high card centred at 1300 has its near edge at 1030, well outside; at 510, where
// Init slides it, it reaches 780 and just fits.
constexpr float kCardOffscreen = 1300.0f; // where the menu cards wait, outside the page

const glm::vec4 kSpinFrom{0.55f, 0.24f, 0.86f, 1.0f};
const glm::vec4 kSpinTo{0.95f, 0.33f, 0.62f, 1.0f};

// The cards' moving parts: "idle" loops, "tap" bounces once, "non animation" rests.
std::shared_ptr<const engine::AnimClipSet> CardClips(bool wheel) {
    // An empty path addresses the emblem itself, so the whole wheel rocks 6 degrees to either side
    // in a 6 s loop. First and last keys are equal, which keeps the loop free of a jump.
    const char* spin = R"({"clips":[
      {"name":"idle","loop":true,"tracks":[{"path":"","property":"localEulerAngles",
        "keys":[{"t":0,"v":[0,0,0]},{"t":1.5,"v":[0,0,-6]},{"t":3,"v":[0,0,0]},
                {"t":4.5,"v":[0,0,6]},{"t":6,"v":[0,0,0]}]}]},
      {"name":"tap","tracks":[{"path":"","property":"localScale",
        "keys":[{"t":0,"v":[1,1,1]},{"t":0.15,"v":[1.15,1.15,1]},{"t":0.4,"v":[1,1,1]}]}]},
      {"name":"non animation","length":0.1,"tracks":[{"path":"","property":"localScale",
        "keys":[{"t":0,"v":[1,1,1]}]}]}]})";
    // "Red" and "Blue" must match the object names given in Duo, and -95 and 95 repeat its x
    // positions because the track writes the whole position. The tokens bob in opposite phase: at
    // 0.6 s Red is at 28 and Blue at 0.
    const char* two = R"({"clips":[
      {"name":"idle","loop":true,"tracks":[
        {"path":"Red","property":"localPosition",
         "keys":[{"t":0,"v":[-95,0,0]},{"t":0.6,"v":[-95,28,0]},{"t":1.2,"v":[-95,0,0]}]},
        {"path":"Blue","property":"localPosition",
         "keys":[{"t":0,"v":[95,28,0]},{"t":0.6,"v":[95,0,0]},{"t":1.2,"v":[95,28,0]}]}]},
      {"name":"tap","tracks":[{"path":"","property":"localScale",
        "keys":[{"t":0,"v":[1,1,1]},{"t":0.15,"v":[1.15,1.15,1]},{"t":0.4,"v":[1,1,1]}]}]},
      {"name":"non animation","length":0.1,"tracks":[{"path":"","property":"localScale",
        "keys":[{"t":0,"v":[1,1,1]}]}]}]})";
    return std::make_shared<const engine::AnimClipSet>(engine::AnimClipSet::FromJson(
        wheel ? spin : two, wheel ? "home spin card" : "home duel card"));
}

// A wheel of eight coloured wedges inside a white rim, with a white hub, baked
// into one picture `px` pixels across: the card rocks it as one image, which the
// renderer keeps per angle, where eight filled wedges were drawn afresh each frame.
std::shared_ptr<const engine::gfx::Image> WheelPicture(int px, float rimShare, float hubShare) {
    const glm::vec3 colours[] = {
        {0.98f, 0.36f, 0.40f}, {1.0f, 0.78f, 0.20f}, {0.20f, 0.75f, 0.45f}, {0.22f, 0.55f, 0.98f}};
    constexpr float kSector = glm::two_pi<float>() / 8.0f;
    auto image = std::make_shared<engine::gfx::Image>(px, px);
    // For the card's 428-pixel picture, outer is 213, wedges about 199 and hub about 40, measured
    // in pixels from the centre.
    const float outer = static_cast<float>(px) * 0.5f - 1.0f; // a pixel left for the turn
    const float wedges = outer * (1.0f - rimShare), hub = outer * hubShare;
    for (int y = 0; y < px; ++y)
        for (int x = 0; x < px; ++x) {
            // The pixel's centre relative to the picture's centre, with y turned to point up: row
            // 0 of 428 gives y = 213.5.
            const glm::vec2 v{static_cast<float>(x) + 0.5f - static_cast<float>(px) * 0.5f,
                              static_cast<float>(px) * 0.5f - static_cast<float>(y) - 0.5f};
            const float d = glm::length(v);
            // Passing x before y measures the angle clockwise from straight up: (1, 0) gives a
            // quarter turn, wedge 2. The left half comes out negative and is lifted by a full
            // turn, so (-1, 0) falls in wedge 6.
            float a = std::atan2(v.x, v.y);
            if (a < 0.0f)
                a += glm::two_pi<float>();
            // Rounding can bring an angle just short of a full turn up to 8 sectors; the cap keeps
            // it in the last wedge.
            const int k = std::min(7, static_cast<int>(a / kSector));
            const float intoSector = a - static_cast<float>(k) * kSector;
            const bool nearStart = intoSector < kSector * 0.5f;
            // Across a wedge edge the two colours meet half and half.
            const float edge = (nearStart ? intoSector : kSector - intoSector) * d;
            // Adding 7 modulo 8 steps back without going negative: wedge 0 borders wedge 7 at its
            // start. The four colours repeat twice round the wheel, so neighbours differ there too
            // (3 beside 0).
            const int other = (k + (nearStart ? 7 : 1)) % 8;
            // Angle times radius is a length in pixels, so the blend is equally wide near the hub
            // and at the rim: 0 pixels from the edge gives 0.5, one pixel or more gives the pure
            // colour.
            const float own = 0.5f + 0.5f * std::clamp(edge, 0.0f, 1.0f);
            glm::vec3 c = colours[k % 4] * own + colours[other % 4] * (1.0f - own);
            // White fades out over one pixel around the hub radius, from full at hub - 0.5 to none
            // at hub + 0.5. The rim and the outer alpha use the same one-pixel ramp to smooth
            // their edges.
            c = glm::mix(c, glm::vec3(1.0f), std::clamp(hub - d + 0.5f, 0.0f, 1.0f));
            c = glm::mix(c, glm::vec3(1.0f), std::clamp(d - wedges + 0.5f, 0.0f, 1.0f));
            image->Set(x, y, glm::vec4(c, std::clamp(outer - d + 0.5f, 0.0f, 1.0f)));
        }
    return image;
}

engine::Object& Wheel(Parent parent, float size) {
    RectTransform* wheel = MakeRect(parent, "Wheel");
    wheel->sizeDelta = {size, size};
    constexpr float kRim = 14.0f;
    // A size of 400 gives 400 + 2 * 14 = 428. The shares are fractions of the radius, 14 / 214 for
    // the rim and 40 / 214 for the hub.
    const float across = size + 2.0f * kRim;
    Image* picture =
        MakeImage(*wheel, "Picture",
                  Sprite::Picture(WheelPicture(static_cast<int>(across), kRim / (across * 0.5f),
                                               size * 0.1f / (across * 0.5f))),
                  look::kWhite);
    // The negative inset lets the picture stick out 14 units on each side, so the rim lies around
    // the nominal size and not inside it.
    picture->rectTransform().Stretch(-kRim);
    picture->raycastTarget = false;
    return wheel->object();
}

// Two player tokens, red and blue, side by side.
engine::Object& Duo(Parent parent) {
    RectTransform* duo = MakeRect(parent, "Duo");
    duo->sizeDelta = {380, 260};
    const std::pair<const char*, glm::vec4> sides[] = {{"Red", {0.90f, 0.22f, 0.27f, 1}},
                                                       {"Blue", {0.13f, 0.46f, 0.91f, 1}}};
    // Flipped after the first token, so Red stands at -95 and Blue at 95. Centres 190 apart and
    // tokens 170 wide leave a gap of 20.
    float x = -95;
    for (const auto& [name, colour] : sides) {
        Image* token = MakeImage(*duo, name, Sprite::Circle(), colour);
        look::Place(token, {0.5f, 0.5f}, {x, 0}, {170, 170});
        token->raycastTarget = false;
        Image* ring = MakeImage(token->object(), "Ring", Sprite::Ring(12), look::kWhite);
        ring->rectTransform().Stretch();
        ring->raycastTarget = false;
        x = -x;
    }
    return duo->object();
}

// Plain pointers to the parts of a card just built, used only to pass them to BuildMenuPage, which
// stores them as handles.
struct MenuCard {
    Button* button;
    RectTransform* logo;
    engine::SkeletonAnimation* skeleton;
};

// Builds one card at its waiting height. The wheel flag selects the gradient, the emblem and the
// clip set together, so the clip paths fit the emblem's children.
MenuCard Card(Parent page, const char* name, bool wheel, float startY, const std::string& title) {
    Button* card = MakeButton(page, name, "", kCardSize, look::kWhite);
    look::Place(card, {0.5f, 0.5f}, {0, startY}, kCardSize);
    // The button's own label is switched off because the title sits on the sliding plate.
    if (engine::Object* empty = card->object().Find("Text"))
        empty->SetActive(false);
    auto* body = card->object().GetComponent<Image>();
    body->sprite =
        wheel ? Sprite::Gradient(kSpinFrom, kSpinTo, 0.0f, 56.0f)
              : Sprite::Gradient({0.90f, 0.22f, 0.27f, 1}, {0.13f, 0.46f, 0.91f, 1}, 0.0f, 56.0f);
    // Clips the children to the card's rounded shape; without it the waiting plate would show
    // below the card.
    card->object().AddComponent<Mask>();
    Image* sheen = MakeImage(card->object(), "Sheen", Sprite::RoundedRect(56), {1, 1, 1, 0.10f});
    look::Place(sheen, {0.5f, 1}, {0, 0}, {kCardSize.x, kCardSize.y * 0.45f}, {0.5f, 1});
    sheen->raycastTarget = false;

    engine::Object& emblem = wheel ? Wheel(card->object(), 400) : Duo(card->object());
    RectTransform& emblemRt = RectOf(emblem);
    look::Place(&emblemRt, {0, 0.5f}, {250, 0}, emblemRt.sizeDelta);
    // Sits on the emblem and not on the card, so rocking and tapping move the picture while the
    // card's own slide stays independent.
    auto* skeleton = emblem.AddComponent<engine::SkeletonAnimation>(CardClips(wheel), "idle", true);

    // The logo plate waits below the card's lower edge (hidden by the card's mask).
    Image* plate = MakePanel(card->object(), "Logo", {0, 0, 0, 0.28f}, 44);
    // Jurn_HomeMenuContent::Awake records this height. Init raises the plate to 301 on the spin
    // card or 225 on the duel card, and a tap sends it back to -160.
    look::Place(plate, {0.72f, 0}, {0, -160}, {460, 170});
    plate->raycastTarget = false;
    Text* label = look::Label(plate->object(), "Text", title, 84);
    RectOf(label->object()).Stretch(14);
    // Longer translations shrink to fit the plate, down to size 40.
    label->bestFit = true;
    label->minSize = 40;
    label->maxSize = 84;
    return {card, &plate->rectTransform(), skeleton};
}

void BuildMenuPage(engine::Object& host, Jurn_HomePanel& pages) {
    engine::Object* page = host.world().CreateObject("MenuContent", &host);
    // Stays off until Jurn_HomeMenuContent::Init or the host switches it on.
    page->SetActive(false);
    RectTransform& rt = RectOf(*page);
    rt.Stretch();
    rt.setOffsetMax({0, -kBelowScores});
    // Crops the cards at the page's edge, so the one waiting above does not cover the score row.
    page->AddComponent<Mask>();
    auto* group = page->AddComponent<CanvasGroup>();
    // Gives the first entrance something to fade from; Init brings it to 1.
    group->alpha = 0.0f;
    // The spin-wheel page is live under this one from the home panel's start:
    // the backdrop takes the touches between the cards, or they would start its tools.
    look::Backdrop(*page);
    // The duel card waits above and the spin card below, on the same sides as Init's targets of
    // 510 and -510, so neither crosses the other on its way in.
    const MenuCard two = Card(*page, "TwoPlayer", false, kCardOffscreen, look::Tr("2 PLAYERS"));
    const MenuCard spin = Card(*page, "SpinWheel", true, -kCardOffscreen, look::Tr("SPIN WHEEL"));
    auto* menu = page->AddComponent<Jurn_HomeMenuContent>();
    // The component skips whatever handle is empty, so a link left out here would drop that part
    // of the animation without an error.
    menu->canvasGroup = group->handleAs<CanvasGroup>();
    menu->spinWheelButton = spin.button->handleAs<Button>();
    menu->twoPlayerButton = two.button->handleAs<Button>();
    menu->spinWheel = RectOf(spin.button->object()).handleAs<RectTransform>();
    menu->twoPlayer = RectOf(two.button->object()).handleAs<RectTransform>();
    menu->logoSpinWheel = spin.logo->handleAs<RectTransform>();
    menu->logoTwoPlayer = two.logo->handleAs<RectTransform>();
    menu->skeletonGraphicSpinWheel = spin.skeleton->handleAs<engine::SkeletonAnimation>();
    menu->skeletonGraphicTwoPlayer = two.skeleton->handleAs<engine::SkeletonAnimation>();
    pages.homeMenuContent = menu->handleAs<Jurn_HomeMenuContent>();
}

Jurn_TopPanel* BuildTopBar(engine::Object& host) {
    Image* bar = MakePanel(host, "TopPanel", look::kBar, 40);
    RectTransform& rt = bar->rectTransform();
    rt.SetAnchors(AnchorPreset::StretchTop);
    // On a stretched axis the size is relative to the parent: -40 makes the bar 40 units narrower
    // than the page.
    rt.sizeDelta = {-40, kTopBarHeight};
    rt.anchoredPosition = {0, -kBelowScores - 10};
    auto* top = bar->object().AddComponent<Jurn_TopPanel>();
    // The home button brings the menu page back (the bar's back button ends hidden).
    Button* home = look::Pill(bar->object(), "HomeMenuBtn", look::Tr("HOME"), {220, 90},
                              glm::vec4(1, 1, 1, 0.14f), 45);
    look::Place(home, {0, 0.5f}, {20, 0}, {220, 90}, {0, 0.5f});
    // Captures nothing and looks the manager up at each click, so the handler does not depend on
    // how long the bar lives.
    home->onClick.Add([] {
        look::PlayButtonSound();
        if (auto* hub = UIManagerBrimo::Instance())
            hub->OpenMenuContent.Invoke();
    });
    Button* back = look::Pill(bar->object(), "btnBack", look::Tr("BACK"), {220, 90},
                              glm::vec4(1, 1, 1, 0.14f), 45);
    look::Place(back, {1, 0.5f}, {-20, 0}, {220, 90}, {1, 0.5f});
    back->object().SetActive(false);
    top->btnBack = back->handleAs<Button>();
    Image* logo = MakeImage(bar->object(), "IconLogo", Sprite::Ring(16), look::kGold);
    look::Place(logo, {0.5f, 0.5f}, {-200, 0}, {84, 84});
    logo->raycastTarget = false;
    top->iconLogo = logo->handleAs<Image>();
    // The order is fixed by the host: OpenSpinWheel sends index 0 and OpenTwoPlayer index 1. The
    // titles below must keep the same order.
    top->listIconLogo = {Sprite::Ring(16), Sprite::Circle()};
    // Starts empty; SetContent fills it from titles.
    Text* title = look::Label(bar->object(), "Title", "", 56, look::kGold);
    look::Place(title, {0.5f, 0.5f}, {60, 0}, {440, 100});
    title->bestFit = true;
    title->minSize = 30;
    title->maxSize = 56;
    top->title = title->handleAs<Text>();
    top->titles = {look::Tr("SPIN WHEEL"), look::Tr("2 PLAYERS")};
    bar->object().SetActive(false);
    return top;
}

// Builds the help overlay, hidden, and hands its panel and close button to the grid component,
// which needs both to run it.
engine::Object& BuildInstructionPanel(engine::Object& parent, Jurn_ModeGameContent& grid) {
    Image* dim = MakeImage(parent, "InstructionPanel", Sprite{}, look::kDim);
    dim->rectTransform().Stretch();
    Image* card = MakePanel(dim->object(), "Card", look::kCard, 48);
    look::Place(card, {0.5f, 0.5f}, {0, 40}, {860, 760});
    // The card pops itself in, while the dim layer around it keeps its full size. As it is a child
    // of that layer, the pop plays again whenever the panel is switched on.
    card->object().AddComponent<TweenOpenPanel>()->goContent = card->object().handle();
    Text* title = look::Label(card->object(), "Title", look::Tr("HOW TO PLAY"), 64, look::kGold);
    look::Place(title, {0.5f, 1}, {0, -40}, {760, 110}, {0.5f, 1});
    title->bestFit = true;
    title->minSize = 34;
    title->maxSize = 64;
    // A small picture of the page: three tool cards and a finger on one.
    const glm::vec4 tiles[] = {
        {0.55f, 0.24f, 0.86f, 1}, {0.95f, 0.33f, 0.62f, 1}, {0.22f, 0.55f, 0.98f, 1}};
    for (int i = 0; i < 3; ++i) {
        Image* tile = MakePanel(card->object(), "Tile", tiles[i], 26);
        // The tiles stand at x = -230, 0 and 230; at 190 wide they leave gaps of 40.
        look::Place(tile, {0.5f, 0.5f}, {-230.0f + 230.0f * static_cast<float>(i), 40}, {190, 220});
        tile->raycastTarget = false;
    }
    Image* finger = MakeImage(card->object(), "Finger", Sprite::Circle(), {1, 1, 1, 0.85f});
    look::Place(finger, {0.5f, 0.5f}, {40, -40}, {90, 90});
    finger->raycastTarget = false;
    Button* ok = look::Pill(card->object(), "btnCloseInstruction", look::Tr("OK"), {360, 130},
                            look::kGreen, 65);
    look::Place(ok, {0.5f, 0}, {0, 50}, {360, 130}, {0.5f, 0});
    grid.btnCloseInstruction = ok->handleAs<Button>();
    // Switched off only after the card is complete, so the overlay starts out closed.
    dim->object().SetActive(false);
    grid.instructionPanel = dim->object().handle();
    return dim->object();
}

void BuildSpinWheelPage(engine::Object& host, Jurn_HomePanel& pages, const CellFactory& cells) {
    engine::Object* page = host.world().CreateObject("SpinWheelContent", &host);
    page->SetActive(false);
    RectTransform& rt = RectOf(*page);
    rt.Stretch();
    // Leaves the top bar's place free; on a 1920-high canvas the page is 1920 - 485 = 1435 high.
    rt.setOffsetMax({0, -kBelowTopBar});
    auto* group = page->AddComponent<CanvasGroup>();
    // The language and tutorial links are not filled here. With isSelectLanguage at its default of
    // true the page goes straight to the grid and does not need them.
    auto* spin = page->AddComponent<Jurn_HomeSpinWheel>();
    spin->canvasGroup = group->handleAs<CanvasGroup>();
    spin->rectTransform = rt.handleAs<RectTransform>();

    engine::Object* content = host.world().CreateObject("ModeGameContent", page);
    RectOf(*content).Stretch();
    auto* grid = content->AddComponent<Jurn_ModeGameContent>();
    // Three cells of 320 and two gaps of 30 make 1020, exactly the view's width, so a wider cell
    // or gap needs a wider view.
    GridView* view = MakeGridView(*content, "SpinWheelGrid", {320, 370}, 3, {1020, 1200});
    look::Place(view, {0.5f, 1}, {0, -20}, {1020, 1200}, {0.5f, 1});
    view->spacing = {30, 26};
    view->padding = {0, 0, 10, 40};
    // The view's background image is kept but made fully transparent, so the page behind shows
    // between the cells.
    if (auto* hit = view->object().GetComponent<Image>())
        hit->color = glm::vec4(0.0f);
    view->cellFactory = cells;
    grid->gridView = view->handleAs<GridView>();
    Button* help = look::Pill(*content, "btnInstruction", "?", {120, 120}, look::kGold, 60);
    // The grid ends 1435 - 20 - 1200 = 215 units above the page's bottom and this button reaches
    // up to 40 + 120 = 160, so it stays clear of the cells.
    look::Place(help, {1, 0}, {-40, 40}, {120, 120}, {1, 0});
    if (engine::Object* label = help->object().Find("Text"))
        label->GetComponent<Text>()->color = look::Shade(look::kGold, -0.7f);
    help->object().AddComponent<TweenButton>();
    grid->btnInstruction = help->handleAs<Button>();
    // Built after the grid and the help button, so the overlay is drawn on top of both.
    BuildInstructionPanel(*content, *grid);
    spin->modeGameContent = grid->handleAs<Jurn_ModeGameContent>();
    pages.homeSpinWheel = spin->handleAs<Jurn_HomeSpinWheel>();
}

} // namespace

// Builds the page tree under one inactive host and returns the parts the caller goes on working
// with. The order of creation is the drawing order, from back to front.
HomePagesLook BuildHomePages(engine::Object& panel, const CellFactory& cells) {
    engine::Object* host = panel.world().CreateObject("HomeMenu", &panel);
    // Jurn_HomePanel::OpenMenuContent switches the host on.
    host->SetActive(false);
    RectOf(*host).Stretch();
    auto* pages = host->AddComponent<Jurn_HomePanel>();

    HomePagesLook look;
    look.pages = pages;
    BuildSpinWheelPage(*host, *pages, cells);

    engine::Object* two = panel.world().CreateObject("TwoPlayerContent", host);
    two->SetActive(false);
    RectTransform& rt = RectOf(*two);
    rt.Stretch();
    rt.setOffsetMax({0, -kBelowTopBar});
    // Keeps the lowest 250 units free for the bottom bar, which leaves 1920 - 485 - 250 = 1185 for
    // the page on a 1920-high canvas.
    rt.setOffsetMin({0, kBottomBarHeight});
    pages->homeTwoPlayer = two->AddComponent<Jurn_HomeTwoPlayer>()->handleAs<Jurn_HomeTwoPlayer>();
    // The page gets no content here; it is returned so that the caller can reach it.
    look.twoPlayerPage = two;

    look.topBar = BuildTopBar(*host);
    // Last, so the menu page covers the others while it shows.
    BuildMenuPage(*host, *pages);
    return look;
}

} // namespace Brimo
