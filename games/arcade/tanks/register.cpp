/*
 * Assembles the whole tanks game in code under one root object: sound, camera, arena, two tanks
 * with their shells, the on-screen sticks, the bot and the controller. BuildTanks fixes the order,
 * because the sticks and the bot are wired to parts that BuildTank has already returned. Parts
 * that must find each other at play time are joined by handles. Several objects are built complete
 * but inactive, and other code shows them when they are needed.
 */
#include "games/arcade/tanks/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"
#include "games/common/sound_table.h"

#include "games/arcade/tanks/tank_com_shot.h"
#include "games/arcade/tanks/tanks_bullet.h"
#include "games/arcade/tanks/tanks_camera.h"
#include "games/arcade/tanks/tanks_com.h"
#include "games/arcade/tanks/tanks_com_movement.h"
#include "games/arcade/tanks/tanks_config.h"
#include "games/arcade/tanks/tanks_controller.h"
#include "games/arcade/tanks/tanks_input.h"
#include "games/arcade/tanks/tanks_look.h"
#include "games/arcade/tanks/tanks_movement.h"
#include "games/arcade/tanks/tanks_pool_bullets.h"
#include "games/arcade/tanks/tanks_shadow.h"
#include "games/arcade/tanks/tanks_shot.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/make.h"

#include <string>
#include <vector>

