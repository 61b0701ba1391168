/*
 * Builds the shuriken scene in code and wires its parts together by handles. BuildShuriken makes
 * the camera, star, field, system, canes, bot and manager in an order where each part exists
 * before another needs a handle to it. Sizes, colours and positions come mostly from the config,
 * and the two sides are mirrored about y = 0, with red below and blue above. RegisterShuriken
 * hands the world a callback that runs this build on a given root.
 */
#include "games/arcade/shuriken/register.h"

#include "games/arcade/shuriken/shuriken_bot.h"
#include "games/arcade/shuriken/shuriken_config.h"
#include "games/arcade/shuriken/shuriken_star.h"
#include "games/arcade/shuriken/shuriken_system.h"
#include "games/arcade/shuriken/shuriken_targets.h"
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
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using games::Child;
using games::Shade;
using games::Sprite;

constexpr const char* kTemplateName = "Shuriken";

// Draw layers, higher over lower. The gaps leave room for in-between values such as kCane + 1,
// which puts the rings over the stalk.
enum Order {
    kFloor = -100,
    kHalfTint = -90,
    kWall = -60,
    kCane = -40,
    kTrail = 5,
    kStar = 10,
    kEffect = 20,
};

// ---- field -------------------------------------------------------------------

void BuildField(engine::World& world, engine::Object& root, const ShurikenConfig& c,
                ShurikenKnife& star) {
    // The field as the view shows it at the start of the zoom, so nothing shows bare.
    const glm::vec2 half = games::FieldHalf(c.cameraSize);
    const glm::vec2 big = games::FieldHalf(c.zoomStart);
    engine::Object* field = Child(world, root, "Field");
    Sprite(world, *field, "Floor", {0, 0}, 2.0f * big + 1.0f, engine::Sprite2D::Rect(),
           c.floorColour, kFloor);
    // Each tint covers one half of the final view, not of the wider starting one. With half.y at 9
    // this is 9 high and centred at -4.5, so it runs from -9 to 0. The alpha is fixed at 0.10,
    // whatever the config colour holds.
    Sprite(world, *field, "RedHalf", {0.0f, -half.y / 2}, {2 * half.x, half.y},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(c.redColour), 0.10f), kHalfTint);
    Sprite(world, *field, "BlueHalf", {0.0f, half.y / 2}, {2 * half.x, half.y},
           engine::Sprite2D::Rect(), glm::vec4(glm::vec3(c.blueColour), 0.10f), kHalfTint);
    Sprite(world, *field, "CentreLine", {0, 0}, {2 * half.x, 0.06f}, engine::Sprite2D::Rect(),
           glm::vec4(0, 0, 0, 0.25f), kHalfTint);

    // Thickness of walls and barriers. Their centres are pushed out by t / 2 so that the inner
    // faces lie exactly on wallY and half.x: a wallY of 8 gives a centre of 8.5 and a body from 8
    // to 9.
    const float t = 1.0f;
    // The walls behind the canes hand the star over; the side barriers bounce it.
    for (int s : {-1, 1}) {
        const GamePlayer player = s < 0 ? GamePlayer::P1 : GamePlayer::P2;
        engine::Object* w =
            Child(world, *field, s < 0 ? "WallP1" : "WallP2", {0.0f, s * (c.wallY + t / 2)});
        // The extra 2 * t reaches across the barriers' thickness, and the barriers are lengthened
        // likewise, so the corners overlap and leave no gap for the star.
        w->AddComponent<engine::BoxCollider2D>()->setSize({2 * half.x + 2 * t, t});
        auto* wall = w->AddComponent<ShurikenWall>();
        wall->Player = player;
        wall->Knife = star.handleAs<ShurikenKnife>();
        // The art is sized from the starting zoom and so is wider than the collider; otherwise the
        // wall would end short of the screen edge while the camera is still zoomed out.
        Sprite(world, *w, "Art", {0, 0}, {2 * big.x + 1, t}, engine::Sprite2D::Rect(),
               Shade(s < 0 ? c.redColour : c.blueColour, 0.7f), kWall);

        engine::Object* b = Child(world, *field, s < 0 ? "BarrierLeft" : "BarrierRight",
                                  {s * (half.x + t / 2), 0.0f});
        b->setTag(ShurikenKnife::kBarrierTag);
        b->AddComponent<engine::BoxCollider2D>()->setSize({t, 2 * c.wallY + 2 * t});
        // The barrier begins at the edge of the final view, so this strip is what shows of it. It
        // is 0.16 wide and centred 0.08 inside, which puts its outer edge on the barrier's inner
        // face.
        Sprite(world, *field, s < 0 ? "RimLeft" : "RimRight", {s * (half.x - 0.08f), 0.0f},
               {0.16f, 2 * c.wallY}, engine::Sprite2D::Rect(), c.wallColour, kWall);
    }
}

