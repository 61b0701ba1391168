/*
 * Builds the look of the tanks game from sprites, trails and particle bursts. The Draw functions
 * add to an object the caller has already made, and the shared draw orders decide what covers
 * what, whatever the order of the calls. Team parts are shaded or mixed from one colour passed in,
 * so a side stays consistent across hull, turret, shell and stick. DressStick differs from the
 * rest: it changes an existing joystick and takes over the moving of its knob.
 */
#include "games/arcade/tanks/tanks_look.h"

#include "games/common/build_helpers.h"
#include "games/common/particle_burst.h"
#include "games/common/soft_shapes.h"
#include "games/common/tints.h"

#include "games/arcade/tanks/tanks_config.h"
#include "games/arcade/tanks/tanks_stick_knob.h"

#include "shell/framework/match_link.h"

#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/make.h"

#include <cmath>

namespace tanks {
namespace {

using games::Alpha;
using games::Mix;
using games::Shade;
using games::Sprite;

// Draw orders, back to front.
constexpr int kFloor = -100;
constexpr int kFloorLines = -95;
// Shadows sit below every wall face, so one wall's shadow cannot darken a neighbouring wall.
constexpr int kWallShadow = -60;
constexpr int kWall = -50;
constexpr int kTankShadow = -20;
// The links on the treads use the next order up, -9, which is still under the hull at 0.
constexpr int kTreads = -10;
constexpr int kHull = 0;
// One below the dome, so the dome hides the inner end of the barrel.
constexpr int kBarrel = 9;
constexpr int kDome = 10;
constexpr int kTrail = 18;
constexpr int kShell = 20;
constexpr int kSmoke = 25;
constexpr int kBurst = 30;

// One burst of particles flying out in the x-y plane, fading as they go.
engine::ParticleSystem* Burst(engine::Object& o, int count, glm::vec2 speed, glm::vec2 life,
                              glm::vec2 size, glm::vec4 from, glm::vec4 to, int order) {
    // The colour comes from the fade over life alone.
    auto* ps = games::AddBurst(o, {.duration = 0.5f,
                                   .lifetime = life,
                                   .speed = speed,
                                   .size = size,
                                   .count = count,
                                   .radius = 0.12f,
                                   .shrink = true,
                                   .order = order});
    ps->colorOverLifetime.enabled = true;
    // The end colours passed in by the callers have zero alpha, so particles fade out instead of
    // vanishing at once.
    ps->colorOverLifetime.color = engine::Gradient::Linear(from, to);
    // Particles end at 35 percent of their starting size rather than at nothing; the fade hides
    // the rest.
    ps->sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 1, 1, 0.35f);
    return ps;
}

} // namespace

glm::vec4 TeamColour(bool red) {
    const glm::vec4 c = Brimo::MatchLink::PlayerColor(red);
    // Exact white counts as no tint, and then the plain red or blue applies. Any other value, even
    // one close to white, is used as it is.
    if (c != glm::vec4(1.0f))
        return c;
    return red ? glm::vec4(0.90f, 0.22f, 0.27f, 1.0f) : glm::vec4(0.13f, 0.46f, 0.91f, 1.0f);
}

void DrawFloor(engine::World&, engine::Object& arena, const TanksConfig& c) {
    const glm::vec2 h = c.arenaHalfSize;
    // The gradient carries the floor colours, so the sprite's own colour stays white.
    Sprite(arena, "Floor", {0, 0}, 2.0f * h,
           games::Radial(engine::Sprite2D::Rect(), c.floorColour, c.floorEdgeColour),
           glm::vec4(1.0f), kFloor);
    // Faint paving lines, one unit apart, so motion reads on the sand.
    const glm::vec4 line = Alpha(Shade(c.floorEdgeColour, 0.7f), 0.22f);
    // Lines fall on whole units, at least 0.5 in from the left edge and more than 0.25 from the
    // right. A half-width of 5 starts at ceil(-4.5) = -4 and ends at 4, which gives nine lines.
    for (float x = std::ceil(-h.x + 0.5f); x < h.x - 0.25f; x += 1.0f)
        Sprite(arena, "FloorLineV", {x, 0}, {0.03f, 2 * h.y}, engine::Sprite2D::Rect(), line,
               kFloorLines);
    for (float y = std::ceil(-h.y + 0.5f); y < h.y - 0.25f; y += 1.0f)
        Sprite(arena, "FloorLineH", {0, y}, {2 * h.x, 0.03f}, engine::Sprite2D::Rect(), line,
               kFloorLines);
}

