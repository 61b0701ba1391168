/*
 * Shows the daily rewards as a grid of day cells, pays out a claim, and keeps a badge on the home
 * button while a reward waits. The counts live in QuovDailyRewardManager, where the cells, the
 * popup and the button read them. A claim goes from the cell's button through its callback to the
 * popup's OnClaimed, which checks the state, saves the day, adds the gold and refreshes the cells.
 * Popup and cells are made from templates, so RegisterDailyReward must run before the first tap;
 * BuildHomeViews supplies the window and the manager.
 */
#include "shell/panels/daily_reward_popup.h"

#include "shell/gold_manager.h"
#include "shell/panels/panel_look.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/make.h"

namespace {

using namespace engine::ui;
namespace look = Brimo::look;

// Used for the cell, the grid and the claim border alike. The title, icon and button inside a cell
// have fixed sizes that do not follow it.
constexpr glm::vec2 kItemSize{210, 300};
constexpr int kColumns = 4;

glm::vec4 IconColour(const std::string& icon) {
    if (icon == "gems")
        return {0.35f, 0.75f, 1.0f, 1.0f};
    if (icon == "chest")
        return {0.80f, 0.52f, 0.25f, 1.0f};
    // Any other icon name ends here too, so an unknown one shows gold instead of failing.
    return look::kGold;
}

// For the popup's setup and claims, where a missing manager deserves a warning. The cells and the
// per-frame badge ask Instance() directly, which keeps them from repeating it.
QuovDailyRewardManager* Manager() {
    QuovDailyRewardManager* m = QuovDailyRewardManager::Instance();
    if (!m)
        engine::Log::Warning("DailyReward: no daily reward manager in this scene");
    return m;
}

// Where item `i` of `count` sits in the popup's grid: rows of four, the last
// row centred.
glm::vec2 CellPosition(std::size_t i, std::size_t count) {
    const std::size_t row = i / kColumns;
    const std::size_t rowStart = row * kColumns;
    // `i` must be below `count`, since the subtraction is unsigned and the gaps below need inRow
    // to be at least 1. With 7 items the second row starts at 4 and holds min(4, 3) = 3.
    const std::size_t inRow = std::min<std::size_t>(kColumns, count - rowStart);
    const float gap = 16.0f;
    const float width = static_cast<float>(inRow) * kItemSize.x + (inRow - 1) * gap;
    // The cell's centre, measured from the middle of the grid. For i = 5 of 7 the row is 3 x 210 +
    // 2 x 16 = 662 wide, so x = -331 + 105 + 226 = 0, the middle of three.
    const float x =
        -width * 0.5f + kItemSize.x * 0.5f + static_cast<float>(i - rowStart) * (kItemSize.x + gap);
    // The cell's top edge, as Init places cells by their top centre: 0 for the first row, -324 for
    // the second.
    const float y = -static_cast<float>(row) * (kItemSize.y + 24.0f);
    return {x, y};
}

} // namespace

// ---- one day ----------------------------------------------------------------------

int QuovDailyItem::ClaimedDay() const {
    // -1 means there is no manager, here and in OpenGameCount.
    auto* m = QuovDailyRewardManager::Instance();
    return m ? m->OpenGameCountDailyClaimed() : -1;
}

int QuovDailyItem::OpenGameCount() const {
    auto* m = QuovDailyRewardManager::Instance();
    return m ? m->OpenGameCount() : -1;
}

// Worked out afresh on each call and not stored, so it follows the manager's counts. `days` and
// `position` have to be set first.
DailyState QuovDailyItem::State() const {
    return DailyStateOf(days, position, ClaimedDay(), OpenGameCount());
}

// One reading of the state drives all three overlays, so at most one is on. Build switches none of
// them off, so a new cell looks right only after this has run.
void QuovDailyItem::UpdateUI() {
    const DailyState s = State();
    auto show = [](const engine::Handle<engine::Object>& o, bool on) {
        if (engine::Object* obj = o.get())
            obj->SetActive(on);
    };
    show(receviedDaily, s == DailyState::Claimed);
    show(activeDaily, s == DailyState::Available);
    show(inActiveDaily, s == DailyState::NotAvailable);
}

