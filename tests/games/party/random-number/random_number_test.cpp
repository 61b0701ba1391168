/*
 * Checks a random-number tool at three levels: the functions that parse, refuse and draw are
 * called directly, the tool is driven by taps on its real buttons, and its config is read from odd
 * JSON. The on-screen tests share a fixture that registers the game, arrives at it and caches the
 * controller with its two panels, so each test starts with the tool open. Typed text passes
 * through OK to the controller's minimum, maximum and count, and the generate button turns those
 * into tiles the tests read back. Refused settings have to stop at the panel and leave the
 * controller's values alone.
 */
#include "games/match_fixture.h"

#include "games/party/random-number/register.h"
#include "games/party/random-number/rn_config.h"
#include "games/party/random-number/rn_panels.h"
#include "games/party/random-number/rn_random_number_controller.h"
#include "games/party/random-number/rn_rules.h"

#include "engine/assets/record_reader.h"
#include "engine/input/monkey.h"
#include "engine/random/random.h"
#include "engine/ui/make.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <set>

namespace random_number_test {
namespace {

using games_test::kFrame;
using random_number::Settings;

// ---- the rules -----------------------------------------------------------------

TEST(RandomNumberRules, TypedNumbersAreReadWithinThirtyTwoBits) {
    // An empty want means the whole text must be rejected, not read up to its first bad character.
    struct Case {
        const char* text;
        std::optional<int> want;
    };
    // 2147483647 is the largest 32-bit int and passes; one more must be rejected, not wrapped or
    // clamped. Outer blanks and a single sign are allowed.
    const Case cases[] = {
        {"5", 5},
        {" 42 ", 42},
        {"+7", 7},
        {"-3", -3},
        {"2147483647", INT_MAX},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(random_number::ParseWhole(c.text), c.want);
    }
}

TEST(RandomNumberRules, SettingsADrawRefuses) {
    struct Case {
        Settings s;
        bool refused;
    };
    // Without repeats the count may not exceed max - min + 1: 1..3 holds three values, so a count
    // of 3 passes and 4 is refused until repeats are on. The last rows also pin a ceiling of 100
    // numbers, which holds with repeats too.
    const Case cases[] = {
        {{1, 100, 1, false}, false},
        {{5, 5, 1, false}, false},
        {{1, 3, 3, false}, false},
        {{1, 3, 4, false}, true},
        {{1, 3, 4, true}, false},
        {{1, 10, 0, true}, true},
        {{1, 10, -2, true}, true},
        {{-1, 10, 1, true}, true},
        {{1, -10, 1, true}, true},
        {{10, 1, 1, true}, true}, // min above max, also with repeats
        {{1, 1000, 100, false}, false},
        {{1, 1000, 101, true}, true},
        {{0, INT_MAX, 100, false}, false}, // the width does not fit an int
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s.min << ".." << c.s.max << " x" << c.s.count
                                        << (c.s.allowRepeat ? " repeats" : ""));
        EXPECT_EQ(!random_number::Refusal(c.s).empty(), c.refused);
        if (c.refused) {
            // Draw is called here with no check beforehand, so it has to turn down bad settings
            // itself by returning an empty list.
            EXPECT_TRUE(random_number::Draw(c.s, engine::Random::Engine()).empty());
        }
    }
}

TEST(RandomNumberRules, DrawsStayInRangeAndAreDistinctWithoutRepeats) {
    // {1, 3, 3} and {0, 9, 10} use up their whole range, where a repeat is hardest to avoid. The
    // row ending at INT_MAX would expose any step past the upper bound.
    const Settings cases[] = {{5, 5, 1, false},       {1, 3, 3, false},
                              {1, 3, 4, true},        {0, 9, 10, false},
                              {100, 599, 100, false}, {0, INT_MAX, 100, false},
                              {7, 7, 100, true},      {INT_MAX - 2, INT_MAX, 3, false}};
    // One generator with a fixed seed runs through all the cases, so adding or moving a case
    // changes the draws of those after it.
    engine::Rng rng(11);
    for (const Settings& s : cases) {
        SCOPED_TRACE(testing::Message() << s.min << ".." << s.max << " x" << s.count);
        for (int round = 0; round < 50; ++round) {
            const std::vector<int> n = random_number::Draw(s, rng);
            ASSERT_EQ(static_cast<int>(n.size()), s.count);
            for (int v : n) {
                EXPECT_GE(v, s.min);
                EXPECT_LE(v, s.max);
            }
            if (!s.allowRepeat) {
                // A set drops duplicates, so equal sizes mean no value came up twice.
                EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), n.size());
            }
        }
    }
    // 1..3 three times without repeats is a permutation, and every order comes up.
    std::set<std::vector<int>> orders;
    // Three values have 3! = 6 orders, so 300 draws give about 50 of each. A fair draw would miss
    // a given order with a chance of (5/6)^300, which is practically never.
    for (int i = 0; i < 300; ++i)
        orders.insert(random_number::Draw({1, 3, 3, false}, rng));
    EXPECT_EQ(orders.size(), 6u);
}

