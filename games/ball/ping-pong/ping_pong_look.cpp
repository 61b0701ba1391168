/*
 * Builds the scene's objects out of blocks, colliders and triggers. Visible shapes and physics are
 * mostly kept apart: the table is painted as many cells but collides as one box, and the net is
 * seen as thin blocks but sensed by a tall trigger. Object names and layers set here are what the
 * ball, paddle and steering code look for, so they must change together. The z axis runs along the
 * table, with player 1 on the negative side and the net at zero.
 */
#include "games/ball/ping-pong/ping_pong_look.h"

#include "games/ball/ping-pong/ping_pong_ball.h"
#include "games/ball/ping-pong/ping_pong_config.h"
#include "games/common/particle_burst.h"
#include "games/common/tints.h"
#include "games/party/shared/duel_look.h"

#include "engine/core/world.h"
#include "engine/physics2d/layers.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/make.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ping_pong {

using games::Block;

// A ball keeps its speed along the table: it bounces without friction.
engine::PhysicMaterial Slick(float bounciness) {
    engine::PhysicMaterial m;
    m.dynamicFriction = m.staticFriction = 0.0f;
    // Minimum lets the zero win over the friction of whatever the other collider has.
    m.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    m.bounciness = bounciness;
    return m;
}

// ---- set-up ------------------------------------------------------------------