// Drops both the data and the callback; a cell type that shows or claims something brings its own.
void QuovDailyItem::SetUp(const DailyRewardItemData&, std::function<void(QuovDailyItem*)>) {}

void QuovDefaultDailyItem::SetUp(const DailyRewardItemData& data,
                                 std::function<void(QuovDailyItem*)> callback) {
    // The cell only reports itself through this; whether the claim counts is decided in OnClaimed.
    claimedCallback = std::move(callback);
    // The day's number, by which OnClaimed saves the claim and finds the reward. It is separate
    // from `position`, the index in the list.
    Day = data.Day;
    for (const auto& t : titleTexts)
        if (Text* text = t.get())
            text->text = look::Tr("DAY") + " " + std::to_string(data.Day);
    for (const auto& t : itemTexts)
        if (Text* text = t.get())
            text->text = data.RewardName;
    for (const auto& i : icons)
        if (Image* image = i.get())
            image->color = IconColour(data.Icon);
}

void QuovDefaultDailyItem::ClaimedButtonClick() {
    look::PlayButtonSound();
    if (claimedCallback)
        claimedCallback(this);
}

void QuovDefaultDailyItem::Start() {
    if (Button* b = claimButton.get()) {
        // Wired in Start because Build adds this component before it sets claimButton. Clearing
        // first keeps it to one claim per tap.
        b->onClick.RemoveAll(this);
        b->onClick.Add(this, &QuovDefaultDailyItem::ClaimedButtonClick);
    }
}

QuovDefaultDailyItem* QuovDefaultDailyItem::Build(engine::Object& root) {
    auto* rt = root.GetComponent<RectTransform>();
    if (!rt)
        rt = root.AddComponent<RectTransform>();
    rt->sizeDelta = kItemSize;
    auto* item = root.AddComponent<QuovDefaultDailyItem>();
    Image* card = MakePanel(root, "Card", look::Shade(look::kCard, 0.12f), 28.0f);
    card->rectTransform().Stretch();
    Text* title = look::Label(card->object(), "Title", "DAY", 40, look::kWhite);
    look::Place(title, {0.5f, 1}, {0, -14}, {200, 56}, {0.5f, 1});
    Image* icon = MakeImage(card->object(), "Icon", Sprite::Circle(), look::kGold);
    look::Place(icon, {0.5f, 0.5f}, {0, 28}, {110, 110});
    icon->raycastTarget = false;
    Image* inner =
        MakeImage(icon->object(), "Inner", Sprite::Ring(10.0f), glm::vec4(1, 1, 1, 0.45f));
    look::Place(inner, {0.5f, 0.5f}, {0, 0}, {80, 80});
    inner->raycastTarget = false;
    Text* name = look::Label(card->object(), "Reward", "", 32, look::kMuted, false);
    look::Place(name, {0.5f, 0}, {0, 80}, {200, 44}, {0.5f, 0});
    // Long reward names shrink from 32 down to 20 to fit the 200 x 44 space.
    name->bestFit = true;
    name->minSize = 20;
    name->maxSize = 32;
    item->titleTexts = {title->handleAs<Text>()};
    item->itemTexts = {name->handleAs<Text>()};
    item->icons = {icon->handleAs<Image>()};

    // Not yet: the card dimmed.
    Image* later = MakePanel(root, "InActive", glm::vec4(0.02f, 0.03f, 0.08f, 0.55f), 28.0f);
    later->rectTransform().Stretch();
    later->raycastTarget = false;
    item->inActiveDaily = later->object().handle();

    // Claim now: a gold border and the claim button over the card's foot.
    engine::Object* active = &MakeRect(root, "Active")->object();
    RectOf(*active).Stretch();
    // Each bar is anchored to the middle of one side. The extra 12 makes them 222 and 312 long
    // against a cell of 210 x 300, so neighbouring bars overlap at the corners.
    const std::pair<glm::vec2, glm::vec2> edges[] = {
        {{0.5f, 1}, {kItemSize.x + 12, 8}},
        {{0.5f, 0}, {kItemSize.x + 12, 8}},
        {{0, 0.5f}, {8, kItemSize.y + 12}},
        {{1, 0.5f}, {8, kItemSize.y + 12}},
    };
    for (const auto& [anchor, size] : edges) {
        Image* edge = MakeImage(*active, "Border", Sprite{}, look::kGold);
        look::Place(edge, anchor, {0, 0}, size);
        edge->raycastTarget = false;
    }
    // A child of the Active overlay, so it can be tapped only while the day is available.
    Button* claim =
        look::Pill(*active, "ClaimButton", look::Tr("CLAIM"), {180, 64}, look::kGreen, 32);
    look::Place(claim, {0.5f, 0}, {0, 12}, {180, 64}, {0.5f, 0});
    item->activeDaily = active->handle();
    item->claimButton = claim->handleAs<Button>();

    // Claimed: a green veil and its word.
    Image* done = MakePanel(root, "Received", glm::vec4(0.10f, 0.45f, 0.25f, 0.78f), 28.0f);
    done->rectTransform().Stretch();
    done->raycastTarget = false;
    Text* doneText = look::Label(done->object(), "Text", look::Tr("CLAIMED"), 34, look::kWhite);
    RectOf(doneText->object()).Stretch(8);
    item->receviedDaily = done->object().handle();
    return item;
}

