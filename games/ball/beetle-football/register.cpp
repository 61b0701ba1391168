/*
 * Builds the whole beetle football scene from a config and registers it as a world template.
 * Field, ball and beetles are created first, then the sticks, the bot and the manager, because the
 * later parts hold handles to the earlier ones. The objects' names and tags are part of the
 * wiring, since the collision and path code recognises the ball, lines and beetles by them. The
 * top beetle is built with both a joystick driver and a bot, each switched off until the manager's
 * Start picks one.
 */
#include "games/ball/beetle-football/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/field_bodies.h"
#include "games/common/portrait.h"
#include "games/common/side_stick.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/ball/beetle-football/beetle_football_config.h"
#include "games/ball/beetle-football/dung_ball.h"
#include "games/ball/beetle-football/dung_manager.h"
#include "games/ball/beetle-football/dung_player.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/joystick.h"
#include "engine/ui/make.h"

#include <memory>
#include <optional>
#include <string>

namespace {

using games::Child;
using games::Sprite;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "DungBeetleFootball";
// Must equal the tag that DungBall::Grow compares with, or pushing would no longer make the ball
// grow.
constexpr const char* kPlayerTag = "Player";
// Drawing order from back to front. Gaps are used by the code below: the shell's seam takes kShell
// + 1, level with the head, and the wings take kHead + 1, still under the ball.
enum Order {
    kSoil = -100,
    kMark = -90,
    kShadow = -10,
    kLeg = 0,
    kShell = 1,
    kHead = 2,
    kBall = 5,
};

// ---- set-up ------------------------------------------------------------------

// Walking shuffles the legs; standing still lets them rest.
std::shared_ptr<const engine::AnimatorController> WalkAnimation() {
    // The controller is parsed once and shared by the beetles that walk. IsWalking is the
    // parameter DungPlayer and DungCom set, and the path Body/Legs has to match the objects
    // DrawBeetle creates, so rename them together.
    static const auto controller = engine::AnimatorController::FromJson(
        R"({"defaultState": "Idle",
            "parameters": [{"name": "IsWalking", "type": "Bool"}],
            "states": [{"name": "Idle"}, {"name": "Walk", "clip": "Walk"}],
            "transitions": [
                {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "IsWalking", "mode": "If"}]},
                {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "IsWalking", "mode": "IfNot"}]}],
            "clips": [{"name": "Walk", "loop": true, "length": 0.24, "tracks": [
                {"path": "Body/Legs", "property": "localEulerAngles",
                 "keys": [{"t": 0, "v": [0, 0, -10]}, {"t": 0.12, "v": [0, 0, 10]},
                          {"t": 0.24, "v": [0, 0, -10]}]}]}]})",
        "beetle walk");
    return controller;
}

