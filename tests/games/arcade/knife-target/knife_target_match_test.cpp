// Whole knife target matches on the authored template: the bot against seeded
// random fingers, and two scripted players, each played to a result.
#include "knife_target_fixture.h"

#include "engine/input/monkey.h"

namespace knife_target_test {
namespace {

TEST_F(KnifeWorld, TheBotAgainstRandomFingersPlaysTheMatchToAResult) {
    // Each length is played in one world, so the second pass starts from whatever the first leaves
    // behind; the leaving and clearing at the end of the body matter.
    for (const bool reduce : {true, false}) {
        SCOPED_TRACE(reduce ? "shorter" : "full");
        Play(false, BotState::Hard, reduce);
        engine::Monkey monkey(1, {engine::ScreenRect{{0, 0}, {1080, 960}}});
        PlayOut(900.0f, [&](long) { monkey.Step(world().input(), kFrame); });
        ASSERT_EQ(manager->gameState, GameState::END)
            << controller->redPlayerScore << ":" << controller->bluePlayerScore << " "
            << offers.size() << " t=" << world().clock().time;
        // Fatal on purpose: results[0] is read next, and an empty vector there would be undefined
        // behaviour.
        ASSERT_EQ(results.size(), 1u);
        if (results[0] == GamePlayer::P2) {
            EXPECT_FALSE(offers.empty()) << "the bot's win comes through the revive offer";
        } else {
            EXPECT_EQ(controller->redPlayerScore, controller->maxscore);
        }
        Leave(game);
        // The offers pile up across passes. Kept, a revive offer from the shorter match would
        // satisfy the check for the full one.
        offers.clear();
    }
}

TEST_F(KnifeWorld, TwoPlayersFlickingStraightEndTheMatch) {
    Play(true, BotState::Easy, true);
    int finger = 700;
    // Each flicks towards the other's target every 30 frames from a spot that moves.
    PlayOut(900.0f, [&](long i) {
        const long k = i % 30;
        // The spot steps once per flick: frames 0 to 29 give x = -2, frames 30 to 59 give -1, and
        // frame 150 is back at -2. Blue uses the mirrored -x.
        const float x = static_cast<float>((i / 30) % 5) - 2.0f;
        if (k == 0) {
            world().input().Push({finger, engine::PointerEvent::Down, Screen({x, -4.0f})});
            world().input().Push({finger + 1, engine::PointerEvent::Down, Screen({-x, 4.0f})});
        } else if (k == 2) {
            world().input().Push({finger, engine::PointerEvent::Move, Screen({x, -3.0f})});
            world().input().Push({finger + 1, engine::PointerEvent::Move, Screen({-x, 3.0f})});
        } else if (k == 4) {
            world().input().Push({finger, engine::PointerEvent::Up, Screen({x, -2.0f})});
            world().input().Push({finger + 1, engine::PointerEvent::Up, Screen({-x, 2.0f})});
            // The next flick uses a fresh pair of ids, 702 and 703 after 700 and 701, so no touch
            // continues an earlier one.
            finger += 2;
        }
    });
    ASSERT_EQ(manager->gameState, GameState::END);
    ASSERT_EQ(results.size(), 1u);
    const bool redWon = results[0] == GamePlayer::P1;
    // The match was started as the shorter one, which is won at five points.
    EXPECT_EQ(redWon ? controller->redPlayerScore : controller->bluePlayerScore, 5);
    EXPECT_TRUE(offers.empty());
}

} // namespace
} // namespace knife_target_test
