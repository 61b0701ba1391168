/*
 * Builds the race's object tree from a config: sound, camera, two mirrored sides and last the
 * manager, which needs handles to the camera and both players. Side makes one half, and a single
 * sign, `up`, flips its layout between bottom and top. The players and the manager each take their
 * own copy of the config, so changing one later does not reach the others.
 */
#include "games/reflex/lumberjack/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/lumberjack/lumberjack.h"
#include "games/reflex/lumberjack/lumberjack_config.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace {

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "Lumberjack";
constexpr float kCameraSize = 5.0f;
constexpr float kFootY = 4.3f; // the trees' feet, from the middle of the screen
enum Order { kGround = -40, kFigure = 0, kAxe = 1 };

// ---- set-up ------------------------------------------------------------------

Brimo::LumberjackPlayer* Side(engine::World& world, engine::Object& root, const LumberjackConfig& c,
                              bool top) {
    const float up = top ? -1.0f : 1.0f;
    engine::Object* side = games::Child(world, root, top ? "LumberjackBlue" : "LumberjackRed");
    // With up = 1 the ground sits at y = -4.65, 0.35 further out than the foot at -4.3; with up =
    // -1 the two become 4.65 and 4.3.
    games::Sprite(world, *side, "Ground", {0.0f, -up * (kFootY + 0.35f)}, {6.0f, 1.3f},
                  engine::Sprite2D::Rect(), games::Shade(c.leaves, 0.75f), kGround);
    auto* player = side->AddComponent<Brimo::LumberjackPlayer>();
    player->gamePlayer = top ? GamePlayer::P2 : GamePlayer::P1;
    player->foot = {0.0f, -up * kFootY};
    player->up = up;
    player->look = c;
    // Body, head and axe hang under this one object with offsets from the foot, so moving the
    // figure carries them all.
    engine::Object* figure = games::Child(world, *side, "Person", player->foot);
    auto* body = games::Sprite(world, *figure, "Body", {0.0f, 0.0f}, {0.5f, 0.8f},
                               engine::Sprite2D::RoundedRect(0.2f), top ? c.blue : c.red, kFigure);
    games::Sprite(world, *figure, "Head", {0.0f, 0.55f}, glm::vec2(0.38f),
                  engine::Sprite2D::Circle(), {0.98f, 0.83f, 0.68f, 1.0f}, kFigure);
    // Handle and blade share a parent of their own, so the axe can move without the body.
    engine::Object* axe = games::Child(world, *figure, "Axe", {0.0f, 0.1f});
    games::Sprite(world, *axe, "Handle", {0.0f, 0.35f}, {0.08f, 0.7f}, engine::Sprite2D::Rect(),
                  {0.55f, 0.35f, 0.2f, 1.0f}, kAxe);
    games::Sprite(world, *axe, "Blade", {0.0f, 0.68f}, {0.3f, 0.2f},
                  engine::Sprite2D::RoundedRect(0.05f), {0.8f, 0.82f, 0.86f, 1.0f}, kAxe);
    player->figurePart = figure->handle();
    player->bodyPart = body->handleAs<engine::SpriteRenderer>();
    player->axePart = axe->handle();
    return player;
}

} // namespace

void BuildLumberjack(engine::World& world, engine::Object& root, const LumberjackConfig& c) {
    // The table ties the fixed name the game code uses to the clip the record chose, so changing
    // the clip needs no code change.
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("Lumberjack", {{Brimo::LumberjackGameManager::kChopSound, c.chopClip}})
            .ShellSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, kCameraSize, c.background);
    Brimo::LumberjackPlayer* red = Side(world, root, c, false);
    Brimo::LumberjackPlayer* blue = Side(world, root, c, true);
    auto* game = root.AddComponent<Brimo::LumberjackGameManager>();
    game->config = c;
    game->camera = camera->handleAs<engine::Camera>();
    // The order matters: index 0 is red (P1) and index 1 is blue (P2).
    game->players = {red->handleAs<Brimo::LumberjackPlayer>(),
                     blue->handleAs<Brimo::LumberjackPlayer>()};
}

void RegisterLumberjack(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // Load runs inside the callback, so the record is read when the template is built, not
        // when it is registered.
        BuildLumberjack(w, root, LumberjackConfig::Load());
    });
}
