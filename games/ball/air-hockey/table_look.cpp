/*
 * Builds the look of the table, puck and paddles out of child sprites, plus line renderers for the
 * creases. Each Dress function takes its main measures from AirHockeyConfig and adds children to
 * the object it is given; nothing is kept here, so a second call on the same object would add a
 * second set. What covers what is settled first by the Order values. Many pieces share one value,
 * so keep the sequence of the calls when adding a piece.
 */
#include "games/ball/air-hockey/table_look.h"

#include "games/ball/air-hockey/air_hockey_config.h"

#include "games/common/build_helpers.h"
#include "games/common/soft_shapes.h"
#include "games/common/tints.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include <glm/glm.hpp>
#include <string>

namespace AirHockeyLook {
namespace {

// Draw orders, back to front.
enum Order {
    kRinkOrder = 0,
    kMarkOrder = 1,
    kRailOrder = 3,
    kMouthOrder = 4,
    // Shadows lie above everything on the table but below bodies and tops, so a paddle's shadow
    // can darken the ice or a mouth but not a puck next to it.
    kShadowOrder = 6,
    kBodyOrder = 7,
    kTopOrder = 8
};

constexpr glm::vec4 kIceCentre{0.17f, 0.42f, 0.58f, 1.0f};
constexpr glm::vec4 kIceEdge{0.08f, 0.22f, 0.34f, 1.0f};
constexpr glm::vec4 kMark{0.82f, 0.93f, 1.0f, 0.55f};
constexpr glm::vec4 kRail{0.11f, 0.15f, 0.21f, 1.0f};
constexpr glm::vec4 kRailEdge{0.55f, 0.66f, 0.78f, 1.0f};
constexpr glm::vec4 kMouth{0.01f, 0.02f, 0.03f, 1.0f};
constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.45f};

using games::ShadeClamped;
using games::SoftCircle;
using games::Sprite;

engine::Sprite2D RadialDisc(glm::vec4 centre, glm::vec4 edge) {
    return games::Radial(engine::Sprite2D::Circle(), centre, edge);
}

// Half a circle on the rink side of an end line (`side` +1: the top end).
void Arc(engine::Object& parent, const std::string& name, glm::vec2 centre, float radius, int side,
         float width, glm::vec4 colour) {
    engine::Object* o = parent.world().CreateObject(name, &parent);
    auto* line = o->AddComponent<engine::LineRenderer>();
    constexpr int kSegments = 40;
    // The points start from the parent's position as it is at this call, and its rotation and
    // scale are not applied, so the table has to be in place before it is dressed.
    const glm::vec3 base = parent.transform().position();
    for (int i = 0; i <= kSegments; ++i) {
        const float a = glm::pi<float>() * static_cast<float>(i) / kSegments;
        // The minus sign turns the bulge inwards: for the top end (side 1) the middle point, a =
        // pi / 2, lies at centre.y - radius, below the end line; for side -1 it lies above.
        line->positions.push_back(
            base + glm::vec3(centre + radius * glm::vec2(std::cos(a), -side * std::sin(a)), 0));
    }
    line->startWidth = line->endWidth = width;
    line->startColor = line->endColor = colour;
    line->sortingOrder = kMarkOrder;
}

} // namespace

