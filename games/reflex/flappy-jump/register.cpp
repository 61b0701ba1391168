/*
 * Registers the templates for the bird, the hoop and the whole game, and builds the game's object
 * tree. The three share one config: the game template reloads it, then builds the two halves from
 * it, while the bird and hoop templates read it when they are instantiated. Half makes one side's
 * camera, scenery, colliders and spawn marks and puts them on that side's layer. BuildFlappyJump
 * joins the two halves to the cameras manager, the bot and the game controller through handles.
 */
#include "games/reflex/flappy-jump/register.h"

#include "games/common/build_helpers.h"
#include "games/common/camera_kit.h"
#include "games/common/particle_burst.h"
#include "games/common/portrait.h"
#include "games/common/soft_shapes.h"
#include "games/common/sound_table.h"
#include "games/common/tints.h"

#include "games/reflex/flappy-jump/flappy_jump.h"
#include "games/reflex/flappy-jump/flappy_jump_config.h"

#include "shell/audio_in_game.h"

#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/gradient.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

#include <memory>

namespace {

using games::Child;
using games::Sprite;

// ---- types -------------------------------------------------------------------

constexpr const char* kTemplateName = "FlappyJump";
constexpr const char* kBird = "FlappyJumpBirdBall";
constexpr const char* kHoop = "FlappyJumpHoop";
// Sprites are sorted by these values. The bird sits at 0 between the hoop's back and front, so it
// appears to pass through the ring.
enum Order {
    kSky = -100,
    kHills = -90,
    kGround = -80,
    kHoopBack = -10,
    kTrail = -5,
    kBirdBody = 0,
    kBirdFace = 1,
    kWing = 2,
    kHoopFront = 10,
    kEffect = 20,
    kSeam = 30
};

// ---- set-up ------------------------------------------------------------------

void Templates(engine::World& world, std::shared_ptr<const FlappyJumpConfig> look) {
    // The lambda holds the shared pointer and reads it when a bird is made, so the bird follows
    // the config loaded last and not the one present at registration.
    world.RegisterTemplate(kBird, [look](engine::World& w, engine::Object& o) {
        const FlappyJumpConfig& c = *look;
        o.setTag("Player");
        auto* rb = o.AddComponent<engine::Rigidbody2D>();
        rb->setGravityScale(c.birdGravityScale);
        rb->setLinearDrag(c.birdDrag);
        rb->setAngularDrag(1.0f);
        rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        auto* circle = o.AddComponent<engine::CircleCollider2D>();
        circle->setRadius(c.birdRadius);
        circle->setSharedMaterial({0.4f, 0.3f});
        // The bird's diameter, 0.34 at the default radius of 0.17. The face, trail and wing are
        // sized as fractions of it, so the drawing keeps its proportions with the collider when
        // birdRadius changes.
        const float d = 2.0f * c.birdRadius;
        engine::Object* ball = Child(w, o, "SpriteBall");
        games::Draw(*ball,
                    games::Radial(engine::Sprite2D::Circle(), games::Lighten(c.bird, 0.35f),
                                  games::Shade(c.bird, 0.8f)),
                    glm::vec2(d), glm::vec4(1.0f), kBirdBody);
        Sprite(w, *ball, "Eye", {0.25f * d, 0.18f * d}, glm::vec2(0.28f * d),
               engine::Sprite2D::Circle(), glm::vec4(1.0f), kBirdFace);
        // One step above the eye, or the white would hide it. That equals kWing, but at rest the
        // feather ends left of the bird's centre and the pupil lies right of it.
        Sprite(w, *ball, "Pupil", {0.3f * d, 0.18f * d}, glm::vec2(0.13f * d),
               engine::Sprite2D::Circle(), {0.1f, 0.1f, 0.12f, 1.0f}, kBirdFace + 1);
        Sprite(w, *ball, "Beak", {0.55f * d, -0.05f * d}, {0.3f * d, 0.18f * d},
               engine::Sprite2D::RegularPolygon(3, -90.0f), {1.0f, 0.55f, 0.15f, 1.0f}, kBirdFace);
        auto* trail = Child(w, o, "Trail")->AddComponent<engine::TrailRenderer>();
        trail->time = 0.35f;
        trail->startWidth = 0.6f * d;
        trail->endWidth = 0.0f;
        trail->colorGradient =
            engine::Gradient::Linear(games::Alpha(c.bird, 0.6f), games::Alpha(c.bird, 0.0f));
        trail->sortingOrder = kTrail;
        auto* bird = o.AddComponent<FlappyJumpBirdBall>();
        bird->trailRenderer = trail->handleAs<engine::TrailRenderer>();
        // The wings ride beside the bird at its shown size once it is shown.
        engine::Object* wings = Child(w, o, "Wings");
        // The feather hangs off-centre on this object, so turning "Wing" swings the feather about
        // a point near its inner end.
        engine::Object* wing = Child(w, *wings, "Wing", {-0.1f * d, 0.05f * d});
        Sprite(w, *wing, "Feather", {-0.2f * d, 0.0f}, {0.55f * d, 0.28f * d},
               engine::Sprite2D::RoundedRect(0.1f), games::Shade(c.bird, 0.85f), kWing);
        auto* flap = wings->AddComponent<FlappyJumpBirdBall_Wings>();
        // Bird and wings hold handles to each other, so both components must exist before either
        // link is made.
        flap->flappyJumpBirdBall = bird->handleAs<FlappyJumpBirdBall>();
        bird->flappyJumpBirdBall_Wings = flap->handleAs<FlappyJumpBirdBall_Wings>();
        wings->SetActive(false);
    });
    world.RegisterTemplate(kHoop, [look](engine::World& w, engine::Object& o) {
        const FlappyJumpConfig& c = *look;
        auto* hoop = o.AddComponent<FlappyJumpHoop>();
        engine::Object* sprites = Child(w, o, "Sprites");
        // The scale goes on the "Sprites" child alone, so the rims and the score trigger, which
        // are its siblings, do not take it.
        sprites->transform().setLocalScale(hoop->showingScale);
        // With the default width of 3.4 the ring is drawn 3.4 by 1.53, flattened to look as if
        // seen at a slant.
        const glm::vec2 ring{c.hoopWidth, 0.45f * c.hoopWidth};
        hoop->backSprite = Sprite(w, *sprites, "Back", {0, 0}, ring, engine::Sprite2D::Ring(0.12f),
                                  glm::vec4(1.0f), kHoopBack)
                               ->handleAs<engine::SpriteRenderer>();
        // Covers the lower front edge of the ring. At the defaults it is 3.264 by 0.306, centred
        // 0.245 below the middle.
        hoop->frontSprite =
            Sprite(w, *sprites, "Front", {0.0f, -0.16f * ring.y}, {0.96f * ring.x, 0.2f * ring.y},
                   engine::Sprite2D::RoundedRect(0.1f), glm::vec4(1.0f), kHoopFront)
                ->handleAs<engine::SpriteRenderer>();
        hoop->sprites = sprites->handle();
        // Two small circles at the ends of the ring, at x -1.7 and 1.7 by default, are the solid
        // parts; the space between them stays open.
        for (float s : {-1.0f, 1.0f}) {
            engine::Object* rim = Child(w, o, "Rim", {s * 0.5f * c.hoopWidth, 0.0f});
            rim->setTag("Barrier");
            rim->AddComponent<engine::CircleCollider2D>()->setRadius(c.rimRadius);
        }
        engine::Object* zone = Child(w, o, "ScoreTrigger");
        auto* box = zone->AddComponent<engine::BoxCollider2D>();
        // Leaves one rim radius free between the zone and each rim. By default the rims' inner
        // edges are at 1.5 either side and the zone is 2.6 wide, reaching 1.3, so a bird that only
        // grazes a rim from outside is not in it. The width is positive only while hoopWidth
        // exceeds four rim radii.
        box->setSize({c.hoopWidth - 4.0f * c.rimRadius, c.zoneHeight});
        box->setIsTrigger(true);
        hoop->flappyJumpHoop_ScoreTrigger = zone->AddComponent<FlappyJumpHoop_ScoreTrigger>()
                                                ->handleAs<FlappyJumpHoop_ScoreTrigger>();
        engine::Object* collect = Child(w, o, "Collect");
        games::BurstLook burst;
        burst.count = 18;
        burst.colour = {1.0f, 0.95f, 0.5f, 1.0f};
        burst.size = {0.1f, 0.25f};
        burst.radius = 0.6f;
        burst.shrink = true;
        burst.order = kEffect;
        hoop->particleCollect =
            games::AddBurst(*collect, burst)->handleAs<engine::ParticleSystem>();
        collect->SetActive(false);
    });
}

// One half: the player object carries its view's camera rig, the sky, the scroll
// with its hoop marks, the floor and ceiling and the touch area.
FlappyJumpPlayer* Half(engine::World& world, engine::Object& manager, const FlappyJumpConfig& c,
                       bool top) {
    // Half the width a view shows, from its half height and the shape of half a portrait screen: 4
    // * 1080 / 960 = 4.5. The scenery, floor, ceiling and touch area are all sized from it.
    const float viewHalfX = c.viewSize * 1080.0f / 960.0f;
    engine::Object* o =
        Child(world, manager, top ? "BluePlayer" : "RedPlayer", {0.0f, top ? c.blueWorldY : 0.0f});
    // Sets the position again with a depth, because the camera on this object has to stand back
    // from the plane the game is played on.
    o->transform().setLocalPosition({0.0f, top ? c.blueWorldY : 0.0f, -games::kCameraDistance});
    const int layer = top ? kCreepBlueLayer : kCreepRedLayer;
    // The camera sits on the player object; the top half's view is turned to face blue.
    auto* cam = o->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = c.viewSize;
    cam->backgroundColor = top ? c.blueSky : c.redSky;
    cam->rect = {0.0f, top ? 0.5f : 0.0f, 1.0f, 0.5f};
    // A single bit, so this camera draws its own half's layer and nothing else. An object left on
    // another layer would not appear in this view.
    cam->cullingMask = 1u << static_cast<unsigned>(layer);
    cam->depth = top ? 1.0f : 0.0f;
    if (top)
        o->transform().setLocalEulerAngles({0.0f, 0.0f, games::kTopTurn});
    else
        o->setTag("MainCamera");

    auto* player = o->AddComponent<FlappyJumpPlayer>();
    player->gamePlayer = top ? GamePlayer::P2 : GamePlayer::P1;
    player->flappyJumpBirdBallTemplate = kBird;
    player->flappyJumpHoopTemplate = kHoop;
    player->HoopColor = top ? c.blue : c.red;
    player->defaultSpeed = c.defaultSpeed;
    player->minSpeed = c.minSpeed;
    player->maxSpeed = c.maxSpeed;
    player->playerCamera = cam->handleAs<engine::Camera>();

    // The field rides at the player's depth plane, in front of the camera.
    engine::Object* field = Child(world, *o, "Field");
    // Cancels the player's own step back, which returns the field to the manager's depth.
    field->transform().setLocalPosition({0.0f, 0.0f, games::kCameraDistance});
    // The same turn is applied a second time, which cancels out only because it is a half turn;
    // any other angle would leave the field tilted.
    if (top) // undo the view's turn, so the world itself stays upright
        field->transform().setLocalEulerAngles({0.0f, 0.0f, games::kTopTurn});
    Sprite(world, *field, "Sky", {0, 0}, {2.0f * viewHalfX + 0.2f, 2.0f * c.viewSize + 0.2f},
           games::Linear(engine::Sprite2D::Rect(), games::Lighten(top ? c.blueSky : c.redSky, 0.3f),
                         top ? c.blueSky : c.redSky),
           glm::vec4(1.0f), kSky);
    // The picture's top is at floorY + 0.2, slightly above the floor collider's top at floorY, so
    // a bird lying on the floor looks sunk a little into the ground.
    Sprite(world, *field, "Ground", {0.0f, c.floorY - 0.4f}, {2.0f * viewHalfX + 0.2f, 1.2f},
           engine::Sprite2D::Rect(), games::Shade(c.hills, 0.7f), kGround);
    // A strip along the top edge of the field, from 3.92 to 4.0 at the default viewSize. As the
    // upper view is turned over, both halves' strips meet at the middle of the screen.
    Sprite(world, *field, "Seam", {0.0f, c.viewSize - 0.04f}, {2.0f * viewHalfX + 0.2f, 0.08f},
           engine::Sprite2D::Rect(), top ? c.blue : c.red, kSeam);

    engine::Object* scroll = Child(world, *field, "Background");
    auto* bg = scroll->AddComponent<FlappyJumpBackground>();
    bg->startLocalPosition = {c.scrollStart, 0.0f, 0.0f};
    // Despite its name, endLocalScale is given a position here: the x where the scroll ends.
    bg->endLocalScale = {c.scrollEnd, 0.0f, 0.0f};
    const float length = c.scrollStart - c.scrollEnd;
    // Spreads twelve hills evenly from -length to +length, so -30 to 30 at the defaults, about
    // 5.45 apart. At scroll x 15 the view looks at local x -19.5 to -10.5, and at -15 at 10.5 to
    // 19.5, both within the row. The i % 3 and i % 2 terms vary size and shade.
    for (int i = 0; i < 12; ++i) {
        const float x = -length + 2.0f * length * static_cast<float>(i) / 11.0f;
        const float r = 1.2f + 0.5f * static_cast<float>(i % 3);
        Sprite(world, *scroll, "Hill", {x, c.floorY + 0.1f}, {2.4f * r, 1.6f * r},
               engine::Sprite2D::Circle(),
               games::Lighten(c.hills, 0.08f * static_cast<float>(i % 2)), kHills);
    }
    // The marks are children of the scroll and so travel with it. They are stored in the order of
    // hoopXs.
    for (float x : c.hoopXs) {
        engine::Object* mark = Child(world, *scroll, "HoopSpawnPoint", {x, 0.0f});
        player->hoopSpawnPoints.push_back(mark->handle());
    }

    // The centre lies half a unit below floorY and the box is one unit tall, so its top is exactly
    // at floorY. It reaches 3 units past each side of the view. The ceiling mirrors this, with its
    // underside at ceilingY, by default above the visible top of 4.0.
    engine::Object* floor = Child(world, *field, "Floor", {0.0f, c.floorY - 0.5f});
    floor->setTag("Box");
    floor->AddComponent<engine::BoxCollider2D>()->setSize({2.0f * viewHalfX + 6.0f, 1.0f});
    floor->AddComponent<FlappyJumpFloor>();
    engine::Object* ceiling = Child(world, *field, "Ceiling", {0.0f, c.ceilingY + 0.5f});
    ceiling->setTag("Box");
    ceiling->AddComponent<engine::BoxCollider2D>()->setSize({2.0f * viewHalfX + 6.0f, 1.0f});

    engine::Object* area = Child(world, *field, "TouchArea");
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    box->setSize({2.0f * viewHalfX, 2.0f * c.viewSize});
    box->setIsTrigger(true);
    area->AddComponent<FlappyJumpTouchArea>();

    engine::Object* spawn = Child(world, *field, "BirdSpawnPoint", c.birdSpawn);
    player->birdBallSpawnPoint = spawn->handle();
    for (engine::Object* part : {o, field})
        part->setLayer(layer);
    // Walks the whole tree under the field, since setLayer is called per object. It must come
    // after the last child is added: anything added later is not reached and needs its layer set
    // by whoever makes it.
    std::vector<engine::Object*> stack{field};
    while (!stack.empty()) {
        engine::Object* p = stack.back();
        stack.pop_back();
        p->setLayer(layer);
        for (engine::Object* ch : p->children())
            stack.push_back(ch);
    }
    return player;
}

} // namespace