// Builds one side's row and returns its handles in the order of caneXs. Both rows use the same x
// values, so each cane faces one of the other side. An empty caneXs gives an empty list.
std::vector<engine::Handle<ShurikenCanna>> BuildCanes(engine::World& world, engine::Object& root,
                                                      bool red, const ShurikenConfig& c,
                                                      ShurikenKnife& star, ShurikenSystem& sys) {
    std::vector<engine::Handle<ShurikenCanna>> canes;
    const float y = red ? -c.caneY : c.caneY;
    engine::Object* row = Child(world, root, red ? "CanesRed" : "CanesBlue");
    for (size_t i = 0; i < c.caneXs.size(); ++i) {
        engine::Object* o = Child(world, *row, "Canna" + std::to_string(i), {c.caneXs[i], y});
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->setSize(c.caneSize);
        // As a trigger the cane reports the star's overlap without pushing it off course.
        box->setIsTrigger(true);
        auto* cane = o->AddComponent<ShurikenCanna>();
        cane->Player = red ? GamePlayer::P1 : GamePlayer::P2;
        cane->knife = star.handleAs<ShurikenKnife>();
        cane->system = sys.handleAs<ShurikenSystem>();
        const glm::vec4 ring = red ? c.redColour : c.blueColour;
        engine::Object* art = Child(world, *o, "Standing");
        Sprite(world, *art, "Stalk", {0, 0}, c.caneSize, engine::Sprite2D::RoundedRect(0.2f),
               c.caneColour, kCane);
        // Three rings at -0.3, 0 and 0.3 of the cane's height; the + 1 turns k into the names
        // Node0 to Node2.
        for (int k : {-1, 0, 1})
            Sprite(world, *art, "Node" + std::to_string(k + 1),
                   {0.0f, static_cast<float>(k) * c.caneSize.y * 0.3f}, {c.caneSize.x * 1.1f, 0.1f},
                   engine::Sprite2D::Rect(), ring, kCane + 1);
        // Standing art and stump are separate children so that one can be shown without the other.
        // The stump lies 0.55 further from the centre line than the cane's middle, hence the sign
        // by side.
        engine::Object* stump = Child(world, *o, "Stump", {0.0f, (red ? -1.0f : 1.0f) * 0.55f});
        Sprite(world, *stump, "Cut", {0, 0}, {c.caneSize.x, c.caneSize.y * 0.35f},
               engine::Sprite2D::Rect(), Shade(c.caneColour, 0.6f), kCane);
        stump->SetActive(false);
        cane->art = art->handle();
        cane->stump = stump->handle();
        canes.push_back(cane->handleAs<ShurikenCanna>());
    }
    return canes;
}

// ---- star --------------------------------------------------------------------

engine::Sprite2D StarShape() {
    // Eight corners 45 degrees apart, starting at 22.5, alternate between radius 0.5 and 0.18 and
    // so make four blades. They lie around (0.5, 0.5), which keeps the shape within a unit square:
    // the first corner falls at about (0.96, 0.69).
    std::vector<glm::vec2> pts;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785398f + 0.3927f;
        const float r = i % 2 ? 0.18f : 0.5f;
        pts.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
    }
    return engine::Sprite2D::Polygon(pts);
}

