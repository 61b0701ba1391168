/*
 * Builds the whole robot arena in code: camera, floor and walls, trap manager, two robots with
 * health bars and sticks, a bot for blue, the continue button and the game manager. Robots, slots
 * and interface are made at once, while traps and bullets are only handed over as builder
 * functions that make them on request. Objects are tied together by handles stored in their
 * components. The config supplies sizes, colours and rules throughout, and the builder functions
 * carry their own copy of it because they outlive the build call.
 */
#include "games/arcade/robot-trap/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/side_stick.h"
#include "games/common/soft_shapes.h"
#include "games/common/tints.h"

#include "games/arcade/robot-trap/cannon_bullet.h"
#include "games/arcade/robot-trap/robot_bot_control.h"
#include "games/arcade/robot-trap/robot_character.h"
#include "games/arcade/robot-trap/robot_health_bar.h"
#include "games/arcade/robot-trap/robot_trap_anim.h"
#include "games/arcade/robot-trap/robot_trap_blade.h"
#include "games/arcade/robot-trap/robot_trap_cannon.h"
#include "games/arcade/robot-trap/robot_trap_config.h"
#include "games/arcade/robot-trap/robot_trap_lazer.h"
#include "games/arcade/robot-trap/robot_trap_light.h"
#include "games/arcade/robot-trap/robot_trap_manager.h"
#include "games/board/shared/board_refusal.h"

#include "shell/framework/basic_game_manager.h"
#include "shell/framework/player_control.h"
#include "shell/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/make.h"

#include <string>