void DrawWall(engine::Object& wall, glm::vec2 size, const TanksConfig& c) {
    // The corner is 30 percent of the shorter side, capped at 0.08, so thin walls keep straight
    // edges between their corners: a wall 0.2 thick gets 0.06, one 0.5 thick gets 0.08.
    const float corner = std::min(0.08f, std::min(size.x, size.y) * 0.3f);
    Sprite(wall, "Shadow", {0.07f, -0.09f}, size, engine::Sprite2D::RoundedRect(corner),
           glm::vec4(0, 0, 0, 0.32f), kWallShadow);
    Sprite(wall, "Face", {0, 0}, size,
           games::Linear(engine::Sprite2D::RoundedRect(corner), Shade(c.wallColour, 0.8f),
                         Shade(c.wallColour, 1.3f)),
           glm::vec4(1.0f), kWall);
}

void DrawHull(engine::Object& base, glm::vec4 team) {
    const glm::vec4 tread{0.15f, 0.15f, 0.17f, 1.0f};
    const glm::vec4 link{0.32f, 0.32f, 0.34f, 1.0f};
    // Each tread spans 0.235 to 0.505 from the centre line, while the body reaches 0.3, so the
    // body overlaps the inner edge and no gap shows.
    for (float side : {-1.0f, 1.0f}) {
        Sprite(base, side < 0 ? "TreadLeft" : "TreadRight", {side * 0.37f, 0}, {0.27f, 1.14f},
               engine::Sprite2D::RoundedRect(0.08f), tread, kTreads);
        // Seven links 0.15 apart run from -0.45 to 0.45, centred on a tread that reaches 0.57 each
        // way.
        for (int i = 0; i < 7; ++i)
            Sprite(base, "TreadLink", {side * 0.37f, -0.45f + 0.15f * static_cast<float>(i)},
                   {0.21f, 0.045f}, engine::Sprite2D::Rect(), link, kTreads + 1);
    }
    Sprite(base, "Body", {0, 0}, {0.6f, 0.94f},
           games::Linear(engine::Sprite2D::RoundedRect(0.14f), Shade(team, 0.72f),
                         Mix(team, {1, 1, 1, 1}, 0.12f)),
           glm::vec4(1.0f), kHull);
    // The plate at positive y and the grille at negative y mark front and back; both must agree
    // with the up axis that the hull is turned by.
    Sprite(base, "FrontPlate", {0, 0.36f}, {0.46f, 0.12f}, engine::Sprite2D::RoundedRect(0.05f),
           Shade(team, 0.55f), kHull + 1);
    for (int i = 0; i < 2; ++i)
        Sprite(base, "Grille", {0, -0.31f - 0.07f * static_cast<float>(i)}, {0.34f, 0.035f},
               engine::Sprite2D::Rect(), glm::vec4(0, 0, 0, 0.45f), kHull + 1);
}

void DrawShadow(engine::Object& shadow) {
    // Slightly larger than the treads' outline of 1.01 by 1.14, so a thin rim shows even with the
    // shadow directly beneath the tank.
    Sprite(shadow, "Shape", {0, 0}, {1.04f, 1.2f}, engine::Sprite2D::RoundedRect(0.16f),
           glm::vec4(0, 0, 0, 0.3f), kTankShadow);
}

float DrawTurret(engine::World& world, engine::Object& turret, glm::vec4 team) {
    constexpr float kRestY = 0.46f;
    // The barrel is an object of its own under the turret: moving it carries tube and brake along
    // while the dome stays put.
    engine::Object* barrel = world.CreateObject("Barrel", &turret);
    barrel->transform().setLocalPosition({0, kRestY, 0});
    // The tube is centred on the barrel object, so at rest it spans 0.10 to 0.82 from the turret's
    // centre. The dome's radius is 0.29, which leaves 0.53 of it visible.
    Sprite(*barrel, "Tube", {0, 0}, {0.17f, 0.72f}, engine::Sprite2D::RoundedRect(0.05f),
           glm::vec4(0.22f, 0.22f, 0.25f, 1.0f), kBarrel);
    Sprite(*barrel, "Brake", {0, 0.33f}, {0.24f, 0.1f}, engine::Sprite2D::RoundedRect(0.03f),
           glm::vec4(0.12f, 0.12f, 0.14f, 1.0f), kBarrel);
    Sprite(turret, "Dome", {0, 0}, {0.58f, 0.58f},
           games::Radial(engine::Sprite2D::Circle(), Mix(team, {1, 1, 1, 1}, 0.2f),
                         Shade(team, 0.62f)),
           glm::vec4(1.0f), kDome);
    Sprite(turret, "Hatch", {0, -0.06f}, {0.2f, 0.2f}, engine::Sprite2D::Circle(),
           Shade(team, 0.45f), kDome + 1);
    return kRestY;
}

