/*
 * Builds the whole scene of the snakes duel from a SnakesConfig each time the "Snakes" template is
 * instantiated. BuildSnakes lays out sound, camera and arena, then the two snakes with their
 * pooled parts, then the sticks and the bot that steer the heads, and last the controller that
 * ties them together. The pieces know each other through handles, so each must exist before the
 * one that refers to it. Both snakes, the second stick and the bot start switched off, and the
 * controller receives handles to them.
 */
#include "games/arcade/snakes/register.h"

#include "games/arcade/shared/duel_stick.h"
#include "games/arcade/shared/up_axis.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/arcade/snakes/snakes_config.h"
#include "games/arcade/snakes/snakes_controller.h"
#include "games/arcade/snakes/snakes_corpo.h"
#include "games/arcade/snakes/snakes_head.h"
#include "games/arcade/snakes/snakes_input.h"
#include "games/arcade/snakes/snakes_pool_object.h"

#include "shell/audio_in_game.h"
#include "shell/framework/match_link.h"

#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/ui/make.h"

#include <string>

namespace {

using games::Child;

constexpr const char* kTemplateName = "Snakes";

// The bot's rays see the red head and every body part, never the blue head they
// start inside of, nor the edge zones.
constexpr int kLayerRedHead = 8;
constexpr int kLayerBlueHead = 9;
constexpr int kLayerBody = 10;
constexpr int kLayerEdge = 12;

// Higher orders draw on top. The eyes and pupils take the two orders above the head, 46 and 47,
// which still leaves them under the effects.
constexpr int kOrderFloor = -10;
constexpr int kOrderZone = -9;
constexpr int kOrderHead = 45;
constexpr int kOrderEffect = 50;

using arcade::TeamColour;

void Zone(engine::World& world, engine::Object& arena, std::string name, glm::vec2 center,
          glm::vec2 size, const char* tag, const SnakesConfig& c) {
    engine::Object* o = Child(world, arena, std::move(name), center);
    o->setTag(tag);
    o->setLayer(kLayerEdge);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    // A trigger reports the head without blocking it, so the head can enter the zone and be moved
    // from there.
    box->setIsTrigger(true);
    // Drawn at the collider's own size: the strip the player sees is the strip that acts.
    games::Draw(*o, engine::Sprite2D::Rect(), size, games::Alpha(c.zoneColour, 0.6f), kOrderZone);
}

void BuildArena(engine::World& world, engine::Object& root, const SnakesConfig& c) {
    engine::Object* arena = Child(world, root, "Arena");
    const glm::vec2 h = c.arenaHalfSize;
    const float t = c.zoneThickness;
    games::Sprite(world, *arena, "Floor", {0, 0}, 2.0f * h, engine::Sprite2D::Rect(), c.floorColour,
                  kOrderFloor);
    // A faint grid, so a straight run reads as moving.
    for (int i = -3; i <= 3; ++i) {
        // Seven lines a third of the half width apart, the outer two on the arena's edges; the
        // loop below does the same along y with thirteen.
        const float x = h.x * static_cast<float>(i) / 3.0f;
        games::Sprite(world, *arena, "GridX" + std::to_string(i + 3), {x, 0}, {0.08f, 2 * h.y},
                      engine::Sprite2D::Rect(), c.gridColour, kOrderFloor + 1);
    }
    for (int i = -6; i <= 6; ++i) {
        const float y = h.y * static_cast<float>(i) / 6.0f;
        games::Sprite(world, *arena, "GridY" + std::to_string(i + 6), {0, y}, {2 * h.x, 0.08f},
                      engine::Sprite2D::Rect(), c.gridColour, kOrderFloor + 1);
    }
    // Top and bottom send a head through the centre; the sides mirror it. A head
    // comes out at most on the arena's edge, so the zones keep a head's width clear
    // of it: one landing in the opposite zone would be let through and run off.
    const float in = c.headRadius + 0.1f;
    // With a half width of 5, a head radius of 0.5 and a thickness of 1, in is 0.6 and the zone's
    // centre is at 6.1, so it begins at 5.6. A head on the edge reaches 5.5 and stays 0.1 clear.
    const float ax = h.x + in + t / 2;
    const float ay = h.y + in + t / 2;
    // Top and bottom run the full width including the corners, while the side zones stop where
    // those begin. The strips meet without a gap or an overlap, so each corner belongs to a "Box"
    // zone alone.
    const glm::vec2 across{2 * (h.x + in + t), t};
    const glm::vec2 side{t, 2 * (h.y + in)};
    Zone(world, *arena, "BoxTop", {0, ay}, across, "Box", c);
    Zone(world, *arena, "BoxBottom", {0, -ay}, across, "Box", c);
    Zone(world, *arena, "PortaLeft", {-ax, 0}, side, "Porta", c);
    Zone(world, *arena, "PortaRight", {ax, 0}, side, "Porta", c);
}

// A body part: a pooled piece that follows the piece ahead of it.
void BuildPart(engine::World& world, engine::Object& o, glm::vec4 team, float radius) {
    o.setTag("Ball");
    o.setLayer(kLayerBody);
    auto* rb = o.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so neither gravity nor a push moves a part; its place comes from code alone.
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    o.AddComponent<engine::CircleCollider2D>()->setRadius(radius);
    games::Sprite(world, o, "Look", {0, 0}, glm::vec2(2.0f * radius), engine::Sprite2D::Circle(),
                  games::Shade(team, 0.85f), SnakeObject::kTopOrder);
    o.AddComponent<SnakesCorpo>();
    auto* piece = o.AddComponent<SnakeObject>();
    piece->DontDestroy = true;
    piece->Rb = rb->handleAs<engine::Rigidbody2D>();
}

engine::ParticleSystem* Effect(engine::Object& snake, const std::string& name, glm::vec4 colour,
                               int count) {
    engine::Object* o = Child(snake.world(), snake, name);
    games::BurstLook look;
    look.colour = colour;
    look.count = count;
    look.speed = {3.0f, 7.0f};
    look.size = {0.2f, 0.5f};
    look.radius = 0.4f;
    look.shrink = true;
    look.order = kOrderEffect;
    return games::AddBurst(*o, look);
}

struct Snake {
    engine::Object* root = nullptr;
    SnakesHead* head = nullptr;
};

Snake BuildSnake(engine::World& world, engine::Object& snakes, bool red, const SnakesConfig& c) {
    const std::string side = red ? "Red" : "Blue";
    const glm::vec4 team = TeamColour(red);
    Snake s;
    s.root = Child(world, snakes, "Snake" + side);

    engine::Object* head = Child(world, *s.root, "Head", red ? c.redStart : c.blueStart);
    head->setTag("Player");
    head->setLayer(red ? kLayerRedHead : kLayerBlueHead);
    auto* rb = head->AddComponent<engine::Rigidbody2D>();
    // The duel is seen from above: without gravity and with rotation frozen, physics neither pulls
    // the head down nor turns it.
    rb->setGravityScale(0.0f);
    rb->setFreezeRotation(true);
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = head->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.headRadius);
    // As a trigger the head notices zones and body parts without bouncing off them.
    circle->setIsTrigger(true);
    // The face is laid out in shares of the head's diameter, so it keeps its proportions at any
    // headRadius.
    const float d = 2.0f * c.headRadius;
    games::Sprite(world, *head, "Look", {0, 0}, {d, d}, engine::Sprite2D::Circle(), team,
                  kOrderHead);
    for (float x : {-0.22f, 0.22f}) {
        games::Sprite(world, *head, x < 0 ? "EyeLeft" : "EyeRight", {x * d, 0.18f * d},
                      glm::vec2(0.3f * d), engine::Sprite2D::Circle(), {1, 1, 1, 1},
                      kOrderHead + 1);
        // The pupils sit at 0.24 of the diameter against 0.18 for the eyes, a little further along
        // the head's up axis, so the snake looks where it is heading.
        games::Sprite(world, *head, x < 0 ? "PupilLeft" : "PupilRight", {x * d, 0.24f * d},
                      glm::vec2(0.14f * d), engine::Sprite2D::Circle(), {0.05f, 0.05f, 0.1f, 1},
                      kOrderHead + 2);
    }
    s.head = head->AddComponent<SnakesHead>();
    s.head->IsRedPlayer = red;
    // The head carries the same component as the body parts, marked as the head, and the pool
    // receives it as Head. The row of pieces thus has a front of the same type as the rest.
    auto* corpo = head->AddComponent<SnakesCorpo>();
    corpo->isHead = true;
    arcade::SetUpAxis(head->transform(), red ? c.redHeading : c.blueHeading);

