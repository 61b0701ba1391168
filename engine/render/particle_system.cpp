/*
 * Runs a particle effect on the CPU: each step ages and moves the live particles, adds new ones
 * from bursts and a steady rate, and the result is drawn as one batch of textured quads.
 * LateUpdate passes the frame's time to Simulate, which reaches EmitOne through Emit. Two flags
 * carry the state: `emitting_` lets Simulate add particles, while `playing_` outlasts it until the
 * last particle dies, unless Stop clears both. Positions stay in the simulation space, so bounds
 * and Draw convert them as they read them.
 */
#include "engine/render/particle_system.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kParticleCap = 100000;

const Sprite2D& SoftDot() {
    static const Sprite2D dot = [] {
        gfx::ShapeDesc d;
        d.kind = gfx::ShapeKind::Circle;
        d.width = d.height = 64;
        d.fill = gfx::ShapeFill::RadialGradient; // opaque centre fading to the rim
        d.colourA = glm::vec4(1.0f);
        d.colourB = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
        return Sprite2D::Shape(d);
    }();
    return dot;
}

glm::vec3 RandomUnit(Rng& rng) {
    // Uniform on the sphere: z uniform in -1..1, angle uniform.
    const float z = rng.Range(-1.0f, 1.0f);
    const float a = rng.Range(0.0f, 6.28318531f);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

} // namespace

void ParticleSystem::Awake() {
    rng_.Seed(Random::Engine().Next());
}

void ParticleSystem::Start() {
    if (main.playOnAwake && !controlled_)
        Play();
}

void ParticleSystem::Play() {
    controlled_ = true;
    // When emission has run out but particles still live, `playing_` is set and `emitting_` is
    // not, so the call gets past this test and starts a new cycle.
    if (playing_ && emitting_)
        return;
    if (!emitting_) {
        time_ = 0;
        emitCarry_ = 0;
        burstCycles_.assign(emission.bursts.size(), 0);
    }
    playing_ = true;
    emitting_ = true;
}

// Simulate moves particles whatever the flags say, so the live ones finish although isPlaying
// turns false at once.
void ParticleSystem::Stop(bool clear) {
    controlled_ = true;
    playing_ = false;
    emitting_ = false;
    if (clear)
        Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

glm::vec3 ParticleSystem::ToWorld(glm::vec3 p) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::World)
        return p;
    return glm::vec3(transform().localToWorld() * glm::vec4(p, 1.0f));
}