// ---- the popup ----------------------------------------------------------------------

namespace QuovUIManagerV2 {

void QuovDailyRewardPopUp::Awake() {
    if (!layout)
        Build();
    Show();
}

void QuovDailyRewardPopUp::Init() {
    DailyRewardDataSystem = QuovDailyRewardDataSystem::Load();
    // A template assigned beforehand is kept; otherwise the registered one is looked up.
    if (!templateCell)
        templateCell = world().GetTemplate(kDailyRewardItemTemplate);
    if (Text* t = message.get())
        t->text = DailyRewardDataSystem.refusal.empty()
                      ? look::Tr("Come back every day for a new reward!")
                      : look::Tr("No daily rewards today.");
    // No cells are made from refused data or without a template.
    if (!DailyRewardDataSystem.refusal.empty() || !templateCell)
        return;
    engine::Object* parent = layout.get();
    const auto& days = DailyRewardDataSystem.DailyRewardsDatas;
    for (std::size_t i = 0; i < days.size(); ++i) {
        engine::Object* cell = world().Instantiate(templateCell, parent, true);
        auto* item = cell ? cell->GetComponent<QuovDailyItem>() : nullptr;
        // A template without a QuovDailyItem yields no entry for that day. The other cells keep
        // their places, because positions follow i.
        if (!item)
            continue;
        cell->setName("Day" + std::to_string(days[i].Day));
        look::Place(item, {0.5f, 1}, CellPosition(i, days.size()), kItemSize, {0.5f, 1});
        // State() needs both values, so they precede any UpdateUI on the cell. Init does not
        // refresh the cells itself; Show, a claim and the manager's changed signal do.
        item->days = days;
        item->position = i;
        DailyItems.push_back(item->handleAs<QuovDailyItem>());
        item->SetUp(days[i], [this](QuovDailyItem* claimed) { OnClaimed(claimed); });
        cell->SetActive(true);
    }
    // Counts that change while the popup is open reach the cells through this signal.
    if (QuovDailyRewardManager* m = Manager())
        changed_ = m->changed.Connect([this] { UpdateUI(); });
    if (Button* close = CloseBtn.get()) {
        // Cleared first, so that running Init again would not make one tap go back twice.
        close->onClick.RemoveAll(this);
        close->onClick.Add(this, [this] {
            look::PlayButtonSound();
            Back();
        });
    }
}

void QuovDailyRewardPopUp::OnClaimed(QuovDailyItem* item) {
    QuovDailyRewardManager* m = Manager();
    if (!m || !item)
        return;
    // Asked again at the moment of the tap, because the cell may still show an older state. A
    // repeated tap on a day already claimed stops here and pays nothing.
    if (item->State() != DailyState::Available) {
        engine::Log::Warning("DailyReward: day " + std::to_string(item->Day) +
                             " cannot be claimed now");
        return;
    }
    engine::Log::Info("DailyReward: claimed day " + std::to_string(item->Day));
    // Saved before paying, so anything that runs during AddGold already finds the day claimed.
    m->SaveDayOpenGameCountDailyClaimed(item->Day);
    // A day whose Amount is 0 or less still counts as claimed but adds no gold.
    if (const DailyRewardItemData* data = DailyRewardDataSystem.GetRewardItem(item->Day))
        if (GoldManager* gold = GoldManager::Instance(); gold && data->Amount > 0)
            gold->AddGold(data->Amount);
    // Called directly as well, so the refresh does not depend on the connection made in Init.
    UpdateUI();
}

void QuovDailyRewardPopUp::UpdateUI() {
    for (const auto& h : DailyItems)
        if (QuovDailyItem* item = h.get())
            item->UpdateUI();
}

void QuovDailyRewardPopUp::Show() {
    // Brings the cells up to date before the view appears. With no cells yet, as when Awake calls
    // this ahead of Init, the loop does nothing.
    UpdateUI();
    QuovView::Show();
}

void QuovDailyRewardPopUp::Hide() {
    engine::Log::Info("DailyReward: popup hidden");
    // Input goes off first, so that no further tap lands on a popup about to be destroyed.
    if (canvasGroup)
        canvasGroup->interactable = false;
    // Made from its template, not from a pool: the home scene keeps no pool, since
    // games bring their own and the first pool of a world wins.
    world().Destroy(&object());
}

void QuovDailyRewardPopUp::Build() {
    engine::Object& root = object();
    RectOf(root).Stretch();
    Image* dim = MakeImage(root, "Dim", Sprite{}, look::kDim);
    dim->rectTransform().Stretch();
    Image* box = MakePanel(root, "Box", look::kCard, 56.0f);
    look::Place(box, {0.5f, 0.5f}, {0, 0}, {960, 1120});
    Image* ribbon = MakePanel(box->object(), "Ribbon", look::kGold, 44.0f);
    look::Place(ribbon, {0.5f, 1}, {0, -40}, {860, 150}, {0.5f, 1});
    Text* title =
        look::Label(ribbon->object(), "Title", look::Tr("DAILY REWARD"), 80, look::kBackBottom);
    RectOf(title->object()).Stretch(10);
    Text* note = look::Label(box->object(), "Message", "", 38, look::kMuted, false);
    look::Place(note, {0.5f, 1}, {0, -210}, {860, 70}, {0.5f, 1});
    message = note->handleAs<Text>();
    // Setting `layout` also tells Awake that the controls exist. Two rows of four fit the grid: 4
    // x 210 + 3 x 16 = 888 of 900 across, and 324 + 300 = 624 of 650 down.
    RectTransform* grid = MakeRect(box->object(), "Layout");
    look::Place(grid, {0.5f, 1}, {0, -310}, {900, 650}, {0.5f, 1});
    layout = grid->object().handle();
    Button* close = look::Pill(box->object(), "CloseBtn", look::Tr("CLOSE"), {600, 130},
                               glm::vec4(1, 1, 1, 0.14f), 65);
    look::Place(close, {0.5f, 0}, {0, 50}, {600, 130}, {0.5f, 0});
    CloseBtn = close->handleAs<Button>();
}

} // namespace QuovUIManagerV2

