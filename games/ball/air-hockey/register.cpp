/*
 * Builds the whole table in code from a loaded config: sounds, camera, rink, puck, two paddles and
 * the controller that ties them together. Small helpers make the walls and the round bodies, and
 * the numbers for position and size come mostly from the config. The controller is made last,
 * because it takes handles to the paddles, the puck and the camera. Registration only stores a
 * builder under the template's name.
 */
#include "games/ball/air-hockey/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/sound_table.h"

#include "games/ball/air-hockey/ai_hockey_paddle.h"
#include "games/ball/air-hockey/air_hockey_config.h"
#include "games/ball/air-hockey/air_hockey_controller.h"
#include "games/ball/air-hockey/goal.h"
#include "games/ball/air-hockey/hockey_paddle.h"
#include "games/ball/air-hockey/puck.h"
#include "games/ball/air-hockey/table_look.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using games::Child;

constexpr const char* kTemplateName = "AirHockey";
constexpr const char* kWallTag = "Muro";

// A static box given by its centre and full size, with no friction, so the puck slides along it
// and only the bounciness shapes the rebound.
void Wall(engine::World& world, engine::Object& parent, std::string name, glm::vec2 center,
          glm::vec2 size, float bounciness) {
    engine::Object* o = Child(world, parent, std::move(name), center);
    o->setTag(kWallTag);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setSharedMaterial({0.0f, bounciness});
}

// A round body that slides on the table: no gravity, no spin.
engine::Rigidbody2D* Disc(engine::Object& o, float radius, float mass, float drag,
                          float bounciness) {
    auto* rb = o.AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    rb->setMass(mass);
    rb->setLinearDrag(drag);
    rb->setFreezeRotation(true);
    // Continuous detection keeps a fast puck from passing through a wall or a paddle between two
    // steps.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = o.AddComponent<engine::CircleCollider2D>();
    circle->setRadius(radius);
    circle->setSharedMaterial({0.0f, bounciness});
    return rb;
}

engine::Object* Paddle(engine::World& world, engine::Object& root, std::string name,
                       glm::vec2 start, const AirHockeyConfig& c) {
    engine::Object* o = Child(world, root, std::move(name), start);
    Disc(*o, c.paddleRadius, c.paddleMass, c.paddleDrag, 0.0f);
    return o;
}

// The rink's walls with a goal mouth in each end, a pocket behind each mouth and
// the goal trigger inside the pocket, past the goal line by more than the puck's
// radius so a goal means the puck went in.
void BuildRink(engine::World& world, engine::Object& root, const AirHockeyConfig& c) {
    const float w = c.rinkHalfSize.x, h = c.rinkHalfSize.y, t = c.wallThickness;
    const float mouth = c.goalWidth / 2.0f, depth = c.goalDepth, e = c.wallBounciness;
    // The side walls reach past the rink by the wall thickness at both ends, closing the outer
    // corners. By default the left one is centred at x -5.7 and is 1 wide and 20 high.
    Wall(world, root, "WallLeft", {-w - t / 2, 0}, {t, 2 * (h + t)}, e);
    Wall(world, root, "WallRight", {w + t / 2, 0}, {t, 2 * (h + t)}, e);
    // Cut corners, as on a real table: a puck riding along a side wall is turned
    // back into the rink instead of settling in a corner.
    const float cut = c.cornerCut;
    for (glm::vec2 corner :
         {glm::vec2{-w, -h}, glm::vec2{w, -h}, glm::vec2{-w, h}, glm::vec2{w, h}}) {
        // Points from the corner to the middle of the rink, so one formula serves all four
        // corners. By default the top right one, (5.2, 9), gives the triangle (3.8, 9), (6.2, 10),
        // (5.2, 7.6); the middle point lies out in the walls, which leaves no gap behind the cut.
        const glm::vec2 inward{corner.x < 0 ? 1.0f : -1.0f, corner.y < 0 ? 1.0f : -1.0f};
        const glm::vec2 outward = -inward * t;
        engine::Object* o = Child(world, root, "Corner", {0, 0});
        o->setTag(kWallTag);
        auto* poly = o->AddComponent<engine::PolygonCollider2D>();
        poly->setPoints({corner + glm::vec2{inward.x * cut, 0}, corner + outward,
                         corner + glm::vec2{0, inward.y * cut}});
        poly->setSharedMaterial({0.0f, e});
    }
    // The length of wall on each side of the mouth. With the defaults it is 5.2 - 2 = 3.2, centred
    // at x 3.6, so it runs from the mouth's edge at 2 to the side wall at 5.2.
    const float endLength = w - mouth;
    for (int side : {-1, 1}) {
        const std::string end = side > 0 ? "Top" : "Bottom";
        const float y = side * (h + t / 2);
        Wall(world, root, "Wall" + end + "Left", {-(mouth + endLength / 2), y}, {endLength, t}, e);
        Wall(world, root, "Wall" + end + "Right", {mouth + endLength / 2, y}, {endLength, t}, e);
        // The pocket begins at the goal line and so overlaps the end wall. By default its sides
        // run from y 9 to 11 and the back wall is centred at 11.5, widened by a thickness on both
        // sides to cover their ends.
        const float pocketY = side * (h + depth / 2);
        Wall(world, root, "Pocket" + end + "Left", {-(mouth + t / 2), pocketY}, {t, depth}, e);
        Wall(world, root, "Pocket" + end + "Right", {mouth + t / 2, pocketY}, {t, depth}, e);
        Wall(world, root, "Pocket" + end + "Back", {0, side * (h + depth + t / 2)},
             {c.goalWidth + 2 * t, t}, e);

        // The gap between goal line and trigger. By default it is 0.9 + 0.2 = 1.1, so the trigger
        // spans y 10.1 to 11, and a puck entering straight touches it with its centre at 9.2,
        // already over the line at 9. The cap leaves a shallow pocket some trigger: a depth of 1
        // gives a gap of 0.8 and a trigger 0.2 deep.
        const float lip = std::min(c.puckRadius + 0.2f, depth * 0.8f);
        engine::Object* goal =
            Child(world, root, "Goal" + end, {0, side * (h + lip + (depth - lip) / 2)});
        auto* box = goal->AddComponent<engine::BoxCollider2D>();
        box->setSize({c.goalWidth, depth - lip});
        // A trigger reports the puck without stopping it, so it can run on into the pocket.
        box->setIsTrigger(true);
        // The top goal is player 2's: a puck in it scores for player 1.
        goal->AddComponent<Goal>()->plusScoreFor = side > 0 ? GamePlayer::P1 : GamePlayer::P2;
    }
}

