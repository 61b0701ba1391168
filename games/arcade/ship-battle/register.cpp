/*
 * Builds the whole ship battle under one root object: sound, camera, field, boards, hulls,
 * controller and ball spawner. Most of the work is wiring, as the pieces find each other through
 * handles set here and not by searching. Red takes the negative y side and blue the positive one,
 * and the helpers derive their placing from that sign. Balls are not built here but by a function
 * handed to the spawner, which calls it for each shot.
 */
#include "games/arcade/ship-battle/register.h"

#include "games/arcade/shared/pin_ball_camera.h"
#include "games/arcade/ship-battle/ship_battle_ball.h"
#include "games/arcade/ship-battle/ship_battle_config.h"
#include "games/arcade/ship-battle/ship_battle_controller.h"
#include "games/arcade/ship-battle/ship_battle_ships.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <string>
#include <vector>

namespace {

using games::Child;
using games::Shade;
using games::Sprite;

// The name under which the world finds the template; whoever asks for it has to use the same text.
constexpr const char* kTemplateName = "ShipBattle";
// Physics layer of the balls, which the bot's rays look for.
constexpr int kBallLayer = 8;

// Sorting orders from back to front. The gaps leave room for the small offsets used below, such as
// kShip + 2 for the cabin, so a new layer should not be squeezed in right after kBoard or kShip.
enum Order {
    kSea = -100,
    kHalfTint = -90,
    kBoard = -60,
    kWall = -50,
    kBall = -10,
    kShip = 10,
    kEffect = 20,
};

// ---- field -------------------------------------------------------------------

void BuildField(engine::World& world, engine::Object& root, const ShipBattleConfig& c) {
    // Half the field's width and height, worked out from the camera size, so walls, tints and
    // boards follow when that size changes.
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    engine::Object* field = Child(world, root, "Field");
    // One unit larger than the field in each direction, which leaves half a unit of sea beyond
    // every edge.
    Sprite(world, *field, "Sea", {0, 0}, 2.0f * half + 1.0f, engine::Sprite2D::Rect(), c.seaColour,
           kSea);
    Sprite(world, *field, "RedHalf", {0.0f, -half.y / 2}, {2 * half.x, half.y},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(c.redColour), 0.10f), kHalfTint);
    Sprite(world, *field, "BlueHalf", {0.0f, half.y / 2}, {2 * half.x, half.y},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(c.blueColour), 0.10f), kHalfTint);
    Sprite(world, *field, "CentreLine", {0, 0}, {2 * half.x, 0.06f}, engine::Sprite2D::Rect(),
           glm::vec4(1, 1, 1, 0.3f), kHalfTint);
    const float t = 1.0f;
    for (int s : {-1, 1}) {
        // The wall's centre lies half its thickness outside the field, so its inner face is
        // exactly at half.x. It also reaches one unit past the top and bottom, which closes the
        // corners.
        engine::Object* w =
            Child(world, *field, s < 0 ? "WallLeft" : "WallRight", {s * (half.x + t / 2), 0.0f});
        w->AddComponent<engine::BoxCollider2D>()->setSize({t, 2 * half.y + 2 * t});
        // The shore is drawing without a collider: it covers the last 0.24 units inside the wall's
        // face, so a ball overlaps it before it bounces.
        Sprite(world, *field, s < 0 ? "ShoreLeft" : "ShoreRight", {s * (half.x - 0.12f), 0.0f},
               {0.24f, 2 * half.y}, engine::Sprite2D::Rect(), c.wallColour, kWall);
    }
}