// ---- the home button ------------------------------------------------------------------

QuovUIManagerV2::QuovDailyRewardPopUp* DailyRewardButton::Open() {
    using QuovUIManagerV2::QuovDailyRewardPopUp;
    QuovUIManagerV2::QuovWindow* window = QuovUIManagerV2::QuovWindow::FindTopWindow();
    if (!window) {
        engine::Log::Warning("DailyReward: no window to show the popup on");
        return nullptr;
    }
    // One popup at a time: a second tap keeps the open one; an entry whose view was
    // hidden some other way is dropped, so the tap still shows a popup.
    auto& history = window->_history;
    // A visible popup ends the search, a hidden popup or an empty handle is erased, and other
    // views stay. Hide destroys the object, so a closed popup turns up here as an empty handle.
    // erase returns the following entry, which is why the loop header has no step.
    for (auto it = history.begin(); it != history.end();) {
        auto* open = dynamic_cast<QuovDailyRewardPopUp*>(it->get());
        if (open && open->object().activeInHierarchy())
            return open;
        it = open || !*it ? history.erase(it) : it + 1;
    }
    engine::Object* made =
        window->world().Instantiate(kDailyRewardPopUpTemplate, &window->object(), true);
    auto* popup = made ? made->GetComponent<QuovDailyRewardPopUp>() : nullptr;
    if (!popup) {
        engine::Log::Warning("DailyReward: the popup's template is not registered");
        return nullptr;
    }
    // Reached only with a popup in hand, so a missing template adds nothing to the window's views.
    window->ShowSubView(popup);
    return popup;
}

