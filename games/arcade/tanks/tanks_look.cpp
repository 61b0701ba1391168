#include "games/arcade/tanks/tanks_look.h"

#include "games/common/build_helpers.h"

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

using games::Shade;

// Draw orders, back to front.
constexpr int kFloor = -100;
constexpr int kFloorLines = -95;
constexpr int kWallShadow = -60;
constexpr int kWall = -50;
constexpr int kTankShadow = -20;
constexpr int kTreads = -10;
constexpr int kHull = 0;
constexpr int kBarrel = 9;
constexpr int kDome = 10;
constexpr int kTrail = 18;
constexpr int kShell = 20;
constexpr int kSmoke = 25;
constexpr int kBurst = 30;

glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * t;
}
glm::vec4 Alpha(glm::vec4 c, float a) {
    return {glm::vec3(c), a};
}

engine::SpriteRenderer* Sprite(engine::Object& parent, std::string name, engine::Sprite2D sprite,
                               glm::vec2 position, glm::vec2 size, glm::vec4 colour, int order) {
    engine::Object* o = parent.world().CreateObject(std::move(name), &parent);
    o->transform().setLocalPosition({position, 0.0f});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->size = size;
    r->color = colour;
    r->sortingOrder = order;
    return r;
}

engine::Sprite2D Gradient(engine::gfx::ShapeKind kind, glm::vec4 from, glm::vec4 to, float angle,
                          float corner = 0.0f) {
    engine::gfx::ShapeDesc d;
    d.kind = kind;
    d.cornerRadius = corner;
    d.fill = engine::gfx::ShapeFill::LinearGradient;
    d.colourA = from;
    d.colourB = to;
    d.gradientAngle = angle;
    return engine::Sprite2D::Shape(d);
}

engine::Sprite2D Soft(float feather) {
    engine::gfx::ShapeDesc d;
    d.kind = engine::gfx::ShapeKind::Circle;
    d.feather = feather;
    return engine::Sprite2D::Shape(d);
}

// One burst of particles flying out in the x-y plane, fading as they go.
engine::ParticleSystem* Burst(engine::Object& o, int count, glm::vec2 speed, glm::vec2 life,
                              glm::vec2 size, glm::vec4 from, glm::vec4 to, int order) {
    auto* ps = o.AddComponent<engine::ParticleSystem>();
    ps->main.duration = 0.5f;
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = {life.x, life.y};
    ps->main.startSpeed = {speed.x, speed.y};
    ps->main.startSize = {size.x, size.y};
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->main.maxParticles = count * 2;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {engine::ParticleBurst{0.0f, count, 1, 0.01f, 1.0f}};
    ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape.radius = 0.12f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = engine::Gradient::Linear(from, to);
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 1, 1, 0.35f);
    ps->sortingOrder = order;
    return ps;
}

} // namespace

glm::vec4 TeamColour(bool red) {
    const glm::vec4 c = Brimo::MatchLink::PlayerColor(red);
    if (c != glm::vec4(1.0f))
        return c;
    return red ? glm::vec4(0.90f, 0.22f, 0.27f, 1.0f) : glm::vec4(0.13f, 0.46f, 0.91f, 1.0f);
}

void DrawFloor(engine::World&, engine::Object& arena, const TanksConfig& c) {
    const glm::vec2 h = c.arenaHalfSize;
    engine::gfx::ShapeDesc floor;
    floor.kind = engine::gfx::ShapeKind::Rect;
    floor.fill = engine::gfx::ShapeFill::RadialGradient;
    floor.colourA = c.floorColour;
    floor.colourB = c.floorEdgeColour;
    Sprite(arena, "Floor", engine::Sprite2D::Shape(floor), {0, 0}, 2.0f * h, glm::vec4(1.0f),
           kFloor);
    // Faint paving lines, one unit apart, so motion reads on the sand.
    const glm::vec4 line = Alpha(Shade(c.floorEdgeColour, 0.7f), 0.22f);
    for (float x = std::ceil(-h.x + 0.5f); x < h.x - 0.25f; x += 1.0f)
        Sprite(arena, "FloorLineV", engine::Sprite2D::Rect(), {x, 0}, {0.03f, 2 * h.y}, line,
               kFloorLines);
    for (float y = std::ceil(-h.y + 0.5f); y < h.y - 0.25f; y += 1.0f)
        Sprite(arena, "FloorLineH", engine::Sprite2D::Rect(), {0, y}, {2 * h.x, 0.03f}, line,
               kFloorLines);
}

void DrawWall(engine::Object& wall, glm::vec2 size, const TanksConfig& c) {
    const float corner = std::min(0.08f, std::min(size.x, size.y) * 0.3f);
    Sprite(wall, "Shadow", engine::Sprite2D::RoundedRect(corner), {0.07f, -0.09f}, size,
           glm::vec4(0, 0, 0, 0.32f), kWallShadow);
    Sprite(wall, "Face",
           Gradient(engine::gfx::ShapeKind::RoundedRect, Shade(c.wallColour, 0.8f),
                    Shade(c.wallColour, 1.3f), 90.0f, corner),
           {0, 0}, size, glm::vec4(1.0f), kWall);
}

