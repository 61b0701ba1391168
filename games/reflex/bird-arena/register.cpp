/*
 * Builds the bird arena scene and registers it as a template. The manager component is created
 * before the arena and the birds, because their builders write object handles and the arena's half
 * size straight into its fields. One config feeds both the sprites and the manager, so drawn sizes
 * match the ones the manager reads. The canvas comes last: its press areas call back into the
 * manager, which also receives the countdown panel and its two texts.
 */
#include "games/reflex/bird-arena/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/half_press.h"
#include "games/common/portrait.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/bird-arena/bird_arena.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/make.h"

#include <string>

namespace {

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "BirdArena";
// Sizes both the arena and the camera's view; give them different values and the walls no longer
// line up with the edges of the screen.
constexpr float kCameraSize = 5.0f;
// Spikes sit below the walls in this order, so the part of a spike that overlaps a wall is covered
// by it.
enum Order { kFloor = -50, kSky = -45, kSpike = -20, kWall = -10, kBird = 0, kBirdFace = 1 };

// A spike pointing into the arena from the left wall; the right wall's are mirrored.
engine::Sprite2D SpikeShape() {
    // The tip is at (1, 0.5), so the shape points along +x; the other uses turn or mirror it from
    // there.
    return engine::Sprite2D::Polygon({{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}});
}

// ---- set-up ------------------------------------------------------------------

// One look of a bird: body, wing and eye, the wing raised while it sings and the
// whole bird grey when dead.
engine::Object* Look(engine::World& world, engine::Object& bird, const std::string& name,
                     glm::vec4 colour, float r, float wingUp) {
    engine::Object* look = games::Child(world, bird, name);
    games::Sprite(world, *look, "Body", {0.0f, 0.0f}, glm::vec2(r * 2.0f),
                  engine::Sprite2D::Circle(), colour, kBird);
    // wingUp shifts only the wing. With r = 0.3 its centre is at y = -0.03 in flight, 0.105 while
    // singing and -0.09 when dead.
    games::Sprite(world, *look, "Wing", {-r * 0.25f, -r * 0.1f + wingUp}, {r * 1.0f, r * 0.6f},
                  engine::Sprite2D::Circle(), games::Shade(colour, 0.75f), kBirdFace);
    games::Sprite(world, *look, "Eye", {r * 0.45f, r * 0.35f}, glm::vec2(r * 0.42f),
                  engine::Sprite2D::Circle(), glm::vec4(1.0f), kBirdFace);
    games::Sprite(world, *look, "Pupil", {r * 0.55f, r * 0.35f}, glm::vec2(r * 0.2f),
                  engine::Sprite2D::Circle(), glm::vec4(0.1f, 0.1f, 0.12f, 1.0f), kBirdFace + 1);
    // The spike shape serves as the beak, so a bird is built facing +x.
    games::Sprite(world, *look, "Beak", {r * 1.1f, 0.0f}, {r * 0.5f, r * 0.45f}, SpikeShape(),
                  glm::vec4(1.0f, 0.72f, 0.2f, 1.0f), kBirdFace);
    return look;
}

// The looks are stored in the order of HBManager::State (Fly, Sing, Dead); keep the two in step.
void BuildBird(engine::World& world, engine::Object& root, Brimo::HBManager::HBPlayer& b,
               const HBPlayerConfig& c, bool red) {
    engine::Object* bird = games::Child(world, root, red ? "RedBird" : "BlueBird");
    bird->setTag("Player");
    const glm::vec4 colour = red ? c.red : c.blue;
    const float r = c.birdRadius;
    b.looks[0] = Look(world, *bird, "Fly", colour, r, 0.0f)->handle();
    b.looks[1] = Look(world, *bird, "Sing", colour, r, r * 0.45f)->handle();
    b.looks[2] = Look(world, *bird, "Dead",
                      games::Mix(colour, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f), 0.6f), r, -r * 0.2f)
                     ->handle();
    b.object = bird->handle();
}

