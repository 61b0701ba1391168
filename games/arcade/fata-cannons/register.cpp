/*
 * Builds the whole game in code and registers it as a template. The config gives the numbers and
 * the animator texts; from them come the camera, two mirrored sides with wall, cannon and bullet,
 * the spawners, the touch areas and last the controller. Parts are linked by handles while their
 * common parent is inactive, and switching that parent on starts the match.
 */
#include "games/arcade/fata-cannons/register.h"

#include "games/arcade/fata-cannons/fata_bullet.h"
#include "games/arcade/fata-cannons/fata_cannone.h"
#include "games/arcade/fata-cannons/fata_config.h"
#include "games/arcade/fata-cannons/fata_controller.h"
#include "games/arcade/fata-cannons/fata_creep.h"
#include "games/board/shared/board_refusal.h"
#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/make.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

#include <memory>
#include <string>

namespace {

using games::Child;
using games::Sprite;

// ---- types
constexpr const char* kTemplateName = "FataCannons";
// Used for the bullet's damage radius and for the fire sprite, drawn 5 units wide, so the blast
// looks as large as it is.
constexpr float kBlastRadius = 2.5f;
// The gaps leave room for parts of one thing: a creep uses 0, 1 and 2 for body, eyes and pupils,
// well below the cannon's 20.
enum Order {
    kGround = -100,
    kLine = -90,
    kWall = -50,
    kCreep = 0,
    kCannon = 20,
    kBullet = 30,
    kBlast = 40
};

// A null component gives an empty handle, so callers need no check of their own.
template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>();
}

// Parsed once per build and shared: both sides and all creeps spawned later point to the same
// controllers.
struct Animators {
    std::shared_ptr<const engine::AnimatorController> bullet, creep, camera, cannon;
};

// Numbered from 1, so two clips give CreepAttack1 and CreepAttack2. The sound table and the creeps
// both take their names from here, which keeps them in step.
std::vector<std::string> AttackNames(const FataConfig& c) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < c.clipAttacks.size(); ++i)
        names.push_back("CreepAttack" + std::to_string(i + 1));
    return names;
}

games::SoundTable Sounds(const FataConfig& c) {
    games::SoundTable table("FataCannons", {{FataCannone::kShootSound, c.clipShoot},
                                            {FataBullet::kExplodeSound, c.clipExplode}});
    const std::vector<std::string> names = AttackNames(c);
    // Names and clips have the same length and order, so one index pairs them.
    for (std::size_t i = 0; i < names.size(); ++i)
        table.Add(names[i], c.clipAttacks[i]);
    return table;
}

// ---- set-up
// A creep of one side, built for every spawn.
void BuildCreep(engine::World& world, engine::Object& o, const FataConfig& c, bool red,
                std::shared_ptr<const engine::AnimatorController> anim,
                engine::Handle<FataWall> wall, engine::Handle<Brimo::AudioInGame> audio) {
    o.setName(red ? "CreepRed" : "CreepBlue");
    // Red creeps lie on the layer blue's aim ray looks at.
    if (red)
        o.setLayer(FataBot::kCreepBlueLayer);
    // Kinematic with a trigger circle: the velocity set by FataCreep carries it, and creeps do not
    // push one another or get pushed by a bullet.
    auto* rb = o.AddComponent<engine::Rigidbody2D>();
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circle = o.AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.creepRadius);
    circle->setIsTrigger(true);
    const glm::vec4 colour = red ? c.red : c.blue;
    engine::Object* look = Child(world, o, "Look");
    const float d = 2 * c.creepRadius;
    Sprite(world, *look, "Body", {0, 0}, glm::vec2(d),
           games::Radial(engine::Sprite2D::Circle(), games::Lighten(colour, 0.3f),
                         games::Shade(colour, 0.75f)),
           glm::vec4(1.0f), kCreep);
    // Eyes look where it marches.
    const float ey = (red ? 1.0f : -1.0f) * c.creepRadius * 0.3f;
    // The pupils sit 1.3 times as far from the middle as the eyes, which gives the look its
    // direction. With radius 0.45 a red creep has its eyes at y 0.135 and its pupils at about
    // 0.176.
    for (float ex : {-0.3f, 0.3f}) {
        Sprite(world, *look, "Eye", {ex * d, ey}, glm::vec2(d * 0.28f), engine::Sprite2D::Circle(),
               glm::vec4(1.0f), kCreep + 1);
        Sprite(world, *look, "Pupil", {ex * d, ey * 1.3f}, glm::vec2(d * 0.13f),
               engine::Sprite2D::Circle(), glm::vec4(0.05f, 0.05f, 0.08f, 1.0f), kCreep + 2);
    }
    o.AddComponent<engine::Animator>(anim);
    // FataCreep::Start looks up the body and the animator on this object and sets the velocity
    // from isRedPlayer and speedCreep, so all of these must be in place before it runs.
    auto* creep = o.AddComponent<FataCreep>();
    creep->isRedPlayer = red;
    creep->thisWall = wall;
    creep->speedCreep = c.creepSpeed;
    creep->nameAudioClip = AttackNames(c);
    creep->audio = audio;
}

