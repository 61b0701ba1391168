// The turn camera: the background blend along the gradient (always from the other
// end, a quarter of the way every step), the board's turn, and the shake.
#include "shell/framework/change_turn_camera.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kBlue{0, 0, 1, 1};

class TurnCamera : public ::testing::Test {
protected:
    void SetUp() override {
        camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        // The resting place that the shake has to come back to.
        camera->transform().setPosition({0, 0, -10});
        camera->backgroundColor = kRed;
        cam = world.CreateObject("Board")->AddComponent<ChangeTurnCamera>();
        // Red is the gradient's start and blue its end, so blue's turn runs forwards and red's
        // backwards.
        cam->Colors = engine::Gradient::Linear(kRed, kBlue);
        cam->mainCamera = camera->handleAs<engine::Camera>();
    }
    // The distinct backgrounds seen frame by frame over `seconds`.
    std::vector<glm::vec4> Watch(float seconds) {
        // Only neighbours are compared, so a held colour is listed once, but one that comes back
        // later would be listed again. The first entry is the colour after the first frame.
        std::vector<glm::vec4> seen;
        for (int i = 0; i < std::lround(seconds / kFrame); ++i) {
            world.Frame(kFrame);
            if (seen.empty() || seen.back() != camera->backgroundColor)
                seen.push_back(camera->backgroundColor);
        }
        return seen;
    }
    // 360 is added before the remainder is taken, so a turn to -90 reads as 270 whichever way the
    // engine gives it.
    float Angle() const { return std::fmod(cam->transform().eulerAngles().z + 360.0f, 360.0f); }

    engine::World world;
    engine::Camera* camera = nullptr;
    ChangeTurnCamera* cam = nullptr;
};

TEST_F(TurnCamera, BlendsAQuarterOfTheWayPerStepAndLandsOnTheEndInSeventeenSteps) {
    EXPECT_EQ(ChangeTurnCamera::Instance(), cam);
    cam->ChangePlayerTurn(false);
    std::vector<glm::vec4> seen = Watch(1.0f);
    seen.erase(seen.begin()); // the red it started from
    // Each step leaves three quarters of the gap. The blue part goes 0.25, then 0.25 + 0.75 / 4 =
    // 0.4375. After 16 steps about 0.01 is left (0.75 to the 16th), and the 17th step closes it.
    ASSERT_EQ(seen.size(), 17u);
    EXPECT_NEAR(seen[0].b, 0.25f, 1e-5f);
    EXPECT_NEAR(seen[1].b, 0.4375f, 1e-5f);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i].b, seen[i - 1].b);
    EXPECT_EQ(seen.back(), kBlue) << "the last step snaps to the end";
}

TEST_F(TurnCamera, RedsTurnStartsFromTheBlueEndWhateverTheCurrentColour) {
    cam->ChangePlayerTurn(GamePlayer::P1);
    const std::vector<glm::vec4> seen = Watch(1.0f);
    ASSERT_GE(seen.size(), 2u);
    // A quarter of the way from blue to red is r 0.25 and b 0.75, though the camera was already
    // red when the turn began.
    EXPECT_NEAR(seen[1].r, 0.25f, 1e-5f);
    EXPECT_NEAR(seen[1].b, 0.75f, 1e-5f);
    EXPECT_EQ(seen.back(), kRed);
}

TEST_F(TurnCamera, NeitherPlayerChangesNothing) {
    // Switched on so that a wrongly accepted turn would show in the angle as well as in the
    // colour.
    cam->IsRotateCam = true;
    cam->ChangePlayerTurn(GamePlayer::None);
    cam->ChangePlayerTurn(GamePlayer::Peace);
    EXPECT_EQ(Watch(1.5f), std::vector<glm::vec4>{kRed});
    EXPECT_NEAR(Angle(), 0.0f, 1e-4f);
}

TEST_F(TurnCamera, TheBoardTurnsOnlyWhenAskedAndAfterTheColour) {
    struct Case {
        bool rotate;
        bool red;
        float angle;
    };
    // Blue's turn goes to -90, read here as 270, and red's to 90.
    for (const Case& c :
         {Case{false, false, 0.0f}, Case{true, false, 270.0f}, Case{true, true, 90.0f}}) {
        SCOPED_TRACE(std::to_string(c.rotate) + (c.red ? " red" : " blue"));
        // The board keeps the last case's angle, so each case begins again from 0.
        cam->transform().setEulerAngles({0, 0, 0});
        cam->IsRotateCam = c.rotate;
        cam->ChangePlayerTurn(c.red);
        Watch(0.4f);
        EXPECT_NEAR(Angle(), 0.0f, 1e-4f) << "no turn before half a second";
        Watch(1.6f);
        EXPECT_NEAR(Angle(), c.angle, 0.01f);
    }
}

TEST_F(TurnCamera, TwoQuickTurnsEndOnTheLaterOnesColour) {
    cam->ChangePlayerTurn(true);
    // About six frames, so the first blend is still under way when the second turn comes. Left
    // running, it would go on writing its own colours.
    Watch(0.1f);
    cam->ChangePlayerTurn(false);
    EXPECT_EQ(Watch(1.5f).back(), kBlue);
}

TEST_F(TurnCamera, ShakesTheCameraBriefly) {
    cam->ShakeCam(0.5f);
    world.Frame(kFrame);
    EXPECT_NE(camera->transform().position(), glm::vec3(0, 0, -10));
    // Exactly the old position again, not nearly: no offset may stay behind, or repeated shakes
    // would make the camera drift.
    Watch(0.3f);
    EXPECT_EQ(camera->transform().position(), glm::vec3(0, 0, -10));
}

} // namespace

namespace {

TEST_F(TurnCamera, WithoutACameraOnlyTheBoardTurns) {
    // Only the link is emptied. The camera itself stays in the world, so the checks below can
    // still show that nothing touched it.
    cam->mainCamera = {};
    cam->IsRotateCam = true;
    cam->ChangePlayerTurn(false);
    cam->ShakeCam(1.0f);
    Watch(2.0f);
    EXPECT_EQ(camera->backgroundColor, kRed);
    EXPECT_EQ(camera->transform().position(), glm::vec3(0, 0, -10));
    EXPECT_NEAR(Angle(), 270.0f, 0.01f);
}

} // namespace
