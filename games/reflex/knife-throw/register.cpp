/*
 * Builds the scene of a knife throw match and wires it to its controller. Sound, camera, floor,
 * controller, both sides and the tap areas are added in turn. The controller must be there before
 * the sides, because each side writes its handles into the controller's player records. From then
 * on the two tap areas pass the tapped side on to OnTap.
 */
#include "games/reflex/knife-throw/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/half_press.h"
#include "games/common/portrait.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/knife-throw/knife_throw.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <string>

namespace {

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "KnifeThrow";
constexpr float kCameraSize = 5.0f;
enum Order { kFloor = -50, kHalf = -40, kPad = -30, kIndicator = 4 };

// ---- set-up ------------------------------------------------------------------

void BuildSide(engine::World& world, engine::Object& root, Brimo::KTBoardController& game,
               const KnifeThrowConfig& c, bool red) {
    const float side = red ? -1.0f : 1.0f;
    const glm::vec4 colour = red ? c.red : c.blue;
    const glm::vec2 field = games::FieldHalf(kCameraSize);
    engine::Object* half =
        games::Child(world, root, red ? "RedPlayer" : "BluePlayer", {0.0f, side * field.y * 0.5f});
    // Centred at half of field.y and field.y tall, each half runs from the middle to its outer
    // edge, so the two meet at y = 0.
    games::Sprite(world, *half, "Half", {0.0f, 0.0f}, {field.x * 2.0f, field.y},
                  engine::Sprite2D::Rect(), games::Alpha(colour, 0.18f), kHalf);
    Brimo::KTBoardController::KTPlayerController& p = game.players[red ? 0 : 1];
    p.IsRedPlayer = red;

    // The knife waiting at the spawn point: shown while its thrower may throw.
    engine::Object* spawn = games::Child(world, root, "KnifeSpawnPoint",
                                         {0.0f, side * c.spawnDistance}, red ? 0.0f : 180.0f);
    // A knife is drawn back from its tip, so the pad moves back half a length to sit under the
    // knife's middle: 0.45 for a length of 0.9. Blue's parent is turned by 180 degrees, so the
    // same offset leads outwards there too.
    games::Sprite(world, *spawn, "Pad", {0.0f, -c.knifeLength * 0.5f}, glm::vec2(1.1f),
                  engine::Sprite2D::Circle(), games::Alpha(colour, 0.35f), kPad);
    DrawKnife(world, *spawn, c, colour);
    p.areaSprite = spawn->handle();

    // Seven indicators along the player's left edge, from the middle outwards.
    engine::Object* marks = games::Child(world, root, red ? "KTCountThrowRed" : "KTCountThrowBlue",
                                         {side * (field.x - 0.35f), side * 1.9f});
    // With the parent at 1.9, the marks stand 1.9, 2.28 and so on up to 4.18 from the middle.
    // Array order is throw order, as a knife's index picks its indicator.
    for (int i = 0; i < Brimo::KTBoardController::kKnives; ++i) {
        auto* s = games::Sprite(world, *marks, "KTCountThrow" + std::to_string(i + 1),
                                {0.0f, side * 0.38f * static_cast<float>(i)}, {0.14f, 0.32f},
                                engine::Sprite2D::RoundedRect(0.05f), glm::vec4(1.0f), kIndicator);
        p.indicators[static_cast<std::size_t>(i)] = s->handleAs<engine::SpriteRenderer>();
    }
}

} // namespace

void BuildKnifeThrow(engine::World& world, engine::Object& root, const KnifeThrowConfig& c) {
    using Game = Brimo::KTBoardController;
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("KnifeThrow", {{Game::kThrowSound, c.throwClip},
                                         {Game::kTableSound, c.tableClip},
                                         {Game::kKnifeSound, c.knifeClip}})
            .ShellSounds());
    games::AddMainCamera(world, root, kCameraSize, c.background);
    games::Sprite(world, root, "Floor", {0.0f, 0.0f}, games::FieldSize(kCameraSize) + 1.0f,
                  engine::Sprite2D::Rect(), c.background, kFloor);
    engine::Object* boards = games::Child(world, root, "Boards");
    auto* game = root.AddComponent<Game>();
    // A copy, since the template passes a temporary config that is gone once the build returns.
    game->config = c;
    game->boardRoot = boards->handle();
    BuildSide(world, root, *game, c, true);
    BuildSide(world, root, *game, c, false);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "KnifeThrowCanvas", 0, &root);
    // The taps hold a handle, not a pointer, so one that comes after the controller is gone finds
    // null and does nothing.
    auto handle = game->handleAs<Game>();
    for (bool red : {true, false})
        games::HalfPressArea(canvas->object(), !red, red ? "AreaRed" : "AreaBlue", [handle, red] {
            if (Game* g = handle.get())
                g->OnTap(red);
        });
}

void RegisterKnifeThrow(engine::World& world) {
    // The config is loaded for each instance built, not once at registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildKnifeThrow(w, root, KnifeThrowConfig::Load());
    });
}
