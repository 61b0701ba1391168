/*
 * Builds the whole racing scene from a RacingConfig and registers it as a template. The track,
 * finish line, gates and waypoints come first, then the two cars, their sticks and last the
 * manager that ties them together. Parts find each other through handles set here, but also
 * through shared names: object names identify cars at the gates, a tag marks slow ground, and
 * sound names link cars to clips. Renaming one of these means changing both ends.
 */
#include "games/arcade/racing/register.h"

#include "games/arcade/racing/racing_car.h"
#include "games/arcade/racing/racing_config.h"
#include "games/arcade/racing/racing_gates.h"
#include "games/arcade/racing/racing_manager.h"
#include "games/arcade/shared/duel_stick.h"
#include "games/board/shared/board_refusal.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/field_bodies.h"
#include "games/common/portrait.h"
#include "games/common/side_stick.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"

#include <glm/geometric.hpp>

#include <optional>
#include <string>

namespace {

using games::Child;
using games::Sprite;
using Gate = CheckPointPool::CheckPointPosition;

// ---- types
constexpr const char* kTemplateName = "Racing";
constexpr float kGateThickness = 0.3f;
// Drawing layers from back to front. A car uses kCar up to kCar + 2 for its parts, so a new layer
// should stay clear of those values.
enum Order {
    kGrass = -100,
    kKerbOuter = -95,
    kAsphalt = -90,
    kKerbInner = -85,
    kInfield = -80,
    kLines = -70,
    kCar = 10,
};

// The names must match the soundName values of the bot and the stick sounds, which look their
// source up by them. Both cars share one clip and differ in a single number, 0.8 against 1.1.
games::SoundTable Sounds(const RacingConfig& c) {
    return games::SoundTable("Racing", {{"RacingCarRed", c.engineClip, 0.3f, 0.8f, true},
                                        {"RacingCarBlue", c.engineClip, 0.3f, 1.1f, true}});
}

// ---- set-up
engine::Object* Barrier(engine::World& world, engine::Object& root, const std::string& name,
                        glm::vec2 at, glm::vec2 size) {
    engine::Object* o = Child(world, root, name, at);
    // The tag is what RacingCarPlayer tests to slow down, and as a trigger the box lets the car
    // drive on through it.
    o->setTag(racing::kBarrierTag);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(true);
    return o;
}

// The grass inside and around the ring slows a car; the four outer strips meet
// edge to edge, so a car is never in two of them at once.
void BuildTrack(engine::World& world, engine::Object& root, const RacingConfig& c) {
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    const glm::vec2 o = c.outerHalf, in = c.innerHalf;
    // Two units larger than the view, so the grass reaches one unit past each edge.
    Sprite(world, root, "Grass", {0, 0}, 2.0f * half + 2.0f, engine::Sprite2D::Rect(),
           c.grassColour, kGrass);
    // Growing the box by 0.3 shows a kerb of 0.15 on each side, and the radius grows by the same
    // 0.15 to keep that width round the corners.
    Sprite(world, root, "KerbOuter", {0, 0}, 2.0f * o + 0.3f,
           engine::Sprite2D::RoundedRect(c.cornerRadius + 0.15f), c.kerbColour, kKerbOuter);
    Sprite(world, root, "Asphalt", {0, 0}, 2.0f * o, engine::Sprite2D::RoundedRect(c.cornerRadius),
           c.asphaltColour, kAsphalt);
    // Capped by the smaller half size so the radius cannot exceed the box it rounds. The defaults
    // give 1.2 * 0.6 = 0.72, well under 1.5.
    const float innerCorner = std::min(c.cornerRadius * 0.6f, std::min(in.x, in.y));
    Sprite(world, root, "KerbInner", {0, 0}, 2.0f * in + 0.3f,
           engine::Sprite2D::RoundedRect(innerCorner + 0.15f), c.kerbColour, kKerbInner);
    Sprite(world, root, "Infield", {0, 0}, 2.0f * in, engine::Sprite2D::RoundedRect(innerCorner),
           c.grassColour, kInfield);

    Barrier(world, root, "BarrierInfield", {0, 0}, 2.0f * in);
    // The strips run from the track's outer box to one unit past the view. With side at 6 and o.x
    // at 3.8, the left strip is centred on -4.9 and 2.2 wide, so it covers -6 to -3.8. The corner
    // areas belong to the top and bottom strips, which take the full width.
    const float far = half.y + 1.0f, side = half.x + 1.0f;
    Barrier(world, root, "BarrierLeft", {-(o.x + side) / 2, 0}, {side - o.x, 2 * o.y});
    Barrier(world, root, "BarrierRight", {(o.x + side) / 2, 0}, {side - o.x, 2 * o.y});
    Barrier(world, root, "BarrierTop", {0, (o.y + far) / 2}, {2 * side, far - o.y});
    Barrier(world, root, "BarrierBottom", {0, -(o.y + far) / 2}, {2 * side, far - o.y});

    // Walls just beyond the screen's edges keep the cars in view.
    games::SolidBox(world, root, "WallLeft", {-half.x - 0.5f, 0}, {1.0f, 2 * far}, 0.0f);
    // Each wall is one unit thick and centred half a unit outside, so its inner face lies exactly
    // on the view's edge.
    games::SolidBox(world, root, "WallRight", {half.x + 0.5f, 0}, {1.0f, 2 * far}, 0.0f);
    games::SolidBox(world, root, "WallTop", {0, half.y + 0.5f}, {2 * side, 1.0f}, 0.0f);
    games::SolidBox(world, root, "WallBottom", {0, -half.y - 0.5f}, {2 * side, 1.0f}, 0.0f);
}

engine::Object* GateBox(engine::World& world, engine::Object& root, const std::string& name,
                        glm::vec2 at, glm::vec2 size) {
    // Same trigger box as a barrier but without the tag, so crossing a gate does not slow the car.
    engine::Object* o = Child(world, root, name, at);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setIsTrigger(true);
    return o;
}

// Each gate runs from the centre of the infield out past the track to the wall,
// so a car can only take it by going round.
CheckPointCar* BuildGates(engine::World& world, engine::Object& root, const RacingConfig& c) {
    // The extra unit takes the gates beyond the inner faces of the walls and leaves no gap to slip
    // through at the outside.
    const glm::vec2 half = games::FieldHalf(c.cameraSize) + 1.0f;
    const glm::vec2 o = c.outerHalf, in = c.innerHalf;
    const float t = kGateThickness;
    const float track = o.x - in.x;

    // Spans from the left edge to the centre at y = 0. The default starts at y = 0.9 put a car's
    // tail at 0.375, clear of the line's 0.15 half thickness, so the cars begin just past the
    // finish.
    engine::Object* finish = GateBox(world, root, "CheckPointCar", {-half.x / 2, 0}, {half.x, t});
    auto* line = finish->AddComponent<CheckPointCar>();
    // The chequered strip across the left straight.
    const int squares = 8;
    // The squares fill the width of the track: 2.3 / 8 = 0.2875 each by default.
    const float sq = track / squares;
    // The squares are children of the finish object, which sits at -half.x / 2, so half.x / 2 is
    // added back to place them over the track. Row 0 lies just below the line and row 1 just above
    // it.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < squares; ++i)
            Sprite(world, *finish, "Check" + std::to_string(row) + "_" + std::to_string(i),
                   glm::vec2(-o.x + half.x / 2 + sq * (i + 0.5f), (row - 0.5f) * sq), {sq, sq},
                   engine::Sprite2D::Rect(),
                   (i + row) % 2 == 0 ? glm::vec4(1.0f) : glm::vec4(0.08f, 0.08f, 0.1f, 1.0f),
                   kLines);

    // The trigger and its painted mark are placed separately: at and size cover the whole way from
    // centre to wall, while mark and markSize cover just the asphalt.
    struct GateAt {
        const char* name;
        Gate pos;
        glm::vec2 at, size, mark, markSize;
    };
    // With the finish on the left, this order makes a lap run clockwise: up, across the top, down
    // the right side and back along the bottom. The default waypoints go the same way, and a
    // record's loop must too or the bot's laps will not count.
    const GateAt gates[] = {
        {"CheckPointTop",
         Gate::Top,
         {0, half.y / 2},
         {t, half.y},
         {0, (o.y + in.y) / 2},
         {0.12f, o.y - in.y}},
        {"CheckPointMiddle",
         Gate::Middle,
         {half.x / 2, 0},
         {half.x, t},
         {(o.x + in.x) / 2, 0},
         {track, 0.12f}},
        {"CheckPointBottom",
         Gate::Bottom,
         {0, -half.y / 2},
         {t, half.y},
         {0, -(o.y + in.y) / 2},
         {0.12f, o.y - in.y}},
    };
    for (const GateAt& g : gates) {
        engine::Object* gate = GateBox(world, root, g.name, g.at, g.size);
        auto* pool = gate->AddComponent<CheckPointPool>();
        pool->CheckPointPos = g.pos;
        // The finish line is built before the gates because each gate needs a handle to it.
        pool->checkPointCar = line->handleAs<CheckPointCar>();
        Sprite(world, root, std::string(g.name) + "Mark", g.mark, g.markSize,
               engine::Sprite2D::Rect(), c.gateColour, kLines);
    }
    return line;
}

engine::Object* BuildCar(engine::World& world, engine::Object& root, bool red,
                         const RacingConfig& c) {
    // CheckPointCar recognises a car by this object name, so a car under another name would drive
    // but never score.
    engine::Object* o = Child(world, root, red ? racing::kRedCarName : racing::kBlueCarName,
                              red ? c.redStart : c.blueStart);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // The track is seen from above, so nothing may pull the cars down the screen. Rotation is
    // frozen because the driving code sets the heading itself and a bump should not spin the car.
    // The drag is what slows a car once its stick is centred, as RacingCarPlayer then leaves the
    // velocity alone.
    rb->setGravityScale(0.0f);
    rb->setFreezeRotation(true);
    rb->setLinearDrag(c.carDrag);
    rb->setMass(c.carMass);
    // Not a trigger, so the cars collide with the walls and with each other.
    o->AddComponent<engine::BoxCollider2D>()->setSize(c.carSize);
    const glm::vec4 team = arcade::TeamColour(red);
    const glm::vec2 s = c.carSize;
    const glm::vec4 tyre{0.08f, 0.08f, 0.09f, 1.0f};
    // The wheels reach from 0.37 to 0.59 of the car's width on each side and the body ends at
    // 0.43, so they show beyond it although they are drawn underneath.
    for (int x : {-1, 1})
        for (int y : {-1, 1})
            Sprite(world, *o, "Wheel", {x * 0.48f * s.x, y * 0.3f * s.y},
                   {0.22f * s.x, 0.24f * s.y}, engine::Sprite2D::RoundedRect(0.03f), tyre, kCar);
    Sprite(world, *o, "Body", {0, 0}, {0.86f * s.x, s.y}, engine::Sprite2D::RoundedRect(0.18f),
           team, kCar + 1);
    Sprite(world, *o, "Windscreen", {0, 0.12f * s.y}, {0.66f * s.x, 0.2f * s.y},
           engine::Sprite2D::RoundedRect(0.06f), glm::vec4(0.75f, 0.88f, 0.98f, 1.0f), kCar + 2);
    Sprite(world, *o, "Roof", {0, -0.12f * s.y}, {0.62f * s.x, 0.3f * s.y},
           engine::Sprite2D::RoundedRect(0.08f), games::Shade(team, 0.75f), kCar + 2);
    Sprite(world, *o, "Stripe", {0, 0.37f * s.y}, {0.16f * s.x, 0.22f * s.y},
           engine::Sprite2D::Rect(), games::Lighten(team, 0.6f), kCar + 2);
    auto* car = o->AddComponent<RacingCarPlayer>();
    car->isTopPlayer = !red;
    car->isSoundCar = true;
    // Start works out the last two speeds again from the default; setting them here makes them
    // right before it has run.
    car->defaultMoveSpeed = c.defaultMoveSpeed;
    car->moveSpeed = c.defaultMoveSpeed;
    car->MoveSpeedOutRange = 0.7f * c.defaultMoveSpeed;
    car->rotateSpeed = c.rotateSpeed;
    car->rigi = rb->handleAs<engine::Rigidbody2D>();
    return o;
}

WayPoints* BuildWayPoints(engine::World& world, engine::Object& root, const RacingConfig& c) {
    engine::Object* o = Child(world, root, "WayPoints");
    // Creation order becomes sibling order, and that is the order GetNextWayPoint drives.
    for (std::size_t i = 0; i < c.waypoints.size(); ++i)
        Child(world, *o, "WayPoint" + std::to_string(i), c.waypoints[i]);
    return o->AddComponent<WayPoints>();
}

// Random fingers seldom drive a lap, and the match has no clock: headless fingers
// are shown each held stick pulled toward the car's next waypoint.
void StickMark(engine::World& world, engine::Object& root, engine::Object& car, bool red,
               const engine::Handle<engine::Object>& group, const RacingConfig& c) {
    engine::Object* mark = Child(world, root, red ? "RedStickMark" : "BlueStickMark");
    mark->AddComponent<engine::MonkeyTarget>()->setEnabled(false);
    auto* aim = mark->AddComponent<games::StickMark>();
    aim->stickCentre = games::SideStickCentre(!red, c.stickInset);
    aim->stickRadius = c.stickDiameter / 2;
    // The function outlives this call, so it keeps handles to the car and stick and its own copy
    // of the loop; the config passed in may be a temporary.
    aim->pull = [self = car.handle(), group, loop = c.waypoints]() -> std::optional<glm::vec2> {
        const engine::Object* me = self.get();
        const engine::Object* g = group.get();
        // No pull for a hidden stick, such as the blue one against the bot, or for a stick that
        // was never made. The empty test also protects the index below.
        if (!me || !g || !g->activeInHierarchy() || loop.empty())
            return std::nullopt;
        const glm::vec3 p = me->transform().position();
        const glm::vec2 at{p.x, p.y};
        // From the default red start (-3.2, 0.9) the nearest point is index 0, so the aim is index
        // 1 at (-2.4, 3.7), a pull of (0.8, 2.8).
        const glm::vec2 way = loop[racing::NextOnLoop(loop, at)] - at;
        return glm::length(way) > 0.0f ? std::optional<glm::vec2>(way) : std::nullopt;
    };
}

engine::Handle<engine::Object> Stick(engine::Object& canvas, RacingCarPlayer& car, bool red,
                                     const RacingConfig& c) {
    const arcade::DuelStick s = arcade::MakeDuelStick(
        canvas, red ? "Player1Input" : "Player2Input", red, c.stickDiameter, c.stickInset, [] {},
        [] {});
    // Without a stick the car keeps an empty joystick handle and reads a centred stick. The empty
    // group handle returned here is accepted by both StickMark and the manager.
    if (!s.stick)
        return {};
    car.joystick = s.stick->handleAs<engine::ui::Joystick>();
    // The two types differ only in the clip name they start with.
    AudioRacingCar* sound = red ? s.stick->object().AddComponent<AudioRacingCar>()
                                : s.stick->object().AddComponent<AudioRacingCarBlue>();
    sound->joystick = car.joystick;
    return s.group->handle();
}

} // namespace