void DrawShell(engine::Object& shell, float radius, glm::vec4 team) {
    // The glow is twice as wide as the core and lies between the trail at 18 and the core at 20.
    Sprite(shell, "Glow", {0, 0}, glm::vec2(radius * 4.0f), games::SoftCircle(6.0f),
           Alpha(team, 0.45f), kShell - 1);
    Sprite(shell, "Core", {0, 0}, glm::vec2(radius * 2.0f), engine::Sprite2D::Circle(),
           Mix(team, {1, 1, 1, 1}, 0.65f), kShell);
    auto* trail = shell.AddComponent<engine::TrailRenderer>();
    // At the pool's shell speed of 7 units per second, 0.16 s leaves a trail of about 1.1 units.
    trail->time = 0.16f;
    // A little narrower than the core, whose width is twice the radius, so the trail emerges from
    // behind the shell.
    trail->startWidth = radius * 1.7f;
    trail->endWidth = 0.0f;
    trail->minVertexDistance = 0.05f;
    trail->colorGradient =
        engine::Gradient::Linear(Alpha(Mix(team, {1, 1, 1, 1}, 0.3f), 0.85f), Alpha(team, 0.0f));
    trail->sortingOrder = kTrail;
}

void DrawHitEffect(engine::Object& effect, glm::vec4 team) {
    Burst(effect, 28, {1.5f, 4.5f}, {0.25f, 0.55f}, {0.14f, 0.34f}, {1.0f, 0.92f, 0.55f, 1.0f},
          Alpha(Mix(team, {0.9f, 0.3f, 0.1f, 1}, 0.5f), 0.0f), kBurst);
}

void DrawSparkEffect(engine::Object& effect) {
    Burst(effect, 12, {1.0f, 3.0f}, {0.15f, 0.35f}, {0.06f, 0.16f}, {1.0f, 0.96f, 0.82f, 1.0f},
          {0.55f, 0.52f, 0.48f, 0.0f}, kBurst);
}

void DrawDamageEffect(engine::Object& effect) {
    // Slower and longer lived than the other bursts, so it reads as drifting smoke; its order
    // keeps it above shells but beneath hit flashes.
    Burst(effect, 20, {0.3f, 1.3f}, {0.6f, 1.2f}, {0.25f, 0.55f}, {0.22f, 0.22f, 0.22f, 0.85f},
          {0.55f, 0.55f, 0.55f, 0.0f}, kSmoke);
}

void DressStick(engine::ui::Joystick& stick, const std::string& label, bool top, glm::vec4 team,
                float diameter) {
    if (auto* bg = stick.GetComponent<engine::ui::Image>())
        bg->color = Alpha(Shade(team, 0.6f), 0.3f);
    engine::ui::Image* ring = engine::ui::MakeImage(
        stick.object(), "Ring", engine::ui::Sprite::Ring(8.0f), Alpha(team, 0.75f));
    // The ring covers the whole stick, so it must not catch the touches meant for the joystick.
    ring->raycastTarget = false;
    engine::ui::RectOf(ring->object()).Stretch();
    // As first child the ring is drawn before its siblings, which keeps it behind the knob.
    ring->object().SetSiblingIndex(0);
    // The follower takes its handle to the knob before the joystick's own pointer is cleared; the
    // other way round the knob would be lost. Dressing the same stick again finds the pointer
    // empty and skips this block, so no second follower is added.
    if (engine::ui::RectTransform* knob = stick.handle.get()) {
        if (auto* image = knob->GetComponent<engine::ui::Image>())
            image->color = Alpha(Mix(team, {1, 1, 1, 1}, 0.2f), 0.92f);
        auto* follow = stick.object().AddComponent<TanksStickKnob>();
        follow->stick = stick.handleAs<engine::ui::Joystick>();
        follow->knob = knob->handleAs<engine::ui::RectTransform>();
        stick.handle = nullptr;
    }
    engine::ui::Text* text = engine::ui::MakeText(stick.object(), "Label", label, 34.0f,
                                                  Alpha(Mix(team, {1, 1, 1, 1}, 0.35f), 0.9f));
    text->bold = true;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    auto& rect = engine::ui::RectOf(text->object());
    rect.sizeDelta = {300.0f, 56.0f};
    // Clears the stick's edge by 34 to the label's middle. With a diameter of 200 that is 134, and
    // as the label is 56 tall, 6 remain between them.
    const float away = diameter * 0.5f + 34.0f;
    rect.anchoredPosition = {0.0f, top ? away : -away};
    if (top)
        text->object().transform().setLocalEulerAngles({0, 0, 180});
}

} // namespace tanks
