/*
 * Builds the home screen in code and runs it: title bar, win counts, menu pages, a grid of game
 * cards and a bottom bar. Awake creates the widgets and subscribes to the hub's events; Start then
 * wires the buttons and turns the catalogue into card records, which the grid fetches by index
 * through BindCell. A tap goes from the card to static functions of the panel, which either ask
 * for a rewarded video or go on to hand the chosen entry to BrimoManager. Widgets, pages and the
 * hub are kept as handles and tested at each use, so a missing part skips its own step.
 */
#include "shell/panels/home_panel.h"

#include "shell/brimo_manager.h"
#include "shell/gold_manager.h"
#include "shell/home/home_pages.h"
#include "shell/home/home_pages_look.h"
#include "shell/home/mode_game_content.h"
#include "shell/home/select_language.h"
#include "shell/home/tutorial_content.h"
#include "shell/panels/daily_reward_popup.h"
#include "shell/panels/panel_look.h"
#include "shell/panels/picker_wheel_popup.h"
#include "shell/ui_manager_brimo.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics3d/physics3d.h"
#include "engine/ui/make.h"
#include "services/ads/popup_premium_game.h"
#include "services/analytics/quov_firebase_log.h"

#include <algorithm>
#include <array>

namespace Brimo {
namespace {

using namespace engine::ui;

// Holds the current panel for Instance, Awake and OnDestroy. As a function-local static it is
// created on the first call and does not depend on initialisation order between source files.
engine::Handle<HomePanel>& TheInstance() {
    static engine::Handle<HomePanel> instance;
    return instance;
}

constexpr std::array<std::string_view, 4> kMarkers{"OnePlayerTab", "OnePlayerTabBase", "BottomTab",
                                                   "BottomTabBase"};

// Grid geometry on the 1080 x 1920 canvas.
constexpr glm::vec2 kCell{320.0f, 370.0f};
// The width is three 320 cells plus two 30 gaps: 960 + 60 = 1020. The gap is set in Build as the
// grid's spacing, so change cell, column count, gap and width together.
constexpr glm::vec2 kGridSize{1020.0f, 1165.0f};
constexpr int kColumns = 3;

} // namespace

// ---- card record ------------------------------------------------------------------

ModeItemInfo ModeItemInfo::FromEntry(const ModeGameSheet::Ptr& entry) {
    // A null entry gives the default record. Its key holds no entry, so ButtonListener ignores
    // taps on such a card.
    ModeItemInfo info;
    if (!entry)
        return info;
    // The key carries the entry itself, so a tap needs no lookup by id. Fields not set here keep
    // their defaults: isActive is tested on the entry before the record is made, and ConfigureCell
    // reads the colour from the entry.
    info.key = {entry->idPrefab, entry};
    info.idPrefab = entry->idPrefab;
    info.name = look::Upper(entry->name);
    info.sprite = entry->sprite;
    info.PremiumMode = entry->PremiumMode;
    info.isNew = entry->isNew;
    info.Bot = entry->Bot;
    info.isRewardWithNew = false;
    return info;
}

// Matches the whole name, case included. ConfigureCell hides the body of such a card and
// ButtonListener drops its taps.
bool ModeItemInfo::IsMarker() const {
    return std::find(kMarkers.begin(), kMarkers.end(), name) != kMarkers.end();
}

// ---- panel ------------------------------------------------------------------------

bool HomePanel::IsSpinWheelCard(int id) {
    // 92 and 93 lie outside both parts of the test, so cards with those ids stay in the two-player
    // grid.
    return (id >= 87 && id <= 91) || id == 94;
}

// Null before the first Awake and after the current panel's OnDestroy, so callers must test the
// result.
HomePanel* HomePanel::Instance() {
    return TheInstance().get();
}

void HomePanel::Awake() {
    TheInstance() = handleAs<HomePanel>();
    // Build sets fancyGridView, so the handle doubles as the "already built" mark: a panel that
    // comes with its grid assigned keeps its own look.
    if (!fancyGridView)
        Build();
    if (auto* hub = UIManagerBrimo::Instance()) {
        // Remembered so that OnDestroy unsubscribes from this same hub instead of asking for
        // whichever instance is current by then.
        hub_ = hub->handleAs<UIManagerBrimo>();
        // These subscriptions last until OnDestroy, not just while the panel is active. Dropping
        // them on disable would leave nothing to bring the panel back through OpenHome after a
        // game start has hidden it.
        hub->OpenHome.Add(this, [this] { object().SetActive(true); });
        hub->OnStartModeGame.Add(this, [this] { object().SetActive(false); });
        hub->SetMainScore.Add(this, &HomePanel::SetMainScore);
        hub->OpenSpinWheel.Add(this, [this] {
            if (Jurn_HomePanel* pages = homePanel.get())
                pages->Callback_OpenSpinWheel.Invoke();
        });
        hub->OpenMenuContent.Add(this, [this] {
            if (Jurn_HomePanel* pages = homePanel.get())
                pages->Callback_OpenContentMenu.Invoke();
        });
    } else {
        engine::Log::Error("HomePanel: no hub; the home panel hears no callbacks");
    }
    // The time scale is global, so a slowed or stopped value set elsewhere would otherwise carry
    // over into the home screen.
    engine::Time::setTimeScale(1.0f);
    // Only a world that already simulates 3D gets its gravity put back.
    if (auto* physics = world().GetSystem<engine::Physics3D>())
        physics->scene().setGravity(engine::Physics3D::kDefaultGravity);
}

void HomePanel::Start() {
    // Awake has already run Build, so the buttons, pages and grid that these two calls reach
    // through handles are in place.
    WireButtons();
    InitializedModeItem();
    callback_TopContent.Add(this, &HomePanel::ShowTopContent);
    callback_BottomContent.Add(this, &HomePanel::ShowButtonContent);
}

// When OpenHome reactivates a hidden panel, this sets the game state back to HOME and runs the
// pages' Init again.
void HomePanel::OnEnable() {
    if (auto* m = BrimoManager::Instance())
        m->gameState = GameState::HOME;
    if (Jurn_HomePanel* pages = homePanel.get())
        pages->Init();
}

// Mirrors the subscriptions made in Awake and Start. An event added there under this owner needs
// its removal here, because the hub can outlive the panel and would go on calling into it.
void HomePanel::OnDestroy() {
    callback_TopContent.RemoveAll(this);
    callback_BottomContent.RemoveAll(this);
    if (auto* hub = hub_.get()) {
        hub->OpenHome.RemoveAll(this);
        hub->OnStartModeGame.RemoveAll(this);
        hub->SetMainScore.RemoveAll(this);
        hub->OpenSpinWheel.RemoveAll(this);
        hub->OpenMenuContent.RemoveAll(this);
    }
    // Another panel's Awake may have taken over the shared handle; clearing it without this test
    // would make Instance lose the newer panel.
    if (TheInstance().get() == this)
        TheInstance().reset();
}

// Content is set even when the bar is being hidden. With no top panel, or none carrying a
// Jurn_TopPanel, the content step is skipped.
void HomePanel::ShowTopContent(bool show, int index, bool showBack) {
    engine::Object* top = topPanel.get();
    if (!top)
        return;
    top->SetActive(show);
    if (auto* content = top->GetComponent<Jurn_TopPanel>())
        content->SetContent(index, showBack);
}

void HomePanel::ShowButtonContent(bool show) {
    if (engine::Object* bottom = bottomPanel.get())
        bottom->SetActive(show);
}

// The count replaces the shown text and is not added to it. Players other than P1 and P2 select no
// label and are ignored.
void HomePanel::SetMainScore(GamePlayer player, int count) {
    engine::Handle<Text>* target = player == GamePlayer::P1   ? &mainScoreP1
                                   : player == GamePlayer::P2 ? &mainScoreP2
                                                              : nullptr;
    if (target && *target)
        (*target)->text = std::to_string(count);
}

void HomePanel::WireButtons() {
    if (Button* settings = settingsBtn.get())
        settings->onClick.Add(this, [] {
            look::PlayButtonSound();
            if (auto* hub = UIManagerBrimo::Instance())
                hub->OpenSettings.Invoke();
        });
    if (Button* tournament = PlayTournamentBtnBottom.get())
        tournament->onClick.Add(this, [] {
            look::PlayButtonSound();
            if (auto* hub = UIManagerBrimo::Instance())
                hub->OpenTournament.Invoke();
            // Set after the event is raised, so a handler running inside Invoke still reads the
            // earlier value.
            if (auto* m = BrimoManager::Instance())
                m->isPlayTournament = true;
        });
}

// Rebuilds both card lists from the catalogue. They are emptied first, so a second call does not
// double the cards. With active entries 86, 87 and 92, the spin-wheel page receives 87 and the
// grid ends up with 86 and 92.
void HomePanel::InitializedModeItem() {
    _modeItemInfos.clear();
    Jurn_ModeGameContent* spinContent = nullptr;
    if (Jurn_HomePanel* pages = homePanel.get())
        if (Jurn_HomeSpinWheel* spin = pages->homeSpinWheel.get())
            spinContent = spin->modeGameContent.get();
    if (spinContent)
        spinContent->spinWheelItems.clear();
    for (const ModeGameSheet::Ptr& entry : ModeGameSheet::GetDictionary()) {
        if (!entry || !entry->isActive)
            continue;
        ModeItemInfo info = ModeItemInfo::FromEntry(entry);
        // Without a spin-wheel page these cards are shown nowhere: they are still removed from the
        // grid's list below.
        if (IsSpinWheelCard(info.idPrefab) && spinContent)
            spinContent->SetContentSpinWheel(info);
        // The move comes last because it may empty info, which the spin-wheel page has to receive
        // whole.
        _modeItemInfos.push_back(std::move(info));
    }
    // The two-player grid holds only the duels.
    std::erase_if(_modeItemInfos,
                  [](const ModeItemInfo& info) { return IsSpinWheelCard(info.idPrefab); });
    // Runs after the loop, when the spin-wheel page has been given its full set of cards.
    if (spinContent)
        spinContent->InitGridView();
    inOnePlayerTab = false;
    // Counted after the removal, so that grid indices 0 to _dataLength - 1 match positions in
    // _modeItemInfos.
    _dataLength = static_cast<int>(_modeItemInfos.size());
    if (GridView* grid = fancyGridView.get()) {
        grid->SetItemCount(_dataLength);
        grid->Refresh();
    }
}

void HomePanel::BackToTopScrollRectEase() {
    if (GridView* grid = fancyGridView.get())
        grid->ScrollToIndex(0, 0.4f, engine::Ease::InOutQuint);
}

// The grid calls this to fill a cell. The range test keeps an index from an older, longer list off
// the vector: with 18 records, index 18 leaves the cell as it was. A disabled card script is
// skipped too.
void HomePanel::BindCell(engine::Object& cell, int index) {
    auto* item = cell.GetComponent<ModeItem>();
    if (!item || !item->enabled() || index < 0 || index >= static_cast<int>(_modeItemInfos.size()))
        return;
    item->ConfigureCell(_modeItemInfos[static_cast<size_t>(index)], index);
}

void HomePanel::ShowGold(const std::string& text) {
    if (Text* label = goldLabel.get())
        label->text = text;
}

// ---- card tap flow ------------------------------------------------------------------

void HomePanel::OnClickItemListener(const ModeItemInfo::Key& entry) {
    const ModeGameSheet::Ptr& mode = entry.second;
    if (!mode) {
        engine::Log::Error("HomePanel: a card without a catalogue entry was tapped");
        return;
    }
    // Logged before the premium check, so a tap on a premium card counts even if the video is
    // never watched.
    if (auto* log = QuovFirebaseLog::Instance())
        log->LogCLICKMENU(mode->name);
    if (!mode->PremiumMode) {
        OnClick_ModeItem_Btn(mode);
        return;
    }
    ShowPremiumPopup(mode);
}

void HomePanel::ShowPremiumPopup(const ModeGameSheet::Ptr& mode) {
    PopupPremiumGame* popup = PopupPremiumGame::Instance();
    if (!popup) {
        engine::Log::Error("HomePanel: no premium-game popup; " + mode->name + " stays locked");
        return;
    }
    // Drops the callback left by an earlier card, so it cannot run for that card while ShowPopup
    // prepares this one.
    popup->OnCompletedWatchAds = nullptr;
    PremiumGameEntry shown;
    shown.idPrefab = mode->idPrefab;
    shown.name = mode->name;
    // The catalogue's sprite is a string, while the popup takes a Sprite, so a generated rounded
    // shape stands in for the game's picture.
    shown.sprite = Sprite::RoundedRect(40.0f);
    popup->ShowPopup(shown);
    // Captures nothing: the entry is found again from the id the popup hands back. A null result
    // ends in the error log of OnClick_ModeItem_Btn.
    popup->OnCompletedWatchAds = [](const PremiumGameEntry& watched) {
        OnClick_ModeItem_Btn(ModeGameSheet::Find(watched.idPrefab));
    };
}

void HomePanel::OnClick_ModeItem_Btn(const ModeGameSheet::Ptr& entry) {
    look::PlayButtonSound();
    BrimoManager* m = BrimoManager::Instance();
    if (!entry || !m) {
        engine::Log::Error("HomePanel: no game or no manager for the card tap");
        return;
    }
    // Stored before the branch, so the choice is in place both when the rival panel opens and when
    // the game starts at once.
    m->currentMode = entry;
    // A game with a bot does not start here. It waits for the rival panel, and PvsP keeps its
    // value until then.
    if (entry->Bot) {
        if (auto* hub = UIManagerBrimo::Instance())
            hub->OpenChooseRival.Invoke();
        return;
    }
    // Must be set before OnStartModeGame, so that the start already sees a one-player game.
    m->PvsP = false;
    m->OnStartModeGame();
    if (auto* log = QuovFirebaseLog::Instance())
        log->LogPLAY_MENU(entry->name, false, static_cast<int>(m->botState), true);
}

// ---- look ---------------------------------------------------------------------------

void HomePanel::Build() {
    engine::Object& root = object();
    RectOf(root).Stretch();
    look::Backdrop(root);

    // Title bar: settings, title, gold balance.
    Image* bar = MakeImage(root, "TitleBar", Sprite{}, look::kBar);
    RectTransform& barRt = bar->rectTransform();
    barRt.SetAnchors(AnchorPreset::StretchTop);
    // With the anchors stretched across the top, a width of 0 means exactly the parent's width;
    // only the height of 190 is absolute.
    barRt.sizeDelta = {0, 190};
    Button* settings = look::Pill(bar->object(), "SettingsBtn", "\u2699", {120, 120},
                                  glm::vec4(1, 1, 1, 0.14f), 60.0f);
    look::Place(settings, {0, 0.5f}, {40, 0}, {120, 120}, {0, 0.5f});
    settingsBtn = settings->handleAs<Button>();
    Text* title = look::Label(bar->object(), "Title", "TWINFOLD", 72, look::kWhite);
    look::Place(title, {0.5f, 0.5f}, {-40, 0}, {520, 120});
    Image* goldPill = MakePanel(bar->object(), "Gold", glm::vec4(0, 0, 0, 0.35f), 48);
    // Anchor and pivot are both the middle of the right edge, so -36 leaves 36 units between the
    // pill and the bar's end. Left-aligned parts use {0, 0.5f} twice with a positive offset.
    look::Place(goldPill, {1, 0.5f}, {-36, 0}, {270, 96}, {1, 0.5f});
    Image* coin = MakeImage(goldPill->object(), "Coin", Sprite::Circle(), look::kGold);
    look::Place(coin, {0, 0.5f}, {14, 0}, {68, 68}, {0, 0.5f});
    Text* coinMark = look::Label(coin->object(), "Mark", "G", 40, look::Shade(look::kGold, -0.45f));
    RectOf(coinMark->object()).Stretch();
    Text* gold = look::Label(goldPill->object(), "GoldText", "0", 50, look::kGold);
    look::Place(gold, {1, 0.5f}, {-22, 0}, {170, 90}, {1, 0.5f});
    gold->alignment = TextAnchor::MiddleRight;
    goldLabel = gold->handleAs<Text>();
    auto* goldText = gold->object().AddComponent<GoldText>();
    // The callbacks below capture this handle and not the raw pointer, so a call arriving after
    // the panel is gone finds null and does nothing.
    auto self = handleAs<HomePanel>();
    goldText->onChanged = [self](const std::string& t) {
        if (HomePanel* p = self.get())
            p->ShowGold(t);
    };
    // Puts the balance in at once; otherwise the label would show its initial "0" until onChanged
    // first fires.
    if (GoldManager* gm = GoldManager::Instance())
        ShowGold(std::to_string(gm->CurrentGold()));

    // Win counts of this launch.
    RectTransform* scores = MakeRect(root, "Scores");
    // The row starts 215 below the top, which leaves 25 units under the 190-high title bar.
    look::Place(scores, {0.5f, 1}, {0, -215}, {1000, 120}, {0.5f, 1});
    // Returns only the count's handle, the one part SetMainScore changes later. It captures locals
    // by reference, so it must not be kept beyond Build.
    auto scorePill = [&](const char* name, const char* who, glm::u8vec4 colour, float x) {
        Image* pill = MakePanel(*scores, name, look::ToColor(colour), 44);
        look::Place(pill, {0.5f, 0.5f}, {x, 0}, {400, 110});
        Text* tag = look::Label(pill->object(), "Who", who, 40, glm::vec4(1, 1, 1, 0.85f));
        look::Place(tag, {0, 0.5f}, {36, 0}, {200, 90}, {0, 0.5f});
        tag->alignment = TextAnchor::MiddleLeft;
        Text* count = look::Label(pill->object(), "Count", "0", 64);
        look::Place(count, {1, 0.5f}, {-36, 0}, {160, 100}, {1, 0.5f});
        count->alignment = TextAnchor::MiddleRight;
        return count->handleAs<Text>();
    };
    BrimoManager* m = BrimoManager::Instance();
    const glm::u8vec4 red = m ? m->colorP1 : glm::u8vec4{230, 57, 70, 255};
    const glm::u8vec4 blue = m ? m->colorP2 : glm::u8vec4{33, 118, 232, 255};
    // Centred at -250 and 250 and 400 wide, the pills cover -450 to -50 and 50 to 450. The 100
    // left between them is the width of the "VS" label.
    mainScoreP1 = scorePill("ScoreP1", "P1", red, -250);
    mainScoreP2 = scorePill("ScoreP2", "P2", blue, 250);
    Text* versus = look::Label(*scores, "Versus", "VS", 34, look::kMuted);
    look::Place(versus, {0.5f, 0.5f}, {0, 0}, {100, 60});

    // The home menu's pages; the two-player page holds the grid of duels.
    auto cells = [](RectTransform& content) {
        // Makes an empty card with no record. The pages and the duel grid share this factory, and
        // the content arrives later through ConfigureCell.
        engine::Object* cell = content.world().CreateObject("Card", &content.object());
        ModeItem::Make(*cell);
        return cell;
    };
    const HomePagesLook pages = BuildHomePages(root, cells);
    homePanel = pages.pages->handleAs<Jurn_HomePanel>();
    // Has to come before the pages are activated at the end of Build, so that the spin-wheel page
    // wakes with its steps already linked.
    LinkSpinWheelSteps(root, *pages.pages);
    topPanel = pages.topBar->object().handle();
    GridView* grid = MakeGridView(*pages.twoPlayerPage, "GameGrid", kCell, kColumns, kGridSize);
    look::Place(grid, {0.5f, 1}, {0, -10}, kGridSize, {0.5f, 1});
    // A row takes 370 + 26 = 396 units, so the 1165-high grid shows a little under three rows at a
    // time.
    grid->spacing = {30, 26};
    grid->padding = {0, 0, 10, 40};
    grid->overscanRows = 1;
    if (auto* hit = grid->object().GetComponent<Image>())
        hit->color = glm::vec4(0.0f);
    grid->cellFactory = cells;
    grid->bindCell = [self](engine::Object& cell, int index) {
        if (HomePanel* p = self.get())
            p->BindCell(cell, index);
    };
    fancyGridView = grid->handleAs<GridView>();

    // Bottom bar: the tournament.
    Image* bottom = MakeImage(root, "BottomPanel", Sprite{}, look::kBar);
    RectTransform& bottomRt = bottom->rectTransform();
    bottomRt.SetAnchors(AnchorPreset::StretchBottom);
    bottomRt.sizeDelta = {0, 250};
    bottomPanel = bottom->object().handle();
    bottom->object().AddComponent<Jurn_BottomPanel>();
    // Starts hidden; a page shows it by raising callback_BottomContent with true, which reaches
    // ShowButtonContent.
    bottom->object().SetActive(false);
    Button* tournament = look::Pill(bottom->object(), "PlayTournamentBtnBottom",
                                    look::Tr("TOURNAMENT"), {720, 150}, look::kGold, 75);
    look::Place(tournament, {0.5f, 0.5f}, {0, 0}, {720, 150});
    if (engine::Object* label = tournament->object().Find("Text"))
        label->GetComponent<Text>()->color = look::Shade(look::kGold, -0.7f);
    PlayTournamentBtnBottom = tournament->handleAs<Button>();
    AddDailyRewardButton(bottom->object());
    // The lucky wheel opens from the bottom bar's left end.
    look::Place(AddLuckyWheelButton(bottom->object()), {0, 0.5f}, {24, 0}, {130, 130}, {0, 0.5f});
    // The pages wake once every part is in place.
    pages.pages->object().SetActive(true);
}

// The language page and the tutorial pages the spin-wheel page may put before its
// grid; drawn over the pages, hidden until a step opens them.
void HomePanel::LinkSpinWheelSteps(engine::Object& root, Jurn_HomePanel& pages) {
    Jurn_HomeSpinWheel* spin = pages.homeSpinWheel.get();
    if (!spin)
        return;
    auto language = Jurn_SelectLanguage::Create(root)->handleAs<Jurn_SelectLanguage>();
    auto tutorial = Jurn_TutorialContent::Create(root)->handleAs<Jurn_TutorialContent>();
    // Each step is a pair of functions: the first opens the page, the second registers what to run
    // when it finishes. The handles are copied into the lambdas, so a destroyed page turns both
    // calls into no-ops.
    spin->selectLanguage = {[language] {
                                if (auto* page = language.get())
                                    page->Init();
                            },
                            [language](std::function<void()> done) {
                                if (auto* page = language.get())
                                    page->Callback_SelectLanguage.Add(std::move(done));
                            }};
    spin->tutorialContent = {[tutorial] {
                                 // Inside these lambdas, pages is the tutorial page and hides the
                                 // function's parameter of the same name.
                                 if (auto* pages = tutorial.get())
                                     pages->TutorialFadeIn();
                             },
                             [tutorial](std::function<void()> done) {
                                 if (auto* pages = tutorial.get())
                                     pages->Callback_TutorialFinish.Add(std::move(done));
                             }};
}

// ---- card -------------------------------------------------------------------------

ModeItem* ModeItem::Make(engine::Object& cell) {
    RectOf(cell);
    // This transparent image is what receives taps for the cell. The visible body has
    // raycastTarget off, and as the button's targetGraphic it shows the press effect instead.
    auto* hit = cell.AddComponent<Image>();
    hit->color = glm::vec4(0.0f);
    auto* button = cell.AddComponent<Button>();
    auto* item = cell.AddComponent<ModeItem>();

    Image* body = MakePanel(cell, "Content", look::kGrey, 44);
    body->rectTransform().Stretch();
    body->raycastTarget = false;
    button->targetGraphic = body;
    item->Content = body->object().handle();
    item->ImageGame = body->handleAs<Image>();
    Image* shine = MakeImage(body->object(), "Shine", Sprite::Circle(), {1, 1, 1, 0.18f});
    shine->raycastTarget = false;
    look::Place(shine, {0.5f, 1}, {0, -40}, {190, 190}, {0.5f, 1});
    Text* initials = look::Label(shine->object(), "Initials", "?", 88);
    RectOf(initials->object()).Stretch();
    item->Initials = initials->handleAs<Text>();
    item->Shine = shine->handleAs<Image>();
    // The game's own picture, when it has one, above the name band.
    Image* picture = MakeImage(body->object(), "Picture", Sprite{}, look::kWhite);
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    look::Place(picture, {0.5f, 1}, {0, -18}, {288, 216}, {0.5f, 1});
    // The picture and the shine with its initials are two looks for the same spot. ConfigureCell
    // passes all three to ShowCardPicture at each bind.
    picture->object().SetActive(false);
    item->Picture = picture->handleAs<Image>();
    Image* band = MakePanel(body->object(), "NameBand", glm::vec4(0, 0, 0, 0.22f), 30);
    look::Place(band, {0.5f, 0}, {0, 16}, {288, 110}, {0.5f, 0});
    band->raycastTarget = false;
    Text* name = look::Label(band->object(), "TextGame", "", 36);
    RectOf(name->object()).Stretch(8);
    // Long names shrink to fit the band, from size 36 down to 22 at the smallest.
    name->bestFit = true;
    name->minSize = 22;
    name->maxSize = 36;
    item->TextGame = name->handleAs<Text>();

    Image* fresh = MakePanel(body->object(), "New", look::kGold, 22);
    look::Place(fresh, {1, 1}, {-12, -12}, {110, 48}, {1, 1});
    Text* freshText =
        look::Label(fresh->object(), "Text", look::Tr("NEW"), 30, look::Shade(look::kGold, -0.7f));
    RectOf(freshText->object()).Stretch();
    item->New = fresh->object().handle();
    Image* premium = MakeImage(body->object(), "PremiumMode", Sprite::Circle(), look::kGold);
    look::Place(premium, {0, 1}, {12, -12}, {56, 56}, {0, 1});
    look::Label(premium->object(), "Mark", "\u2605", 34, look::Shade(look::kGold, -0.6f));
    item->PremiumMode = premium->object().handle();
    Image* reward = MakeImage(body->object(), "RewardImage", Sprite::Circle(), look::kGreen);
    look::Place(reward, {1, 0}, {-12, 130}, {48, 48}, {1, 0});
    item->RewardImage = reward->object().handle();
    // Badges stay hidden until ConfigureCell switches each one by its record.
    for (engine::Object* badge : {&fresh->object(), &premium->object(), &reward->object()})
        badge->SetActive(false);
    return item;
}

void ModeItem::Start() {
    // Registered under this card as owner, which is what lets OnDestroy remove this listener and
    // leave others on the button alone.
    if (auto* button = GetComponent<Button>())
        button->onClick.Add(this, &ModeItem::ButtonListener);
}

void ModeItem::OnDestroy() {
    if (auto* button = GetComponent<Button>())
        button->onClick.RemoveAll(this);
}

// A cell may be given one record after another, so each visible part is set on every bind, in both
// directions. A badge only switched on would stay lit for the next game shown in the cell.
void ModeItem::ConfigureCell(const ModeItemInfo& info, int cellIndex) {
    _cellIndex = cellIndex;
    // Stored before the marker return, since ButtonListener judges a tap by this record.
    _contactInfo = info;
    if (info.IsMarker()) {
        // Only the body is hidden. The cell object stays active and keeps its place in the layout.
        if (engine::Object* body = Content.get())
            body->SetActive(false);
        return;
    }
    // Undoes the hiding above when a cell that showed a marker gets a game.
    if (engine::Object* body = Content.get())
        body->SetActive(true);
    // Null for a record made without an entry; the card then turns grey and takes its texts from
    // the record's name.
    const ModeGameSheet* entry = info.key.second.get();
    if (Image* picture = ImageGame.get())
        picture->color = entry ? look::ToColor(entry->color) : look::kGrey;
    look::ShowCardPicture(entry, Picture.get(), Shine.get(), Initials.get());
    if (Text* initials = Initials.get())
        initials->text = look::Monogram(info.name);
    if (Text* title = TextGame.get())
        title->text = look::Upper(info.name);
    if (engine::Object* badge = New.get())
        badge->SetActive(info.isNew);
    if (engine::Object* badge = RewardImage.get())
        badge->SetActive(info.isRewardWithNew);
    if (engine::Object* badge = PremiumMode.get())
        badge->SetActive(info.PremiumMode);
    IsTwoPlayerModeActice = info.Bot;
    object().SetActive(true);
}

void ModeItem::ButtonListener() {
    if (_contactInfo.IsMarker() || !_contactInfo.key.second)
        return;
    // A static call, so the card needs no pointer to the panel that shows it.
    HomePanel::OnClickItemListener(_contactInfo.key);
}

} // namespace Brimo