void DrawHull(engine::Object& base, glm::vec4 team) {
    const glm::vec4 tread{0.15f, 0.15f, 0.17f, 1.0f};
    const glm::vec4 link{0.32f, 0.32f, 0.34f, 1.0f};
    for (float side : {-1.0f, 1.0f}) {
        Sprite(base, side < 0 ? "TreadLeft" : "TreadRight", engine::Sprite2D::RoundedRect(0.08f),
               {side * 0.37f, 0}, {0.27f, 1.14f}, tread, kTreads);
        for (int i = 0; i < 7; ++i)
            Sprite(base, "TreadLink", engine::Sprite2D::Rect(),
                   {side * 0.37f, -0.45f + 0.15f * static_cast<float>(i)}, {0.21f, 0.045f}, link,
                   kTreads + 1);
    }
    Sprite(base, "Body",
           Gradient(engine::gfx::ShapeKind::RoundedRect, Shade(team, 0.72f),
                    Mix(team, {1, 1, 1, 1}, 0.12f), 90.0f, 0.14f),
           {0, 0}, {0.6f, 0.94f}, glm::vec4(1.0f), kHull);
    Sprite(base, "FrontPlate", engine::Sprite2D::RoundedRect(0.05f), {0, 0.36f}, {0.46f, 0.12f},
           Shade(team, 0.55f), kHull + 1);
    for (int i = 0; i < 2; ++i)
        Sprite(base, "Grille", engine::Sprite2D::Rect(),
               {0, -0.31f - 0.07f * static_cast<float>(i)}, {0.34f, 0.035f},
               glm::vec4(0, 0, 0, 0.45f), kHull + 1);
}

void DrawShadow(engine::Object& shadow) {
    Sprite(shadow, "Shape", engine::Sprite2D::RoundedRect(0.16f), {0, 0}, {1.04f, 1.2f},
           glm::vec4(0, 0, 0, 0.3f), kTankShadow);
}

float DrawTurret(engine::World& world, engine::Object& turret, glm::vec4 team) {
    constexpr float kRestY = 0.46f;
    engine::Object* barrel = world.CreateObject("Barrel", &turret);
    barrel->transform().setLocalPosition({0, kRestY, 0});
    Sprite(*barrel, "Tube", engine::Sprite2D::RoundedRect(0.05f), {0, 0}, {0.17f, 0.72f},
           glm::vec4(0.22f, 0.22f, 0.25f, 1.0f), kBarrel);
    Sprite(*barrel, "Brake", engine::Sprite2D::RoundedRect(0.03f), {0, 0.33f}, {0.24f, 0.1f},
           glm::vec4(0.12f, 0.12f, 0.14f, 1.0f), kBarrel);
    engine::gfx::ShapeDesc dome;
    dome.kind = engine::gfx::ShapeKind::Circle;
    dome.fill = engine::gfx::ShapeFill::RadialGradient;
    dome.colourA = Mix(team, {1, 1, 1, 1}, 0.2f);
    dome.colourB = Shade(team, 0.62f);
    Sprite(turret, "Dome", engine::Sprite2D::Shape(dome), {0, 0}, {0.58f, 0.58f}, glm::vec4(1.0f),
           kDome);
    Sprite(turret, "Hatch", engine::Sprite2D::Circle(), {0, -0.06f}, {0.2f, 0.2f},
           Shade(team, 0.45f), kDome + 1);
    return kRestY;
}

void DrawShell(engine::Object& shell, float radius, glm::vec4 team) {
    Sprite(shell, "Glow", Soft(6.0f), {0, 0}, glm::vec2(radius * 4.0f), Alpha(team, 0.45f),
           kShell - 1);
    Sprite(shell, "Core", engine::Sprite2D::Circle(), {0, 0}, glm::vec2(radius * 2.0f),
           Mix(team, {1, 1, 1, 1}, 0.65f), kShell);
    auto* trail = shell.AddComponent<engine::TrailRenderer>();
    trail->time = 0.16f;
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
    Burst(effect, 20, {0.3f, 1.3f}, {0.6f, 1.2f}, {0.25f, 0.55f}, {0.22f, 0.22f, 0.22f, 0.85f},
          {0.55f, 0.55f, 0.55f, 0.0f}, kSmoke);
}

void DressStick(engine::ui::Joystick& stick, const std::string& label, bool top, glm::vec4 team,
                float diameter) {
    if (auto* bg = stick.GetComponent<engine::ui::Image>())
        bg->color = Alpha(Shade(team, 0.6f), 0.3f);
    engine::ui::Image* ring = engine::ui::MakeImage(
        stick.object(), "Ring", engine::ui::Sprite::Ring(8.0f), Alpha(team, 0.75f));
    ring->raycastTarget = false;
    engine::ui::RectOf(ring->object()).Stretch();
    ring->object().SetSiblingIndex(0);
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
    const float away = diameter * 0.5f + 34.0f;
    rect.anchoredPosition = {0.0f, top ? away : -away};
    if (top)
        text->object().transform().setLocalEulerAngles({0, 0, 180});
}

} // namespace tanks
