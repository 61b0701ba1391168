// The rules that decide a king of the yard match: crown time, bumps, stuns, the
// two speed effects, the drinks' and the mower's bounded searches, the bot's
// levels, and the decision with its revive.
#include "king_yard_fixture.h"

#include "games/arcade/king-of-the-yard/king_yard_bot_control.h"
#include "games/arcade/king-of-the-yard/king_yard_pickups.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

namespace king_yard_test {
namespace {

// A two-player yard in play with nobody touching: the runners stand where the
// test puts them, the mower and the crown on the ground are out of the way.
class YardRules : public YardWorld {
protected:
    void Yard(bool pvsP = true, BotState level = BotState::Easy) {
        Play(pvsP, level);
        Run(4.0f); // the count is over
        red = Runner(true);
        blue = Runner(false);
        ASSERT_NE(red, nullptr);
        ASSERT_NE(blue, nullptr);
        Mower()->object().SetActive(false);
        game->Find("KingYardCrown")->SetActive(false);
        for (auto* d : game->GetComponentsInChildren<KingYardEnergy>())
            d->object().SetActive(false);
        Stand(true, {-3.0f, -4.5f});
        Stand(false, {3.0f, 4.5f});
    }
    KingYardCharacter* red = nullptr;
    KingYardCharacter* blue = nullptr;
};

// Each wearing adds to the wearer's own part second: the crown changes hands and
// comes back, and the remainder still counts.
TEST_F(YardRules, CrownTimeKeepsEachWearersRemainderBetweenWearings) {
    Yard();
    red->ToggleCrown();
    struct Step {
        float seconds;
        bool pass; // the crown changes hands after the wait
        int red, blue;
    };
    const Step steps[] = {
        {1.5f, true, 1, 0},  // red 1.5 s: one point, 0.5 s kept
        {2.7f, true, 1, 2},  // blue 2.7 s: two points, 0.7 s kept
        {0.6f, true, 2, 2},  // red 0.5 + 0.6: the kept half second makes a point
        {0.4f, false, 2, 3}, // blue 0.7 + 0.4
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(world().clock().time);
        Run(s.seconds);
        EXPECT_EQ(Score(true), s.red);
        EXPECT_EQ(Score(false), s.blue);
        if (s.pass) {
            red->Bump(*blue);
            Run(0.25f); // past the pause between changes; time the test counts too
        }
    }
}

TEST_F(YardRules, TwoBumpsWithinAFifthOfASecondMoveTheCrownOnce) {
    struct Case {
        float gap;
        bool redWearsAfter;
    };
    const Case cases[] = {{0.0f, false}, {0.1f, false}, {0.15f, false}, {0.3f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Yard();
        red->ToggleCrown();
        red->Bump(*blue);
        Run(c.gap);
        red->Bump(*blue);
        EXPECT_EQ(red->hasCrown, c.redWearsAfter);
        EXPECT_NE(red->hasCrown, blue->hasCrown) << "one crown";
        Leave(game);
    }
}

// Both runners see the touch; only the red one acts on it.
TEST_F(YardRules, RunnersMeetingInTheYardPassTheCrownOnceAndPushTheWearerAway) {
    Yard();
    blue->ToggleCrown();
    Stand(true, {0.0f, 0.0f});
    Stand(false, {0.0f, 0.6f});
    Run(0.1f);
    EXPECT_TRUE(red->hasCrown);
    EXPECT_FALSE(blue->hasCrown);
    EXPECT_GT(blue->stunCountdown, 0.0f);
    EXPECT_GT(blue->transform().position().y, 0.6f) << "pushed away from red";
}

TEST_F(YardRules, NobodyWearingTheCrownMeansABumpChangesNothing) {
    Yard();
    red->Bump(*blue);
    EXPECT_FALSE(red->hasCrown || blue->hasCrown);
    EXPECT_TRUE(red->canSwitchCrown);
    EXPECT_LE(red->stunCountdown, 0.0f);
    EXPECT_LE(blue->stunCountdown, 0.0f);
}

// A stun while stunned renews the time only: no second push.
TEST_F(YardRules, AStunWhileStunnedOnlyRenewsItsTime) {
    struct Case {
        const char* name;
        float stunnedFor; // before the new stun
        float speedAfter;
    };
    const float push = KingYardConfig().pushForce;
    const Case cases[] = {{"fresh", 0.0f, push}, {"already stunned", 0.3f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Yard();
        red->stunCountdown = c.stunnedFor;
        const glm::vec3 at = red->transform().position();
        red->StunAndPush(at - glm::vec3(1, 0, 0), 1.0f);
        auto* rb = red->GetComponent<engine::Rigidbody2D>();
        EXPECT_FLOAT_EQ(red->stunCountdown, 1.0f);
        EXPECT_NEAR(glm::length(rb->velocity()), c.speedAfter, 1e-4f);
        if (c.speedAfter > 0) {
            EXPECT_GT(rb->velocity().x, 0.0f) << "away from the source";
        }
        Leave(game);
    }
}

TEST_F(YardRules, ABumpOnAStunnedWearerPassesTheCrownAndOnlyRenewsTheStun) {
    Yard();
    red->ToggleCrown();
    red->stunCountdown = 0.2f;
    red->Bump(*blue);
    EXPECT_TRUE(blue->hasCrown);
    EXPECT_FLOAT_EQ(red->stunCountdown, 1.0f);
    EXPECT_EQ(glm::length(red->GetComponent<engine::Rigidbody2D>()->velocity()), 0.0f);
}

TEST_F(YardRules, TheMowerStunsTheWearerWhoKeepsTheCrown) {
    Yard();
    red->ToggleCrown();
    KingYardLawnMower* mower = Mower();
    mower->object().SetActive(true);
    mower->speed = 0.0f; // stays on the runner
    Stand(true, {0.0f, 0.0f});
    mower->transform().setPosition({0.0f, 0.0f, 0.0f});
    Run(0.5f);
    EXPECT_TRUE(red->hasCrown);
    EXPECT_GT(red->stunCountdown, 0.9f) << "renewed every frame under the blades";
}

// The newer of speed-up and mud wins; each ends the other.
TEST_F(YardRules, SpeedUpAndMudExcludeEachOther) {
    struct Case {
        const char* name;
        bool mudFirst;
        float speedUp, mud;
    };
    const Case cases[] = {{"drink in mud", true, 3.0f, 0.0f},
                          {"mud after a drink", false, 0.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Yard();
        if (c.mudFirst) {
            red->Mud(0.5f);
            red->SpeedUp(3.0f);
        } else {
            red->SpeedUp(3.0f);
            red->Mud(0.5f);
        }
        EXPECT_FLOAT_EQ(red->speedUpCountdown, c.speedUp);
        EXPECT_FLOAT_EQ(red->mudCountdown, c.mud);
        Leave(game);
    }
}

// In the patch the runner is slowed; the slow-down outlasts the patch by half a
// second; a drink taken there lasts only until the next step in the mud.
TEST_F(YardRules, MudSlowsWhileInsideAndHalfASecondAfter) {
    Yard();
    const KingYardConfig c;
    Stand(true, c.mudPatches.front());
    Run(0.2f);
    EXPECT_GT(red->mudCountdown, 0.0f);
    EXPECT_FLOAT_EQ(red->currentSpeed, c.runnerSpeed * c.mudSpeedRatio);
    red->SpeedUp(3.0f);
    Run(0.1f);
    EXPECT_EQ(red->speedUpCountdown, 0.0f) << "the mud renews itself";
    Stand(true, {-3.0f, -4.5f});
    Run(0.3f);
    EXPECT_GT(red->mudCountdown, 0.0f);
    Run(0.4f);
    EXPECT_EQ(red->mudCountdown, 0.0f);
    EXPECT_FLOAT_EQ(red->currentSpeed, c.runnerSpeed);
}

TEST_F(YardRules, ADrinkAlwaysMovesToAnotherSpotAndStaysWhenThereIsNone) {
    Yard();
    KingYardEnergy* drink = game->GetComponentInChildren<KingYardEnergy>(true);
    ASSERT_NE(drink, nullptr);
    engine::Object* a = game->Find("DrinkSpots")->child(0);
    engine::Object* b = game->Find("DrinkSpots")->child(1);
    // Two spots: every move goes to the other, however the draws fall.
    drink->spawnPositions = {a->handle(), b->handle()};
    drink->transform().setPosition(a->transform().position());
    for (int i = 0; i < 40; ++i) {
        const glm::vec3 before = drink->transform().position();
        drink->SpawnRandom();
        ASSERT_GT(glm::length(drink->transform().position() - before), 0.1f) << i;
    }
    // Only its own spot: it stays, and the search ends.
    drink->spawnPositions = {a->handle(), a->handle()};
    drink->transform().setPosition(a->transform().position());
    drink->SpawnRandom();
    EXPECT_EQ(drink->transform().position(), a->transform().position());
}

// A work area with no room ends the search for a next point; a mower outside its
// area heads back in.
TEST_F(YardRules, TheMowersSearchForItsNextPointEnds) {
    Yard();
    KingYardLawnMower* mower = Mower();
    mower->object().SetActive(true);
    mower->workCentre = {0.0f, 0.0f, 0.0f};
    mower->workHalf = {0.0f, 0.0f, 0.5f};
    mower->transform().setPosition({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(mower->Drive(0.1f));
    EXPECT_EQ(mower->transform().position(), glm::vec3(0.0f));

    mower->workHalf = {2.0f, 2.0f, 0.5f};
    mower->transform().setPosition({5.0f, 0.0f, 0.0f});
    float last = 5.0f;
    for (int i = 0; i < 60; ++i) {
        mower->Drive(0.05f);
        const float x = mower->transform().position().x;
        ASSERT_LT(x, last + 1e-4f) << i;
        last = x;
    }
    EXPECT_TRUE(mower->InWorkArea(mower->transform().position()));
}

// Over many changes of direction the bot heads for its goal with its level's
// chance: the crown while it lies in the yard.
TEST_F(YardRules, TheBotsLevelSetsHowOftenItHeadsForTheCrown) {
    const float expected[] = {0.15f, 0.5f, 0.85f};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        Play(false, static_cast<BotState>(level));
        Run(4.0f);
        auto* bot = Runner(false)->GetComponent<KingYardBotControl>();
        ASSERT_NE(bot, nullptr);
        // Standing still with the crown on the ground, so the goal stays where it is.
        for (CharacterControlBase* c : game->GetComponentsInChildren<CharacterControlBase>())
            c->isControl = false;
        Stand(false, {3.0f, 4.5f});
        game->Find("KingYardCrown")->SetActive(true);
        const glm::vec3 self = Runner(false)->transform().position();
        const glm::vec3 crown = game->Find("KingYardCrown")->transform().position();
        const glm::vec2 toCrown = glm::normalize(glm::vec2(crown - self));
        ASSERT_GT(glm::dot(bot->Goal(*Runner(false)), toCrown), 0.9999f);
        int aimed = 0;
        const int draws = 400;
        for (int i = 0; i < draws; ++i) {
            bot->countdown = 0.0f;
            const auto d = std::any_cast<glm::vec2>(bot->GetInput());
            aimed += glm::dot(d, toCrown) > 0.9999f ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<float>(aimed) / draws, expected[level], 0.08f);
        Leave(game);
    }
}

// ---- the decision -----------------------------------------------------------------

TEST_F(YardRules, TheFirstToTheTargetWinsAndABotWinOffersTheRevive) {
    struct Case {
        const char* name;
        bool pvsP, reduce, redScores;
        int target;
        const char* end; // nullptr: the match stays open behind the offer
    };
    const Case cases[] = {
        {"red, two players", true, false, true, 30, "end P1"},
        {"blue, two players", true, false, false, 30, "end P2"},
        {"red, against the bot", false, false, true, 30, "end P1"},
        {"the bot", false, false, false, 30, nullptr},
        {"red in the shorter match", true, true, true, 15, "end P1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.pvsP, BotState::Easy, c.reduce);
        offers.clear();
        for (int i = 0; i < c.target - 1; ++i)
            gm->ModifyScore(c.redScores ? GamePlayer::P1 : GamePlayer::P2, 1, false);
        Run(0.1f);
        EXPECT_EQ(Count("end P1") + Count("end P2"), 0) << "one short of the target";
        gm->ModifyScore(c.redScores ? GamePlayer::P1 : GamePlayer::P2, 1, false);
        Run(0.1f);
        if (c.end) {
            EXPECT_EQ(Count(c.end), 1);
        } else {
            EXPECT_EQ(offers, std::vector<std::string>{KingYardConfig().revivalText});
        }
        Leave(game);
        rec.events.clear();
    }
}

TEST_F(YardRules, ReviveSetsTheBotBackToTheStartAndPlayGoesOn) {
    Yard(false);
    blue->ToggleCrown();
    for (int i = 0; i < 30; ++i)
        gm->ModifyScore(GamePlayer::P2, 1, false);
    ASSERT_FALSE(offers.empty());
    gm->ModifyScore(GamePlayer::P1, 5, false);
    hub->RevivalBotModeCompletedFunc.Invoke();
    engine::Time::setTimeScale(1.0f); // as the closing offer leaves it
    Run(0.1f);
    EXPECT_EQ(Score(false), KingYardConfig().startScore);
    EXPECT_EQ(Score(true), 5) << "red keeps its points";
    EXPECT_TRUE(blue->hasCrown) << "the crown stays where it is";
    Run(2.05f);
    EXPECT_EQ(Score(false), 2) << "the bot scores again";
    EXPECT_EQ(Count("end P1") + Count("end P2"), 0);
}

} // namespace
} // namespace king_yard_test
