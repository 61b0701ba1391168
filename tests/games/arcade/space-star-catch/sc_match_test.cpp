// Space star catch as the players see it: the edge zones, a star caught once and
// a ship's pause between catches, the bot's push at each level, the target of 7
// (4), the revive, the refusal of an empty sound list, and whole matches played to
// a result.
#include "games/match_fixture.h"

#include "games/arcade/space-star-catch/register.h"
#include "games/arcade/space-star-catch/sc_bodies.h"
#include "games/arcade/space-star-catch/sc_config.h"
#include "games/arcade/space-star-catch/sc_controller.h"
#include "games/arcade/space-star-catch/sc_input.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/physics2d/rigidbody2d.h"

#include <nlohmann/json.hpp>

namespace {

using games_test::kFrame;

// Checks space star catch in two parts: the SCRules tests call the edge wrap and the record loader
// directly, and the SCMatch tests play matches in a world built from a template. In a match, Play
// waits for the controller and the end of the count, then finds the two ships; tests put a ship on
// the star's place and run a few frames for the catch to count. The waits between catches follow
// the ship's one-second pause and the delay before a new star.
TEST(SCRules, AShipEnteringAZoneComesBackMirroredInsideTheOtherEdge) {
    struct Case {
        glm::vec2 at;
        bool x, y;
        glm::vec2 to;
    };
    // Only a flagged axis changes: with x alone, (10, 4) goes to (-7, 4) and keeps its y, while
    // with both flags (10, 20) goes to (-7, -15).
    const Case cases[] = {
        {{10, 4}, true, false, {-7, 4}},   {{-10, 4}, true, false, {7, 4}},
        {{2, 20}, false, true, {2, -15}},  {{2, -20}, false, true, {2, 15}},
        {{10, 20}, true, true, {-7, -15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        EXPECT_EQ(sc::WrapAcross(c.at, c.x, c.y), c.to);
    }
}

TEST(SCRules, AnEmptyRockSoundListRefusesToStart) {
    struct Case {
        const char* record;
        bool refused;
    };
    // A list that is there but empty is refused with a warning that names the key. A record
    // without the key is accepted silently, so leaving it out is not the same as emptying it.
    for (const Case& c : {Case{R"({"rockClips": []})", true},
                          Case{R"({"rockClips": ["hit"]})", false}, Case{R"({})", false}}) {
        SCOPED_TRACE(c.record);
        // The capture has to be open before the record is read, and a new one for each case keeps
        // an earlier warning from counting again.
        engine::LogCapture log;
        const SCConfig got = SCConfig::FromRecord(
            engine::RecordReader("SpaceStarCatch", nlohmann::json::parse(c.record)));
        EXPECT_EQ(!got.refusal.empty(), c.refused);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "'rockClips'"), c.refused);
    }
}

class SCMatch : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        // The template reads the fixture's config when it is built, so a test compares against the
        // same values the match runs on.
        world().RegisterTemplate("TestDuel", [this](engine::World& w, engine::Object& root) {
            BuildSpaceStarCatch(w, root, config);
        });
    }

    // Starts a match, or replays one, and returns once it is in play. It steps up to 600 frames
    // until a controller turns up, then runs 1.6 s to get past the count.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        // Cleared first because the loop below stops as soon as this is set; the last match's
        // pointer would end the wait at once.
        controller = nullptr;
        StartOrReplay(pvsP, level, reduce);
        for (int i = 0; i < 600 && !controller; ++i) {
            world().Frame(kFrame);
            controller = world().FindObjectOfType<Brimo::SCController>();
        }
        ASSERT_NE(controller, nullptr) << "the game never arrived";
        Run(1.6f);
        ASSERT_EQ(controller->State, Brimo::SCController::SCState::Playing);
        for (auto* s : world().FindObjectsOfType<SCSpaceShip>())
            (s->IsPlayerRed ? red : blue) = s;
        ASSERT_TRUE(red && blue);
    }
    // The star on show, after waiting for one if need be.
    SCStar* Star() {
        // This lookup can move the clock: it runs the world for up to 2 s until an active star is
        // found, and gives null if none comes.
        SCStar* star = nullptr;
        RunUntil(
            [&] {
                for (auto* s : world().FindObjectsOfType<SCStar>())
                    if (s->object().activeInHierarchy())
                        star = s;
                return star != nullptr;
            },
            2.0f);
        return star;
    }
    // Moves the transform and the body together so the two agree on where the ship is, and stops
    // the body so that it doesn't drift off the spot.
    static void Put(SCSpaceShip& s, glm::vec2 at) {
        s.transform().setPosition({at.x, at.y, 0});
        if (auto* rb = s.Rb.get()) {
            rb->setPosition(at);
            rb->setVelocity(glm::vec2(0.0f));
        }
    }
    // Needs a star to appear within Star's 2 s wait, and may advance time while it waits.
    glm::vec2 StarAt() {
        const glm::vec3 p = Star()->transform().position();
        return {p.x, p.y};
    }
    int Points(bool redSide) const {
        return redSide ? controller->redPlayerScore : controller->bluePlayerScore;
    }

    SCConfig config;
    Brimo::SCController* controller = nullptr;
    SCSpaceShip* red = nullptr;
    SCSpaceShip* blue = nullptr;
};