// Lays the segments in a row across the field and makes the cracked looks. The order in which
// segments enter Walls is the order in which FataWall::Attacked cracks them.
FataWall* BuildWall(engine::World& world, engine::Object& side, const FataConfig& c, bool red) {
    engine::Object* o = Child(world, side, "Wall", {0.0f, c.wallY});
    auto* wall = o->AddComponent<FataWall>();
    wall->isRedPlayer = red;
    const float width = games::FieldSize(c.cameraSize).x;
    const float seg = width / static_cast<float>(c.wallSegments);
    const glm::vec4 stone = c.wall;
    for (int i = 0; i < c.wallSegments; ++i) {
        // The centre of segment i. A width of 6 with 6 segments gives centres from -2.5 to 2.5,
        // and the 0.08 taken off each sprite's width leaves a thin gap between stones.
        const float x = -width / 2 + seg * (static_cast<float>(i) + 0.5f);
        auto* s =
            Sprite(world, *o, "Segment" + std::to_string(i), {x, 0.0f}, {seg - 0.08f, c.wallHeight},
                   games::Linear(engine::Sprite2D::RoundedRect(0.12f), games::Shade(stone, 0.8f),
                                 games::Lighten(stone, 0.15f), 90.0f),
                   glm::vec4(1.0f), kWall);
        wall->Walls.push_back(H(s));
    }
    // Cracked stones: darker, the light falling across them.
    for (int cracks = 2; cracks <= 3; ++cracks) {
        // Two looks come out: shade 0.7 with the light at 90 degrees, and shade 0.75 at 135.
        // Attacked draws one of them at random for each blow.
        wall->sprites_Wall.push_back(games::Linear(
            engine::Sprite2D::RoundedRect(0.3f), games::Shade(stone, 0.45f),
            games::Shade(stone, 0.6f + 0.05f * cracks), 45.0f * static_cast<float>(cracks)));
    }
    return wall;
}

// Plain pointers for use while building; whatever is kept longer goes through H into a handle. bot
// stays null on red's side.
struct Side {
    FataCannone* cannon = nullptr;
    FataBot* bot = nullptr;
    FataWall* wall = nullptr;
};

