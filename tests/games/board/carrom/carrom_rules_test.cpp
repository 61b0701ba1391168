// The rules on the real board: what a pocketed puck, the queen and a pocketed
// striker do to the scores and the turn, the target, the straight flick without
// an aim hit, and the bot's draws.
#include "carrom_fixture.h"

#include "engine/physics2d/physics2d.h"

#include <glm/geometric.hpp>

namespace carrom_test {
namespace {

class CarromRules : public CarromMatch {};

TEST_F(CarromRules, PocketedPucksScoreTheirColourAndDecideTheTurn) {
    struct Case {
        const char* name;
        std::vector<PuckType> drops;
        bool striker;
        int redBefore;
        int red, blue;
        bool redAgain;
    };
    const std::vector<Case> cases{
        {"an own puck keeps the turn", {PuckType::Red}, false, 0, 1, 0, true},
        {"only the opponent's puck passes it", {PuckType::Blue}, false, 0, 0, 1, false},
        {"the queen alone keeps it without a point", {PuckType::Queen}, false, 0, 0, 0, true},
        {"an own puck with the striker passes it", {PuckType::Red}, true, 1, 1, 0, false},
        {"the striker alone costs nothing below 0", {}, true, 0, 0, 0, false},
        {"nothing pocketed passes it", {}, false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(true);
        controller->redPlayerScore = c.redBefore;
        std::vector<CarromPuck*> drops;
        for (PuckType t : c.drops)
            drops.push_back(FirstOnBoard(t));
        ASSERT_TRUE(ShotDropping(drops, c.striker));
        EXPECT_EQ(controller->redPlayerScore, c.red);
        EXPECT_EQ(controller->bluePlayerScore, c.blue);
        EXPECT_EQ(Reported(GamePlayer::P1), c.red);
        EXPECT_EQ(controller->isRedTurn, c.redAgain);
        CarromPuck* queen = controller->queenPuck.get();
        EXPECT_FALSE(queen->inHole) << "the queen never stays pocketed";
        EXPECT_NEAR(glm::length(glm::vec2(queen->transform().localPosition()) - queen->defaultPos),
                    0.0f, 1e-4f);
        // Nothing comes back after a lost turn: a pocketed puck stays out.
        for (CarromPuck* p : drops) {
            if (p->puckType != PuckType::Queen) {
                EXPECT_TRUE(p->inHole);
            }
        }
        // The striker stands on its baseline again for its owner's next turn.
        EXPECT_FALSE(Striker(controller->isRedTurn).inHole);
        End();
    }
}

TEST_F(CarromRules, TheTargetIsTenOrFiveAndReachingItEndsTheMatch) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter match" : "full match");
        Begin(true, reduce);
        EXPECT_EQ(controller->winScore, reduce ? 5 : 10);
        controller->redPlayerScore = controller->winScore - 1;
        ASSERT_TRUE(ShotDropping({FirstOnBoard(PuckType::Red)}, false));
        EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
        End();
    }
}

// Without the aim targets the ray hits nothing: the first pull of the match
// flicks the striker straight away from the finger.
TEST_F(CarromRules, AFlickWithoutAnAimHitGoesStraightAhead) {
    Begin(true);
    for (int i = 0; i < 4; ++i)
        if (engine::Object* aim = world().Find("AimTarget" + std::to_string(i)))
            aim->SetActive(false);
    CarromStriker& s = Striker(true);
    s.MovePosition(3.0f);
    world().Frame(games_test::kFrame);
    const glm::vec2 at(s.transform().position());
    Pull(true, at - glm::vec2(0.0f, 4.0f));
    ASSERT_TRUE(s.isShoot);
    world().Frame(games_test::kFrame);
    const glm::vec2 v = s.body()->velocity();
    EXPECT_GT(v.y, 1.0f);
    EXPECT_NEAR(v.x / v.y, 0.0f, 0.02f);
}

// The knob follows the finger within the range and the striker follows the knob;
// while the slider is held the striker cannot be pulled.
TEST_F(CarromRules, TheSliderPlacesTheStrikerWithinItsRange) {
    Begin(true);
    CarromPlayerInput& slider = *controller->carromRedPlayer->playerInput.get();
    CarromStriker& s = Striker(true);
    const glm::vec2 at(slider.transform().position());
    const int id = NextFinger();
    world().input().Push({id, engine::PointerEvent::Down, Screen(at)});
    world().Frame(games_test::kFrame);
    EXPECT_FALSE(s.isCanMove);
    for (float x : {2.0f, -3.5f, 40.0f}) {
        SCOPED_TRACE(x);
        world().input().Push({id, engine::PointerEvent::Move, Screen(at + glm::vec2(x, 0.3f))});
        world().Frame(games_test::kFrame);
        world().Frame(games_test::kFrame);
        const float expected = std::min(x, slider.range);
        EXPECT_NEAR(s.transform().position().x, expected, 0.02f);
        EXPECT_NEAR(slider.carromPuckInput->transform().localPosition().x, expected, 0.02f);
        EXPECT_NEAR(s.transform().position().y, -CarromConfig{}.baselineY, 1e-3f);
    }
    world().input().Push({id, engine::PointerEvent::Up, Screen(at)});
    world().Frame(games_test::kFrame);
    EXPECT_TRUE(s.isCanMove);
}

TEST_F(CarromRules, APullTooShortDoesNotShootAndTheStrikerMayAimAgain) {
    Begin(true);
    CarromStriker& s = Striker(true);
    const glm::vec2 at(s.transform().position());
    Pull(true, at - glm::vec2(0.0f, 0.05f));
    EXPECT_FALSE(s.isShoot);
    EXPECT_TRUE(s.isCanMove);
    Pull(true, at - glm::vec2(0.0f, 4.0f));
    EXPECT_TRUE(s.isShoot);
}

// A finger held on blue's slider or striker while the bot waits to shoot takes
// neither, and the bot still shoots.
TEST_F(CarromRules, AFingerOnTheBotsSideDoesNotStopItsShot) {
    Begin(false);
    ASSERT_TRUE(ShotDropping({}, false));
    ASSERT_FALSE(controller->isRedTurn);
    const int onSlider = NextFinger(), onStriker = NextFinger();
    const glm::vec2 slider(controller->carromBluePlayer->playerInput->transform().position());
    world().input().Push({onSlider, engine::PointerEvent::Down, Screen(slider)});
    world().input().Push(
        {onStriker, engine::PointerEvent::Down, Screen(Striker(false).transform().position())});
    EXPECT_TRUE(RunUntil([&] { return Striker(false).isShoot; }, 3.0f));
    world().input().Push({onSlider, engine::PointerEvent::Up, Screen(slider)});
    world().input().Push({onStriker, engine::PointerEvent::Up, Screen(slider)});
    world().Frame(games_test::kFrame);
}

TEST(CarromBot, EveryDrawFlicksTowardsTheBoard) {
    for (float r1 : {0.0f, 0.25f, 0.5f, 1.0f})
        for (float r2 : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE(std::to_string(r1) + " " + std::to_string(r2));
            const glm::vec2 f = CarrormBot::Flick(r1, r2, 27.0f);
            EXPECT_LE(f.y, 0.0f);
            EXPECT_LE(std::abs(f.x), 27.0f);
            EXPECT_NEAR(f.y, -27.0f * r2, 1e-4f);
        }
    EXPECT_LE(glm::length(CarrormBot::Flick(0.5f, 0.0f, 27.0f)), CarromStriker::kLeastForce)
        << "a draw that needs a redraw";
}

} // namespace
} // namespace carrom_test
