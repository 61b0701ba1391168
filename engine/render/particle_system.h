#pragma once
// Particles: emitted over time and in bursts from a cone, circle or sphere,
// moved by their speed and gravity, sized and coloured over their lifetime, and
// drawn as camera-facing soft dots (or `sprite`). The cone and circle lie in the
// object's x-y plane; the cone emits along the object's +z, so a 2D effect
// rotates its object (e.g. -90 degrees about x to emit upwards). Random values
// come from a generator seeded from engine::Random when the system wakes.
#include "engine/random/random.h"
#include "engine/render/animation_curve.h"
#include "engine/render/gradient.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite2d.h"

#include <vector>

namespace engine {

// A constant, or a value picked evenly between two constants.
struct MinMaxFloat {
    float min = 0;
    float max = 0;
    MinMaxFloat(float value = 0) : min(value), max(value) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    float Sample(Rng& rng) const { return min == max ? min : rng.Range(min, max); }
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Cone, Circle, Sphere };

struct ParticleBurst {
    float time = 0; // seconds into the cycle
    int count = 30;
    int cycleCount = 1; // 0 repeats for the whole cycle
    float repeatInterval = 0.01f;
    float probability = 1;
};

struct Particle {
    glm::vec3 position{0.0f}; // in the simulation space
    glm::vec3 velocity{0.0f};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    glm::vec4 color{1.0f};
};

class ParticleSystem : public Renderer2D {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        MinMaxFloat startLifetime{5.0f};
        MinMaxFloat startSpeed{5.0f};
        MinMaxFloat startSize{1.0f};
        glm::vec4 startColor{1.0f};
        float gravityModifier = 0;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        int maxParticles = 1000;
        bool playOnAwake = true;
    } main;
    struct EmissionModule {
        bool enabled = true;
        MinMaxFloat rateOverTime{10.0f}; // particles per second
        std::vector<ParticleBurst> bursts;
    } emission;
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1;
        float angle = 25; // cone: degrees from the axis at the rim
    } shape;
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 0); // multiplier over 0..1 of life
    } sizeOverLifetime;
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color; // multiplies the start colour over 0..1 of life
    } colorOverLifetime;
    Sprite2D sprite; // empty: a soft round dot

    void Play();
    // Stops emitting; live particles play out unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances by `dt` seconds (LateUpdate does this with the frame's scaled time).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    RenderBounds bounds() const override;
    void Draw(SceneDrawContext& context) override;

private:
    void EmitOne();
    glm::vec3 ToWorld(glm::vec3 p) const;

    Rng rng_;
    std::vector<Particle> particles_;
    std::vector<int> burstCycles_;
    float time_ = 0;
    float emitCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool controlled_ = false; // Play/Stop called before Start: playOnAwake yields
    bool warnedFull_ = false;
};

} // namespace engine