// Each sound plays the library clip of its own name.
games::SoundTable Sounds(const AirHockeyConfig& c) {
    games::SoundTable table("AirHockey");
    for (const std::string& n : c.hitSounds)
        table.Add(n, n);
    // An empty name means no goal sound; the controller skips playing it in the same way.
    if (!c.goalSound.empty())
        table.Add(c.goalSound, c.goalSound);
    return table;
}

} // namespace

void BuildAirHockey(engine::World& world, engine::Object& root, const AirHockeyConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    engine::Camera* camera =
        games::AddMainCamera(world, root, c.cameraSize, AirHockeyLook::kBackground);

    AirHockeyLook::DressTable(*Child(world, root, "Table", {0, 0}), c);

    BuildRink(world, root, c);

    // The goal trigger recognises the puck by this object name, so another name here would stop
    // goals from counting.
    engine::Object* puckObj = Child(world, root, Puck::kObjectName, {0, 0});
    puckObj->setTag(Puck::kObjectName);
    // The body is added before the Puck component, which looks it up when it wakes. The paddles
    // below follow the same order.
    Disc(*puckObj, c.puckRadius, c.puckMass, c.puckDrag, c.puckBounciness);
    auto* puck = puckObj->AddComponent<Puck>();
    // These are the names the sound table was filled with, so each name the puck draws has an
    // entry.
    puck->nameAudioClip = c.hitSounds;
    AirHockeyLook::DressPuck(*puckObj, c);

    engine::Object* red = Paddle(world, root, "PaddleRed", c.p1Start, c);
    AirHockeyLook::DressPaddle(*red, c, AirHockeyLook::kRed);
    auto* p1 = red->AddComponent<HockeyPaddle>();
    p1->minPos = c.p1Min;
    p1->maxPos = c.p1Max;

    // The top paddle carries both drivers; code enables the bot in bot matches.
    engine::Object* blue = Paddle(world, root, "PaddleBlue", c.p2Start, c);
    AirHockeyLook::DressPaddle(*blue, c, AirHockeyLook::kBlue);
    auto* p2 = blue->AddComponent<HockeyPaddle>();
    p2->minPos = c.p2Min;
    p2->maxPos = c.p2Max;
    auto* bot = blue->AddComponent<AIHockeyPaddle>();
    // The bot gets the same box as the touch driver, since both move the same body and either may
    // be the one in charge.
    bot->minPos = c.p2Min;
    bot->maxPos = c.p2Max;
    // Off by default, so a match between two players needs no switching. With both drivers on,
    // each would set the velocity of the one body.
    bot->setEnabled(false);

    engine::Object* controllerObj = Child(world, root, "AirHockeyController", {0, 0});
    auto* controller = controllerObj->AddComponent<AirHockeyController>();
    controller->player1 = p1->handleAs<HockeyPaddle>();
    controller->player2 = p2->handleAs<HockeyPaddle>();
    controller->aIHockeyPaddle = bot->handleAs<AIHockeyPaddle>();
    controller->puck = puck->handleAs<Puck>();
    // The paddles are not given the gain directly; they read it from the controller in their
    // Start.
    controller->power = c.power;
    controller->goalSound = c.goalSound;
    controller->_camera = camera->handleAs<engine::Camera>();
}

void RegisterAirHockey(engine::World& world) {
    // The config is loaded inside the builder, so the record is read each time a table is built
    // and not at registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildAirHockey(w, root, AirHockeyConfig::Load());
    });
}
