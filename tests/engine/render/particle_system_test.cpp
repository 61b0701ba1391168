/*
 * Runs particle systems in a scene world and checks how many particles live, when a system counts
 * as playing or emitting, and where particles move. Make creates a system and sets it up before
 * the first frame, so the settings apply from the start. Tests then step frames, 60 to the second,
 * and read the count, state or bounds. The seed test builds its own worlds so that nothing carries
 * over between runs.
 */
#include "engine/render/particle_system.h"

#include "scene_fixture.h"

namespace engine {
namespace {

using testing::SceneTest;

class Particles : public SceneTest {
protected:
    ParticleSystem* Make(float rate, float lifetime, std::vector<ParticleBurst> bursts = {}) {
        ParticleSystem* ps = world.CreateObject("fx")->AddComponent<ParticleSystem>();
        ps->main.startLifetime = lifetime;
        ps->emission.rateOverTime = rate;
        ps->emission.bursts = std::move(bursts);
        return ps;
    }
};

TEST_F(Particles, CountFollowsRateBurstsAndLifetime) {
    struct Case {
        const char* what;
        float rate, lifetime;
        std::vector<ParticleBurst> bursts;
        int frames;
        // A range, because the frame in which a rate yields its next particle can shift the count
        // by one.
        int lo, hi;
    };
    // Burst values are start time, count, cycles, interval and probability. The repeating burst
    // fires at 0, 0.5 and 1 second, so 72 frames, or 1.2 seconds, hold 3 x 20 = 60. At 54 frames,
    // 0.9 seconds, the burst set for 1 second has not fired yet.
    const Case cases[] = {
        {"rate builds up for half a second", 10, 1, {}, 30, 4, 6},
        {"rate reaches rate x lifetime and stays", 10, 1, {}, 180, 9, 11},
        {"a burst at the start", 0, 1, {{0, 30, 1, 0.01f, 1}}, 1, 30, 30},
        {"a burst dies with its lifetime", 0, 1, {{0, 30, 1, 0.01f, 1}}, 66, 0, 0},
        {"repeating burst cycles", 0, 10, {{0, 20, 3, 0.5f, 1}}, 72, 60, 60},
        {"a later burst waits its time", 0, 10, {{1, 15, 1, 0.01f, 1}}, 54, 0, 0},
        {"rate and burst add up", 10, 1, {{0, 30, 1, 0.01f, 1}}, 30, 34, 36},
        {"a burst that never passes its probability", 0, 1, {{0, 30, 1, 0.01f, 0}}, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* ps = Make(c.rate, c.lifetime, c.bursts);
        Frames(c.frames);
        EXPECT_GE(ps->particleCount(), c.lo);
        EXPECT_LE(ps->particleCount(), c.hi);
        // This holds even for cases with no particles left, since a looping system keeps playing
        // while empty.
        EXPECT_TRUE(ps->isPlaying());
        world.DestroyImmediate(&ps->object());
    }
}

TEST_F(Particles, OneShotStopsEmittingAndEndsWhenTheLastParticleDies) {
    ParticleSystem* ps = Make(20, 0.5f);
    ps->main.loop = false;
    ps->main.duration = 1;
    Frames(30);
    EXPECT_TRUE(ps->isEmitting());
    // 66 frames are 1.1 seconds. Particles emitted just before the 1 second mark live until about
    // 1.5, so some remain now and none after the next 40 frames.
    Frames(36); // past the duration
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "live particles keep it playing";
    EXPECT_GT(ps->particleCount(), 0);
    Frames(40);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, PlayStopClearEmitAndTheCap) {
    ParticleSystem* ps = Make(50, 5);
    // Set after the component was added, so the flag must not take effect before the first frame.
    ps->main.playOnAwake = false;
    ps->main.maxParticles = 40;
    Frames(10);
    EXPECT_EQ(ps->particleCount(), 0) << "not played on awake";
    EXPECT_FALSE(ps->isPlaying());

    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3) << "Emit works while stopped";
    ps->Play();
    // One second at 50 per second would add 50 to the 3 already there, well over the cap of 40.
    Frames(60);
    EXPECT_EQ(ps->particleCount(), 40) << "maxParticles caps the count";
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    Frames(5);
    EXPECT_EQ(ps->particleCount(), 40) << "stopping lets live particles play out";
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(-4);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, MotionAndSpaces) {
    // A straight upward jet: the cone axis (+z) turned to +y, no spread.
    auto jet = [&](ParticleSystemSimulationSpace space) {
        ParticleSystem* ps = Make(0, 10);
        ps->object().transform().setEulerAngles({-90, 0, 0});
        ps->shape.radius = 0;
        ps->shape.angle = 0;
        ps->main.startSpeed = 2;
        ps->main.simulationSpace = space;
        ps->Emit(1);
        return ps;
    };
    ParticleSystem* local = jet(ParticleSystemSimulationSpace::Local);
    ParticleSystem* worldSpace = jet(ParticleSystemSimulationSpace::World);
    Frames(60);
    for (ParticleSystem* ps : {local, worldSpace}) {
        ASSERT_EQ(ps->particleCount(), 1);
        EXPECT_NEAR(ps->bounds().center.y, 2.0f, 0.05f) << "2 units per second upwards";
    }
    // Moving the emitter carries local particles only.
    local->object().transform().setPosition({5, 0, 0});
    worldSpace->object().transform().setPosition({5, 0, 0});
    // A frame has to run after the move before the bounds are compared.
    Frames(1);
    EXPECT_NEAR(local->bounds().center.x, 5.0f, 1e-3f);
    EXPECT_NEAR(worldSpace->bounds().center.x, 0.0f, 1e-3f);

    ParticleSystem* falling = Make(0, 10);
    falling->main.startSpeed = 0;
    falling->shape.enabled = false;
    falling->main.gravityModifier = 1;
    falling->main.simulationSpace = ParticleSystemSimulationSpace::World;
    falling->Emit(1);
    Frames(60);
    // Free fall for one second covers 0.5 x 9.81 = 4.905 units. Stepping at 1/60 second can be off
    // by about 9.81 / 120 = 0.08, which the tolerance allows for.
    EXPECT_NEAR(falling->bounds().center.y, -0.5f * 9.81f, 0.1f);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
    auto run = [](std::uint64_t seed) {
        // Seeding comes before the world and the system are created, so that any random number
        // they draw already depends on the seed.
        Random::SeedAll(seed);
        World w;
        ParticleSystem* ps = w.CreateObject("fx")->AddComponent<ParticleSystem>();
        ps->shape.shapeType = ParticleSystemShapeType::Sphere;
        ps->main.startSpeed = MinMaxFloat(1, 3);
        for (int i = 0; i < 30; ++i)
            w.Frame(1.0f / 60.0f);
        std::vector<glm::vec3> out;
        for (const Particle& p : ps->particles())
            out.push_back(p.position);
        return out;
    };
    const auto a = run(11), b = run(11), c = run(12);
    // Two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

} // namespace
} // namespace engine
