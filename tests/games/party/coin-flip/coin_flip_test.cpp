/*
 * Drives the coin flip tool through its template: a tap starts a flip, a result appears about
 * three seconds later, and restart clears the table. The flip's state is read from UICoin and the
 * counts from CoinData, which is reached through a global instance and saved to a file. A test
 * that opens the tool again first destroys the old tree and runs a frame. Tests of loading also
 * reset the file delegate, so that counts come from the file rather than from memory.
 */
#include "games/match_fixture.h"
#include "games/party/tool_monkey.h"

#include "games/party/coin-flip/coin_data.h"
#include "games/party/coin-flip/register.h"
#include "games/party/coin-flip/ui_coin.h"

#include "foundation/oxbe/file_delegate.h"

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

using games_test::kFrame;

class CoinFlipWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/party/coin-flip");
        RegisterCoinFlip(world());
    }
    // The time scale is global, and a failed ASSERT leaves a test before its own reset, so it is
    // put back here for the next test.
    void TearDown() override {
        engine::Time::setTimeScale(1.0f);
        MatchWorld::TearDown();
    }

    void Open() {
        Settings(89, false, BotState::Easy, false, GameState::HOME);
        game = Arrive("CoinFlip");
        ASSERT_NE(game, nullptr);
        coin = game->GetComponent<UICoin>();
        ASSERT_NE(coin, nullptr);
    }
    // Closes the tool and forgets the open save records, as quitting the app does.
    void Relaunch() {
        // Destroy takes effect at the end of a frame, so one must run before the records are
        // dropped and the tool opens again. Open then renews `game` and `coin`, which pointed into
        // the old tree.
        world().Destroy(game);
        world().Frame(kFrame);
        Oxbe::FileDelegate::instance().Reset();
        Open();
    }

    // A tap on the open table, away from every button.
    void TapTable() { TapAt({540, 1300}); }
    bool ResultShown() const { return coin->resultGroup->activeInHierarchy(); }
    // The sum of both sides rises by one per counted flip whichever side comes up, so tests using
    // it need no seed.
    int Tally() const { return CoinData::instance().coin0 + CoinData::instance().coin1; }

    engine::Object* game = nullptr;
    UICoin* coin = nullptr;
};

TEST_F(CoinFlipWorld, TheResultComesAfterThreeRealSecondsAtAnyTimeScale) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        Open();
        TapTable();
        ASSERT_TRUE(coin->isFlipping);
        engine::Time::setTimeScale(scale);
        // Read after the tap's release frame, so the span measured below can differ from three
        // seconds by about a frame; the 0.1 tolerance covers that.
        const float tapped = world().clock().unscaledTime;
        ASSERT_TRUE(RunUntil([&] { return ResultShown(); }, 4.0f));
        EXPECT_NEAR(world().clock().unscaledTime - tapped, 3.0f, 0.1f);
        EXPECT_EQ(coin->resultText->text, coin->coinResults[coin->result].name);
        engine::Time::setTimeScale(1.0f);
        world().Destroy(game);
        world().Frame(kFrame);
    }
}

TEST_F(CoinFlipWorld, TapsDuringAndAfterAFlipDoNothingUntilRestart) {
    Open();
    TapTable();
    const int side = coin->result;
    Run(1.0f);
    TapTable();
    // Now 3.5 s after the first tap but 2.5 s after the second: had the second tap restarted the
    // wait, no result would show yet.
    Run(2.5f);
    ASSERT_TRUE(ResultShown());
    EXPECT_EQ(coin->result, side);
    EXPECT_EQ(Tally(), 1);
    TapTable();
    Run(3.5f);
    EXPECT_EQ(Tally(), 1) << "a tap after the result flips nothing";
    TapAt(tool_test::MiddleOf(coin->restartButton.get()));
    EXPECT_FALSE(ResultShown());
    EXPECT_FALSE(coin->isFlipping);
    TapTable();
    EXPECT_TRUE(coin->isFlipping);
}