ShipBattleTarget* BuildBoard(engine::World& world, engine::Object& root, bool red,
                             const ShipBattleConfig& c) {
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    const float side = red ? -1.0f : 1.0f;
    engine::Object* o = Child(world, root, red ? "BoardRed" : "BoardBlue", {0.0f, side * c.boardY});
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize({2 * half.x, c.boardDepth});
    // As a trigger the board lets the ball in and reports it to ShipBattleTarget; a solid box
    // would bounce it back into play.
    box->setIsTrigger(true);
    auto* target = o->AddComponent<ShipBattleTarget>();
    target->isRedTarget = red;
    engine::Object* art = Child(world, *o, "Board");
    const glm::vec4 colour = red ? c.redColour : c.blueColour;
    Sprite(world, *art, "Plank", {0, 0}, {2 * half.x, c.boardDepth}, engine::Sprite2D::Rect(),
           Shade(colour, 0.75f), kBoard);
    // Seven rings, 1.4 apart, from x = -4.2 to 4.2. The shift by 3 makes their names run from
    // Ring0 to Ring6.
    for (int i = -3; i <= 3; ++i)
        Sprite(world, *art, "Ring" + std::to_string(i + 3), {static_cast<float>(i) * 1.4f, 0.0f},
               glm::vec2(c.boardDepth * 0.6f), engine::Sprite2D::Ring(0.2f),
               glm::vec4(1, 1, 1, 0.5f), kBoard + 1);
    // The art hangs on a child of its own so that the hit pulse scales the drawing and leaves the
    // trigger box at its size.
    target->anim = art->handle();
    return target;
}

// ---- ships -------------------------------------------------------------------

engine::Object* BuildHull(engine::World& world, engine::Object& root, bool red,
                          const ShipBattleConfig& c) {
    const float side = red ? -1.0f : 1.0f;
    engine::Object* o = Child(world, root, red ? "ShipRed" : "ShipBlue", {0.0f, side * c.shipY});
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not pushed by the balls that strike it, so the hull moves when its
    // scripts move it.
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    o->AddComponent<engine::BoxCollider2D>()->setSize(c.shipSize);
    const glm::vec4 colour = red ? c.redColour : c.blueColour;
    const glm::vec2 s = c.shipSize;
    // The bow points at the rival.
    const float bow = -side;
    Sprite(world, *o, "Hull", {0, 0}, s, engine::Sprite2D::RoundedRect(s.y * 0.45f), colour, kShip);
    Sprite(world, *o, "Deck", {0, 0}, s * glm::vec2(0.8f, 0.5f),
           engine::Sprite2D::RoundedRect(0.1f), Shade(colour, 1.3f), kShip + 1);
    // The factor bow mirrors the parts along y: red has side -1 and bow 1, so its cabin sits
    // slightly below the middle and its prow above, and blue is the reverse.
    Sprite(world, *o, "Cabin", {0.0f, -bow * s.y * 0.05f}, {s.x * 0.25f, s.y * 0.45f},
           engine::Sprite2D::RoundedRect(0.06f), glm::vec4(0.95f, 0.95f, 0.92f, 1.0f), kShip + 2);
    Sprite(world, *o, "Prow", {0.0f, bow * s.y * 0.62f}, {s.x * 0.3f, s.y * 0.35f},
           engine::Sprite2D::RegularPolygon(3, red ? 0.0f : 180.0f), Shade(colour, 0.8f), kShip);
    return o;
}

engine::Object* Spark(engine::World& world, engine::Object& root, std::string name,
                      glm::vec4 colour) {
    engine::Object* fx = Child(world, root, std::move(name));
    games::AddBurst(*fx, {.duration = 0.3f,
                          .lifetime = {0.2f, 0.35f},
                          .speed = {2.0f, 5.0f},
                          .size = {0.1f, 0.22f},
                          .colour = colour,
                          .count = 8,
                          .radius = 0.15f,
                          .shrink = true,
                          .order = kEffect});
    return fx;
}

// The first argument of each entry is the key passed to AudioInGame::Play, as with "ShotBall" in
// the spawner and "BoardCollision" in the board, so a key must be changed in both places.
games::SoundTable Sounds(const ShipBattleConfig& c) {
    games::SoundTable table("ShipBattle");
    table.Add("ShotBall", c.shotClip);
    table.Add("ShipCollision", c.shipClip);
    table.Add("BoardCollision", c.boardClip);
    return table;
}

} // namespace

