// The snakes match as the players see it: growth every 1.5 s, a point for the
// other side on a body, no point on a head, the restarts after each, the target of
// 3 in both match lengths, the revive against the bot, and whole matches played to
// a result.
#include "snakes_fixture.h"

#include "games/arcade/shared/up_axis.h"

#include "engine/core/time.h"
#include "engine/input/monkey.h"

namespace snakes_test {
namespace {

// Drives full snakes matches through the fixture and checks scores, part counts and snake states
// between timed runs. Each test starts with Play, moves time on with Run or single frames, and
// forces a contact by dropping a head on a chosen spot instead of steering it there. The waits are
// picked around the 1.5 s growth and respawn times, so changing either in the game shifts what
// these tests see. The last test leaves the play to random fingers and asks only for a result.
class SnakesMatch : public SnakesWorld {};

TEST_F(SnakesMatch, BothSnakesGrowOnePartEveryOneAndAHalfSeconds) {
    Play(true);
    struct Step {
        float after; // seconds since the last check
        int parts;
    };
    // Shown at the count's end; the first part comes 1.5 s later.
    for (const Step& s : {Step{1.3f, 0}, Step{0.3f, 1}, Step{1.5f, 2}, Step{3.0f, 4}}) {
        Run(s.after);
        SCOPED_TRACE(testing::Message() << "check after " << s.after << " s more");
        EXPECT_EQ(Parts(*red), s.parts);
        EXPECT_EQ(Parts(*blue), s.parts);
    }
}

TEST_F(SnakesMatch, AHeadOnABodyGivesTheOtherSideAPointAndBothStartAgain) {
    Play(true);
    Run(4.7f); // three parts each
    ASSERT_EQ(Parts(*blue), 3);
    Drop(*red, FirstPart(*blue));
    EXPECT_EQ(LastScore(GamePlayer::P2), 1);
    EXPECT_EQ(LastScore(GamePlayer::P1), 0);
    EXPECT_TRUE(red->isDead);
    // Contacts while dead give nothing more.
    Drop(*red, FirstPart(*blue));
    // The second drop repeats the same contact while red is still dead; the score staying at 1
    // shows that one death is paid once.
    EXPECT_EQ(controller->bluePlayerScore, 1);

    Run(0.6f);
    EXPECT_EQ(Parts(*red), 0);
    EXPECT_EQ(Parts(*blue), 0) << "after a point both snakes start again";
    // Blue gets a wide tolerance because it is already moving again after its restart, while red
    // must still stand on its spawn.
    EXPECT_NEAR(glm::distance(Pos(*blue), config.blueStart), 0.0f, 2.5f);
    EXPECT_NEAR(glm::distance(Pos(*red), config.redStart), 0.0f, 0.01f) << "red waits at spawn";
    // Together with the 0.6 s above this makes 1.7 s, just past the 1.5 s respawn, which leaves
    // red a short time to move off its start.
    Run(1.1f);
    EXPECT_FALSE(red->isDead || red->isRespawn) << "alive again 1.5 s after the death";
    EXPECT_GT(glm::distance(Pos(*red), config.redStart), 0.5f) << "and moving";
}

TEST_F(SnakesMatch, AHeadOnAHeadGivesNoPointAndOnlyThatSnakeStartsAgain) {
    Play(true);
    Run(4.7f);
    const int blueParts = Parts(*blue);
    // Without a part on blue the length check at the end would hold for any outcome.
    ASSERT_GT(blueParts, 0);
    // Red's head lands on blue's; only the one whose trigger ran dies for sure, and
    // neither side scores.
    Drop(*red, Pos(*blue));
    EXPECT_EQ(controller->redPlayerScore, 0);
    EXPECT_EQ(controller->bluePlayerScore, 0);
    ASSERT_TRUE(red->isDead);
    Run(0.6f);
    EXPECT_EQ(Parts(*red), 0);
    // Blue may have died from the same contact, so its length is compared only if it lived. The
    // check allows more parts, since blue goes on growing.
    if (!blue->isDead) {
        EXPECT_GE(Parts(*blue), blueParts) << "the other snake keeps its length";
    }
}

TEST_F(SnakesMatch, AHeadThatCrossesAnEdgeComesBackInsideTheArena) {
    struct Case {
        const char* name;
        glm::vec2 from;
        glm::vec2 heading;
    };
    const Case cases[] = {
        {"right side", {10, -5}, {1, 0}},
        {"left side", {-10, -5}, {-1, 0}},
        {"top", {-6, 18}, {0, 1}},
        {"bottom", {-6, -18}, {0, -1}},
        {"a corner", {10, 18}, {0.7071f, 0.7071f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(true);
        arcade::SetUpAxis(red->transform(), c.heading);
        Drop(*red, c.from);
        // Keeps the largest distance from the centre seen on each axis over all frames. The
        // absolute value folds left and right, and top and bottom, into one limit, so a single
        // frame outside the arena is enough to fail.
        glm::vec2 far{0.0f};
        for (int i = 0; i < 240; ++i) {
            world().Frame(kFrame);
            far = glm::max(far, glm::abs(Pos(*red)));
        }
        // A wrapped head is held within 12 across and 21 up; the limits add 0.6 for the way it
        // travels before an edge turns it back.
        EXPECT_LE(far.x, 12.6f);
        EXPECT_LE(far.y, 21.6f);
        EXPECT_FALSE(red->isDead);
    }
}

TEST_F(SnakesMatch, ThreePointsWinInBothMatchLengths) {
    struct Case {
        const char* name;
        bool reduce;
        bool redScores;
        const char* end;
    };
    const Case cases[] = {
        {"full match, red", false, true, "end P1"},
        {"shorter match, red", true, true, "end P1"},
        {"shorter match, blue", true, false, "end P2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(true, BotState::Easy, c.reduce);
        EXPECT_EQ(controller->winScore, 3);
        SnakesHead& loser = c.redScores ? *blue : *red;
        SnakesHead& scorer = c.redScores ? *red : *blue;
        // In each round the scorer grows a part in 1.7 s, the loser's head is dropped on it, and
        // 1.6 s lets the loser's 1.5 s respawn pass before the next round.
        for (int point = 1; point <= 3; ++point) {
            Run(1.7f); // the scorer has a part to run into
            ASSERT_GT(Parts(scorer), 0);
            Drop(loser, FirstPart(scorer));
            EXPECT_EQ(LastScore(c.redScores ? GamePlayer::P1 : GamePlayer::P2), point);
            // The end must be missing after points 1 and 2 and present after point 3, so a match
            // that ends early fails as well as one that never ends.
            EXPECT_EQ(Saw(c.end), point == 3);
            Run(1.6f);
        }
        // Both sides are counted together, so a repeated end or one for the wrong side fails too.
        EXPECT_EQ(Count("end P1") + Count("end P2"), 1);
    }
}

TEST_F(SnakesMatch, AReviveTakesBluesPointsAndRestartsOnlyTheRedSnake) {
    Play(false, BotState::Normal);
    // Puts blue one short of the target of 3, so red's next death is the one that brings the
    // offer.
    controller->bluePlayerScore = 2;
    Run(3.2f);
    const int blueParts = Parts(*blue);
    ASSERT_GT(blueParts, 0);
    Drop(*red, FirstPart(*blue));
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_TRUE(controller->isWin);

    hub->RevivalBotModeCompletedFunc.Invoke();
    // The time scale is global, and the timed runs below count on a clock at normal speed.
    engine::Time::setTimeScale(1.0f);
    EXPECT_FALSE(controller->isWin);
    EXPECT_EQ(LastScore(GamePlayer::P2), 0);
    EXPECT_FALSE(blue->isDead) << "the bot's snake does not die again";
    Run(0.6f);
    EXPECT_EQ(Parts(*red), 0);
    EXPECT_GE(Parts(*blue), blueParts) << "the bot's snake keeps its length";
    Run(1.0f);
    EXPECT_FALSE(red->isDead || red->isRespawn);
    EXPECT_FALSE(Saw("end P2"));
}

TEST_F(SnakesMatch, AWholeMatchEndsWithAResult) {
    struct Case {
        const char* name;
        bool pvsP;
        BotState level;
    };
    const Case cases[] = {
        {"bot on Easy", false, BotState::Easy},
        {"bot on Hard", false, BotState::Hard},
        {"two players", true, BotState::Easy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.pvsP, c.level, true);
        // The fixed seed makes the fingers choose the same way on every run.
        engine::Monkey monkey(7, {{{0, 0}, {1080, 1920}}});
        MonkeyPlay(monkey, 600, true);
        // Lifts the fingers still down, so that no touch is carried into the next case.
        monkey.ReleaseAll(world().input());
        EXPECT_TRUE(Saw("end P1") || Saw("end P2"))
            << "no result; " << controller->redPlayerScore << " : " << controller->bluePlayerScore;
        EXPECT_TRUE(controller->redPlayerScore == 3 || controller->bluePlayerScore == 3);
    }
}

} // namespace
} // namespace snakes_test