namespace {

using games::Child;
using games::Radial;
using games::Shade;
using games::SoftCircle;
using games::Sprite;

constexpr const char* kTemplateName = "RobotTrap";

// Draw order, back to front.
enum Order {
    // Values are spaced so that a part can slip between two layers, as the health bar's fill does
    // with kBar + 1.
    kBackground = -100,
    kFloor = -90,
    kGrid = -85,
    kSlot = -80,
    kTrap = -40,
    kTrapLamp = -35,
    kBeam = -30,
    kWall = -20,
    kShadow = 0,
    kRobot = 10,
    kRobotTop = 12,
    kBullet = 20,
    kBar = 30,
    kEffect = 40,
};

// A source for a trap's own sound, silent while the shell's sound switch is off.
engine::AudioSource* Sound(engine::Object& o, const std::string& clip, bool loop) {
    auto* s = o.AddComponent<engine::AudioSource>();
    s->setClip(clip);
    s->setLoop(loop);
    // The trap gets a handle to its source and starts the sound itself; playing on awake would
    // sound it as soon as the trap is built.
    s->setPlayOnAwake(false);
    // The switch is read once, when the source is made. Sources are made along with their trap, so
    // each new trap takes the setting as it stands at that moment.
    s->setMute(!Brimo::SoundManager::sfxAlive);
    return s;
}

// ---- arena ------------------------------------------------------------------------

void Wall(engine::World& world, engine::Object& parent, const std::string& name, glm::vec2 at,
          glm::vec2 size, glm::vec4 colour) {
    // Collider and art get the same size and centre, so robots stop at the edge the player sees.
    engine::Object* o = Child(world, parent, name, at);
    o->setTag("Muro");
    o->AddComponent<engine::BoxCollider2D>()->setSize(size);
    Sprite(world, *o, "Art", {0, 0}, size, engine::Sprite2D::RoundedRect(0.12f), colour, kWall);
}

// Lays down the flat art and then the four walls around it. Only Wall adds colliders here; the
// rest is decoration.
void BuildArena(engine::World& world, engine::Object& root, const RobotTrapConfig& c) {
    engine::Object* arena = Child(world, root, "Arena");
    const glm::vec2 view = games::FieldSize(c.cameraSize);
    const float viewW = view.x;
    // One unit larger than the view, so half a unit spills over on each side and no bare edge
    // shows.
    Sprite(world, *arena, "Background", {0, 0}, view + 1.0f,
           Radial(engine::Sprite2D::Rect(), Shade(c.backgroundColour, 1.8f), c.backgroundColour),
           glm::vec4(1.0f), kBackground);
    // The two players' ends, faintly in their colours.
    const float band = c.cameraSize - c.arenaHalf.y;
    // The band is the strip between the arena's edge and the edge of the view, cameraSize being
    // half the view's height. With a cameraSize of 8 and an arenaHalf.y of 6 it is 2 high, and the
    // strips are centred at -7 for red and 7 for blue, each covering 6 to 8 units from the middle.
    for (bool red : {true, false})
        Sprite(world, *arena, red ? "EndRed" : "EndBlue",
               {0.0f, (red ? -1 : 1) * (c.cameraSize - band / 2)}, {viewW + 1, band},
               engine::Sprite2D::Rect(),
               glm::vec4(glm::vec3(red ? c.redColour : c.blueColour), 0.16f), kFloor);

    // arenaHalf holds half extents, measured from the centre to each side, while sprites and
    // colliders take full sizes.
    const glm::vec2 floor = 2.0f * c.arenaHalf;
    Sprite(world, *arena, "FloorShadow", {0, -0.1f}, floor + 0.8f, games::SoftRoundedRect(0.4f, 16),
           glm::vec4(0, 0, 0, 0.5f), kFloor);
    Sprite(world, *arena, "Floor", {0, 0}, floor,
           Radial(engine::Sprite2D::RoundedRect(0.3f), Shade(c.floorColour, 1.25f),
                  Shade(c.floorColour, 0.85f)),
           glm::vec4(1.0f), kFloor);
    // Floor plates.
    const glm::vec4 seam = Shade(c.floorColour, 0.7f);
    // Seams start one plate in from the left and stop more than half a unit before the right edge,
    // so the last plate is never a thin sliver. With an arenaHalf.x of 3 they fall at -1.8, -0.6,
    // 0.6 and 1.8; the next, at 3, is past the limit of 2.5.
    for (float x = -c.arenaHalf.x + 1.2f; x < c.arenaHalf.x - 0.5f; x += 1.2f)
        Sprite(world, *arena, "SeamX", {x, 0}, {0.04f, floor.y - 0.2f}, engine::Sprite2D::Rect(),
               seam, kGrid);
    for (float y = -c.arenaHalf.y + 1.2f; y < c.arenaHalf.y - 0.5f; y += 1.2f)
        Sprite(world, *arena, "SeamY", {0, y}, {floor.x - 0.2f, 0.04f}, engine::Sprite2D::Rect(),
               seam, kGrid);
    // The ring is as wide as the blade's damage area, since MakeBlade takes its trigger radius
    // from the same bladeRadius. Players can therefore read the danger zone from the floor before
    // a blade rises.
    for (const RobotTrapSlot& s : c.bladeSlots)
        Sprite(world, *arena, "BladeSlot", s.at, glm::vec2(2 * c.bladeRadius),
               engine::Sprite2D::Ring(0.08f), glm::vec4(0, 0, 0, 0.35f), kSlot);
    for (const RobotTrapSlot& s : c.turretSlots)
        Sprite(world, *arena, "TurretSlot", s.at, glm::vec2(0.9f), engine::Sprite2D::Circle(),
               glm::vec4(0, 0, 0, 0.35f), kSlot);

    // Each wall is pushed out by half its thickness, so its inner face lies exactly on the arena's
    // edge: with an h.x of 3 the right wall is centred at 3.15 and covers 3 to 3.3. Top and bottom
    // are longer by two thicknesses to close the corners.
    const float t = 0.3f;
    const glm::vec2 h = c.arenaHalf;
    Wall(world, *arena, "WallTop", {0, h.y + t / 2}, {floor.x + 2 * t, t}, c.wallColour);
    Wall(world, *arena, "WallBottom", {0, -h.y - t / 2}, {floor.x + 2 * t, t}, c.wallColour);
    Wall(world, *arena, "WallLeft", {-h.x - t / 2, 0}, {t, floor.y}, c.wallColour);
    Wall(world, *arena, "WallRight", {h.x + t / 2, 0}, {t, floor.y}, c.wallColour);
}

// ---- robots -----------------------------------------------------------------------

struct Robot {
    // Plain pointers for use during the build only. Whatever must refer to the robot later takes a
    // handle from object, as HealthBar does.
    engine::Object* object = nullptr;
    RobotCharacter* character = nullptr;
};

// The burst hangs from the robot and so goes where it goes; RobotCharacter::ModifyScore plays it.
// The cap of 48 particles leaves room for four overlapping bursts of 12.
engine::ParticleSystem* HitEffect(engine::World& world, engine::Object& parent) {
    return games::AddBurst(*Child(world, parent, "TakeDamageEffect"),
                           {.duration = 0.3f,
                            .lifetime = {0.2f, 0.35f},
                            .speed = {2.0f, 4.5f},
                            .size = {0.1f, 0.22f},
                            .colour = glm::vec4(1.0f, 0.85f, 0.3f, 1.0f),
                            .count = 12,
                            .maxParticles = 48,
                            .radius = 0.3f,
                            .order = kEffect});
}

// Makes one robot with its body, art and character component. Red starts at the bottom and blue
// mirrors it at the top: an arenaHalf.y of 6 puts them at -4.8 and 4.8. Controls are added
// afterwards by Stick, and the bot by BuildRobotTrap.
Robot BuildRobot(engine::World& world, engine::Object& root, const RobotTrapConfig& c, bool red) {
    // The art below is sized in multiples of the collider's radius, so a new robotRadius keeps
    // picture and collider in step.
    const float r = c.robotRadius;
    Robot robot;
    robot.object = Child(world, root, red ? "RobotRed" : "RobotBlue",
                         {0.0f, (red ? -1 : 1) * (c.arenaHalf.y - 1.2f)});
    robot.object->setTag("Player");
    // Each robot starts facing its rival.
    games::FacePlayer(*robot.object, !red);
    auto* rb = robot.object->AddComponent<engine::Rigidbody2D>();
    // The arena is seen from above, so gravity would drag both robots towards the red end.
    rb->setGravityScale(0.0f);
    // Bumping into a wall or the rival must not spin the robot.
    rb->setConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    robot.object->AddComponent<engine::CircleCollider2D>()->setRadius(r);

    Sprite(world, *robot.object, "Shadow", {0.06f, -0.1f}, glm::vec2(2.5f * r), SoftCircle(14),
           glm::vec4(0, 0, 0, 0.45f), kShadow);
    // Treads left and right, then the shell (tinted in the player's colour).
    for (int s : {-1, 1})
        Sprite(world, *robot.object, "Tread", {s * 0.85f * r, 0}, {0.4f * r, 1.7f * r},
               engine::Sprite2D::RoundedRect(0.1f * r), glm::vec4(0.12f, 0.12f, 0.14f, 1), kRobot);
    // The shell is an object of its own because its handle goes into partsToChangeColor. Its Body
    // is plain white, so a tint shows as given.
    engine::Object* shell = Child(world, *robot.object, "Shell");
    Sprite(world, *shell, "Body", {0, 0}, {1.6f * r, 1.7f * r},
           engine::Sprite2D::RoundedRect(0.35f * r), glm::vec4(1.0f), kRobot);
    Sprite(world, *robot.object, "Dome", {0, -0.1f * r}, glm::vec2(1.0f * r),
           Radial(engine::Sprite2D::Circle(), glm::vec4(0.95f, 0.95f, 1, 1),
                  glm::vec4(0.6f, 0.62f, 0.7f, 1)),
           glm::vec4(1.0f), kRobotTop);
    // The visor shows which way it faces.
    Sprite(world, *robot.object, "Visor", {0, 0.55f * r}, {1.0f * r, 0.28f * r},
           engine::Sprite2D::RoundedRect(0.12f * r), glm::vec4(0.55f, 0.95f, 1.0f, 1), kRobotTop);

    auto* ch = robot.object->AddComponent<RobotCharacter>();
    ch->playerID = red ? GamePlayer::P1 : GamePlayer::P2;
    ch->speed = c.robotSpeed;
    // Both speeds start equal. A hit lowers currentSpeed to hitSpeed, and leaving the trap or
    // bullet copies speed back, so speed has to keep the normal value.
    ch->currentSpeed = c.robotSpeed;
    ch->turnSpeed = c.robotTurnSpeed;
    ch->hitSpeed = c.hitSpeed;
    ch->partsToChangeColor = {shell->handle()};
    ch->takeDamageEffect = HitEffect(world, *robot.object)->handleAs<engine::ParticleSystem>();
    robot.character = ch;
    return robot;
}

// The bar hangs from root and not from the robot, so it does not turn when the robot does. Red's
// offset is upwards and blue's downwards; a robotRadius of 0.5 gives 0.95 and -0.95.
void HealthBar(engine::World& world, engine::Object& root, const Robot& robot, bool red,
               const RobotTrapConfig& c) {
    engine::Object* bar = Child(world, root, red ? "HealthRed" : "HealthBlue");
    const float w = 1.5f, h = 0.22f;
    Sprite(world, *bar, "Back", {0, 0}, {w + 0.1f, h + 0.1f}, engine::Sprite2D::RoundedRect(0.1f),
           glm::vec4(0, 0, 0, 0.7f), kBar);
    auto* fill = Sprite(world, *bar, "Fill", {0, 0}, {w, h}, engine::Sprite2D::RoundedRect(0.08f),
                        Shade(red ? c.redColour : c.blueColour, 1.15f), kBar + 1);
    auto* hb = bar->AddComponent<RobotHealthBar>();
    hb->player = red ? GamePlayer::P1 : GamePlayer::P2;
    hb->robot = robot.object->handle();
    hb->fill = fill->object().handle();
    // This is the fill's full width; the back plate shows 0.05 beyond it on each side as a frame.
    hb->width = w;
    // Toward the middle of the arena, so a player's own thumb never hides it.
    hb->offsetY = (red ? 1.0f : -1.0f) * (c.robotRadius + 0.45f);
}

// ---- traps ------------------------------------------------------------------------

// The parts every trap has: its root (state), its art under "Body" (animated),
// lamps that light while it works.
template <class Trap> struct TrapParts {
    // Pointers to what TrapRoot has just made. The Make functions unpack them to add the art,
    // lamps and links of their own kind of trap.
    Trap* trap;
    engine::Object* body;
    RobotTrapLight* light;
};

// Trap can be any component type with Damage, Interval and anim members. The body's handle goes to
// RobotTrapAnim and that component's handle to the trap, which is how the trap reaches its
// animation.
template <class Trap>
TrapParts<Trap> TrapRoot(engine::World& world, engine::Object& parent, const char* name, int damage,
                         float interval, const RobotTrapConfig& c) {
    engine::Object* o = Child(world, parent, name);
    engine::Object* body = Child(world, *o, "Body");
    // At zero scale the art is invisible when the trap is built. Reach, Mouth and Beam hang from
    // the trap's root beside the body, so this scale does not shrink them.
    body->transform().setLocalScale(glm::vec3(0.0f));
    auto* anim = o->AddComponent<RobotTrapAnim>();
    anim->body = body->handle();
    auto* trap = o->AddComponent<Trap>();
    trap->Damage = damage;
    trap->Interval = interval;
    trap->anim = anim->template handleAs<RobotTrapAnim>();
    auto* light = o->AddComponent<RobotTrapLight>();
    light->idle = c.idleTrapColour;
    light->armed = c.armedTrapColour;
    return {trap, body, light};
}

// Makes the area in which a trap finds robots. For a circle only size.x counts, as the radius; for
// a box, size is the full width and height. So MakeBlade passes {r, r} and MakeLazer passes {wid,
// len}.
engine::Collider2D* Reach(engine::World& world, engine::Object& trap, glm::vec2 at, bool circle,
                          glm::vec2 size) {
    engine::Object* o = Child(world, trap, "Reach", at);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by gravity or contacts, so the area stays where its trap puts
    // it.
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    engine::Collider2D* col = nullptr;
    if (circle) {
        auto* cc = o->AddComponent<engine::CircleCollider2D>();
        cc->setRadius(size.x);
        col = cc;
    } else {
        auto* bc = o->AddComponent<engine::BoxCollider2D>();
        bc->setSize(size);
        col = bc;
    }
    // As a trigger it reports overlaps without blocking, so robots can walk into the trap.
    col->setIsTrigger(true);
    return col;
}

RobotTrapBase* MakeBlade(engine::World& world, engine::Object& parent, const RobotTrapConfig& c) {
    auto [blade, body, light] =
        TrapRoot<RobotTrapBlade>(world, parent, "Blade", c.bladeDamage, c.bladeInterval, c);
    const float r = c.bladeRadius;
    // Four arms stand at 0, 90, 180 and 270 degrees. Each Steel is centred half a radius up its
    // own arm and is one radius long, so it runs from the hub to the rim of the reach; the arm at
    // 90 degrees has its centre at (-0.5r, 0).
    for (int i = 0; i < 4; ++i) {
        engine::Object* arm = Child(world, *body, "Edge");
        arm->transform().setLocalEulerAngles({0, 0, i * 90.0f});
        auto* edge =
            Sprite(world, *arm, "Steel", {0.0f, 0.5f * r}, {0.45f * r, 1.0f * r},
                   engine::Sprite2D::RegularPolygon(3), glm::vec4(0.82f, 0.84f, 0.9f, 1), kTrap);
        // A blade has no separate lamp: its four edges take the idle and armed colours themselves.
        light->lamps.push_back(edge->handleAs<engine::SpriteRenderer>());
    }
    Sprite(world, *body, "Hub", {0, 0}, glm::vec2(0.55f * r), engine::Sprite2D::Circle(),
           glm::vec4(0.2f, 0.2f, 0.24f, 1), kTrapLamp);
    blade->colliderCheckDamage =
        Reach(world, blade->object(), {0, 0}, true, {r, r})->handleAs<engine::Collider2D>();
    return blade;
}

// Makes a bullet that still has CannonBullet's default damage and speed; InitStat has to be called
// to give it the cannon's values.
engine::Object* MakeBullet(engine::World& world, engine::Object* parent, const RobotTrapConfig& c) {
    engine::Object* o = world.CreateObject("Bullet", parent);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // CannonBullet::Update sets the position itself, so physics must not move the body as well.
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* col = o->AddComponent<engine::CircleCollider2D>();
    col->setRadius(c.bulletRadius);
    col->setIsTrigger(true);
    // The glow is twice as wide as the collider, while the Shot below matches it exactly.
    Sprite(world, *o, "Glow", {0, 0}, glm::vec2(4 * c.bulletRadius), SoftCircle(10),
           glm::vec4(c.armedTrapColour.r, c.armedTrapColour.g, c.armedTrapColour.b, 0.5f), kBullet);
    Sprite(world, *o, "Shot", {0, 0}, glm::vec2(2 * c.bulletRadius), engine::Sprite2D::Circle(),
           glm::vec4(1.0f, 0.9f, 0.6f, 1), kBullet);
    o->AddComponent<CannonBullet>();
    return o;
}

// A turret's base plate with its lamp; the barrel or emitter points along up.
void TurretBase(engine::World& world, engine::Object& body, RobotTrapLight& light) {
    Sprite(world, body, "Plate", {0, 0}, glm::vec2(0.9f), engine::Sprite2D::RoundedRect(0.2f),
           glm::vec4(0.3f, 0.31f, 0.35f, 1), kTrap);
    // The lamp starts in light.idle, which TrapRoot has already filled in from the config, so this
    // must run after TrapRoot.
    auto* lamp = Sprite(world, body, "Lamp", {0, 0}, glm::vec2(0.42f), engine::Sprite2D::Circle(),
                        light.idle, kTrapLamp);
    light.lamps.push_back(lamp->handleAs<engine::SpriteRenderer>());
}

RobotTrapBase* MakeCannon(engine::World& world, engine::Object& parent, const RobotTrapConfig& c) {
    auto [cannon, body, light] =
        TrapRoot<RobotTrapCannon>(world, parent, "Cannon", c.cannonDamage, c.cannonInterval, c);
    Sprite(world, *body, "Barrel", {0, 0.45f}, {0.32f, 0.7f}, engine::Sprite2D::RoundedRect(0.08f),
           glm::vec4(0.18f, 0.18f, 0.2f, 1), kTrap);
    TurretBase(world, *body, *light);
    // The barrel is 0.7 long around 0.45 and ends at 0.8, so the mouth sits just beyond its tip.
    cannon->cannonMouth = Child(world, cannon->object(), "Mouth", {0, 0.85f})->handle();
    cannon->bulletSpeed = c.bulletSpeed;
    // The config is captured by copy, because shots are made long after this function has returned
    // and a reference could be dangling by then.
    cannon->bulletPrefab = [c](engine::World& w, engine::Object* p) { return MakeBullet(w, p, c); };
    cannon->shotSound = Sound(cannon->object(), c.shotClip, false)->handleAs<engine::AudioSource>();
    return cannon;
}

RobotTrapBase* MakeLazer(engine::World& world, engine::Object& parent, const RobotTrapConfig& c) {
    auto [lazer, body, light] =
        TrapRoot<RobotTrapLazer>(world, parent, "Lazer", c.lazerDamage, c.lazerInterval, c);
    // The turret has its own object so that it can be shaken through lazerTurret while the beam
    // and the damage area stay still.
    engine::Object* turret = Child(world, *body, "Turret");
    TurretBase(world, *turret, *light);
    Sprite(world, *turret, "Emitter", {0, 0.4f}, {0.5f, 0.3f}, engine::Sprite2D::RoundedRect(0.1f),
           glm::vec4(0.7f, 0.15f, 0.2f, 1), kTrap);
    const float len = c.lazerBeam.y, wid = c.lazerBeam.x;
    // Shifting the centre by half the length keeps the near end at 0.5, inside the emitter,
    // whatever the length. A beam 4 long is centred at 2.5 and ends at 4.5.
    engine::Object* beam = Child(world, lazer->object(), "Beam", {0, 0.5f + len / 2});
    // With no width the beam is invisible at first but keeps its full length. The animation gets
    // its handle below.
    beam->transform().setLocalScale({0, 1, 1});
    Sprite(world, *beam, "Glow", {0, 0}, {wid * 1.8f, len}, games::SoftRoundedRect(wid / 2, 12),
           glm::vec4(1.0f, 0.25f, 0.3f, 0.45f), kBeam);
    Sprite(world, *beam, "Core", {0, 0}, {wid * 0.5f, len}, engine::Sprite2D::RoundedRect(wid / 4),
           glm::vec4(1.0f, 0.85f, 0.85f, 1), kBeam);
    lazer->anim->beam = beam->handle();
    lazer->lazerTurret = turret->handle();
    lazer->turretShakeRange = c.turretShakeRange;
    // The damage area has the beam's centre and length. Its width lies between the bright core,
    // half as wide, and the glow, 1.8 times as wide.
    lazer->colliderCheckDamage =
        Reach(world, lazer->object(), {0, 0.5f + len / 2}, false, {wid, len})
            ->handleAs<engine::Collider2D>();
    // This clip loops for as long as the beam lasts, unlike the cannon's single shot.
    lazer->beamSound = Sound(lazer->object(), c.beamClip, true)->handleAs<engine::AudioSource>();
    return lazer;
}

// Turns config slots into placed objects paired with their position value. The cast does not check
// s.pos, so the config's numbers must agree with RobotTrapManager::Pos. An empty list gives an
// empty result.
RobotTrapManager::Slots Slots(engine::World& world, engine::Object& parent,
                              const std::vector<RobotTrapSlot>& slots, const char* name) {
    RobotTrapManager::Slots out;
    for (const RobotTrapSlot& s : slots) {
        engine::Object* o = Child(world, parent, name, s.at);
        // Turrets fire along their up direction, so an angle of 0 aims up the arena and 90 aims
        // left.
        o->transform().setLocalEulerAngles({0, 0, s.angle});
        out.push_back({static_cast<RobotTrapManager::Pos>(s.pos), o->handle()});
    }
    return out;
}

// ---- controls ---------------------------------------------------------------------

engine::Handle<engine::Object> Stick(engine::Object& canvas, const Robot& robot, bool red,
                                     const RobotTrapConfig& c) {
    // Converts the strip beyond the arena from world units to screen units. With a cameraSize of 8
    // and an arenaHalf.y of 6 the strip is 2 of 16 units, so the stick gets an eighth of the
    // screen's height.
    const float band = (c.cameraSize - c.arenaHalf.y) / (2 * c.cameraSize) * games::kScreen.y;
    engine::ui::Joystick* stick =
        games::EndStick(canvas, red ? "JoystickRed" : "JoystickBlue", !red, 300.0f, band);
    auto* control = robot.object->AddComponent<PlayerControlJoystick>();
    // The control component is already on the robot here, so without a stick it simply has none to
    // read. The empty handle returned is one that RobotBotControl::InitBot checks for.
    if (!stick)
        return {};
    control->joystick = stick->handleAs<engine::ui::Joystick>();
    return stick->object().handle();
}

} // namespace