void BuildShipBattle(engine::World& world, engine::Object& root, const ShipBattleConfig& c) {
    // The sounds go on the root before the pieces that play them are created.
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.seaColour);
    auto* shake = camera->object().AddComponent<PinBallCamera>();

    BuildField(world, root, c);
    engine::Object* controllerObj = Child(world, root, "ShipBattleController");
    auto* controller = controllerObj->AddComponent<ShipBattleController>();
    // Each board gets the camera effect and the controller, the two things it notifies when a ball
    // comes in.
    for (const bool red : {true, false}) {
        ShipBattleTarget* board = BuildBoard(world, root, red, c);
        board->_animCamera = shake->handleAs<PinBallCamera>();
        board->controller = controller->handleAs<ShipBattleController>();
    }

    // A single spark object serves both ships and the bot; each of them holds a handle to it.
    engine::Object* spark = Spark(world, root, "ShipCollision", glm::vec4(1, 1, 1, 1));
    engine::Object* redHull = BuildHull(world, root, true, c);
    engine::Object* blueHull = BuildHull(world, root, false, c);
    auto* red = redHull->AddComponent<ShipBattlePlayer>();
    red->isRedPlayer = true;
    auto* blue = blueHull->AddComponent<ShipBattlePlayer>();
    blue->isRedPlayer = false;
    for (ShipBattlePlayer* p : {red, blue}) {
        p->VelocityImpact = c.velocityImpact;
        p->time = c.slideTime;
        p->shipCollision = spark->handle();
    }
    // The bot's hand shares the blue hull with the finger's ship.
    auto* bot = blueHull->AddComponent<ShipBattleBot>();
    bot->isRedPlayer = false;
    bot->botStage = c.botStage;
    bot->VelocityImpact = c.velocityImpact;
    bot->shipCollision = spark->handle();
    // The mask holds just the ball layer, so the bot's rays pass over hulls, walls and boards.
    // Balls must be put on that same layer when they are built.
    bot->Layer = engine::Layers::Mask(kBallLayer);
    bot->rayCastPos = {c.rayCastX, c.shipY};
    // Blue's ship lies at +shipY, so down is the way across the field towards red.
    bot->rayDirection = {0.0f, -1.0f};
    // Two components could otherwise move the same hull at once. The bot starts switched off, and
    // the controller receives handles to both it and the finger's ship.
    bot->setEnabled(false);
    controller->redShip = red->handleAs<ShipBattlePlayer>();
    controller->blueShip = blue->handleAs<ShipBattlePlayer>();
    controller->aIShip = bot->handleAs<ShipBattleBot>();

    engine::Object* spawnerObj = Child(world, root, "ShipBattleSpawnBall");
    auto* spawner = spawnerObj->AddComponent<ShipBattleSpawnBall>();
    spawner->SpawnTime = c.spawnTime;
    spawner->posYSpawn = c.posYSpawn;
    spawner->Gun = c.gunX;
    spawner->particleSpawn =
        Spark(world, root, "particleSpawn", Shade(c.ballColour, 2.5f))->handle();
    // The config is captured by value because the caller's may be a temporary, as in the template
    // below, while balls are built long after this function returns. The world is captured by
    // reference and has to outlive the spawner.
    spawner->refabBall = [&world, c](engine::Object& parent, glm::vec2 at) {
        engine::Object* o = Child(world, parent, "Ball", at);
        o->setTag(ShipBattleBall::kTag);
        o->setLayer(kBallLayer);
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        // Without gravity a ball keeps the speed it was launched with until it hits something.
        rb->setGravityScale(0.0f);
        // Continuous detection keeps a fast, small ball from skipping through a hull or wall
        // between two physics steps.
        rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        auto* circle = o->AddComponent<engine::CircleCollider2D>();
        circle->setRadius(c.ballRadius);
        circle->setSharedMaterial({0.0f, 1.0f});
        // A trigger from the moment it exists, so it cannot hit anything solid in the time before
        // ShipBattleBall::Start begins the ghost period.
        circle->setIsTrigger(true);
        auto* ball = o->AddComponent<ShipBattleBall>();
        ball->isRedPlayer = c.ballStartsRed;
        Sprite(world, *o, "Body", {0, 0}, glm::vec2(2 * c.ballRadius),
               games::Radial(engine::Sprite2D::Circle(), Shade(c.ballColour, 2.2f), c.ballColour),
               glm::vec4(1.0f), kBall);
        return ball;
    };
}

void RegisterShipBattle(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // The config is loaded inside the function, so each build of the template reads it afresh
        // and registering reads nothing.
        BuildShipBattle(w, root, ShipBattleConfig::Load());
    });
}