// The field beetle lifts its wing cases when the ball strikes it.
std::shared_ptr<const engine::AnimatorController> OpenAnimation() {
    // The Closed state has a clip of its own that sets the wings to scale 1, bringing them back
    // after the Open clip has stretched them to 1.45 by 1.1. The path Wings refers to the child
    // added in BuildFieldBeetles, and IsOpen is set by DungBeetle::SetIsOpen.
    static const auto controller = engine::AnimatorController::FromJson(
        R"({"defaultState": "Closed",
            "parameters": [{"name": "IsOpen", "type": "Bool"}],
            "states": [{"name": "Closed", "clip": "Closed"}, {"name": "Open", "clip": "Open"}],
            "transitions": [
                {"from": "Closed", "to": "Open", "conditions": [{"parameter": "IsOpen", "mode": "If"}]},
                {"from": "Open", "to": "Closed", "conditions": [{"parameter": "IsOpen", "mode": "IfNot"}]}],
            "clips": [
                {"name": "Closed", "length": 0.1, "tracks": [{"path": "Wings", "property": "localScale",
                    "keys": [{"t": 0, "v": [1, 1, 1]}]}]},
                {"name": "Open", "length": 0.15, "tracks": [{"path": "Wings", "property": "localScale",
                    "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.15, "v": [1.45, 1.1, 1]}]}]}]})",
        "field beetle");
    return controller;
}

// Gives the collider and the drawn rectangle the same place and size, so what is seen is what the
// ball hits.
void Wall(engine::World& world, engine::Object& root, std::string name, glm::vec2 at,
          glm::vec2 size, glm::vec4 colour) {
    engine::Object* o = games::SolidBox(world, root, std::move(name), at, size, 0.3f);
    games::Draw(*o, engine::Sprite2D::Rect(), size, colour, kMark);
}

void BuildField(engine::World& world, engine::Object& root, const BeetleFootballConfig& c) {
    const glm::vec2 h = c.fieldHalf;
    // mouth is half the width of the finish line, measured from the middle of the field.
    const float t = c.wallThickness, mouth = c.lineWidth / 2;
    Sprite(world, root, "Soil", {0, 0}, 2.0f * h,
           games::Radial(engine::Sprite2D::RoundedRect(0.5f), c.soil, c.soilEdge), glm::vec4(1.0f),
           kSoil);
    Sprite(world, root, "Middle", {0, 0}, {2.0f * h.x, 0.1f}, engine::Sprite2D::Rect(),
           games::Alpha(c.soilEdge, 0.8f), kMark);
    // The side walls stand just outside the field and are longer by one thickness at each end,
    // which closes the corners.
    Wall(world, root, "WallLeft", {-h.x - t / 2, 0}, {t, 2 * (h.y + t)}, c.border);
    Wall(world, root, "WallRight", {h.x + t / 2, 0}, {t, 2 * (h.y + t)}, c.border);
    const float side = h.x - mouth;
    for (int s : {-1, 1}) {
        const float y = s * (h.y + t / 2);
        Wall(world, root, "WallEnd", {-(mouth + side / 2), y}, {side, t}, c.border);
        Wall(world, root, "WallEnd", {mouth + side / 2, y}, {side, t}, c.border);
        // Red rolls the ball to the top line, blue to the bottom one.
        const bool top = s > 0;
        // DungBall scores by comparing these names, so they come from its own constants. The line
        // fills the gap between the end walls and is level with them.
        engine::Object* line =
            Child(world, root, top ? DungBall::kRedLine : DungBall::kBlueLine, {0.0f, y});
        // The collider is not made a trigger here, because goals are counted in
        // OnCollisionEnter2D, which needs a solid contact.
        line->AddComponent<engine::BoxCollider2D>()->setSize({c.lineWidth, t});
        games::Draw(*line, engine::Sprite2D::Rect(), {c.lineWidth, t}, top ? c.red : c.blue, kMark);
    }
}

DungBall* BuildBall(engine::World& world, engine::Object& root, const BeetleFootballConfig& c) {
    // Field beetles know the ball by its name, while the bot's path search looks for its tag, so
    // both are needed.
    engine::Object* o = Child(world, root, DungBall::kObjectName, c.ballStart);
    o->setTag(DungBall::kColliderTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    // Continuous detection keeps a hard-kicked ball from passing through a thin wall or line
    // between two physics steps.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    // The radius is local and stays fixed; growth comes from the object's scale, which enlarges
    // collider, picture and shadow together.
    circle->setRadius(c.ballRadius);
    circle->setSharedMaterial({0.4f, 0.2f});
    const glm::vec2 d{2.0f * c.ballRadius};
    Sprite(world, *o, "Shadow", {0.1f, -0.12f}, d * 1.08f, games::SoftCircle(0.35f),
           {0.0f, 0.0f, 0.0f, 0.35f}, kShadow);
    games::Draw(*o,
                games::Radial(engine::Sprite2D::Circle(), games::Lighten(c.dung, 0.2f),
                              games::Shade(c.dung, 0.75f)),
                d, glm::vec4(1.0f), kBall);
    auto* ball = o->AddComponent<DungBall>();
    // startMass is the mass the ball begins with, while mass is the divisor for its growth. drag
    // serves as both the starting linear drag and the divisor for its increase.
    ball->startMass = c.ballMass;
    ball->scaleSpeed = c.scaleSpeed;
    ball->mass = c.massGrowth;
    ball->drag = c.drag;
    ball->maxScale = glm::vec3(c.maxScale);
    return ball;
}

// A beetle seen from above: six legs, a shell in the side's colour, a head that
// leads along its up axis.
engine::Object* DrawBeetle(engine::World& world, engine::Object& o, float r, glm::vec4 colour) {
    Sprite(world, o, "Shadow", {0.08f, -0.1f}, {1.9f * r, 2.3f * r}, games::SoftCircle(0.35f),
           {0.0f, 0.0f, 0.0f, 0.3f}, kShadow);
    engine::Object* body = Child(world, o, "Body");
    // The legs have a parent of their own so that the walk clip can swing them without moving the
    // shell or head.
    engine::Object* legs = Child(world, *body, "Legs");
    // Each bar is wider than the shell and sticks out on both sides, so three bars make six legs.
    // They sit at -0.55, 0 and 0.55 times r.
    for (int i = 0; i < 3; ++i)
        Sprite(world, *legs, "Leg", {0.0f, (-0.55f + 0.55f * i) * r}, {2.1f * r, 0.14f * r},
               engine::Sprite2D::RoundedRect(0.07f), {0.12f, 0.1f, 0.08f, 1.0f}, kLeg);
    Sprite(world, *body, "Shell", {0.0f, -0.1f * r}, {1.55f * r, 1.9f * r},
           games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.2f),
                         games::Shade(colour, 0.75f)),
           glm::vec4(1.0f), kShell);
    Sprite(world, *body, "Seam", {0.0f, -0.1f * r}, {0.06f * r, 1.7f * r}, engine::Sprite2D::Rect(),
           games::Shade(colour, 0.55f), kShell + 1);
    // The head lies on the positive y side, the axis that TurnUpTowards points along the direction
    // it is given.
    Sprite(world, *body, "Head", {0.0f, 0.95f * r}, {0.8f * r, 0.55f * r},
           engine::Sprite2D::Circle(), {0.14f, 0.12f, 0.1f, 1.0f}, kHead);
    return body;
}

engine::Object* BuildPusher(engine::World& world, engine::Object& root, bool top,
                            const BeetleFootballConfig& c) {
    // The top beetle is blue and the bottom one red. The top one is also turned by kTopTurn at the
    // start.
    engine::Object* o = Child(world, root, top ? "BeetleBlue" : "BeetleRed",
                              top ? c.blueStart : c.redStart, top ? games::kTopTurn : 0.0f);
    o->setTag(kPlayerTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    rb->setMass(c.beetleMass);
    rb->setLinearDrag(c.beetleDrag);
    // Contacts must not spin the beetle, as its heading is set by the movement code.
    rb->setFreezeRotation(true);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.beetleRadius);
    circle->setSharedMaterial({0.2f, 0.0f});
    DrawBeetle(world, *o, c.beetleRadius, top ? c.blue : c.red);
    o->AddComponent<engine::Animator>(WalkAnimation());
    auto* player = o->AddComponent<DungPlayer>();
    player->moveSpeed = c.moveSpeed;
    player->rotateSpeed = c.rotateSpeed;
    // Decides who is slowed on a revival: DungPlayer::RevivalPlayerRed cuts the speed only when
    // this is false.
    player->IsRedPlayer = !top;
    return o;
}

void BuildFieldBeetles(engine::World& world, engine::Object& root, const BeetleFootballConfig& c) {
    int n = 0;
    for (glm::vec2 at : c.fieldBeetles) {
        // Each faces the nearer side wall, so its kicks go up or down the field.
        engine::Object* o = Child(world, root, "DungBeetle" + std::to_string(++n), at,
                                  at.x < 0.0f ? 90.0f : -90.0f);
        // No player tag is set, so touching a field beetle does not make the ball grow.
        auto* circle = o->AddComponent<engine::CircleCollider2D>();
        circle->setRadius(c.fieldBeetleRadius);
        DrawBeetle(world, *o, c.fieldBeetleRadius, c.fieldBeetle);
        engine::Object* wings = Child(world, *o, "Wings");
        Sprite(world, *wings, "Wing", {0.0f, -0.15f * c.fieldBeetleRadius},
               {1.2f * c.fieldBeetleRadius, 1.4f * c.fieldBeetleRadius},
               engine::Sprite2D::Ring(0.08f), games::Alpha({1.0f, 1.0f, 1.0f, 1.0f}, 0.5f),
               kHead + 1);
        o->AddComponent<engine::Animator>(OpenAnimation());
        // The Animator is already in place when this component is added, and DungBeetle::Start
        // looks it up on the same object.
        o->AddComponent<DungBeetle>()->kick = c.kick;
    }
}

} // namespace

void BuildBeetleFootball(engine::World& world, engine::Object& root,
                         const BeetleFootballConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("DungBeetleFootball", {{DungBeetle::kSound, c.medusaClip}})
            .ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.border);
    BuildField(world, root, c);
    DungBall* ball = BuildBall(world, root, c);
    BuildFieldBeetles(world, root, c);
    engine::Object* red = BuildPusher(world, root, false, c);
    engine::Object* blue = BuildPusher(world, root, true, c);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "BeetleCanvas", 0, &root);
    engine::ui::Joystick* redStick = games::SideStick(canvas->object(), "RedJoystick", false,
                                                      c.stickDiameter, c.stickInset, c.red);
    engine::ui::Joystick* blueStick = games::SideStick(canvas->object(), "BlueJoystick", true,
                                                       c.stickDiameter, c.stickInset, c.blue);
    auto* redPlayer = red->GetComponent<DungPlayer>();
    auto* bluePlayer = blue->GetComponent<DungPlayer>();
    if (redStick)
        redPlayer->fixedJoystick = redStick->handleAs<engine::ui::Joystick>();
    if (blueStick)
        bluePlayer->fixedJoystick = blueStick->handleAs<engine::ui::Joystick>();
    // Off until DungManager::Start turns it on for a two-player match.
    bluePlayer->setEnabled(false);

    auto* bot = blue->AddComponent<DungCom>();
    // Stays in force at normal difficulty; the Easy and Hard levels replace it in SetDifficulty.
    bot->smoothTime = c.botSmoothTime;
    bot->rotateSpeed = c.botRotateSpeed;
    bot->startGame = c.botStart;
    // Blue pushes the ball to the bottom line.
    engine::Object* goal = Child(world, root, "BotTarget", {0.0f, -c.fieldHalf.y});
    bot->target = goal->handle();
    const glm::vec2 h = c.fieldHalf;
    bot->finding.step = c.gridStep;
    bot->finding.radius = c.gridRadius;
    // The grid starts at the bottom left corner and covers the field. The division is cut to a
    // whole number and 1 is added to count both ends: a half width of 3 with a step of 0.5 gives
    // 12 + 1 = 13.
    bot->finding.maxX = static_cast<int>(2.0f * h.x / c.gridStep) + 1;
    bot->finding.maxY = static_cast<int>(2.0f * h.y / c.gridStep) + 1;
    bot->finding.origin = {-h.x, -h.y, 0.0f};
    // Also off for now, so neither driver moves the blue beetle before the manager has chosen.
    bot->setEnabled(false);

    auto* manager = Child(world, root, "DungManager")->AddComponent<DungManager>();
    manager->dungCom = bot->handleAs<DungCom>();
    manager->dungPlayer = bluePlayer->handleAs<DungPlayer>();
    manager->ball = ball->handleAs<DungBall>();
    // Both stick drivers are listed for the reset after a revive. The manager skips one whose
    // Start has not run.
    manager->players = {redPlayer->handleAs<DungPlayer>(), bluePlayer->handleAs<DungPlayer>()};
    if (blueStick)
        manager->blueStick = blueStick->object().handle();

    // Headless random fingers are shown red's stick pulled towards the point behind
    // the ball, as seen from red's finish line.
    engine::Object* mark = Child(world, root, "RedStickMark");
    mark->AddComponent<engine::MonkeyTarget>()->setEnabled(false);
    auto* aim = mark->AddComponent<games::StickMark>();
    // The false flag and the inset repeat those passed to SideStick for red, so the mark stays
    // centred on the stick that is drawn.
    aim->stickCentre = games::SideStickCentre(false, c.stickInset);
    aim->stickRadius = c.stickDiameter / 2.0f;
    // Red scores at the top line, so the ball has to be approached from below.
    const glm::vec2 redLine{0.0f, c.fieldHalf.y};
    // Handles are captured instead of pointers, so the function can tell when the beetle or the
    // ball is gone and return no pull.
    aim->pull = [beetle = red->handle(), dung = ball->handleAs<DungBall>(), redLine,
                 r = c.ballRadius]() -> std::optional<glm::vec2> {
        const engine::Object* me = beetle.get();
        const DungBall* b = dung.get();
        if (!me || !b)
            return std::nullopt;
        // Uses the bot's own aiming rule with red's line as the target. With the ball at (0, 0)
        // and the line above it, the point lies one scaled radius below the ball.
        const glm::vec2 behind = DungCom::AimPoint(glm::vec2(b->transform().position()),
                                                   r * b->transform().localScale().x, redLine);
        // The result is an offset from the beetle in world units and is not normalised.
        return behind - glm::vec2(me->transform().position());
    };
}

void RegisterBeetleFootball(engine::World& world) {
    // The config is loaded inside the callback, so it is read when the template is built and not
    // at registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildBeetleFootball(w, root, BeetleFootballConfig::Load());
    });
}
