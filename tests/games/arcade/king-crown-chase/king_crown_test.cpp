// The crown chase components: the adapter's target and its end, the chaser's timed
// speed changes and stun, and the walkers' picks.
#include "games/arcade/king-crown-chase/king_controller.h"
#include "games/arcade/king-crown-chase/king_player.h"
#include "games/arcade/king-crown-chase/king_walkers.h"
#include "games/arcade/shared/up_axis.h"
#include "games/match_fixture.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/nav_mesh_agent.h"
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kEntry = 72; // the catalogue's "King Crown Chase"

class KingCrown : public games_test::MatchWorld {
protected:
    KingPlayer* Chaser(float speed) {
        engine::Object* o = world().CreateObject(king_crown::kRedName);
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        body->setGravityScale(0.0f);
        auto* chaser = o->AddComponent<KingPlayer>();
        chaser->rigi = body->handleAs<engine::Rigidbody2D>();
        chaser->moveSpeed = speed;
        chaser->rotateSpeed = 90.0f;
        world().Frame(games_test::kFrame);
        return chaser;
    }
};

TEST_F(KingCrown, TheTargetIsFiftyOrTwentyFiveAndTheFirstSideThereWins) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter match" : "full match");
        Settings(kEntry, true, BotState::Easy, reduce);
        engine::Object* o = world().CreateObject("KingController");
        auto* king = o->AddComponent<Brimo::KingController>();
        world().Frame(games_test::kFrame);
        const int target = reduce ? 25 : 50;
        EXPECT_EQ(king->maxScore, target);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
        king->UpdateScore(false, target - 1);
        king->UpdateScore(true, -5); // held at nought
        EXPECT_EQ(king->redPlayerScore, 0);
        EXPECT_TRUE(results.empty());
        king->UpdateScore(false, 7); // held at the target, and blue wins
        EXPECT_EQ(king->bluePlayerScore, target);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], GamePlayer::P2);
        king->UpdateScore(true, 100); // nothing after the end
        EXPECT_EQ(results.size(), 1u);
        Leave(o->handle());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

// A drink during a slow-down cancels it for the overlap, and a slow-down larger
// than the speed stops the chaser without driving it backwards.
TEST_F(KingCrown, SpeedChangesAddUpAndNeverReverseTheChaser) {
    KingPlayer* chaser = Chaser(5000.0f);
    chaser->SpeedSlow();
    EXPECT_FLOAT_EQ(chaser->EffectiveSpeed(), 0.0f);
    chaser->Move({1.0f, 0.0f}, 0.02f, 0.02f);
    world().Frame(games_test::kFrame);
    EXPECT_NEAR(chaser->rigi->velocity().x, 0.0f, 1e-6f) << "the mire drove it backwards";
    Run(1.0f);
    chaser->SpeedUp();
    EXPECT_FLOAT_EQ(chaser->EffectiveSpeed(), 5000.0f);
    Run(1.2f); // the mire has worn off, the drink has not
    EXPECT_FLOAT_EQ(chaser->EffectiveSpeed(), 25000.0f);
    Run(1.2f);
    EXPECT_FLOAT_EQ(chaser->EffectiveSpeed(), 5000.0f);
}

TEST_F(KingCrown, AStunnedChaserStandsStillWithItsStickPushed) {
    KingPlayer* chaser = Chaser(5000.0f);
    chaser->rigi->setVelocity({3.0f, 0.0f});
    chaser->Stunned();
    chaser->Move({0.0f, 1.0f}, 0.02f, 0.02f);
    EXPECT_EQ(chaser->rigi->velocity(), glm::vec2(0.0f));
    Run(2.1f);
    EXPECT_FALSE(chaser->isStun);
    chaser->Move({0.0f, 1.0f}, 0.02f, 0.02f);
    world().Frame(games_test::kFrame);
    EXPECT_GT(chaser->rigi->velocity().y, 0.0f);
}

TEST_F(KingCrown, TheChaserTurnsTowardItsStickAtItsRate) {
    KingPlayer* chaser = Chaser(5000.0f);
    // Left is +90 degrees; 90 a second at a 0.02 s step turns 1.8 a step.
    for (int step = 1; step <= 60; ++step) {
        chaser->Move({-1.0f, 0.0f}, 0.02f, 0.02f);
        const glm::vec3 up = chaser->transform().up();
        const float degrees = arcade::UpAxisDegrees({up.x, up.y});
        ASSERT_NEAR(degrees, std::min(90.0f, 1.8f * static_cast<float>(step)), 1e-2f) << step;
    }
}

TEST_F(KingCrown, TheCarWandersToWholePointsOfTheLowerLeftCorner) {
    engine::Object* o = world().CreateObject("KingCar");
    auto* agent = o->AddComponent<engine::NavMeshAgent>();
    agent->plane = engine::NavPlane::XY;
    auto* car = o->AddComponent<KingCar>();
    world().Frame(games_test::kFrame);
    engine::Random::SeedAll(3);
    for (int i = 0; i < 50; ++i) {
        car->GetNewPath();
        const glm::vec3 d = agent->destination();
        EXPECT_EQ(d.x, std::floor(d.x));
        EXPECT_GE(d.x, KingCar::kMinX);
        EXPECT_LE(d.x, KingCar::kMaxX);
        EXPECT_GE(d.y, KingCar::kMinY);
        EXPECT_LE(d.y, KingCar::kMaxY);
    }
}

} // namespace