void DailyRewardButton::Awake() {
    // Loaded once, for the badge; the popup loads the data for itself in Init.
    days_ = QuovDailyRewardDataSystem::Load().DailyRewardsDatas;
    if (Button* b = button.get())
        b->onClick.Add(this, [] {
            look::PlayButtonSound();
            Open();
        });
}

void DailyRewardButton::LateUpdate() {
    engine::Object* dot = badge.get();
    if (!dot)
        return;
    auto* m = QuovDailyRewardManager::Instance();
    // Without a manager nothing waits and the badge goes off. The manager is looked up each frame,
    // so it may be created after the button.
    const bool waiting =
        m && AnyDailyRewardAvailable(days_, m->OpenGameCountDailyClaimed(), m->OpenGameCount());
    // This runs every frame, so SetActive is called just when the answer changes.
    if (dot->activeSelf() != waiting)
        dot->SetActive(waiting);
}

DailyRewardButton* AddDailyRewardButton(engine::Object& bar) {
    Button* b = look::Pill(bar, "DailyRewardBtn", "", {130, 130}, look::kGold, 65);
    look::Place(b, {1, 0.5f}, {-24, 0}, {130, 130}, {1, 0.5f});
    Image* box = MakePanel(b->object(), "Gift", glm::vec4(0.85f, 0.20f, 0.30f, 1.0f), 10.0f);
    look::Place(box, {0.5f, 0.5f}, {0, -8}, {70, 58});
    // None of the gift's parts takes taps, so they reach the button underneath.
    box->raycastTarget = false;
    Image* lid = MakePanel(b->object(), "Lid", glm::vec4(0.95f, 0.30f, 0.38f, 1.0f), 8.0f);
    look::Place(lid, {0.5f, 0.5f}, {0, 28}, {84, 22});
    lid->raycastTarget = false;
    Image* tie = MakeImage(b->object(), "Ribbon", Sprite{}, look::kWhite);
    look::Place(tie, {0.5f, 0.5f}, {0, 2}, {14, 84});
    tie->raycastTarget = false;
    Image* dot = MakeImage(b->object(), "Badge", Sprite::Circle(), glm::vec4(1, 0.2f, 0.2f, 1));
    look::Place(dot, {1, 1}, {-6, -6}, {36, 36}, {1, 1});
    dot->raycastTarget = false;
    dot->object().SetActive(false);
    // Awake reads `button` to wire the tap, so the object is off while the component is added and
    // its handles are filled. Switching it on at the end lets Awake find them set; added to an
    // active object, it could wake with no button to wire.
    b->object().SetActive(false);
    auto* logic = b->object().AddComponent<DailyRewardButton>();
    logic->button = b->handleAs<Button>();
    logic->badge = dot->object().handle();
    b->object().SetActive(true);
    return logic;
}

// ---- templates and the home's view stack ---------------------------------------------

void RegisterDailyReward(engine::World& world) {
    world.RegisterTemplate(kDailyRewardPopUpTemplate, [](engine::World&, engine::Object& root) {
        // Goes on before the popup, whose Awake runs Build and needs the root's rect.
        root.AddComponent<RectTransform>();
        root.AddComponent<QuovUIManagerV2::QuovDailyRewardPopUp>();
    });
    world.RegisterTemplate(kDailyRewardItemTemplate, [](engine::World&, engine::Object& root) {
        QuovDefaultDailyItem::Build(root);
    });
}

void BuildHomeViews(engine::World& world) {
    engine::Object* host = world.CreateObject("HomeViews");
    host->SetActive(false); // the window's level is set before it wakes
    // Five above the home's own order, so the popups draw over the home screen.
    look::MakeRootCanvas(*host, look::kHomeOrder + 5);
    host->AddComponent<QuovUIManagerV2::QuovWindow>()->level = 0;
    host->SetActive(true);
    // The manager gets an object of its own, so hiding the window does not switch it off.
    world.CreateObject("DailyReward")->AddComponent<QuovDailyRewardManager>();
}