ShurikenKnife* BuildStar(engine::World& world, engine::Object& root, const ShurikenConfig& c) {
    engine::Object* o = Child(world, root, "Shuriken", {0.0f, -c.restY});
    o->setTag(ShurikenKnife::kTag);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0.0f);
    // The body itself never turns from a contact; the visible spin belongs to the Art child, which
    // carries the rotation component.
    rb->setFreezeRotation(true);
    // Continuous detection keeps a fast star from passing through a collider between two physics
    // steps.
    rb->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = o->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(ShurikenKnife::kHeldRadius);
    circle->setSharedMaterial({0.0f, 1.0f});
    o->AddComponent<ShurikenParteTaglienteTrigger>();

    engine::Object* trail = Child(world, *o, "Trail");
    Sprite(world, *trail, "Glow", {0, 0}, glm::vec2(c.starSize * 1.5f), games::SoftCircle(18),
           glm::vec4(1, 1, 1, 0.45f), kTrail);
    engine::Object* art = Child(world, *o, "Art");
    Sprite(world, *art, "Blade", {0, 0}, glm::vec2(c.starSize), StarShape(), c.starColour, kStar);
    Sprite(world, *art, "Hub", {0, 0}, glm::vec2(c.starSize * 0.25f), engine::Sprite2D::Circle(),
           Shade(c.starColour, 0.5f), kStar);
    auto* spin = art->AddComponent<ShurikenKnifeRotation>();

    // The burst hangs on the root, not on the star, so it is not dragged along when the star flies
    // on.
    engine::Object* fx = Child(world, root, "EffectHitBarriers");
    games::AddBurst(*fx, {.duration = 0.3f,
                          .lifetime = {0.2f, 0.35f},
                          .speed = {3.0f, 6.0f},
                          .size = {0.12f, 0.25f},
                          .colour = glm::vec4(1.0f, 0.95f, 0.7f, 1.0f),
                          .count = 10,
                          .radius = 0.2f,
                          .shrink = true,
                          .order = kEffect});

    auto* star = o->AddComponent<ShurikenKnife>();
    star->rb = rb->handleAs<engine::Rigidbody2D>();
    star->circle = circle->handleAs<engine::CircleCollider2D>();
    star->KnifeRotation = spin->handleAs<ShurikenKnifeRotation>();
    star->Trail = trail->handle();
    star->effectParent = fx->handle();
    // P1's position equals the spot where the object was created, so the star begins the match on
    // red's side.
    star->P1Position = {0.0f, -c.restY};
    star->P2Position = {0.0f, c.restY};
    star->P1WallY = -c.wallY;
    star->P2WallY = c.wallY;
    star->speed = c.throwDivisor;
    star->maxThrow = c.maxThrow;
    return star;
}

games::SoundTable Sounds(const ShurikenConfig& c) {
    games::SoundTable table("Shuriken");
    table.Add("Page Flip", c.cutClip);
    table.Add("Spada_3", c.barrierClip);
    return table;
}

} // namespace

void BuildShuriken(engine::World& world, engine::Object& root, const ShurikenConfig& c) {
    root.AddComponent<Brimo::AudioInGame>(Sounds(c).ShellSounds());
    engine::Camera* camera = games::AddMainCamera(world, root, c.zoomStart, c.floorColour);
    auto* zoom = camera->object().AddComponent<ShurikenCameraAnim>();
    zoom->MainCamera = camera->handleAs<engine::Camera>();
    zoom->orthographicSizeStart = c.zoomStart;
    zoom->orthographicSizeEnd = c.cameraSize;

    // The star comes before the field and the canes because walls and canes each store a handle to
    // it.
    ShurikenKnife* star = BuildStar(world, root, c);
    BuildField(world, root, c, *star);

    engine::Object* sysObj = Child(world, root, "ShurikenSystem");
    auto* sys = sysObj->AddComponent<ShurikenSystem>();
    sys->knife = star->handleAs<ShurikenKnife>();
    // The system must exist before either row, as every cane keeps a handle to it. Only red's list
    // is stored, since it also supplies the bot's targets; blue's canes need no list here.
    sys->redCanes = BuildCanes(world, root, true, c, *star, *sys);
    BuildCanes(world, root, false, c, *star, *sys);

    // The bot's object is shown only against the bot.
    engine::Object* botObj = Child(world, root, "ShurikenBot");
    auto* bot = botObj->AddComponent<ShurikenBotPlay>();
    bot->knife = star->handleAs<ShurikenKnife>();
    bot->ShurikenCannaTargets = sys->redCanes;
    // Same point as the star's P2Position. The bot measures its aim from here, so the two must
    // change together.
    bot->ThisStartTransform = {0.0f, c.restY};
    bot->pauses = c.botPauses;
    botObj->SetActive(false);
    sys->bot = bot->handleAs<ShurikenBotPlay>();

    engine::Object* managerObj = Child(world, root, "ShurikenGameManager");
    managerObj->AddComponent<ShurikenGameManager>()->system = sys->handleAs<ShurikenSystem>();
}

void RegisterShuriken(engine::World& world) {
    // The config is loaded inside the callback, when a root is being built, and not at
    // registration.
    world.RegisterTemplate(kTemplateName, [](engine::World& w, engine::Object& root) {
        BuildShuriken(w, root, ShurikenConfig::Load());
    });
}