void BuildRobotTrap(engine::World& world, engine::Object& root, const RobotTrapConfig& c) {
    if (RefuseBoard(root, "RobotTrap", c.refusal))
        return;
    games::AddMainCamera(world, root, c.cameraSize, c.backgroundColour);

    BuildArena(world, root, c);

    // The traps' scheduler first, so risen traps draw under the robots' parents.
    engine::Object* trapsObj = Child(world, root, "RobotTrapManager");
    auto* traps = trapsObj->AddComponent<RobotTrapManager>();
    traps->trapInterval = c.trapInterval;
    // The manager calls these builders during play, when the config passed in is gone:
    // RegisterRobotTrap hands over a temporary. Each one therefore keeps its own copy.
    traps->bladePrefab = [c](engine::World& w, engine::Object& p) { return MakeBlade(w, p, c); };
    traps->cannonPrefab = [c](engine::World& w, engine::Object& p) { return MakeCannon(w, p, c); };
    traps->lazerPrefab = [c](engine::World& w, engine::Object& p) { return MakeLazer(w, p, c); };
    engine::Object* slots = Child(world, root, "Slots");
    traps->bladePositions = Slots(world, *slots, c.bladeSlots, "BladeSlot");
    traps->turretPositions = Slots(world, *slots, c.turretSlots, "TurretSlot");

    Robot red = BuildRobot(world, root, c, true);
    Robot blue = BuildRobot(world, root, c, false);
    HealthBar(world, root, red, true, c);
    HealthBar(world, root, blue, false, c);

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "RobotTrapCanvas", 0, &root);
    Stick(canvas->object(), red, true, c);
    engine::Handle<engine::Object> blueStick = Stick(canvas->object(), blue, false, c);
    // Only blue gets a bot, next to the joystick control that Stick has already added. The bot
    // needs the stick's handle to hide it, so Stick comes first.
    auto* bot = blue.object->AddComponent<RobotBotControl>();
    bot->humanStick = blueStick;
    bot->changeDirectionInterval = c.changeDirectionInterval;

    engine::ui::Button* cont = engine::ui::MakeButton(canvas->object(), "BtnContinue", "Continue");
    engine::Handle<RobotTrapManager> th = traps->handleAs<RobotTrapManager>();
    // The button keeps a handle and not a pointer, so a click after the manager is gone does
    // nothing.
    cont->onClick.Add([th] {
        if (RobotTrapManager* t = th.get())
            t->ContinueOnclick();
    });
    // Hidden from the start; the manager gets the handle with which to show it.
    cont->object().SetActive(false);
    traps->btnContinue = cont->object().handle();

    engine::Object* managerObj = Child(world, root, "GameManager");
    auto* manager = managerObj->AddComponent<BasicGameManager>();
    manager->game = BasicGameManager::Game::RobotTrap;
    // Hits take points away, since bullets pass a negative amount to ModifyScore, so the match
    // counts down from startScore.
    manager->winCondition = WinCondition::OtherLoseScore;
    manager->startScore = c.startScore;
    manager->scoreToWinOrLose = c.scoreToWinOrLose;
    manager->TitlePopupRevivalBotMode = c.revivalText;
}

// Registering builds nothing. The config is loaded anew each time the template is built, and it
// lives until BuildRobotTrap returns.
void RegisterRobotTrap(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildRobotTrap(w, root, RobotTrapConfig::Load());
    });
}