namespace {

using games::Child;

constexpr const char* kTemplateName = "Tanks";
// These three tags must equal the strings in TanksBullet, which holds its own copies and compares
// against them to decide how a shell ends.
constexpr const char* kWallTag = "Muro";
constexpr const char* kTankTag = "Player";
constexpr const char* kShellTag = "Proiettile";

// Physics layers: the bot's rays see the walls and the red tank, never the blue
// tank they start inside of, nor shells.
constexpr int kLayerRedTank = 8;
constexpr int kLayerBlueTank = 9;
constexpr int kLayerWall = 10;
constexpr int kLayerShell = 11;

// A body that slides on the arena floor: no gravity, no spin of its own.
engine::Rigidbody2D* FloorBody(engine::Object& o, float mass, float drag) {
    auto* rb = o.AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    rb->setMass(mass);
    rb->setLinearDrag(drag);
    rb->setAngularDrag(0.0f);
    // A collision cannot spin the body, so the hull and turret are child objects that can be
    // turned independently of it.
    rb->setFreezeRotation(true);
    return rb;
}

// One size feeds both the collider and the drawing, so what the player sees is what blocks. The
// tag is what ends a shell here, and the layer is what lets the bot's rays see the wall.
void Wall(engine::World& world, engine::Object& parent, std::string name, glm::vec2 center,
          glm::vec2 size, const TanksConfig& c) {
    engine::Object* o = Child(world, parent, std::move(name), center);
    o->setTag(kWallTag);
    o->setLayer(kLayerWall);
    o->AddComponent<engine::BoxCollider2D>()->setSize(size);
    tanks::DrawWall(*o, size, c);
}

void BuildArena(engine::World& world, engine::Object& root, const TanksConfig& c) {
    engine::Object* arena = Child(world, root, "Arena");
    tanks::DrawFloor(world, *arena, c);
    const glm::vec2 h = c.arenaHalfSize;
    const float t = c.wallThickness;
    // Walls are centred half a thickness beyond the arena, so their inner faces lie exactly on its
    // edge: by default 5.6 + 0.175 = 5.775, with the inner face at 5.6. Top and bottom are 2 *
    // (4.9 + 0.35) = 10.5 wide and so close the corners, which the side walls, only 11.2 high,
    // leave open.
    Wall(world, *arena, "WallTop", {0, h.y + t / 2}, {2 * (h.x + t), t}, c);
    Wall(world, *arena, "WallBottom", {0, -h.y - t / 2}, {2 * (h.x + t), t}, c);
    Wall(world, *arena, "WallLeft", {-h.x - t / 2, 0}, {t, 2 * h.y}, c);
    Wall(world, *arena, "WallRight", {h.x + t / 2, 0}, {t, 2 * h.y}, c);
    for (std::size_t i = 0; i < c.blocks.size(); ++i)
        Wall(world, *arena, "Block" + std::to_string(i), c.blocks[i].center, c.blocks[i].size, c);
}

// Plain pointers for use while building only; whatever has to outlast the build is stored as a
// handle.
struct Tank {
    engine::Object* obj = nullptr;
    TanksMovement* movement = nullptr;
    TanksShot* shot = nullptr;
    TanksPoolBullets* pool = nullptr;
};

// The turret's recoil: the barrel kicks back and eases home.
std::shared_ptr<const engine::AnimatorController> TurretAnimation(float barrelRestY) {
    // The clip starts fully kicked back and ends at rest: a barrel resting at 0.50 jumps to 0.34
    // and is home again after 0.16 s.
    const std::string back = std::to_string(barrelRestY - 0.16f);
    const std::string rest = std::to_string(barrelRestY);
    // No transition leads into Shot, so it has to be played by name; it goes back to Idle by
    // itself once the clip has run through.
    const std::string json = R"({"defaultState": "Idle",
        "states": [{"name": "Idle"}, {"name": "Shot", "clip": "Shot"}],
        "transitions": [{"from": "Shot", "to": "Idle", "hasExitTime": true, "exitTime": 1}],
        "clips": [{"name": "Shot", "length": 0.16, "tracks": [{"path": "Barrel",
            "property": "localPosition", "keys": [{"t": 0, "v": [0, )" +
                             back + R"(, 0]}, {"t": 0.16, "v": [0, )" + rest + R"(, 0]}]}]}]})";
    return engine::AnimatorController::FromJson(json, "Tanks turret");
}

// Builds either side with the same steps; `red` picks the names, start position, colour, physics
// layer and facing.
Tank BuildTank(engine::World& world, engine::Object& tanksRoot, engine::Object& bullets, bool red,
               const TanksConfig& c) {
    const std::string side = red ? "Red" : "Blue";
    const glm::vec4 team = tanks::TeamColour(red);
    Tank tank;
    tank.obj = Child(world, tanksRoot, "Tank" + side, red ? c.redStart : c.blueStart);
    engine::Object& o = *tank.obj;
    o.setTag(kTankTag);
    o.setLayer(red ? kLayerRedTank : kLayerBlueTank);
    FloorBody(o, c.tankMass, c.tankDrag);
    o.AddComponent<engine::CircleCollider2D>()->setRadius(c.hullRadius);

    engine::Object* base = Child(world, o, "Base");
    games::FacePlayer(*base, !red);
    tanks::DrawHull(*base, team);
    // A sibling of Base rather than its child, so the offset keeps its direction when the hull
    // turns. The handle to Base gives the shadow access to the hull it belongs to.
    engine::Object* shadow = Child(world, o, "Shadow", {0.09f, -0.11f});
    tanks::DrawShadow(*shadow);
    shadow->AddComponent<TanksShadow>()->Tank = base->handle();

    engine::Object* turret = Child(world, o, "Turret");
    games::FacePlayer(*turret, !red);
    // The turret has to be drawn before the animator is made, since the recoil clip needs the
    // barrel's resting height to end on.
    const float barrelRestY = tanks::DrawTurret(world, *turret, team);
    // As a child of the turret, the muzzle point swings round with the aim.
    // TanksConfig::FromRecord keeps it outside the hull: by default 1.0 against 0.55 + 0.13 =
    // 0.68.
    engine::Object* muzzle = Child(world, *turret, "HeadCannon", {0, c.muzzleDistance});
    turret->AddComponent<engine::Animator>(TurretAnimation(barrelRestY));

    engine::Object* damage = Child(world, o, "DamageEffect");
    tanks::DrawDamageEffect(*damage);

    tank.movement = o.AddComponent<TanksMovement>();
    tank.movement->IsRedPlayer = red;
    tank.movement->Base = base->handle();
    tank.movement->Effect = damage->handle();

    tank.pool = o.AddComponent<TanksPoolBullets>();
    tank.shot = turret->AddComponent<TanksShot>();
    tank.shot->TanksPoolBullets = tank.pool->handleAs<TanksPoolBullets>();
    tank.shot->HeadCannon = muzzle->handle();

    // This tank's shells and the two bursts they end in.
    engine::Object* hitTank = Child(world, bullets, "HitEffect" + side);
    tanks::DrawHitEffect(*hitTank, team);
    engine::Object* spark = Child(world, bullets, "SparkEffect" + side);
    tanks::DrawSparkEffect(*spark);
    // Shells hang under `bullets` and not under the tank, so a moving tank does not carry its
    // flying shells along. All shells of one side share the same two burst objects.
    for (int i = 0; i < TanksPoolBullets::kRing; ++i) {
        engine::Object* s = Child(world, bullets, "Bullet" + side + std::to_string(i));
        s->setTag(kShellTag);
        s->setLayer(kLayerShell);
        // With zero drag a shell does not slow down on its way.
        auto* rb = FloorBody(*s, 0.05f, 0.0f);
        // A shell is only 0.26 across by default; checking its whole path keeps a fast one from
        // skipping over a thin wall between two physics steps.
        rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        auto* circle = s->AddComponent<engine::CircleCollider2D>();
        circle->setRadius(c.shellRadius);
        // A trigger reports the contact without pushing the other body; TanksBullet reacts to it
        // in OnTriggerEnter2D.
        circle->setIsTrigger(true);
        tanks::DrawShell(*s, c.shellRadius, team);
        auto* bullet = s->AddComponent<TanksBullet>();
        // The order matters: TanksBullet plays index 0 on a tank and index 1 on a wall or another
        // shell.
        bullet->Effects = {hitTank->handle(), spark->handle()};
        // Shells wait hidden in the ring, and showing one starts its lifetime count in
        // TanksBullet::OnEnable.
        s->SetActive(false);
        tank.pool->Bullets.push_back(s->handle());
    }
    return tank;
}

// One stick: the joystick, the input the tank reads, and the press and release
// bound to the part it drives.
template <class Part>
TanksInput* Stick(engine::ui::Parent parent, const std::string& name, glm::vec2 anchor,
                  glm::vec2 position, const std::string& label, bool top, glm::vec4 team,
                  Part* part, const TanksConfig& c) {
    engine::ui::Joystick* stick = engine::ui::MakeJoystick(parent, name, c.stickDiameter);
    // Without a joystick there is nothing to bind; Sticks checks for the null and leaves that
    // part's InputJoystick as it was.
    if (!stick)
        return nullptr;
    auto& rect = engine::ui::RectOf(stick->object());
    // Putting both anchors on one corner keeps the stick at a fixed size and distance from that
    // corner, whatever the canvas measures.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    tanks::DressStick(*stick, label, top, team, c.stickDiameter);
    auto* input = stick->object().AddComponent<TanksInput>();
    auto* trigger = stick->object().AddComponent<engine::ui::EventTrigger>();
    // The callbacks capture a handle and not `part`, so a touch that comes after the part is
    // destroyed does nothing.
    engine::Handle<Part> target = part->template handleAs<Part>();
    trigger->onPointerDown.Add([target](const engine::ui::PointerEventData&) {
        if (Part* p = target.get())
            p->PointDown();
    });
    trigger->onPointerUp.Add([target](const engine::ui::PointerEventData&) {
        if (Part* p = target.get())
            p->PointUp();
    });
    return input;
}

// Red plays from the bottom corners, blue from the top ones: each player's left
// thumb drives and the right one aims, as seen from that player's end.
engine::Object* Sticks(engine::Object& canvas, const std::string& name, const Tank& tank, bool red,
                       const TanksConfig& c) {
    engine::ui::RectTransform* group = engine::ui::MakeRect(canvas, name);
    group->Stretch();
    const float in = c.stickInset;
    const glm::vec4 team = tanks::TeamColour(red);
    // Blue sits opposite, so its left thumb is at the screen's top right: anchor (1, 1) with the
    // default inset gives (-210, -210), where red's left stick has (0, 0) and (210, 210).
    const glm::vec2 left = red ? glm::vec2(0, 0) : glm::vec2(1, 1);
    const glm::vec2 right = red ? glm::vec2(1, 0) : glm::vec2(0, 1);
    const glm::vec2 leftAt = red ? glm::vec2(in, in) : glm::vec2(-in, -in);
    const glm::vec2 rightAt = red ? glm::vec2(-in, in) : glm::vec2(in, -in);
    const std::string side = red ? "Red" : "Blue";
    TanksInput* drive =
        Stick(*group, "MoveStick" + side, left, leftAt, "MOVE", !red, team, tank.movement, c);
    TanksInput* aim =
        Stick(*group, "ShotStick" + side, right, rightAt, "FIRE", !red, team, tank.shot, c);
    // Stored as the base type ZorvInput, which lets the bot's sticks take over the same slot on
    // the blue tank.
    if (drive)
        tank.movement->InputJoystick = drive->handleAs<ZorvInput>();
    if (aim)
        tank.shot->InputJoystick = aim->handleAs<ZorvInput>();
    return &group->object();
}

games::SoundTable Sounds(const TanksConfig& c) {
    return games::SoundTable("Tanks",
                             {{"Engine", c.engineClip, c.engineVolume, c.enginePitch, true, true},
                              {"Shoot", c.shootClip, 0.5f},
                              {"Hit", c.hitClip}});
}

} // namespace

void BuildTanks(engine::World& world, engine::Object& root, const TanksConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    engine::Camera* view = games::AddMainCamera(world, root, c.cameraSize, c.backgroundColour);
    view->object().AddComponent<TanksCamera>()->range = c.cameraShakeRange;

    BuildArena(world, root, c);

    engine::Object* tanksRoot = Child(world, root, "Tanks");
    engine::Object* bullets = Child(world, root, "Bullets");
    const Tank red = BuildTank(world, *tanksRoot, *bullets, true, c);
    const Tank blue = BuildTank(world, *tanksRoot, *bullets, false, c);
    tanksRoot->SetActive(false); // shown at set-up

    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "TanksCanvas", 0, &root);
    Sticks(canvas->object(), "Player1Input", red, true, c);
    engine::Object* p2 = Sticks(canvas->object(), "Player2Input", blue, false, c);
    p2->SetActive(false); // shown for a second player

    // The bot: its set-up lives from the start (it must hear the count end); its
    // sticks stay hidden until then.
    engine::Object* comInput = Child(world, root, "ComInput");
    engine::Object* comDrive =
        Child(world, *comInput, "ComMovement", blue.obj->transform().position());
    // The bot's rays fan out from this object's own up and right axes. At 180 degrees its up axis
    // points down the screen, from blue's default start at y 4.4 towards red's at -4.4.
    comDrive->transform().setLocalEulerAngles({0, 0, c.botFacingDegrees});
    auto* drive = comDrive->AddComponent<TanksComMovement>();
    drive->Layer = engine::Layers::Mask(kLayerWall) | engine::Layers::Mask(kLayerRedTank);
    drive->TanksMovement = blue.movement->handleAs<TanksMovement>();
    drive->BlueTank = blue.obj->handle();
    // TanksCom::SetStart shows this object and the aiming one below, and each then begins its own
    // 2 s wait.
    comDrive->SetActive(false);
    engine::Object* comAim = Child(world, *comInput, "ComShot");
    auto* aim = comAim->AddComponent<TankComShot>();
    aim->Target = red.obj->handle();
    aim->Com = blue.obj->handle();
    aim->TanksShot = blue.shot->handleAs<TanksShot>();
    comAim->SetActive(false);
    auto* com = comInput->AddComponent<TanksCom>();
    // Through these two handles the level can reach the sticks while their objects are still
    // inactive.
    com->TanksComMovement = drive->handleAs<TanksComMovement>();
    com->TankComShot = aim->handleAs<TankComShot>();

    // Comes last because it takes handles to the second player's sticks, the bot and the tanks'
    // root, which must all exist by now.
    engine::Object* controllerObj = Child(world, root, "TanksController");
    auto* controller = controllerObj->AddComponent<Brimo::TanksController>();
    controller->winScore = Brimo::TanksController::kLives;
    controller->UseRevivalBotMode = c.useRevivalBotMode;
    controller->Player2Input = p2->handle();
    controller->ComInput = comInput->handle();
    controller->Tanks = tanksRoot->handle();
    controller->tanksCom = com->handleAs<TanksCom>();
}

void RegisterTanks(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        // Loading inside the callback means each build reads the record again instead of reusing
        // values from registration time.
        BuildTanks(w, root, TanksConfig::Load());
    });
}