void BuildFlappyJump(engine::World& world, engine::Object& root, const FlappyJumpConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(
        games::SoundTable("FlappyJump", {{"Fly", c.flyClip},
                                         {"Ball", c.ballClip},
                                         {"HitSideHoop", c.sideClip},
                                         {"Collect", c.collectClip}})
            .ShellSounds());
    engine::Physics2D::Of(world);
    engine::Object* managerObj = Child(world, root, "FlappyJumpCamerasManager");
    auto* cams = managerObj->AddComponent<FlappyJumpCamerasManager>();
    FlappyJumpPlayer* red = Half(world, *managerObj, c, false);
    FlappyJumpPlayer* blue = Half(world, *managerObj, c, true);
    // The bot is attached to blue, the top half, and starts disabled, so it has to be enabled
    // before it can play.
    auto* bot = blue->object().AddComponent<FlappyJumpBot>();
    blue->flappyJumpBot = bot->handleAs<FlappyJumpBot>();
    bot->setEnabled(false);

    auto* game =
        Child(world, root, "FlappyJumpGameController")->AddComponent<FlappyJumpGameController>();
    game->RedPlayer = red->handleAs<FlappyJumpPlayer>();
    game->BluePlayer = blue->handleAs<FlappyJumpPlayer>();
    game->flappyJumpCamerasManager = cams->handleAs<FlappyJumpCamerasManager>();
}

void RegisterFlappyJump(engine::World& world) {
    // One config object lives as long as any template that holds it. Until the game template has
    // run once, it contains the defaults.
    auto look = std::make_shared<FlappyJumpConfig>();
    Templates(world, look);
    // Loads into the existing object instead of making a new one, as the bird and hoop templates
    // point to that same object. The load comes before the build, so the halves and everything
    // spawned later agree on the numbers.
    world.RegisterTemplate(kTemplateName, [look](engine::World& w, engine::Object& root) {
        *look = FlappyJumpConfig::Load();
        BuildFlappyJump(w, root, *look);
    });
}