    engine::Object* body = Child(world, *s.root, "Body");
    auto* pool = body->AddComponent<SnakesPoolObject>();
    pool->Head = corpo->handleAs<SnakesCorpo>();
    // Copied out so that the template's function can hold it by value. The config belongs to the
    // caller and is gone once BuildSnakes returns, while the template stays in the pool.
    const float partRadius = c.partRadius;
    pool->Object = engine::Template{"SnakesPart" + side,
                                    [team, partRadius](engine::World& w, engine::Object& o) {
                                        BuildPart(w, o, team, partRadius);
                                    }};
    for (int i = 0; i < c.pooledParts; ++i) {
        engine::Object* part = world.Instantiate(pool->Object, body);
        if (!part)
            break;
        // Parts wait switched off, so an unused one is neither drawn nor hit.
        part->SetActive(false);
        // Id equals the part's index in pool->Objects: both count up together, and a failed
        // Instantiate ends the loop rather than leaving a gap.
        if (auto* piece = part->GetComponent<SnakeObject>())
            piece->Id = i;
        pool->Objects.push_back(part->handle());
    }
    s.head->SnakesPoolObject = pool->handleAs<SnakesPoolObject>();
    // The effects hang on the snake's root and not on the head, so they do not travel or turn with
    // it; they are hidden while the root is off.
    s.head->SpawnEffect = Effect(*s.root, "SpawnEffect", games::Lighten(team, 0.4f), 18)
                              ->handleAs<engine::ParticleSystem>();
    s.head->DeadEffect =
        Effect(*s.root, "DeadEffect", team, 30)->handleAs<engine::ParticleSystem>();
    return s;
}