void BuildArena(engine::World& world, engine::Object& root, Brimo::HBManager& game,
                const HBPlayerConfig& c) {
    const glm::vec2 half = games::FieldHalf(kCameraSize);
    // Replaces the manager's default; edgeY() is worked out from it. A half height of 5 with traps
    // of 0.45 gives 4.55.
    game.arenaHalf = half;
    games::Sprite(world, root, "Sky", {0.0f, 0.0f}, half * 2.0f, engine::Sprite2D::Rect(), c.sky,
                  kSky);
    // Each half tinted faintly with its player's colour.
    for (bool top : {false, true})
        games::Sprite(world, root, top ? "BlueSky" : "RedSky",
                      {0.0f, games::SideSign(top) * half.y * 0.5f}, {half.x * 2.0f, half.y},
                      engine::Sprite2D::Rect(), games::Alpha(top ? c.blue : c.red, 0.12f),
                      kSky + 1);
    for (bool left : {true, false}) {
        // Moved inward by half its width so the outer face lies on the arena's edge: with a half
        // width of 2.8125 and a wall of 0.12, the centre is 2.7525 from the middle.
        engine::Object* wall =
            games::Child(world, root, left ? "LeftTrap" : "RightTrap",
                         {(left ? -1.0f : 1.0f) * (half.x - c.wallWidth * 0.5f), 0.0f});
        wall->setTag("Barrier");
        games::Sprite(world, *wall, "Wall", {0.0f, 0.0f}, {c.wallWidth, half.y * 2.0f},
                      engine::Sprite2D::Rect(), games::Shade(c.spike, 0.8f), kWall);
    }
    // The ceiling and floor traps: a row of teeth along each edge.
    for (bool top : {false, true}) {
        engine::Object* trap = games::Child(world, root, top ? "CeilTrap" : "FloorTrap",
                                            {0.0f, games::SideSign(top) * half.y});
        trap->setTag("Box");
        const int teeth = 9;
        // Nine teeth fill the full width exactly. At a half width of 2.8125 each is 0.625 wide and
        // the first is centred at -2.5.
        const float w = half.x * 2.0f / static_cast<float>(teeth);
        for (int i = 0; i < teeth; ++i) {
            // The size is given before the turn below: x is how far the tooth reaches into the
            // arena, y its share of the edge.
            auto* tooth = games::Sprite(world, *trap, "Tooth",
                                        {-half.x + w * (static_cast<float>(i) + 0.5f),
                                         -games::SideSign(top) * c.trapHeight * 0.5f},
                                        {c.trapHeight, w}, SpikeShape(), c.spike, kSpike);
            tooth->object().transform().setLocalEulerAngles({0.0f, 0.0f, top ? -90.0f : 90.0f});
        }
    }
    // Twelve places have eleven gaps, hence the minus one. A span of 8.4 gives a step of about
    // 0.76, with the outermost places at -4.2 and 4.2.
    const float step = c.spikeSpan / static_cast<float>(Brimo::HBManager::kSpikes - 1);
    for (int i = 0; i < Brimo::HBManager::kSpikes; ++i) {
        auto& spike = game.spikes[static_cast<std::size_t>(i)];
        const float y = -c.spikeSpan * 0.5f + step * static_cast<float>(i);
        for (std::size_t w = 0; w < 2; ++w) {
            const float side = w == 0 ? -1.0f : 1.0f;
            // Both walls use the same names, Spike1 to Spike12, so a name alone does not tell the
            // side; the index in objects does, 0 for left and 1 for right.
            engine::Object* o =
                games::Child(world, root, "Spike" + std::to_string(i + 1), {side * half.x, y});
            o->setTag("Box");
            // The tooth is offset from its parent by half its depth, which puts its base on the
            // arena's edge. At a depth of 0.4 it reaches 0.4 inward, 0.12 of that behind the wall.
            auto* s = games::Sprite(world, *o, "Tooth", {-side * c.spikeDepth * 0.5f, 0.0f},
                                    {c.spikeDepth, c.spikeHeight}, SpikeShape(), c.spike, kSpike);
            if (w == 1)
                s->object().transform().setLocalScale({-1.0f, 1.0f, 1.0f});
            spike.objects[w] = o->handle();
        }
    }
}

} // namespace

void BuildBirdArena(engine::World& world, engine::Object& root, const HBPlayerConfig& c) {
    using Game = Brimo::HBManager;
    root.AddComponent<QuovSoundManagement>(
        games::SoundTable("BirdArena", {{Game::kSingSound, c.singClip},
                                        {Game::kWallSound, c.wallClip},
                                        {Game::kDeadSound, c.deadClip}})
            .QuovSounds());
    games::AddMainCamera(world, root, kCameraSize, c.background);
    auto* game = root.AddComponent<Game>();
    game->playerConfig = c;
    BuildArena(world, root, *game, c);
    BuildBird(world, root, game->birds[0], c, true);
    BuildBird(world, root, game->birds[1], c, false);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "BirdArenaCanvas", 0, &root);
    // The press callbacks hold a handle, not the raw pointer, so a tap that comes after the
    // manager is gone does nothing.
    auto handle = game->handleAs<Game>();
    for (bool red : {true, false})
        games::HalfPressArea(canvas->object(), !red, red ? "TapRed" : "TapBlue", [handle, red] {
            if (Game* g = handle.get())
                g->OnTapArea(red);
        });
    engine::ui::RectTransform* panel = engine::ui::MakeRect(canvas->object(), "HBCountdownPanel");
    panel->Stretch();
    for (bool top : {false, true}) {
        engine::ui::Text* t =
            engine::ui::MakeText(panel->object(), top ? "CountBlue" : "CountRed", "", 150.0f);
        auto& rect = engine::ui::RectOf(t->object());
        // Equal anchors pin the text to one point, so sizeDelta is its full size. The two points
        // lie 0.12 of the panel's height either side of the middle.
        rect.anchorMin = rect.anchorMax = {0.5f, top ? 0.62f : 0.38f};
        rect.sizeDelta = {400.0f, 200.0f};
        // Turned round so that the player at the top edge reads it upright.
        if (top)
            t->object().transform().setLocalEulerAngles({0, 0, 180});
        game->countdownTexts[top ? 1 : 0] = t->handleAs<engine::ui::Text>();
    }
    game->countdownPanel = panel->object().handle();
}

void RegisterBirdArena(engine::World& world) {
    // The config is loaded inside the callback, so it is read when the template is built and not
    // at registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildBirdArena(w, root, HBPlayerConfig::Load());
    });
}