void ParticleSystem::EmitOne() {
    const int cap = std::clamp(main.maxParticles, 0, kParticleCap);
    // A full system drops the new particle instead of replacing an old one.
    if (static_cast<int>(particles_.size()) >= cap) {
        if (!warnedFull_ && main.maxParticles > kParticleCap) {
            warnedFull_ = true;
            Log::Warning("ParticleSystem: maxParticles " + std::to_string(main.maxParticles) +
                         " capped at " + std::to_string(kParticleCap));
        }
        return;
    }
    glm::vec3 pos(0.0f), dir(0.0f, 0.0f, 1.0f);
    const float radius = std::max(0.0f, std::isfinite(shape.radius) ? shape.radius : 0.0f);
    if (shape.enabled) {
        switch (shape.shapeType) {
        case ParticleSystemShapeType::Cone: {
            // The square root spreads points evenly over the disc: a draw of 0.25 lands at half
            // the radius, inside which lies a quarter of the area.
            const float r = radius * std::sqrt(rng_.Value());
            const float a = rng_.Range(0.0f, 6.28318531f);
            const glm::vec2 radial(std::cos(a), std::sin(a));
            pos = glm::vec3(radial * r, 0.0f);
            // Rays lean out with the distance from the axis, to `angle` at the rim.
            const float tilt = glm::radians(std::clamp(shape.angle, 0.0f, 90.0f)) *
                               (radius > 0 ? r / radius : rng_.Value());
            // With an angle of 25, a ray born halfway to the rim leans 12.5 degrees. At radius 0 a
            // random share of the angle fills the cone instead.
            dir = glm::vec3(radial * std::sin(tilt), std::cos(tilt));
            break;
        }
        case ParticleSystemShapeType::Circle: {
            const float r = radius * std::sqrt(rng_.Value());
            const float a = rng_.Range(0.0f, 6.28318531f);
            const glm::vec2 radial(std::cos(a), std::sin(a));
            pos = glm::vec3(radial * r, 0.0f);
            dir = glm::vec3(radial, 0.0f);
            break;
        }
        case ParticleSystemShapeType::Sphere: {
            dir = RandomUnit(rng_);
            pos = dir * (radius * std::cbrt(rng_.Value()));
            break;
        }
        }
    }
    Particle p;
    // Draw divides the age by the lifetime, so it must stay above zero.
    p.lifetime = std::max(1e-3f, main.startLifetime.Sample(rng_));
    p.size = std::max(0.0f, main.startSize.Sample(rng_));
    p.color = main.startColor;
    const float speed = main.startSpeed.Sample(rng_);
    // World particles are placed once, here, and stay behind when the object moves. Local ones are
    // transformed when drawn and follow it.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().TransformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < std::clamp(count, 0, kParticleCap); ++i)
        EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negated test so that NaN is refused along with zero and negative steps.
    if (!(dt > 0) || !std::isfinite(dt))
        return;
    glm::vec3 g(0.0f, -kGravity * main.gravityModifier, 0.0f);
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
        g = transform().InverseTransformDirection(g);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position: with dt 0.1 and a modifier of 1, a resting particle
        // gains -0.981 and moves -0.0981 in this step.
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        const float duration = std::max(0.05f, std::isfinite(main.duration) ? main.duration : 1.0f);
        if (burstCycles_.size() != emission.bursts.size())
            burstCycles_.resize(emission.bursts.size(), 0);
        auto fireBursts = [&] {
            if (!emission.enabled)
                return;
            for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
                const ParticleBurst& b = emission.bursts[i];
                // Without a floor, an endless burst with interval 0 would meet the time test 2^30
                // times in one step.
                const float interval = std::max(1e-3f, b.repeatInterval);
                const int cycles = b.cycleCount > 0 ? b.cycleCount : 1 << 30;
                // One step may owe several repeats: with time 1 and interval 0.5, going from 0.9
                // to 1.6 fires those at 1.0 and 1.5. Repeats due at or after the duration are left
                // out, which also ends endless bursts.
                while (burstCycles_[i] < cycles && time_ >= b.time + burstCycles_[i] * interval &&
                       b.time + burstCycles_[i] * interval < duration) {
                    // Counted before the roll, so a burst that fails its probability has used up
                    // its cycle.
                    ++burstCycles_[i];
                    if (b.probability >= 1.0f || rng_.Value() < b.probability)
                        Emit(b.count);
                }
            }
        };
        time_ += dt;
        fireBursts();
        if (emission.enabled) {
            // The fraction is carried over: at 10 per second and 60 frames a second each frame
            // adds about 0.167, giving a particle roughly every sixth frame.
            emitCarry_ += std::max(0.0f, emission.rateOverTime.Sample(rng_)) * dt;
            const int n = static_cast<int>(std::floor(emitCarry_));
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (time_ >= duration) {
            if (main.loop) {
                // The overshoot is kept, so 5.01 in a 5 second cycle becomes 0.01. Firing again
                // right after the reset lets a burst at time 0 go off in this step.
                time_ = std::fmod(time_, duration);
                std::fill(burstCycles_.begin(), burstCycles_.end(), 0);
                fireBursts();
            } else {
                time_ = duration;
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty())
        playing_ = false;
}

void ParticleSystem::LateUpdate() {
    Simulate(world().clock().deltaTime);
}

RenderBounds ParticleSystem::bounds() const {
    if (particles_.empty())
        return {transform().position(), glm::vec3(0.0f)};
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const Particle& p : particles_) {
        const glm::vec3 w = ToWorld(p.position);
        lo = glm::min(lo, w - p.size * 0.5f);
        hi = glm::max(hi, w + p.size * 0.5f);
    }
    return RenderBounds::FromMinMax(lo, hi);
}

void ParticleSystem::Draw(SceneDrawContext& ctx) {
    if (particles_.empty())
        return;
    const gfx::TextureId tex = ctx.sprites.Texture(this, sprite.empty() ? SoftDot() : sprite);
    if (!tex)
        return;
    const glm::mat4 model = transform().localToWorld();
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    auto& verts = ctx.scratch.vertices;
    auto& idx = ctx.scratch.indices;
    ctx.scratch.Clear();
    for (const Particle& p : particles_) {
        const glm::vec3 w = local ? glm::vec3(model * glm::vec4(p.position, 1.0f)) : p.position;
        glm::vec3 s;
        if (!ctx.view.Project(w, s) || !ctx.view.InDepthRange(s.z))
            continue;
        const float t = p.age / p.lifetime;
        float size = p.size;
        if (sizeOverLifetime.enabled)
            size *= std::max(0.0f, sizeOverLifetime.size.Evaluate(t));
        const float half = size * 0.5f * ctx.view.PixelsPerUnit(s.z);
        // Skips quads under a tenth of a pixel wide, and NaN sizes too.
        if (!(half > 0.05f))
            continue;
        glm::vec4 c = p.color;
        if (colorOverLifetime.enabled)
            c *= colorOverLifetime.color.Evaluate(t);
        if (c.a <= 0)
            continue;
        const glm::vec2 centre(s);
        if (!ctx.view.Touches(centre - half, centre + half))
            continue;
        const auto base = static_cast<std::uint32_t>(verts.size());
        verts.push_back({centre + glm::vec2(-half, -half), c, {0, 1}});
        verts.push_back({centre + glm::vec2(half, -half), c, {1, 1}});
        verts.push_back({centre + glm::vec2(half, half), c, {1, 0}});
        verts.push_back({centre + glm::vec2(-half, half), c, {0, 0}});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // One call draws the whole batch in list order, without sorting by depth.
    if (!idx.empty())
        ctx.renderer.DrawTriangles(verts, idx, tex);
}

} // namespace engine