void DressTable(engine::Object& table, const AirHockeyConfig& c) {
    const float w = c.rinkHalfSize.x, h = c.rinkHalfSize.y;
    const float mouth = c.goalWidth / 2.0f;
    const float rail = 0.45f; // what shows of the rails around the rink

    // Rails under the rink: the rink's rounded corners show the cut corners.
    const engine::Sprite2D frame = engine::Sprite2D::RoundedRect(c.cornerCut * 0.9f);
    Sprite(table, "RailRim", {0, 0}, {2 * (w + rail), 2 * (h + rail)}, frame, kRailEdge,
           kRinkOrder);
    // Taking 0.12 off the full size leaves 0.06 of the lighter RailRim showing on each side.
    Sprite(table, "Rail", {0, 0}, {2 * (w + rail) - 0.12f, 2 * (h + rail) - 0.12f}, frame, kRail,
           kRinkOrder);

    Sprite(table, "Ice", {0, 0}, {2 * w, 2 * h},
           games::Radial(engine::Sprite2D::RoundedRect(c.cornerCut * 0.75f), kIceCentre, kIceEdge),
           glm::vec4(1.0f), kRinkOrder);
    // A faint wash of each side's colour over its half, strongest at the centre line.
    Sprite(table, "WashRed", {0, -h / 2}, {2 * w, h},
           games::Linear(engine::Sprite2D::Rect(), games::Alpha(kRed, 0.0f),
                         games::Alpha(kRed, 0.12f)),
           glm::vec4(1.0f), kRinkOrder);
    // The alphas run opposite to red's, because both washes are strongest where they meet at y =
    // 0: red's upper edge, blue's lower one.
    Sprite(table, "WashBlue", {0, h / 2}, {2 * w, h},
           games::Linear(engine::Sprite2D::Rect(), games::Alpha(kBlue, 0.14f),
                         games::Alpha(kBlue, 0.0f)),
           glm::vec4(1.0f), kRinkOrder);

    // Markings: centre line, centre circle and spot, a crease round each mouth.
    Sprite(table, "CentreLine", {0, 0}, {2 * w, 0.09f}, engine::Sprite2D::Rect(), kMark,
           kMarkOrder);
    Sprite(table, "CentreCircle", {0, 0}, {3.4f, 3.4f}, engine::Sprite2D::Ring(0.09f), kMark,
           kMarkOrder);
    Sprite(table, "CentreSpot", {0, 0}, {0.36f, 0.36f}, engine::Sprite2D::Circle(), kMark,
           kMarkOrder);
    for (int side : {-1, 1}) {
        const glm::vec4 own = side > 0 ? kBlue : kRed;
        const std::string end = side > 0 ? "Top" : "Bottom";
        const float crease = c.goalWidth / 2 + 0.8f; // radius round the mouth
        Arc(table, "Crease" + end, {0, side * h}, crease, side, 0.11f,
            {own.r, own.g, own.b, 0.85f});
        Sprite(table, "Line" + end, {0, side * (h - 3.2f)}, {2 * w, 0.07f},
               engine::Sprite2D::Rect(), {own.r, own.g, own.b, 0.6f}, kMarkOrder);
        // Shortened by 0.55 of cornerCut at each end, which keeps the straight strip out of the
        // rounded corners.
        Sprite(table, "EndRim" + end, {0, side * (h + 0.03f)},
               {2 * w - 2 * c.cornerCut * 0.55f, 0.06f}, engine::Sprite2D::Rect(), kRailEdge,
               kRailOrder);
        // The goal mouth: a dark slot in the end rail, edged in the owner's colour.
        Sprite(table, "MouthGlow" + end, {0, side * (h + 0.25f)}, {c.goalWidth + 0.9f, 1.1f},
               SoftCircle(18.0f), {own.r, own.g, own.b, 0.55f}, kMouthOrder);
        Sprite(table, "Mouth" + end, {0, side * (h + 0.3f)}, {c.goalWidth, 0.62f},
               engine::Sprite2D::RoundedRect(0.2f), kMouth, kMouthOrder);
        // Both posts of an end get the same name, so a lookup by name cannot tell them apart.
        for (int post : {-1, 1})
            Sprite(table, "Post" + end, {post * mouth, side * (h + 0.05f)}, {0.34f, 0.34f},
                   engine::Sprite2D::Circle(), own, kMouthOrder);
    }
}

void DressPuck(engine::Object& puck, const AirHockeyConfig& c) {
    const float d = 2 * c.puckRadius;
    Sprite(puck, "Shadow", {0.14f, -0.16f}, {d * 1.22f, d * 1.22f}, SoftCircle(14.0f), kShadow,
           kShadowOrder);
    // Body, rim and groove are all shaded from this one value, so changing it recolours the whole
    // puck.
    const glm::vec4 gold{1.0f, 0.80f, 0.22f, 1.0f};
    Sprite(puck, "Body", {0, 0}, {d, d}, RadialDisc(gold, ShadeClamped(gold, 0.78f)),
           glm::vec4(1.0f), kBodyOrder);
    Sprite(puck, "Rim", {0, 0}, {d, d}, engine::Sprite2D::Ring(0.1f), ShadeClamped(gold, 0.55f),
           kTopOrder);
    Sprite(puck, "Groove", {0, 0}, {d * 0.55f, d * 0.55f}, engine::Sprite2D::Ring(0.06f),
           ShadeClamped(gold, 0.62f), kTopOrder);
}

void DressPaddle(engine::Object& paddle, const AirHockeyConfig& c, glm::vec4 colour) {
    const float d = 2 * c.paddleRadius;
    Sprite(paddle, "Shadow", {0.18f, -0.2f}, {d * 1.18f, d * 1.18f}, SoftCircle(18.0f), kShadow,
           kShadowOrder);
    Sprite(paddle, "Body", {0, 0}, {d, d},
           RadialDisc(ShadeClamped(colour, 1.08f), ShadeClamped(colour, 0.7f)), glm::vec4(1.0f),
           kBodyOrder);
    Sprite(paddle, "Rim", {0, 0}, {d, d}, engine::Sprite2D::Ring(0.12f), ShadeClamped(colour, 0.5f),
           kTopOrder);
    // Mixing in 35% white sets the knob off from the body: kRed (0.902, 0.224, 0.275) becomes
    // about (0.936, 0.496, 0.529).
    Sprite(paddle, "Knob", {0, 0}, {d * 0.46f, d * 0.46f},
           RadialDisc(glm::mix(colour, glm::vec4(1.0f), 0.35f), ShadeClamped(colour, 0.85f)),
           glm::vec4(1.0f), kTopOrder);
    // Centred about 0.106 d from the middle with a radius of 0.1 d, so the highlight stays within
    // the knob's radius of 0.23 d.
    Sprite(paddle, "Shine", {-d * 0.07f, d * 0.08f}, {d * 0.2f, d * 0.2f}, SoftCircle(6.0f),
           {1.0f, 1.0f, 1.0f, 0.45f}, kTopOrder);
}

} // namespace AirHockeyLook