// Places everything in red's coordinates, with the side at negative y, and lets the turned parent
// carry it to the top for blue. A cannon at y -8.3 thus stands at 8.3 on blue's side, and its up
// points down the field.
Side BuildSide(engine::World& world, engine::Object& root, const FataConfig& c, bool top,
               const Animators& anims, engine::Animator* cameraAnim,
               engine::Handle<Brimo::AudioInGame> audio) {
    Side s;
    const bool red = !top;
    const glm::vec4 colour = red ? c.red : c.blue;
    engine::Object* side = Child(world, root, red ? "SideRed" : "SideBlue");
    games::FacePlayer(*side, top);
    const float width = games::FieldSize(c.cameraSize).x;
    // Marks where the other side's creeps stop: red ones halt at y 5.5, which is -5.5 in blue's
    // turned frame.
    Sprite(world, *side, "AttackLine", {0.0f, -FataCreep::kAttackLine}, {width, 0.06f},
           engine::Sprite2D::Rect(), games::Alpha(colour, 0.45f), kLine);
    // Fills the strip behind the wall. With wallY -6.3 and cameraSize 9.6 its middle is at -7.95
    // and its height is 3.7, the extra 0.4 reaching a little past both edges.
    Sprite(world, *side, "Yard", {0.0f, (c.wallY + c.cameraSize * -1.0f) / 2.0f},
           {width + 1.0f, c.cameraSize - std::abs(c.wallY) + 0.4f}, engine::Sprite2D::Rect(),
           games::Shade(colour, 0.45f), kGround + 1);
    s.wall = BuildWall(world, *side, c, red);

    engine::Object* cannonObj = Child(world, *side, "Cannon", {0.0f, c.cannonY});
    Sprite(world, *cannonObj, "Base", {0, 0}, glm::vec2(1.3f), engine::Sprite2D::Circle(),
           games::Shade(colour, 0.7f), kCannon + 1);
    engine::Object* barrel = Child(world, *cannonObj, "Barrel", {0.0f, 0.6f});
    Sprite(world, *barrel, "Tube", {0, 0}, {0.55f, 1.3f}, engine::Sprite2D::RoundedRect(0.15f),
           games::Shade(colour, 0.35f), kCannon);
    auto* cannonAnim = cannonObj->AddComponent<engine::Animator>(anims.cannon);

    // A child of the side and not of the cannon, so the swing does not carry the bullet along.
    // FataCannone::Start takes this place as the one the bullet returns to.
    engine::Object* bulletObj = Child(world, *side, "Bullet", {0.0f, c.cannonY});
    auto* rb = bulletObj->AddComponent<engine::Rigidbody2D>();
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circle = bulletObj->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(c.bulletRadius);
    circle->setIsTrigger(true);
    engine::Object* look = Child(world, *bulletObj, "Look");
    Sprite(world, *look, "Ball", {0, 0}, glm::vec2(2 * c.bulletRadius),
           games::Radial(engine::Sprite2D::Circle(), glm::vec4(0.5f, 0.5f, 0.55f, 1.0f),
                         glm::vec4(0.08f, 0.08f, 0.1f, 1.0f)),
           glm::vec4(1.0f), kBullet);
    engine::Object* blast = Child(world, *bulletObj, "Blast");
    Sprite(world, *blast, "Fire", {0, 0}, glm::vec2(2 * kBlastRadius),
           games::Filled(games::SoftCircle(0.5f),
                         games::Alpha(glm::vec4(1.0f, 0.7f, 0.2f, 1.0f), 0.75f)),
           glm::vec4(1.0f), kBlast);
    blast->SetActive(false);
    bulletObj->AddComponent<engine::Animator>(anims.bullet);
    auto* bullet = bulletObj->AddComponent<FataBullet>();
    bullet->radius = kBlastRadius;
    bullet->audio = audio;
    bullet->blastLook = blast->handle();
    bullet->shakeCamera = H(cameraAnim);
    // Stays inactive until FataCannone::ReleaseCannon switches it on for the shot.
    bulletObj->SetActive(false);

    // Gives a cannon component its numbers and links. The bullet and the animator must exist by
    // now, and on the top side both components receive the same two.
    auto setUp = [&](FataCannone* k) {
        k->isRedPlayer = red;
        k->maxPower = c.maxPower;
        k->chargeSpeed = c.chargeSpeed;
        k->speed = c.speed;
        k->angleLimit = c.angleLimit;
        k->rotateSpeed = c.rotateSpeed;
        k->bullet = H(bullet);
        k->animCanon = H(cannonAnim);
        k->audio = audio;
    };
    s.cannon = cannonObj->AddComponent<FataCannone>();
    setUp(s.cannon);
    // The top cannon carries a hand-played component and a bot on one object. Both would turn the
    // same transform and use the same bullet, so at most one may be enabled at a time.
    if (top) {
        // The controller turns on the one that plays blue.
        s.cannon->setEnabled(false);
        s.bot = cannonObj->AddComponent<FataBot>();
        setUp(s.bot);
        s.bot->setEnabled(false);
    }
    return s;
}

// A half of the screen that holds the cannon while a finger is down on it.
engine::Object* HoldArea(engine::Object& canvas, bool top, engine::Handle<FataCannone> cannon) {
    // The image has alpha 0: it is there to take touches, not to be seen.
    engine::ui::Image* area =
        engine::ui::MakeImage(canvas, top ? "PlayerBlue" : "PlayerRed", {}, glm::vec4(0.0f));
    // Anchors span half of the canvas and sizeDelta adds nothing, so the area follows any screen
    // size.
    auto& rect = engine::ui::RectOf(area->object());
    rect.anchorMin = {0.0f, top ? 0.5f : 0.0f};
    rect.anchorMax = {1.0f, top ? 1.0f : 0.5f};
    rect.sizeDelta = {0.0f, 0.0f};
    auto* trigger = area->object().AddComponent<engine::ui::EventTrigger>();
    // The handler keeps a handle and looks the cannon up at each touch, so a cannon that is gone
    // is skipped.
    trigger->onPointerDown.Add([cannon](const engine::ui::PointerEventData&) {
        if (FataCannone* k = cannon.get())
            k->HoldCannon();
    });
    trigger->onPointerUp.Add([cannon](const engine::ui::PointerEventData&) {
        if (FataCannone* k = cannon.get())
            k->ReleaseCannon();
    });
    return &area->object();
}

} // namespace