TEST_F(CoinFlipWorld, AReleaseOnAButtonIsNoFlipButOneOnTheCoinOrALabelIs) {
    Open();
    struct Case {
        const char* where;
        glm::vec2 at;
        bool flips;
    };
    const Case cases[] = {{"restart button", tool_test::MiddleOf(coin->restartButton.get()), false},
                          {"coin", tool_test::MiddleOf(coin->coin.get()), true},
                          {"tally", tool_test::MiddleOf(coin->coin0Text.get()), true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where);
        TapAt(k.at);
        EXPECT_EQ(coin->isFlipping, k.flips);
        // Clears the flip a case may have started, since a tap during a flip does nothing and
        // would spoil the next case.
        coin->Restart();
    }
}

TEST_F(CoinFlipWorld, RestartCancelsTheResultStillToCome) {
    Open();
    TapTable();
    Run(1.0f);
    TapAt(tool_test::MiddleOf(coin->restartButton.get()));
    // Four seconds after the tap, well past the moment the cancelled result was due.
    Run(3.0f);
    EXPECT_FALSE(ResultShown());
    EXPECT_EQ(Tally(), 0) << "the cleared flip is never counted";
    EXPECT_FALSE(coin->pending());
}

TEST_F(CoinFlipWorld, TheTallyIsSavedAfterEachResultAndSurvivesARelaunch) {
    Open();
    // Indexed by side. The flips are unseeded, so the expected split is whatever was seen.
    std::array<int, 2> seen{0, 0};
    for (int i = 0; i < 4; ++i) {
        TapTable();
        Run(3.2f);
        ASSERT_TRUE(ResultShown());
        ++seen[static_cast<std::size_t>(coin->result)];
        TapAt(tool_test::MiddleOf(coin->restartButton.get()));
    }
    // No quit came: the file must already hold every result.
    Relaunch();
    EXPECT_EQ(CoinData::instance().coin0, seen[0]);
    EXPECT_EQ(CoinData::instance().coin1, seen[1]);
    EXPECT_EQ(coin->coin0Text->text, coin->coinResults[0].name + "  " + std::to_string(seen[0]));
}

TEST_F(CoinFlipWorld, StoredCountsOutOfRangeAreBroughtIntoRangeAtLoad) {
    struct Case {
        int stored0, stored1, held0, held1;
    };
    for (const Case& k :
         {Case{-5, 3, 0, 3}, Case{2, 2000000000, 2, CoinData::kMaxCount}, Case{-1, -1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(k.stored0) + "," + std::to_string(k.stored1));
        CoinData& d = CoinData::instance();
        d.coin0 = k.stored0;
        d.coin1 = k.stored1;
        // Saves the raw numbers; the range is applied on loading, so the reset below is what makes
        // Open read them back. The checks ask for the instance again instead of using `d` after
        // the reset.
        ASSERT_TRUE(CoinData::Save());
        Oxbe::FileDelegate::instance().Reset();
        Open();
        EXPECT_EQ(CoinData::instance().coin0, k.held0);
        EXPECT_EQ(CoinData::instance().coin1, k.held1);
        world().Destroy(game);
        world().Frame(kFrame);
        Oxbe::FileDelegate::instance().Reset();
    }
}

TEST_F(CoinFlipWorld, MonkeyTouchesForTwoMinutesShowResultsWithoutAnErrorLine) {
    Open();
    std::set<std::string> shown;
    // Results are gathered during the run because a random touch on restart may hide the last one
    // before the end.
    tool_test::MonkeyRun(world(), 7, 120.0f, [&] {
        if (ResultShown())
            shown.insert(coin->resultText->text);
    });
    EXPECT_FALSE(shown.empty()) << "no side was ever shown";
    EXPECT_GT(Tally(), 0);
    EXPECT_EQ(tool_test::Errors(log()), "");
}

} // namespace
