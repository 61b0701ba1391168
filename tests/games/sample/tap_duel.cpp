/*
 * Builds a two-player tapping game and runs it frame by frame. The builder lays out the camera,
 * the floor and one pad per half, then hands the component the sound, pad handles and colours it
 * needs. Update turns new touches into counts and flash timers, and LateUpdate paints the pads
 * from those timers. Both sides share one index throughout: false or 0 is the bottom player, true
 * or 1 the top.
 */
#include "tap_duel.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "shell/audio_in_game.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace tap_duel {
namespace {

// Draw order, back to front.
enum Order { kFloor = -100, kPad = 0, kPadShine = 1 };

} // namespace

// ---- set-up --------------------------------------------------------------------

void BuildTapDuel(engine::World& world, engine::Object& root, const TapDuelConfig& c) {
    // The table is keyed by kTapSound, the same name Update plays, so the two must change
    // together.
    auto* audio = root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("TapDuel", {{kTapSound, c.tapClip}}).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.background);

    const glm::vec2 field = games::FieldSize(c.cameraSize);
    // One unit larger than the field in each direction, so the floor reaches half a unit past
    // every screen edge.
    games::Sprite(
        world, root, "Floor", {0, 0}, field + 1.0f,
        games::Radial(engine::Sprite2D::Rect(), games::Shade(c.background, 1.6f), c.background),
        glm::vec4(1.0f), kFloor);

    auto* game = root.AddComponent<TapDuel>();
    game->flashSeconds = c.flashSeconds;
    game->audio = audio->handleAs<Brimo::AudioInGame>();
    // With the default cameraSize of 9.6 a side's centre lies 4.8 from the middle and its pad is
    // 8.6 tall, covering 0.5 to 9.1 on its half.
    for (bool top : {false, true}) {
        // Each pad fills most of its player's half and faces him.
        engine::Object* side = games::Child(world, root, top ? "SideBlue" : "SideRed",
                                            {0.0f, games::SideSign(top) * c.cameraSize / 2});
        games::FacePlayer(*side, top);
        const glm::vec4 colour = top ? c.blue : c.red;
        auto* pad =
            games::Sprite(world, *side, "Pad", {0, 0}, {field.x - 1.0f, c.cameraSize - 1.0f},
                          engine::Sprite2D::RoundedRect(0.6f), colour, kPad);
        // The offset is in the side's own space, so the turn made by FacePlayer carries the shine
        // towards each player's own edge.
        games::Sprite(world, *side, "Shine", {0.0f, -c.cameraSize / 4}, {field.x - 2.0f, 1.2f},
                      games::SoftRoundedRect(0.5f, 12), games::Alpha(glm::vec4(1.0f), 0.25f),
                      kPadShine);
        game->pads[top] = pad->handleAs<engine::SpriteRenderer>();
        game->colours[top] = colour;
    }
}

void RegisterTapDuel(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildTapDuel(w, root, TapDuelConfig{});
    });
}

// ---- update --------------------------------------------------------------------

void TapDuel::Update() {
    // Counting the Began phase alone makes a held or dragging finger one tap, while several
    // fingers landing in one frame all count.
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.phase != engine::TouchPhase::Began)
            continue;
        const int side = games::InTopHalf(t.position) ? 1 : 0;
        ++taps[side];
        flash_[side] = flashSeconds;
        if (Brimo::AudioInGame* a = audio.get())
            a->Play(kTapSound);
    }
    // Runs after the touches, so a new flash has already lost one frame when it is drawn. The
    // clamp ends it at exactly 0.
    for (float& f : flash_)
        f = std::max(0.0f, f - engine::Time::deltaTime());
}

// ---- draw ----------------------------------------------------------------------

void TapDuel::LateUpdate() {
    // A full timer mixes in half white: with 0.125 s left of 0.25 the weight is 0.25. The test on
    // flashSeconds avoids a division by zero.
    for (int side = 0; side < 2; ++side)
        if (engine::SpriteRenderer* pad = pads[side].get())
            pad->color = games::Mix(colours[side], glm::vec4(1.0f),
                                    flashSeconds > 0 ? 0.5f * flash_[side] / flashSeconds : 0.0f);
}

} // namespace tap_duel