void BuildFataCannons(engine::World& world, engine::Object& root, const FataConfig& c) {
    // Comes before the parsing below, since a refusal means that an animator text is missing.
    if (RefuseBoard(root, kTemplateName, c.refusal))
        return;
    Animators anims{engine::AnimatorController::FromJson(c.bulletAnimator, "FataCannons bullet"),
                    engine::AnimatorController::FromJson(c.creepAnimator, "FataCannons creep"),
                    engine::AnimatorController::FromJson(c.cameraAnimator, "FataCannons camera"),
                    engine::AnimatorController::FromJson(c.cannonAnimator, "FataCannons cannon")};
    auto* audio = root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, c.cameraSize, c.background);
    // Both bullets get a handle to this one animator, and the shake keeper sits beside it on the
    // camera, where it outlasts a bullet's flight.
    auto* cameraAnim = camera->object().AddComponent<engine::Animator>(anims.camera);
    camera->object().AddComponent<FataShakeKeeper>();
    Sprite(
        world, root, "Ground", {0, 0}, games::FieldSize(c.cameraSize) + 1.0f,
        games::Radial(engine::Sprite2D::Rect(), games::Lighten(c.background, 0.12f), c.background),
        glm::vec4(1.0f), kGround);

    // Built asleep so the controller wakes with its parts wired.
    engine::Object* play = Child(world, root, "Play");
    play->SetActive(false);
    // Both sides come before the spawners, because each spawner needs the wall of the opposite
    // side.
    const Side red = BuildSide(world, *play, c, false, anims, cameraAnim, H(audio));
    const Side blue = BuildSide(world, *play, c, true, anims, cameraAnim, H(audio));

    for (bool redCreeps : {true, false}) {
        engine::Object* o = Child(world, *play, redCreeps ? "SpawnRed" : "SpawnBlue");
        auto* spawn = o->AddComponent<FataSpawnCreep>();
        spawn->SpawnTimeMin = c.spawnTimeMin;
        spawn->SpawnTimeMax = c.spawnTimeMax;
        spawn->posXMin = -c.spawnXMax;
        spawn->posXMax = c.spawnXMax;
        // Red creeps start on red's side and march on blue's wall.
        spawn->posYSpawn = redCreeps ? c.spawnY : -c.spawnY;
        // Creeps strike the other side's wall: red ones get blue's, blue ones red's.
        engine::Handle<FataWall> target = H(redCreeps ? blue.wall : red.wall);
        engine::Handle<Brimo::AudioInGame> a = H(audio);
        // The builder runs at each spawn, long after this function has returned, so it holds its
        // own copy of the config and handles to the wall and the audio. Capturing c by reference
        // would leave it dangling.
        spawn->Creep.push_back(
            {redCreeps ? "CreepRed" : "CreepBlue",
             [c, redCreeps, anim = anims.creep, target, a](engine::World& w, engine::Object& r) {
                 BuildCreep(w, r, c, redCreeps, anim, target, a);
             }});
    }

    auto* canvas = engine::ui::MakeCanvas(world, "FataCanvas", 5, play);
    HoldArea(canvas->object(), false, H(red.cannon));
    // Tied to the hand-played cannon, not the bot. The controller gets this object so that it can
    // switch it off in a bot match.
    engine::Object* playerBlue = HoldArea(canvas->object(), true, H(blue.cannon));

    auto* controller = play->AddComponent<FataController>();
    controller->fataBot = H(blue.bot);
    controller->FataPlayer2 = H(blue.cannon);
    controller->PlayerBlue = playerBlue->handle();
    // Has to stay the last step: FataController::Start passes over empty handles silently, so
    // waking it sooner could leave blue with no cannon enabled.
    play->SetActive(true);
}

// The config is loaded inside the builder, so each build reads the record and the animator texts
// again. It is a temporary that ends with the call, and nothing built may keep a reference to it.
void RegisterFataCannons(engine::World& world) {
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildFataCannons(w, root, FataConfig::Load());
    });
}
