// The pinball duel's rules alone, then on the real template through the shell.
#include "games/arcade/whole_matches.h"
#include "games/match_fixture.h"

#include "games/arcade/pinball/pinball_parts.h"
#include "games/arcade/pinball/pinball_rules.h"
#include "games/arcade/pinball/register.h"

#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"

#include <gtest/gtest.h>

namespace {

using games_test::kFrame;

// ---- the rules --------------------------------------------------------------------

TEST(PinballRule, AnExitScoresOnlyPastTwelveAtAnEnd) {
    // The edge itself counts: 12.0 and -12.0 both score, while 11.9 and -11.9 score nobody. The
    // positive end gives the point to P1 and the negative end to P2.
    const struct {
        float y;
        GamePlayer scorer;
    } cases[] = {{12.0f, GamePlayer::P1},  {13.5f, GamePlayer::P1},    {11.9f, GamePlayer::None},
                 {0.0f, GamePlayer::None}, {-11.9f, GamePlayer::None}, {-12.0f, GamePlayer::P2},
                 {-14.0f, GamePlayer::P2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(pinball::ExitScorer(c.y), c.scorer);
    }
}

// Either score alone must reach two; the points are not added up. So 1:1 keeps the bumpers hidden
// although two points have been scored, and 2:0 or 0:2 shows them.
TEST(PinballRule, BumpersShowFromTheFirstScoreOfTwo) {
    const struct {
        int red, blue;
        bool shown;
    } cases[] = {{0, 0, false}, {1, 1, false}, {2, 0, true}, {0, 2, true}, {1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.red << ":" << c.blue);
        EXPECT_EQ(pinball::BumpersShown(c.red, c.blue), c.shown);
    }
}

TEST(PinballRule, AScoreNeverPassesTheTarget) {
    // The arguments are score, points and target. 2 + 3 would make 5 but stops at the target of 3,
    // a score already at 5 stays there, and a negative gain from zero leaves zero.
    EXPECT_EQ(pinball::Gain(4, 1, 5), 5);
    EXPECT_EQ(pinball::Gain(5, 1, 5), 5);
    EXPECT_EQ(pinball::Gain(2, 3, 3), 3);
    EXPECT_EQ(pinball::Gain(0, -1, 5), 0);
}

// Every draw of each level: 3 in 5 on Easy, 4 in 6 on Normal, always on Hard.
TEST(PinballRule, TheBotFiresThreeInFiveFourInSixOrAlways) {
    // Counts of firing draws, not chances. Hard must fire on 7 draws, which holds only if its draw
    // range has at least that many.
    const int wanted[] = {3, 4, 7};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const int value = pinball::BotValue(level);
        int fires = 0;
        // The draws run from 0 to value - 1, so the whole range is tried once and the count is
        // exact, with no randomness in the test.
        for (int draw = 0; draw < value; ++draw)
            fires += pinball::BotFires(draw, value);
        EXPECT_EQ(fires, wanted[level]);
    }
}

// ---- the template -----------------------------------------------------------------

class PinballWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        RegisterPinball(world());
        // The body looks up Pinball by name when it runs, so Pinball has to be registered by then.
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            w.Instantiate("Pinball", &root);
        });
    }
    // The settings go in before the match is built. A failed ASSERT here leaves only this helper,
    // not the test that called it, so the test would go on with null pointers.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("Pinball");
        ASSERT_NE(game, nullptr);
        ctl = Brimo::PinBallController::Instance();
        ASSERT_NE(ctl, nullptr);
    }
    // Both pointers are borrowed and stay null until Play has run.
    engine::Object* game = nullptr;
    Brimo::PinBallController* ctl = nullptr;
};

TEST_F(PinballWorld, EveryBotZoneGetsItsLevel) {
    Play(false, BotState::Hard);
    std::vector<PinBallCom*> zones = game->GetComponentsInChildren<PinBallCom>(true);
    // Without this check an empty list would let the loop below pass with nothing compared.
    ASSERT_GE(zones.size(), 2u);
    for (PinBallCom* z : zones)
        EXPECT_EQ(z->valueBot, 7);
    ASSERT_NE(ctl->Player2Touch.get(), nullptr);
    // The bot has the second side, so that side's touch object must be off.
    EXPECT_FALSE(ctl->Player2Touch.get()->activeSelf());
}

