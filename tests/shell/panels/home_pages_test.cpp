// The home menu's pages: switching, the top bar, the menu cards, the spin-wheel
// grid with its entrance and instruction panel, and the way back from a tool.
#include "panels_fixture.h"

#include "shell/home/home_pages.h"
#include "shell/home/mode_game_content.h"

#include "engine/anim/skeleton_animation.h"

namespace shell_test {
namespace {

// Three pages share one home panel, and the hub or the panel's own events switch between them,
// which also sets the top and bottom bars. Switches and entrances are timed animations, so the
// tests run the clock for the sum of the delays involved before they look or tap. The shared state
// to watch is the manager's current mode, the language flag on the spin-wheel page and the stored
// first-visit flag.
class HomePages : public PanelsWorld {
protected:
    void SetUp() override {
        PanelsWorld::SetUp();
        pages = Jurn_HomePanel::Instance();
        ASSERT_NE(pages, nullptr);
        menu = pages->homeMenuContent.get();
        spin = pages->homeSpinWheel.get();
        two = pages->homeTwoPlayer.get();
        ASSERT_TRUE(menu && spin && two);
        grid = spin->modeGameContent.get();
        top = home->topPanel->GetComponent<Jurn_TopPanel>();
        // Stopping here keeps a missing page or bar from turning into a null access in the tests.
        ASSERT_TRUE(grid && top);
    }
    // The menu page's entrance: fade, cards, logos.
    void SettleMenu() { Run(0.5f + 2 * menu->fadeTime + 0.2f); }
    std::vector<int> Ids(const std::vector<Brimo::ModeItemInfo>& list) const {
        std::vector<int> out;
        for (const auto& info : list)
            out.push_back(info.idPrefab);
        return out;
    }
    // Finds a card by the id it is currently bound to and returns null when no card carries it.
    Brimo::ModeItem* ToolCard(int id) const {
        for (auto* item : spin->object().GetComponentsInChildren<Brimo::ModeItem>(true))
            if (item->_contactInfo.idPrefab == id)
                return item;
        return nullptr;
    }