// ---- the tool --------------------------------------------------------------------

class NumberWorld : public games_test::MatchWorld {
protected:
    // Assets and registration have to come before Arrive, which opens the game by name. A fatal
    // assert in SetUp makes the framework skip the test body, so tests can use the cached pointers
    // without checking them.
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/party/random-number");
        RegisterRandomNumber(world());
        // Inside the class this name finds the inherited method, not the struct named by the using
        // declaration above. Passing HOME here gives the later check for PLAY its meaning:
        // arriving must have changed the state.
        Settings(80, true, BotState::Easy, true, GameState::HOME);
        game = Arrive("RandomNumber");
        ASSERT_NE(game, nullptr);
        rn = RN_RandomNumberController::Instance();
        ASSERT_NE(rn, nullptr);
        main = rn->mainGamePanel.get();
        panel = rn->configurePanel.get();
    }

    // The midpoint of two opposite corners is the button's centre: (100, 200) and (300, 260) give
    // (200, 230). A failed assert leaves only this helper, and the calling test goes on.
    void Tap(engine::ui::Button* b) {
        ASSERT_NE(b, nullptr);
        const auto c = b->object().GetComponent<engine::ui::RectTransform>()->GetScreenCorners();
        TapAt((c[0] + c[2]) * 0.5f);
    }

    // Empty handles are skipped, so the result can be shorter than the panel's own list.
    std::vector<int> Tiles() const {
        std::vector<int> out;
        for (const auto& t : main->tiles)
            if (t)
                out.push_back(t->number);
        return out;
    }

    // Opens the settings, types the three numbers, sets the switch and presses OK.
    void Configure(const std::string& min, const std::string& max, const std::string& count,
                   bool repeat) {
        // Needs the main screen in front. After a refusal the panel stays open, so tap cancel
        // before calling this again.
        Tap(main->configureButton.get());
        ASSERT_TRUE(panel->object().activeInHierarchy());
        panel->minNumberInput->SetText(min);
        panel->maxNumberInput->SetText(max);
        panel->countOfNumbersInput->SetText(count);
        panel->allowRepeatScrollbar->SetValue(repeat ? 1.0f : 0.0f);
        Tap(panel->okButton.get());
    }

    bool Notice() const { return panel->configurePopup->object().activeInHierarchy(); }

    // Borrowed pointers, set in SetUp and never deleted by the fixture.
    engine::Object* game = nullptr;
    RN_RandomNumberController* rn = nullptr;
    RN_MainGamePanel* main = nullptr;
    RN_ConfigurePanel* panel = nullptr;
};

TEST_F(NumberWorld, OpensOnOneNumberFromOneToAHundredAndSetsPlay) {
    EXPECT_EQ(manager->gameState, GameState::PLAY);
    EXPECT_EQ(main->minNumberText->text, "MIN 1");
    EXPECT_EQ(main->maxNumberText->text, "MAX 100");
    Tap(main->generateButton.get());
    ASSERT_EQ(Tiles().size(), 1u);
    EXPECT_GE(Tiles()[0], 1);
    EXPECT_LE(Tiles()[0], 100);
}

TEST_F(NumberWorld, TypedSettingsDrawAndASecondDrawReplacesTheTiles) {
    // Three distinct numbers from 1..3 can only be 1, 2 and 3, so the result is known without a
    // seed. Only the order varies, hence the sort.
    Configure("1", "3", "3", false);
    EXPECT_FALSE(panel->object().activeInHierarchy());
    EXPECT_EQ(main->countOfNumbersText->text, "COUNT 3");
    Tap(main->generateButton.get());
    std::vector<int> first = Tiles();
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
    Tap(main->generateButton.get());
    Run(0.1f);
    EXPECT_EQ(Tiles().size(), 3u);
    // Counting the components under the panel as well shows that old tiles left the object tree
    // and were not just dropped from the list.
    EXPECT_EQ(main->object().GetComponentsInChildren<RN_NumberTile>().size(), 3u);

    // The range 5..5 has one possible outcome, so the exact number can be checked, and the blanks
    // show that typed text is trimmed.
    Configure(" 5", "5 ", "1", false);
    Tap(main->generateButton.get());
    EXPECT_EQ(Tiles(), std::vector<int>{5});
}