void LookAtTable(engine::World& world, engine::Object& root, glm::vec3 at, glm::vec3 lookAt,
                 float fov, glm::vec4 background) {
    engine::Object* rig = world.CreateObject("Camera", &root);
    rig->transform().setLocalPosition(at);
    rig->setTag("MainCamera");
    auto* camera = rig->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = fov;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 400.0f;
    camera->backgroundColor = background;
    // The aim is worked out from where the rig stands, so the position must be set before this.
    rig->transform().LookAt(lookAt);
    engine::Object* sun = world.CreateObject("Light", &root);
    sun->transform().setLocalEulerAngles({60.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>();
}

namespace {

// One stretch of an axis, from its lower to its upper cut, marked as painted line or as fill.
struct Band {
    float from, to;
    bool line;
};

// The cuts along one axis: a band for each line and fill between them, no piece
// longer than `piece`.
std::vector<Band> Bands(float half, std::vector<float> lines, float width, float piece) {
    // The sweep below only moves forward from -half, so the lines have to come in rising order.
    // For half 6, width 0.2 and lines at -5.9, 0 and 5.9 it gives seven bands: a line, two fills
    // of 2.85, the middle line, two more fills and the last line.
    std::sort(lines.begin(), lines.end());
    std::vector<Band> out;
    float at = -half;
    auto fill = [&](float to) {
        // Rounding up keeps pieces within the limit: a gap of 5.7 with piece 3 gives 1.9, so two
        // pieces of 2.85. At least one piece also keeps the division below from meeting zero.
        const int n = std::max(1, static_cast<int>(std::ceil((to - at) / piece)));
        const float step = (to - at) / n;
        for (int i = 0; i < n; ++i)
            out.push_back({at + step * i, at + step * (i + 1), false});
        at = to;
    };
    for (float m : lines) {
        // Both ends are clamped to the slab, so a line set close to the edge is cut off there
        // instead of sticking out.
        const float lo = std::max(-half, m - width * 0.5f);
        const float hi = std::min(half, m + width * 0.5f);
        // A line that starts right at the last cut, as an edge line does, needs no fill before it;
        // an empty band would become a block with no width.
        if (lo > at)
            fill(lo);
        out.push_back({lo, hi, true});
        at = hi;
    }
    if (at < half)
        fill(half);
    return out;
}

} // namespace

// Crosses the bands of the two axes into a grid of blocks, children of one object at the slab's
// centre. The default table gives 7 bands across and 12 along, so 84 blocks.
engine::Object* PaintedSlab(engine::World& world, engine::Object& parent, const std::string& name,
                            const Slab& slab) {
    engine::Object* o = world.CreateObject(name, &parent);
    o->transform().setLocalPosition(slab.centre);
    const std::vector<Band> across = Bands(slab.half.x, slab.linesX, slab.lineWidth, 3.0f);
    const std::vector<Band> along = Bands(slab.half.y, slab.linesZ, slab.lineWidth, 3.0f);
    for (const Band& x : across)
        for (const Band& z : along) {
            // A cell is line if either axis says so, which paints a crossing once instead of
            // laying two strips over each other.
            const bool line = x.line || z.line;
            // A little over its cell, so no seam shows; neighbours of one colour hide it.
            const float grow = line ? 1.0f : 1.02f;
            Block(world, *o, line ? "Line" : "Tile", engine::Meshes::Box(),
                  {(x.from + x.to) * 0.5f, 0.0f, (z.from + z.to) * 0.5f},
                  {(x.to - x.from) * grow, slab.thickness, (z.to - z.from) * grow},
                  line ? slab.line : slab.fill);
        }
    return o;
}

void NetTrigger(engine::World& world, engine::Object& root) {
    engine::Object* net = world.CreateObject(kNet, &root);
    net->setLayer(engine::Layers::IgnoreRaycast);
    // Centred at y 10 and 60 high, the box reaches from -20 to 40, so a ball is noticed both high
    // over the net and below the table top. It is 0.4 thick and 40 wide, well past the default
    // table's sides.
    net->transform().setLocalPosition({0.0f, 10.0f, 0.0f});
    auto* box = net->AddComponent<engine::BoxCollider>();
    box->setSize({40.0f, 60.0f, 0.4f});
    box->setIsTrigger(true);
}

// Lays out the room from the config. Heights are measured from tableTop and floorTop, which name
// upper faces, so a box is centred half its thickness below.
void BuildTable(engine::World& world, engine::Object& root, const PingPongConfig& c) {
    const float w = 2.0f * c.tableHalf.x;
    const float l = 2.0f * c.tableHalf.y;
    // The room's floor: the out ball lands and rolls there.
    auto* floor = Block(world, root, "Floor", engine::Meshes::Box(),
                        {0.0f, c.floorTop - 0.5f, 0.0f}, {80.0f, 1.0f, 90.0f}, c.floor);
    floor->object().AddComponent<engine::BoxCollider>();

    const float line = 0.2f;
    Slab top;
    top.centre = {0.0f, c.tableTop - c.tableThickness * 0.5f, 0.0f};
    top.half = c.tableHalf;
    top.thickness = c.tableThickness;
    top.lineWidth = line;
    // Edge lines are moved in by half their width, to 5.9 on a half width of 6, so their outer
    // side ends flush with the table.
    top.linesX = {-c.tableHalf.x + line * 0.5f, 0.0f, c.tableHalf.x - line * 0.5f};
    top.linesZ = {-c.tableHalf.y + line * 0.5f, c.tableHalf.y - line * 0.5f};
    top.fill = c.table;
    top.line = c.line;
    engine::Object* table = PaintedSlab(world, root, kTable, top);
    // The painted cells have no colliders. One box over the whole slab carries the bounce, so the
    // ball meets no seams, and it sits on the object named kTable.
    auto* box = table->AddComponent<engine::BoxCollider>();
    box->setSize({w, c.tableThickness, l});
    box->setSharedMaterial(Slick(c.ballBounciness));

    Block(world, root, "Net", engine::Meshes::Box(), {0.0f, c.tableTop + c.netHeight * 0.5f, 0.0f},
          {w + 1.0f, c.netHeight, 0.08f}, c.net);
    Block(world, root, "NetTape", engine::Meshes::Box(), {0.0f, c.tableTop + c.netHeight, 0.0f},
          {w + 1.0f, 0.1f, 0.14f}, c.line);
    // The net is one unit wider than the table, so its ends lie 0.5 beyond the sides, which is
    // where the posts stand.
    for (float sx : {-1.0f, 1.0f})
        Block(world, root, "NetPost", engine::Meshes::Cylinder(),
              {sx * (c.tableHalf.x + 0.5f), c.tableTop + c.netHeight * 0.5f, 0.0f},
              {0.2f, c.netHeight * 0.5f, 0.2f}, c.leg);
    NetTrigger(world, root);
}

void Surfaces(engine::World& world, engine::Object& root, glm::vec3 surface, float height) {
    // Side 0 is player 1 at negative z. The names must stay as they are, since a paddle's ray
    // accepts only the surface called "Trigger " plus its own name.
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        engine::Object* o =
            world.CreateObject(side == 0 ? "Trigger Player1" : "Trigger Player2", &root);
        o->setLayer(kSurfaceLayer);
        // The middle and the depth both come from the near and far limits: 3 and 19.5 give a
        // centre at 11.25 and a depth of 16.5. The strip around the net stays uncovered, which
        // keeps a steered paddle away from it.
        o->transform().setLocalPosition({0.0f, height, sign * (surface.y + surface.z) * 0.5f});
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->setSize({2.0f * surface.x, 0.05f, surface.z - surface.y});
        box->setIsTrigger(true);
    }
}

BallParts BuildBall(engine::World& world, engine::Object& root, glm::vec3 at, float radius,
                    float bounciness, glm::vec4 colour, glm::vec4 glow, glm::vec4 shadow,
                    float groundY) {
    BallParts parts;
    auto* look =
        Block(world, root, kBall, engine::Meshes::Sphere(), at, glm::vec3(2.0f * radius), colour);
    engine::Object* ball = &look->object();
    // Keeps the ball out of the steering rays, which would otherwise stop at it instead of the
    // surface beneath.
    ball->setLayer(engine::Layers::IgnoreRaycast);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    // The ball has to hang still at its serving place; the paddles turn gravity on when they hit
    // it.
    body->setUseGravity(false);
    // The glow is a child with a fixed tilt, so a rolling ball would turn it away from the camera.
    body->setFreezeRotation(true);
    // At high speed the ball can cover more than the table's thickness in one physics step;
    // continuous detection still finds the contact.
    body->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    sphere->setSharedMaterial(Slick(bounciness));
    parts.ball = ball;

    // The glow is a flat disc turned towards the camera; the ball's scale is its size.
    auto* halo = Block(world, *ball, "Effect", engine::Meshes::Sphere(), {0.0f, 0.0f, 0.0f},
                       {1.1f, 1.1f, 0.0f}, glow);
    halo->object().transform().setLocalEulerAngles({-70.0f, 0.0f, 0.0f});
    parts.effect = &halo->object();

    games::BurstLook burst;
    burst.colour = games::Lighten(colour, 0.4f);
    burst.count = 10;
    burst.size = {0.15f, 0.3f};
    burst.shrink = true;
    engine::Object* fx = world.CreateObject("Burst", ball);
    // Without a particle system the burst handle just stays empty.
    if (auto* ps = games::AddBurst(*fx, burst))
        parts.burst = ps->handleAs<engine::ParticleSystem>();

    // The shadow hangs from the root and not from the ball, so it can stay down while the ball
    // rises. The 0.03 lifts it clear of the ground's surface.
    auto* dark =
        Block(world, root, "Ombra", engine::Meshes::Cylinder(), {at.x, groundY + 0.03f, at.z},
              {2.0f * radius / 0.18f, 0.1f, 2.0f * radius / 0.18f}, shadow);
    dark->material.shading = engine::gfx::Shading::Flat;
    parts.shadow = &dark->object();
    return parts;
}

engine::Object* PaddleBody(engine::World& world, engine::Object& root, const std::string& name,
                           glm::vec3 at, glm::vec3 trigger) {
    engine::Object* o = world.CreateObject(name, &root);
    o->setLayer(engine::Layers::IgnoreRaycast);
    o->transform().setLocalPosition(at);
    auto* body = o->AddComponent<engine::Rigidbody>();
    // Kinematic, so the paddle goes where its code moves it and the ball cannot push it. The
    // trigger box reports the ball without deflecting it; the hit code sets the new velocity.
    body->setIsKinematic(true);
    body->setUseGravity(false);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->setSize(trigger);
    box->setIsTrigger(true);
    return o;
}

void PaddleLook(engine::World& world, engine::Object& paddle, float radius, glm::vec4 colour,
                glm::vec4 handle, bool far) {
    // A round blade standing across the table, its handle towards its player.
    auto* blade = Block(world, paddle, "Blade", engine::Meshes::Cylinder(), {0.0f, 0.8f, 0.0f},
                        {2.0f * radius, 0.1f, 2.0f * radius}, colour);
    // The far paddle is the near one mirrored along z: the tilt changes sign here, and the handle
    // below moves to the other side. With radius 1.3 the handle sits 1.17 from the centre.
    blade->object().transform().setLocalEulerAngles({far ? -70.0f : 70.0f, 0.0f, 0.0f});
    Block(world, paddle, "Handle", engine::Meshes::Box(),
          {0.0f, 0.8f - radius * 0.5f, far ? radius * 0.9f : -radius * 0.9f},
          {0.35f, 0.35f, radius * 1.2f}, handle);
}

void TouchAreas(engine::World& world, engine::Object& root, std::function<void(bool)> red,
                std::function<void(bool)> blue) {
    auto* canvas = engine::ui::MakeCanvas(world, "TouchCanvas", 0, &root);
    for (int side = 0; side < 2; ++side) {
        // The zero colour makes the panel invisible; it is there only to take the pointer.
        auto* area = engine::ui::MakePanel(
            canvas->object(), side == 0 ? "TouchArea1" : "TouchArea2", glm::vec4(0.0f));
        auto* rect = area->object().GetComponent<engine::ui::RectTransform>();
        // Anchors are fractions of the canvas, so side 0 takes the lower half and side 1 the
        // upper. With sizeDelta at zero the area matches its anchors exactly at any screen size.
        rect->anchorMin = {0.0f, side == 0 ? 0.0f : 0.5f};
        rect->anchorMax = {1.0f, side == 0 ? 0.5f : 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        rect->anchoredPosition = {0.0f, 0.0f};
        auto* trigger = area->object().AddComponent<engine::ui::EventTrigger>();
        // The handlers run long after this loop has ended, so they capture their own copy of the
        // callback and not a reference to it.
        std::function<void(bool)> press = side == 0 ? red : blue;
        trigger->onPointerDown.Add([press](const engine::ui::PointerEventData&) { press(true); });
        trigger->onPointerUp.Add([press](const engine::ui::PointerEventData&) { press(false); });
    }
}

} // namespace ping_pong
