// Whole archery matches on the authored template: the bot against seeded random
// fingers on the red half, and two scripted players, each played to a result.
#include "archery_fixture.h"

#include "engine/input/monkey.h"
#include "engine/render/render_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

#include <cstdlib>

namespace archery_test {
namespace {

class ArcheryMatch : public ArcheryWorld {
protected:
    // The whole match, pressing Continue in every break before the test's touches.
    template <class Fingers> void PlayOut(float seconds, Fingers fingers) {
        FrameworkWorld::PlayOut(seconds, [&](long i) {
            PressContinue();
            fingers(i);
        });
    }
};

TEST_F(ArcheryMatch, TheBotAgainstRandomFingersPlaysTheShortMatchToAResult) {
    Play(false, BotState::Hard, true, "Archery");
    engine::Monkey monkey(1, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    PlayOut(900.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(manager->gameState, GameState::END);
    const auto ends = ReportLines("match-end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].find("winner=None"), std::string::npos);
    EXPECT_TRUE(controller->_scoreP1 >= 35 || controller->_scoreP2 >= 35);
    // The bot's win came through the revive offer, never straight.
    if (Saw("end P2")) {
        EXPECT_FALSE(offers.empty());
    }
}

TEST_F(ArcheryMatch, TwoPlayersShootingStraightEndTheMatchForTheOneWhoScoresFirst) {
    Play(true, BotState::Easy, true, "Archery");
    int finger = 700;
    // Red aims a little left and right by turns, blue shoots straight down; each
    // releases every 40 frames from a different spot.
    PlayOut(900.0f, [&](long i) {
        const long k = i % 40;
        const float x = (i / 40) % 2 ? -0.4f : 0.6f;
        if (k == 0) {
            world().input().Push({finger, engine::PointerEvent::Down, Screen({x, -8.6f})});
            world().input().Push({finger + 1, engine::PointerEvent::Down, Screen({0.0f, 8.6f})});
        } else if (k == 3) {
            world().input().Push({finger, engine::PointerEvent::Up, Screen({x, -8.6f})});
            world().input().Push({finger + 1, engine::PointerEvent::Up, Screen({0.0f, 8.6f})});
            finger += 2;
        }
    });
    ASSERT_EQ(manager->gameState, GameState::END);
    const bool redWon = controller->_scoreP1 >= 35;
    EXPECT_EQ(Count(redWon ? "end P1" : "end P2"), 1);
    EXPECT_TRUE(offers.empty());
}

} // namespace
} // namespace archery_test

namespace archery_test {
namespace {

TEST_F(ArcheryWorld, TheFieldShowsYellowBallsOnGrassWithTwoBowsAndAnArrowInFlight) {
    Play(true, BotState::Easy, false, "ArcheryColumn");
    if (engine::Object* home = manager->_camera.get())
        home->SetActive(false); // the manager hides it when a match arrives
    // Red holds a drawn bow; blue's arrow is on its way down.
    world().input().Push({1, engine::PointerEvent::Down, Screen({-1.0f, -8.8f})});
    world().Frame(kFrame);
    world().input().Push({1, engine::PointerEvent::Move, Screen({-0.8f, -8.9f})});
    world().Frame(kFrame);
    Drag({0.3f, 8.6f}, {0.3f, 8.6f});
    for (int i = 0; i < 3; ++i)
        world().Frame(kFrame);
    auto& render = engine::RenderSystem::Install(world());
    ASSERT_TRUE(render.Screenshot(world(), (root_ / "archery.png").string()));
    if (const char* keep = std::getenv("ARCHERY_SCREENSHOT"))
        render.Screenshot(world(), keep);
    const engine::gfx::Image shot = render.renderer()->ReadPixels();
    ASSERT_FALSE(shot.Empty());
    auto at = [&](glm::vec2 worldPoint) {
        const glm::vec2 s = Screen(worldPoint) / glm::vec2(1080, 1920);
        return shot.At(static_cast<int>(s.x * shot.width),
                       static_cast<int>((1.0f - s.y) * shot.height));
    };
    const glm::vec4 grass = at({-3.0f, 3.0f});
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
    const glm::vec4 ball = at({4.0f, 0.0f}); // the side ball no straight shot meets
    EXPECT_GT(ball.r, 0.8f);
    EXPECT_GT(ball.g, 0.6f);
    EXPECT_LT(ball.b, 0.5f);
}

// Both players read the break's CONTINUE: the word faces each of them, the top
// one turned half a turn, each in its own half of the button.
TEST_F(ArcheryWorld, ContinueFacesBothPlayers) {
    Play(true);
    engine::ui::Button* b = controller->btnContinue.get();
    ASSERT_NE(b, nullptr);
    b->object().SetActive(true);
    engine::ui::UiSystem::Current()->UpdateLayout();
    const auto button = engine::ui::RectOf(b->object()).screenRect();
    std::vector<engine::ui::Text*> words = b->object().GetComponentsInChildren<engine::ui::Text>();
    ASSERT_EQ(words.size(), 2u);
    int facingTop = 0;
    for (engine::ui::Text* w : words) {
        SCOPED_TRACE(w->object().name());
        EXPECT_EQ(w->text, "CONTINUE");
        const auto corners = engine::ui::RectOf(w->object()).GetScreenCorners();
        const bool turned = corners[0].y > corners[1].y; // bottom-left drawn above top-left
        facingTop += turned;
        const float mid = (corners[0].y + corners[1].y) / 2;
        EXPECT_EQ(mid > button.y + button.h / 2, turned) << "the turned word sits in the top half";
    }
    EXPECT_EQ(facingTop, 1);
    // In the middle of the screen, between the two players.
    EXPECT_NEAR(button.y + button.h / 2, 960.0f, 1.0f);
}

} // namespace
} // namespace archery_test