TEST_F(NumberWorld, RefusedSettingsKeepTheToolAsItWasAndShowTheNotice) {
    // Each row holds minimum, maximum and count, and breaks one rule: count above the width, zero
    // count, negative minimum, reversed range, count above 100, text that is no number, and a
    // value one past 32 bits.
    const char* refused[][3] = {{"1", "3", "4"},         {"1", "10", "0"},   {"-1", "10", "1"},
                                {"10", "1", "1"},        {"1", "10", "101"}, {"1", "x", "1"},
                                {"1", "2147483648", "1"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(testing::Message() << r[0] << " " << r[1] << " " << r[2]);
        Configure(r[0], r[1], r[2], false);
        EXPECT_TRUE(panel->object().activeInHierarchy());
        EXPECT_TRUE(Notice());
        // These are the opening values. Storing fields one by one before checking them would show
        // here: the second row would leave a maximum of 10.
        EXPECT_EQ(rn->minNumber, 1);
        EXPECT_EQ(rn->maxNumber, 100);
        EXPECT_EQ(rn->countOfNumbers, 1);
        Tap(panel->cancelButton.get());
    }
    Configure("1", "3", "4", true); // with repeats four of three numbers may be drawn
    EXPECT_EQ(rn->countOfNumbers, 4);
    Configure("1", "3", "4", false);
    ASSERT_TRUE(Notice());
    Run(3.1f);
    EXPECT_FALSE(Notice());
}

TEST_F(NumberWorld, APressBesideTheCardClosesAPanelAndOneOnTheCardDoesNot) {
    RN_TutorialPanel* help = main->tutorialPanel.get();
    // The casts give both panels one common type, which the braced list needs for the loop to
    // deduce its element.
    for (engine::Component* open :
         {static_cast<engine::Component*>(help), static_cast<engine::Component*>(panel)}) {
        SCOPED_TRACE(open == help ? "help" : "settings");
        Tap(open == help ? main->tutorialButton.get() : main->configureButton.get());
        ASSERT_TRUE(open->object().activeInHierarchy());
        TapAt({540, 960}); // the card's middle
        EXPECT_TRUE(open->object().activeInHierarchy());
        TapAt({540, 60}); // below the card
        EXPECT_FALSE(open->object().activeInHierarchy());
    }
    // The closing taps must do nothing else: no setting changes, and no press reaches the generate
    // button behind the panel.
    EXPECT_EQ(rn->maxNumber, 100);
    EXPECT_TRUE(main->tiles.empty());
}

TEST_F(NumberWorld, SeededFingersForTwoMinutesDrawNumbersWithoutAnError) {
    engine::Monkey monkey(5, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
    // Drops what setup logged, so only errors from the random presses count.
    log().Clear();
    bool drawn = false;
    // 7200 frames, two minutes at 60 frames a second.
    for (int i = 0; i < 60 * 120; ++i) {
        monkey.Step(world().input(), kFrame);
        world().Frame(kFrame);
        // Remembers that tiles appeared at some point, whatever the list holds when the loop ends.
        drawn = drawn || !main->tiles.empty();
    }
    // Fingers may still be down here; lifting them and running one more frame lets release
    // handlers log their errors before the lines are read.
    monkey.ReleaseAll(world().input());
    world().Frame(kFrame);
    EXPECT_TRUE(drawn);
    for (const auto& l : log().lines())
        if (l.level == engine::LogLevel::Error)
            ADD_FAILURE() << l.text;
}

TEST(RandomNumberConfigRecord, OddValuesKeepTheirDefaultsWithALogLine) {
    const RandomNumberConfig d;
    // Each record has a single bad entry, so one warning is due per case and every compared field
    // must still equal its default.
    const char* cases[] = {R"({"tile": [300, 0, 0]})", R"({"noticeText": ""})",
                           R"({"helpText": 5})", R"({"background": "blue"})"};
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        // Created inside the loop and before the parse, so each case counts only its own warnings.
        engine::LogCapture log;
        const auto c = RandomNumberConfig::FromRecord(
            engine::RecordReader("RandomNumber", nlohmann::json::parse(json)));
        EXPECT_EQ(c.tile, d.tile);
        EXPECT_EQ(c.noticeText, d.noticeText);
        EXPECT_EQ(c.helpText, d.helpText);
        EXPECT_EQ(c.background, d.background);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
}

} // namespace
} // namespace random_number_test