TEST_F(PinballWorld, PointsReportClampedAndTheBumpersStayShown) {
    Play(true, BotState::Easy, true);
    EXPECT_EQ(ctl->maxScore, 3);
    engine::Object* bumpers = ctl->Bumper.get();
    ASSERT_NE(bumpers, nullptr);
    // False scores for red and true for blue. The calls go 1:0, 1:1 with the bumpers still hidden,
    // then 2:1, which shows them. Five more points would make 7 but stop at the target of 3 and
    // end the match for P1.
    ctl->UpdateScore(false, 1);
    ctl->UpdateScore(true, 1);
    EXPECT_FALSE(bumpers->activeSelf());
    ctl->UpdateScore(false, 1);
    EXPECT_TRUE(bumpers->activeSelf());
    ctl->UpdateScore(false, 5);
    EXPECT_EQ(ctl->redPlayerScore, 3);
    EXPECT_EQ(Reported(GamePlayer::P1), 3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], GamePlayer::P1);
}

TEST_F(PinballWorld, TheBotsWinOffersOneReviveThatZeroesOnlyTheBot) {
    Play(false, BotState::Normal, true);
    // Red's single point is there so the revive can be seen to leave it alone. Blue then takes
    // three points, the whole target of the shorter match, which raises the offer instead of a
    // result.
    ctl->UpdateScore(false, 1);
    for (int i = 0; i < 3; ++i)
        ctl->UpdateScore(true, 1);
    ctl->UpdateScore(true, 1); // the popup is already up
    EXPECT_EQ(offers.size(), 1u);
    EXPECT_TRUE(results.empty());
    ctl->RevivalPlayerRed();
    EXPECT_EQ(ctl->bluePlayerScore, 0);
    EXPECT_EQ(ctl->redPlayerScore, 1);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
}

TEST_F(PinballWorld, TheBallRestsUntilASecondAfterTheCountThenRollsToAnEnd) {
    Play(true);
    engine::Object* ball = game->Find("Ball");
    auto* rb = ball->GetComponent<engine::Rigidbody2D>();
    const glm::vec2 start = rb->position();
    // Until its body turns Dynamic the ball must not move, so its position at that moment is
    // compared exactly with the start.
    ASSERT_TRUE(RunUntil([&] { return rb->bodyType() == engine::RigidbodyType2D::Dynamic; }, 8.0f));
    EXPECT_EQ(rb->position(), start);
    // A sum above zero means either side has scored; which end the ball leaves by does not matter.
    ASSERT_TRUE(RunUntil([&] { return ctl->redPlayerScore + ctl->bluePlayerScore > 0; }, 30.0f));
    // The ball waits, then comes back to its place.
    ASSERT_TRUE(RunUntil([&] { return rb->bodyType() == engine::RigidbodyType2D::Dynamic; }, 2.5f));
    // Only x is compared, with a small tolerance.
    EXPECT_NEAR(rb->position().x, start.x, 0.2f);
}

// ---- whole matches ----------------------------------------------------------------

using PinballBotMatch = arcade_test::WholeMatchAtLevel<PinballWorld>;

// Who wins is left open; the match only has to end exactly once at the given level.
TEST_P(PinballBotMatch, TheBotAgainstMonkeyFingersReachesAResult) {
    BotAgainstFingers(GetParam());
    EXPECT_EQ(Ends(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, PinballBotMatch, arcade_test::kLevels);

using PinballMatch = arcade_test::WholeMatch<PinballWorld>;

// A match between two people must finish without a revive offer, whoever loses.
TEST_F(PinballMatch, TwoPlayersWithMonkeyFingersReachAResult) {
    FriendsWithFingers(2);
    ASSERT_EQ(Ends(), 1);
    EXPECT_TRUE(offers.empty());
}

} // namespace
