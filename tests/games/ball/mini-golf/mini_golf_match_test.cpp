// Whole mini-golf matches on the authored template: the bot against seeded random
// fingers on the red half, and two players putting straight at the hole, each
// played to a result.
#include "mini_golf_fixture.h"

#include "engine/input/monkey.h"
#include "engine/render/render_system.h"

#include <cstdlib>

namespace mini_golf_test {
namespace {

using MiniGolfMatch = MiniGolfWorld;

TEST_F(MiniGolfMatch, TheBotAgainstRandomFingersPlaysToAResultThroughTheReviveOffer) {
    Play(false, BotState::Hard);
    engine::Monkey monkey(1, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    PlayOut(900.0f, [&](long) {
        PressContinue();
        monkey.Step(world().input(), kFrame);
    });
    ASSERT_EQ(manager->gameState, GameState::END);
    const auto ends = ReportLines("match-end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].find("winner=None"), std::string::npos);
    EXPECT_GT(Bot()->shotsTaken(), 0);
    if (Saw("end P2")) {
        EXPECT_FALSE(offers.empty()); // the bot's win came through the offer
    }
}

TEST_F(MiniGolfMatch, TwoPlayersPuttingStraightAtTheHoleEndWithALeadOfTwoOrAtTheCap) {
    Play(true);
    // Each side on turn pulls straight back from its hole, as far as its own end of
    // the screen allows: a real finger cannot leave the glass.
    for (int shot = 0; shot < 60 && manager->gameState != GameState::END; ++shot) {
        if (!WaitForAim())
            break;
        const float away = controller->PlayerTurn == GamePlayer::P1 ? -1.0f : 1.0f;
        const glm::vec2 pull{0.0f, away * 3.3f};
        const glm::vec2 finger = Screen(glm::vec2(Ball()->transform().position()) + pull);
        ASSERT_GE(finger.y, 0.0f);
        ASSERT_LE(finger.y, 1920.0f);
        Pull(pull);
        for (int i = 0; i < 900 && Ball()->checking(); ++i)
            world().Frame(kFrame);
    }
    ASSERT_EQ(manager->gameState, GameState::END);
    const int red = controller->redPlayerScore, blue = controller->bluePlayerScore;
    // Both putt alike, so the match may run to the cap before anyone leads by two.
    EXPECT_NE(red, blue);
    EXPECT_TRUE(std::abs(red - blue) >= 2 || std::max(red, blue) == controller->maxScore);
    EXPECT_EQ(Count(red > blue ? "end P1" : "end P2"), 1);
    EXPECT_TRUE(offers.empty());
}

} // namespace
} // namespace mini_golf_test

namespace mini_golf_test {
namespace {

TEST_F(MiniGolfWorld, TheBoardShowsTheSideOnTurnTheBallTheHoleAndTheAimLine) {
    SetAdsCustom(1);
    Play(true);
    if (engine::Object* home = manager->_camera.get())
        home->SetActive(false); // the manager hides it when a match arrives
    ASSERT_TRUE(WaitForAim());
    // A finger held on the ball and pulled back: the line and the ring show.
    const glm::vec2 at{Ball()->transform().position()};
    const float back = controller->PlayerTurn == GamePlayer::P1 ? -1.0f : 1.0f;
    world().input().Push({1, engine::PointerEvent::Down, Screen(at)});
    world().Frame(kFrame);
    world().input().Push(
        {1, engine::PointerEvent::Move, Screen(at + glm::vec2{0.8f, 2.5f * back})});
    world().Frame(kFrame);
    EXPECT_TRUE(controller->RedPlayer->Ball->CircleWhiteOutSide->activeSelf());
    auto& render = engine::RenderSystem::Install(world());
    ASSERT_TRUE(render.Screenshot(world(), (root_ / "mini-golf.png").string()));
    if (const char* keep = std::getenv("MINI_GOLF_SCREENSHOT"))
        render.Screenshot(world(), keep);
    const engine::gfx::Image shot = render.renderer()->ReadPixels();
    ASSERT_FALSE(shot.Empty());
    auto pixel = [&](glm::vec2 worldPoint) {
        const glm::vec2 s = Screen(worldPoint) / glm::vec2(1080, 1920);
        return shot.At(static_cast<int>(s.x * shot.width),
                       static_cast<int>((1.0f - s.y) * shot.height));
    };
    const glm::vec4 felt = pixel({-2.0f, 3.5f * back});
    if (controller->PlayerTurn == GamePlayer::P1)
        EXPECT_GT(felt.r, felt.b);
    else
        EXPECT_GT(felt.b, felt.r);
    const glm::vec4 ball = pixel(at);
    EXPECT_GT(ball.r + ball.g + ball.b, 2.6f); // the white ball
}

} // namespace
} // namespace mini_golf_test