TEST_F(SCMatch, BothShipsOnOneStarInOneStepScoreItOnce) {
    Play(true);
    ASSERT_NE(Star(), nullptr);
    const glm::vec2 at = StarAt();
    Put(*red, at);
    Put(*blue, at);
    Run(0.1f);
    // Either ship may get the star, so only the sum of both scores is fixed.
    EXPECT_EQ(Points(true) + Points(false), 1);
}

TEST_F(SCMatch, AShipThatCaughtAStarCannotCatchAnotherWithinASecond) {
    Play(true);
    // A new star shows 0.5 to 1 s after a catch; the ship meets it at once or later.
    ASSERT_NE(Star(), nullptr);
    Put(*red, StarAt());
    Run(0.05f);
    ASSERT_EQ(Points(true), 1);
    // StarAt waits for the new star, which shows no later than 1 s after the catch, so the ship is
    // put on it while its pause still runs.
    const glm::vec2 next = StarAt(); // within 1 s of the catch
    Put(*red, next);
    Run(0.05f);
    EXPECT_EQ(Points(true), 1) << "still cooling down";
    // Parks the ship in a corner while the pause runs out, so that the second catch comes from the
    // next Put and not from the ship resting on the star.
    Put(*red, {-9.5f, -18});
    Run(1.0f);
    Put(*red, StarAt());
    Run(0.05f);
    EXPECT_EQ(Points(true), 2) << "a second later it catches again";
}

TEST_F(SCMatch, TheBotsPushIsAThirtiethOfTheSpeedPerLevel) {
    struct Case {
        BotState level;
        float thirtieths;
    };
    for (const Case& c :
         {Case{BotState::Easy, 1}, Case{BotState::Normal, 2}, Case{BotState::Hard, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        Play(false, c.level);
        // With a ship speed of 30, the bot would get 1 on Easy, 2 on Normal and 3 on Hard, a tenth
        // of red's speed at most.
        EXPECT_FLOAT_EQ(blue->Speed, config.ship.speed / 30.0f * c.thirtieths);
        EXPECT_FLOAT_EQ(red->Speed, config.ship.speed);
    }
}

TEST_F(SCMatch, SevenStarsWinOrFourInTheShorterMatch) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter" : "full");
        Play(true, BotState::Easy, reduce);
        const int target = reduce ? 4 : 7;
        EXPECT_EQ(controller->winScore, target);
        for (int i = 1; i <= target; ++i) {
            Put(*red, StarAt());
            Run(0.05f);
            ASSERT_EQ(Points(true), i);
            EXPECT_EQ(Saw("end P1"), i == target);
            // The ship leaves the star and waits a full second, since its next catch would not
            // count during the pause.
            Put(*red, {-9.5f, -18});
            Run(1.0f);
        }
        EXPECT_EQ(controller->State, Brimo::SCController::SCState::End);
        // Blue's score is compared with its own earlier value, so the check doesn't depend on blue
        // having caught nothing during the match.
        const int before = Points(false);
        Put(*blue, StarAt());
        Run(0.05f);
        EXPECT_EQ(Points(false), before) << "stars no longer count";
    }
}

TEST_F(SCMatch, AReviveSetsBlueBackToNoneAndPlayGoesOn) {
    Play(false, BotState::Hard);
    // One short of the full match's 7, so blue's next star ends the match and brings the offer.
    controller->bluePlayerScore = 6;
    Put(*blue, StarAt());
    Run(0.05f);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(controller->State, Brimo::SCController::SCState::End);
    hub->RevivalBotModeCompletedFunc.Invoke();
    // Sets the global time scale back to normal speed, so that it is not left changed after the
    // offer.
    engine::Time::setTimeScale(1.0f);
    EXPECT_FALSE(controller->isWin);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    EXPECT_EQ(controller->State, Brimo::SCController::SCState::Playing);
    // Play that goes on without player 1's input switched on would leave red unable to steer.
    EXPECT_TRUE(controller->Player1Input.get()->activeSelf());
}

TEST_F(SCMatch, AMatchAgainstTheBotEndsWithAResult) {
    for (BotState level : {BotState::Easy, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level, true);
        // A fixed seed repeats the same choices on each run, and the fingers stay within the
        // rectangle from (0, 0) to (1080, 960).
        engine::Monkey monkey(5, {{{0, 0}, {1080, 960}}});
        MonkeyPlay(monkey, 400, true);
        monkey.ReleaseAll(world().input());
        // Random play can go either way, so a win for either side passes; only a match without a
        // result fails.
        EXPECT_TRUE(Saw("end P1") || Saw("end P2"));
    }
}

} // namespace