    Jurn_HomePanel* pages = nullptr;
    Jurn_HomeMenuContent* menu = nullptr;
    Jurn_HomeSpinWheel* spin = nullptr;
    Jurn_HomeTwoPlayer* two = nullptr;
    Jurn_ModeGameContent* grid = nullptr;
    Jurn_TopPanel* top = nullptr;
};

TEST_F(HomePages, EachSwitchShowsItsPageAndSetsTheBars) {
    struct Case {
        const char* name;
        // A pointer lets one table raise different events; they belong to the home panel, which
        // outlives the loop.
        engine::Event<>* raise;
        bool menu, spin, two, topBar, bottomBar;
        std::string title;
    };
    // The home begins on the menu, so raising the menu event last makes every row a real change of
    // page.
    const Case cases[] = {
        {"spin wheel", &pages->Callback_OpenSpinWheel, false, true, false, true, false,
         "SPIN WHEEL"},
        {"two players", &pages->Callback_OpenTwoPlayer, false, false, true, true, true,
         "2 PLAYERS"},
        {"menu", &pages->Callback_OpenContentMenu, true, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.raise->Invoke();
        // Outlasts the 0.2 s page fade, so the old page is gone when visibility is checked.
        Run(0.3f);
        EXPECT_EQ(Shown(menu), c.menu);
        EXPECT_EQ(Shown(spin), c.spin);
        EXPECT_EQ(Shown(two), c.two);
        EXPECT_EQ(Shown(home->topPanel.get()), c.topBar);
        EXPECT_EQ(Shown(home->bottomPanel.get()), c.bottomBar);
        // The menu hides the bar and its row has no title to compare.
        if (c.topBar) {
            EXPECT_EQ(top->title->text, c.title);
        }
        EXPECT_FALSE(Shown(top->btnBack.get())) << "a page that sets the bar hides its back";
    }
}

// The spin-wheel page is started under the menu page (its Init runs at the home
// panel's start); a tap between the menu's cards must land on the menu page, not
// on a tool card of the page beneath it.
TEST_F(HomePages, ATapBetweenTheMenuCardsReachesNoPageBeneath) {
    spin->Init();
    SettleMenu();
    ASSERT_TRUE(Shown(menu));
    ASSERT_TRUE(Shown(spin));
    auto* ui = engine::ui::UiSystem::Current();
    ASSERT_NE(ui, nullptr);
    // The two cards rest at equal distances above and below the centre, so the middle of the page
    // falls in the gap between them.
    const glm::vec2 middle = engine::ui::RectOf(menu->object()).screenRect().Center();
    // The first hit is the one that receives the touch; the pages beneath may appear later in the
    // list.
    const auto hits = ui->RaycastAll(middle);
    ASSERT_FALSE(hits.empty());
    bool onMenu = false;
    // The hit may be a child deep inside the page, so the search climbs the parents until it meets
    // the menu or runs out.
    for (const engine::Object* o = hits.front(); o && !onMenu; o = o->parent())
        onMenu = o == &menu->object();
    EXPECT_TRUE(onMenu) << hits.front()->name() << " took the touch";
}

TEST_F(HomePages, TopBarIgnoresIndexesWithoutALogoAndAlwaysEndsWithTheBackHidden) {
    struct Case {
        int index;
        bool back;
        bool changes;
    };
    for (Case c :
         {Case{-1, true, false}, Case{2, true, false}, Case{0, false, true}, Case{1, true, true}}) {
        SCOPED_TRACE(c.index);
        // Every value starts opposite to what an applied call would leave. For index 1 the button
        // goes from visible and locked to hidden and interactable, whereas for index 2 it stays
        // visible and locked, so ignored and applied calls cannot be confused.
        top->btnBack->object().SetActive(true);
        top->btnBack->interactable = !c.back;
        top->title->text = "unchanged";
        top->SetContent(c.index, c.back);
        // The back argument controls whether the button can be pressed, not whether it shows:
        // index 1 passes true and the button still ends up hidden.
        EXPECT_EQ(Shown(top->btnBack.get()), !c.changes);
        EXPECT_EQ(top->btnBack->interactable, c.changes ? c.back : !c.back);
        EXPECT_EQ(top->title->text == "unchanged", !c.changes);
    }
}

TEST_F(HomePages, MenuCardsOpenTheirSectionAfterTheCardsLeave) {
    SettleMenu();
    // These are the resting positions after the entrance; a tap before that would aim at a card
    // still on its way.
    EXPECT_FLOAT_EQ(menu->spinWheel->anchoredPosition.y, -510.0f);
    EXPECT_FLOAT_EQ(menu->twoPlayer->anchoredPosition.y, 510.0f);
    EXPECT_FLOAT_EQ(menu->logoSpinWheel->anchoredPosition.y, 301.0f);
    EXPECT_FLOAT_EQ(menu->logoTwoPlayer->anchoredPosition.y, 225.0f);
    ASSERT_TRUE(menu->canvasGroup->interactable);

    Tap(menu->spinWheelButton.get());
    EXPECT_FALSE(menu->canvasGroup->interactable) << "the spin-wheel tap locks the page";
    EXPECT_EQ(menu->skeletonGraphicSpinWheel->state.GetCurrent(0)->animationName, "tap");
    EXPECT_EQ(menu->skeletonGraphicTwoPlayer->state.GetCurrent(0)->animationName, "non animation");
    Tap(menu->twoPlayerButton.get()); // not taken while the cards move
    // The cards need 0.4 s to leave and the page then fades; the last 0.1 s is margin.
    Run(0.4f + menu->fadeTime + 0.1f);
    EXPECT_TRUE(Shown(spin));
    EXPECT_FALSE(Shown(menu));
    EXPECT_FALSE(Shown(two));

    // Returning to the menu plays its entrance again, so it has to settle before the next tap.
    hub->OpenMenuContent.Invoke();
    SettleMenu();
    Tap(menu->twoPlayerButton.get());
    EXPECT_TRUE(menu->canvasGroup->interactable) << "the two-player tap keeps the page live";
    Run(0.4f + menu->fadeTime + 0.1f);
    EXPECT_TRUE(Shown(two));
    EXPECT_FALSE(Shown(menu));
}

TEST_F(HomePages, DuringTheTwoPlayerMoveASpinWheelTapStillEndsInTheSpinWheelPage) {
    SettleMenu();
    int twoOpened = 0, spinOpened = 0;
    // These counters are added beside the panel's own listeners, so the pages still switch as
    // usual.
    pages->Callback_OpenTwoPlayer.Add([&] { ++twoOpened; });
    pages->Callback_OpenSpinWheel.Add([&] { ++spinOpened; });
    Tap(menu->twoPlayerButton.get());
    Tap(menu->twoPlayerButton.get()); // taken: the page stays live during this move
    Run(0.1f);
    // This move starts 0.1 s after the two-player ones and so ends after them, which is why its
    // page has the last word.
    Tap(menu->spinWheelButton.get());
    Run(0.4f + menu->fadeTime + 0.3f);
    // Each accepted tap raises its own event; the second one is not merged with the first.
    EXPECT_EQ(twoOpened, 2);
    EXPECT_EQ(spinOpened, 1);
    EXPECT_TRUE(Shown(spin)) << "the later spin-wheel tap opens last";
    EXPECT_FALSE(Shown(two));
}

TEST_F(HomePages, ToolsLeaveTheDuelGridAndEachToolCardStartsItsTool) {
    // Duels and tools come from the same sheet but must land in separate lists, with no id in
    // both.
    EXPECT_EQ(Ids(home->_modeItemInfos), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(Ids(grid->spinWheelItems), (std::vector<int>{87, 88, 89, 91}));
    ASSERT_EQ(grid->gridItems.size(), 4u);
    for (int id : {87, 88, 89, 91}) {
        SCOPED_TRACE(id);
        // Going home first gives each tool the same starting point, whatever section the previous
        // exit left open.
        hub->OpenHome.Invoke();
        Run(0.1f);
        hub->OpenSpinWheel.Invoke();
        // Adds up the 0.2 s page fade, the 0.5 s wait, four steps of 0.1 s and 0.3 s for the last
        // pop. The fourth cell is full size after about 1.25 s, so at 1.4 s every card can be
        // tapped.
        Run(0.2f + 0.5f + 4 * 0.1f + 0.3f);
        Brimo::ModeItem* card = ToolCard(id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->TextGame->text, Brimo::look::Upper(ModeGameSheet::Get(id)->name));
        // Closed in case it is open, since it could take the touch meant for the card.
        grid->InstructionPanelActive(false);
        Tap(card);
        ASSERT_TRUE(manager->currentMode);
        EXPECT_EQ(manager->currentMode->idPrefab, id);
        EXPECT_FALSE(manager->PvsP) << "a tool starts at once for one player";
        EXPECT_TRUE(Shown(loadingBar));
        // Loading has to finish before the tool counts as started and its exit can be used.
        Run(3.3f);
        EXPECT_EQ(manager->gameState, GameState::START);
        // The tool's own exit reopens the spin-wheel section.
        manager->ExitModeSpinWheel();
        Run(0.5f);
        EXPECT_TRUE(Shown(home));
        EXPECT_TRUE(Shown(spin));
        EXPECT_FALSE(Shown(menu));
    }
}

TEST_F(HomePages, GridCellsPopInOneAfterAnotherFromScaleZero) {
    grid->Init();
    // No time has passed since the call, so the cells must be at zero at once; otherwise they
    // would flash at full size before their turn.
    for (std::size_t i = 0; i < grid->gridItems.size(); ++i)
        EXPECT_EQ(grid->GetItemTransform(static_cast<int>(i))->localScale().x, 0.0f) << i;
    // Cell i starts at 0.5 + 0.1 i and takes 0.25 s.
    Run(0.5f + 0.1f + 0.25f + 0.02f);
    // At 0.87 s cell 0 ended at 0.75 and cell 1 at 0.85, while cell 3 began at 0.8 and needs until
    // 1.05, so it is caught halfway.
    EXPECT_FLOAT_EQ(grid->GetItemTransform(0)->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(grid->GetItemTransform(1)->localScale().x, 1.0f);
    EXPECT_LT(grid->GetItemTransform(3)->localScale().x, 1.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(grid->GetItemTransform(3)->localScale().x, 1.0f);
    // Again: from scale 0.
    grid->Init();
    EXPECT_EQ(grid->GetItemTransform(3)->localScale().x, 0.0f);
    // An index below zero or equal to the item count gives null instead of reading outside the
    // list.
    EXPECT_EQ(grid->GetItemTransform(-1), nullptr);
    EXPECT_EQ(grid->GetItemTransform(static_cast<int>(grid->gridItems.size())), nullptr);
}

TEST_F(HomePages, InstructionPanelOpensByItselfOnlyOnTheFirstVisitTwoSecondsIn) {
    // The home's own first visit stored the flag; a fresh store sees a first visit.
    EXPECT_EQ(engine::Prefs::Shared().GetInt("instructionPanel"), 1);
    struct Case {
        const char* name;
        bool leaveEarly;
        bool opens;
    };
    for (Case c : {Case{"stays", false, true}, Case{"leaves within 2 s", true, false}}) {
        SCOPED_TRACE(c.name);
        // Without the key the next visit counts as the first again, so both rows start from the
        // same state.
        engine::Prefs::Shared().DeleteKey("instructionPanel");
        grid->InstructionPanelActive(false);
        hub->OpenSpinWheel.Invoke();
        Run(0.2f + 0.05f); // the page's fade-in, then the grid's Init
        // The flag is written when the grid starts, not when the panel opens, so leaving early
        // still uses up the first visit.
        EXPECT_EQ(engine::Prefs::Shared().GetInt("instructionPanel"), 1) << "stored at once";
        // The grid started at about 0.2 s, so this stops roughly 1.85 s into its two-second wait,
        // just before the panel is due.
        Run(1.8f);
        EXPECT_FALSE(Shown(grid->instructionPanel.get()));
        if (c.leaveEarly)
            pages->Callback_OpenTwoPlayer.Invoke();
        // Now about 2.15 s have passed since the grid started. The panel is open if the player
        // stayed, and stays shut if the page was left in between.
        Run(0.3f);
        EXPECT_EQ(Shown(grid->instructionPanel.get()), c.opens);
        // Later visits never open it by themselves.
        grid->InstructionPanelActive(false);
        hub->OpenSpinWheel.Invoke();
        // Well beyond the fade and the two-second wait, so a timer that ran on a later visit would
        // have opened the panel by now.
        Run(3.0f);
        EXPECT_FALSE(Shown(grid->instructionPanel.get()));
    }
    // Its button still opens it, and the close button hides it.
    Tap(grid->btnInstruction.get());
    EXPECT_TRUE(Shown(grid->instructionPanel.get()));
    Run(0.3f);
    Tap(grid->btnCloseInstruction.get());
    EXPECT_FALSE(Shown(grid->instructionPanel.get()));
}

TEST_F(HomePages, LanguageStepComesFirstWhenNotDoneAndTheTutorialOnlyOutsideTests) {
    struct Case {
        bool isTest;
        int tutorials;
    };
    for (Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.isTest);
        int languages = 0, tutorials = 0;
        std::function<void()> confirm, finish;
        // Both pairs work alike: the first function opens the step, the second receives the
        // callback that ends it. They capture this round's variables by reference, so each round
        // must install new ones before the page uses them.
        spin->selectLanguage = {[&] { ++languages; },
                                [&](std::function<void()> f) { confirm = std::move(f); }};
        spin->tutorialContent = {[&] { ++tutorials; },
                                 [&](std::function<void()> f) { finish = std::move(f); }};
        spin->isSelectLanguage = false;
        spin->isTest = c.isTest;
        // Connects the page to the hooks just replaced; without it, confirm would stay empty and
        // the page's callbacks would not reach this test.
        spin->SubscribeSteps();
        spin->Init();
        Run(0.3f);
        EXPECT_EQ(languages, 1);
        EXPECT_FALSE(Shown(grid));
        ASSERT_TRUE(confirm);
        confirm();
        // With the test flag the confirmation leads straight to the grid. Without it the tutorial
        // opens once and the grid stays hidden until finish is called.
        EXPECT_EQ(tutorials, c.tutorials);
        EXPECT_EQ(Shown(grid), c.isTest);
        if (!c.isTest) {
            finish();
            EXPECT_TRUE(Shown(grid));
        }
        EXPECT_TRUE(spin->isSelectLanguage);
        // The flag set by the first pass must make this second start skip the language page.
        spin->Init();
        Run(0.3f);
        EXPECT_EQ(languages, 1) << "done once, the grid opens directly";
    }
}

TEST_F(HomePages, SmallWidgets) {
    // TweenOpenPanel pops its content in; without content it does nothing.
    engine::Object* box = world().CreateObject("Box");
    // Kept inactive while the component is added, because the pop is triggered by activation and
    // the content has to be chosen first.
    box->SetActive(false);
    auto* pop = box->AddComponent<TweenOpenPanel>();
    box->SetActive(true);
    EXPECT_EQ(box->transform().localScale(), glm::vec3(1.0f));
    box->SetActive(false);
    pop->goContent = box->handle();
    box->SetActive(true);
    // The pop begins at 0.8 in the same moment the object becomes active, before any frame has
    // run.
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 0.8f);
    Run(0.3f);
    EXPECT_NEAR(box->transform().localScale().x, 1.0f, 1e-4f);
    // TweenButton pulses at once, again from 1.5 s, then every 2 s.
    auto* pulse = world().CreateObject("Pulse")->AddComponent<TweenButton>();
    // At 0.1 s the first pulse is under way, at 1.3 s the button is at rest, and at 1.7 s it is
    // 0.2 s into the second pulse.
    Run(0.1f);
    EXPECT_NE(pulse->object().transform().localScale().x, 1.0f);
    Run(1.2f);
    EXPECT_NEAR(pulse->object().transform().localScale().x, 1.0f, 1e-3f);
    Run(0.4f);
    EXPECT_NE(pulse->object().transform().localScale().x, 1.0f);
}

} // namespace
} // namespace shell_test