void BuildRacing(engine::World& world, engine::Object& root, const RacingConfig& c) {
    // Comes before anything is built, so a refused config leaves no half-made track behind.
    if (RefuseBoard(root, "Racing", c.refusal))
        return;
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    games::AddMainCamera(world, root, c.cameraSize, c.grassColour);
    BuildTrack(world, root, c);
    CheckPointCar* line = BuildGates(world, root, c);
    WayPoints* loop = BuildWayPoints(world, root, c);

    engine::Object* red = BuildCar(world, root, true, c);
    engine::Object* blue = BuildCar(world, root, false, c);
    // The blue car carries both drivers, and the manager enables one of them at its start. The bot
    // begins disabled so the two do not move the same body at once.
    auto* com = blue->AddComponent<RacingCarCom>();
    com->waypoints = loop->handleAs<WayPoints>();
    com->thisRigidBody = blue->GetComponent<engine::Rigidbody2D>()->handleAs<engine::Rigidbody2D>();
    com->setEnabled(false);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "RacingCanvas", 0, &root);
    RacingCarPlayer* redCar = red->GetComponent<RacingCarPlayer>();
    RacingCarPlayer* blueCar = blue->GetComponent<RacingCarPlayer>();
    // The sticks come before their marks, which need the returned group handles to know whether a
    // stick is showing.
    const engine::Handle<engine::Object> redStick = Stick(canvas->object(), *redCar, true, c);
    const engine::Handle<engine::Object> blueStick = Stick(canvas->object(), *blueCar, false, c);
    StickMark(world, root, *red, true, redStick, c);
    StickMark(world, root, *blue, false, blueStick, c);

    auto* manager = Child(world, root, "RacingCarManager")->AddComponent<Brimo::RacingCarManager>();
    manager->racingCarCom = com->handleAs<RacingCarCom>();
    manager->racingCarPlayer = blueCar->handleAs<RacingCarPlayer>();
    manager->blueStick = blueStick;
    // Set last because the finish line is built long before the manager exists. Without this
    // handle laps would be tracked but never scored.
    line->racingCarManager = manager->handleAs<Brimo::RacingCarManager>();
}

void RegisterRacing(engine::World& world) {
    // The record is loaded inside the callback, so it is read each time the template is built
    // rather than once at registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildRacing(w, root, RacingConfig::Load());
    });
}