// One player's stick: its input turns the head, its press and release hold it.
engine::Object* StickGroup(engine::Object& canvas, const std::string& name, SnakesHead& head,
                           bool red, const SnakesConfig& c) {
    // The stick's callbacks hold a handle and look the head up on each press, so a head that is
    // gone is skipped instead of being reached through a dangling reference.
    const engine::Handle<SnakesHead> target = head.handleAs<SnakesHead>();
    const arcade::DuelStick s = arcade::MakeDuelStick(
        canvas, name, red, c.stickDiameter, c.stickInset,
        [target] {
            if (SnakesHead* h = target.get())
                h->PointDown();
        },
        [target] {
            if (SnakesHead* h = target.get())
                h->PointUp();
        });
    // The input sits on the stick's own object and the head only refers to it; without a stick the
    // head's handle stays empty.
    if (s.stick)
        head.SnakesInput = s.stick->object().AddComponent<SnakesInput>()->handleAs<SnakesInput>();
    return s.group;
}

// The names are fixed here while the clips come from the config, so a clip can be swapped without
// touching a name.
games::SoundTable Sounds(const SnakesConfig& c) {
    return games::SoundTable("Snakes", {{"Spawn", c.spawnClip, 0.6f},
                                        {"Die", c.dieClip},
                                        {"Pop1", c.pop1Clip, 0.4f},
                                        {"Pop2", c.pop2Clip, 0.3f}});
}

} // namespace

void BuildSnakes(engine::World& world, engine::Object& root, const SnakesConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.backgroundColour);
    BuildArena(world, root, c);

    engine::Object* snakes = Child(world, root, "Snakes");
    const Snake red = BuildSnake(world, *snakes, true, c);
    const Snake blue = BuildSnake(world, *snakes, false, c);
    // Switching off the root hides head, parts and effects together. For blue it also stills the
    // bot, which is a child of the blue head.
    red.root->SetActive(false); // shown when the count ends
    blue.root->SetActive(false);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "SnakesCanvas", 0, &root);
    StickGroup(canvas->object(), "Player1Input", *red.head, true, c);
    engine::Object* p2 = StickGroup(canvas->object(), "Player2Input", *blue.head, false, c);
    // Only the second stick is hidden, since the upper player may be the bot; the first stays as
    // built.
    p2->SetActive(false);

    // The bot rides on the blue head: its rays start from the head's place and axes.
    engine::Object* comInput = Child(world, blue.head->object(), "ComInput");
    auto* com = comInput->AddComponent<SnakesCom>();
    // Both snakes' parts share one layer, so the bot also sees its own body as an obstacle.
    com->Layer = engine::Layers::Mask(kLayerRedHead) | engine::Layers::Mask(kLayerBody);
    com->SnakesHead = blue.head->handleAs<SnakesHead>();
    // The bot needs two switches, this object and the blue snake above it; while either is off it
    // does not run.
    comInput->SetActive(false);

    engine::Object* controllerObj = Child(world, root, "SnakesController");
    auto* controller = controllerObj->AddComponent<Brimo::SnakesController>();
    controller->winScore = Brimo::SnakesController::kWinScore;
    controller->UseRevivalBotMode = c.useRevivalBotMode;
    // Red is index 0 and blue index 1; code that picks a snake by index relies on this order.
    controller->Players[0] = red.root->handle();
    controller->Players[1] = blue.root->handle();
    controller->Player2Input = p2->handle();
    controller->ComInput = comInput->handle();
    controller->snakesCom = com->handleAs<SnakesCom>();
}

void RegisterSnakes(engine::World& world) {
    // Registering builds nothing. The config is loaded inside the function, at each instantiation,
    // and lives just long enough for the call to BuildSnakes.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildSnakes(w, root, SnakesConfig::Load());
    });
}
