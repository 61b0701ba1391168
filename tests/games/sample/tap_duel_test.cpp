// The skeleton game of games/README.md, built from its template and played with
// taps on both halves, so the sample keeps compiling and keeps working.
#include "tap_duel.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Goes through the template, as a real start would, and feeds raw pointer events, so input,
// counting and drawing are checked together.
TEST(TapDuelSample, EachHalfCountsItsOwnTapsAndTheTappedPadLightsUp) {
    engine::World world;
    tap_duel::RegisterTapDuel(world);
    engine::Object* game = world.Instantiate(tap_duel::kTemplateName);
    ASSERT_NE(game, nullptr);
    world.Frame(kFrame);

    auto* duel = game->GetComponent<tap_duel::TapDuel>();
    ASSERT_NE(duel, nullptr);
    EXPECT_EQ(engine::Camera::Main(world), game->GetComponentInChildren<engine::Camera>());
    // An up vector pointing down the screen means the blue side is turned half round.
    EXPECT_NEAR(game->Find("SideBlue")->transform().up().y, -1.0f, 1e-5f) << "faces its player";
    auto* audio = game->GetComponent<Brimo::AudioInGame>();
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(audio->GetAudioSourceByNameSound(tap_duel::kTapSound), nullptr);

    int finger = 1;
    for (float y : {300.0f, 1500.0f, 960.0f}) { // bottom, top, the middle line (top's)
        // Down and Up get a frame each, so Update sees the touch begin before it ends. A new
        // finger id per tap keeps the touches apart.
        world.input().Push({finger, engine::PointerEvent::Down, {540.0f, y}});
        world.Frame(kFrame);
        world.input().Push({finger++, engine::PointerEvent::Up, {540.0f, y}});
        world.Frame(kFrame);
    }
    EXPECT_EQ(duel->taps[0], 1);
    EXPECT_EQ(duel->taps[1], 2);
    // Two frames after the last tap about 0.217 s of the 0.25 s flash remain, a white weight near
    // 0.43, which lifts red from 0.13 to about 0.5.
    const glm::vec4 lit = duel->pads[1]->color;
    EXPECT_GT(lit.r, duel->colours[1].r) << "the top pad was tapped last";
    // 30 frames are 0.5 s, twice the flash. The exact comparison below works because the timers
    // are clamped to 0.
    for (int i = 0; i < 30; ++i)
        world.Frame(kFrame);
    EXPECT_EQ(duel->pads[0]->color, duel->colours[0]) << "both flashes have passed";
    EXPECT_EQ(duel->pads[1]->color, duel->colours[1]);
}

} // namespace
