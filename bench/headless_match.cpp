// Headless bot matches through the binary's own wiring: every frame of a seeded
// Air Hockey and Paint the Floor match at Hard (monkey on the player's half), from
// match-start to match-end. Time is per frame; "sim_per_wall" is simulated seconds
// per wall second (goal: 1000 or more). In the same run the bodies of the running
// Box2D world are copied into a bare b2World every two seconds of play and
// stepped alone: "bare_step_us" is one bare step of the same bodies and
// "frame_per_bare" the frame over it (goal: at most 5 for Air Hockey).
#include "bench/app_harness.h"
#include "engine/physics2d/detail/world2d.h"
#include "engine/physics2d/physics2d.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <string>

namespace {

constexpr float kStep = 0.02f;
// Every this many frames of play a bare copy is taken and stepped: a few steps
// untimed first (the copy's first step builds all its contacts), then timed ones.
constexpr int kSampleEvery = 120;
constexpr int kBareWarmSteps = 5;
constexpr int kBareSteps = 100;

struct CountingListener : b2ContactListener {
    long begins = 0;
    void BeginContact(b2Contact*) override { ++begins; }
};

// The bodies and fixtures of `live` in a world of their own (joints are counted,
// not copied).
struct BareCopy {
    b2World world;
    CountingListener listener;
    int bodies = 0;
    int joints = 0;

    explicit BareCopy(const b2World& live) : world(live.GetGravity()) {
        world.SetContactListener(&listener);
        world.SetAllowSleeping(live.GetAllowSleeping());
        world.SetContinuousPhysics(live.GetContinuousPhysics());
        joints = live.GetJointCount();
        for (const b2Body* b = live.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.allowSleep = b->IsSleepingAllowed();
            def.awake = b->IsAwake();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            def.enabled = b->IsEnabled();
            def.gravityScale = b->GetGravityScale();
            b2Body* copy = world.CreateBody(&def);
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.restitutionThreshold = f->GetRestitutionThreshold();
                fd.density = f->GetDensity();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                copy->CreateFixture(&fd);
            }
            if (def.type == b2_dynamicBody) {
                b2MassData mass;
                b->GetMassData(&mass);
                copy->SetMassData(&mass);
            }
            ++bodies;
        }
    }
    // The engine's own step parameters.
    void Step() { world.Step(kStep, 8, 3); }
};

// Each iteration is one whole match from a fresh start; its time is the mean frame.
// A game on the 3D physics has no Box2D world to copy, so it samples none.
void HeadlessMatch(benchmark::State& state, const std::string& game, bool sampleBox2D = true) {
    double frameSeconds = 0, bareSeconds = 0;
    long frames = 0, bareSteps = 0, matches = 0;
    int bodies = 0, joints = 0;
    for (auto _ : state) {
        bench_app::AppRun run(bench_app::BotMatch(game));
        long matchFrames = 0;
        const double seconds = bench_app::TimeMatchFrames(run, matchFrames, [&](long n) {
            if (!sampleBox2D || n % kSampleEvery != 0)
                return;
            BareCopy bare(engine::Physics2D::Of(run.world()).impl().b2w);
            for (int i = 0; i < kBareWarmSteps; ++i)
                bare.Step();
            bareSeconds += bench_app::SecondsFor([&] {
                for (int i = 0; i < kBareSteps; ++i)
                    bare.Step();
            });
            bareSteps += kBareSteps;
            bodies = bare.bodies;
            joints = bare.joints;
        });
        if (seconds < 0) {
            state.SkipWithError("the match did not start");
            return;
        }
        state.SetIterationTime(seconds / static_cast<double>(std::max(1L, matchFrames)));
        frameSeconds += seconds;
        frames += matchFrames;
        ++matches;
    }
    const double frameUs = frameSeconds / static_cast<double>(std::max(1L, frames)) * 1e6;
    const double bareUs = bareSeconds / static_cast<double>(std::max(1L, bareSteps)) * 1e6;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(matches);
    state.counters["sim_per_wall"] =
        frameSeconds > 0 ? static_cast<double>(frames) * bench_app::kFrame / frameSeconds : 0;
    if (!sampleBox2D)
        return;
    state.counters["bare_step_us"] = bareUs;
    state.counters["frame_per_bare"] = bareUs > 0 ? frameUs / bareUs : 0;
    state.counters["bodies"] = bodies;
    state.counters["joints"] = joints;
}

void BM_HeadlessMatchAirHockey(benchmark::State& state) {
    HeadlessMatch(state, "Air Hockey");
}
BENCHMARK(BM_HeadlessMatchAirHockey)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_HeadlessMatchPaintTheFloor(benchmark::State& state) {
    HeadlessMatch(state, "Paint the Floor");
}
BENCHMARK(BM_HeadlessMatchPaintTheFloor)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_HeadlessMatchPingPong(benchmark::State& state) {
    HeadlessMatch(state, "Ping Pong", false);
}
BENCHMARK(BM_HeadlessMatchPingPong)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_HeadlessMatchVolley(benchmark::State& state) {
    HeadlessMatch(state, "Volley", false);
}
BENCHMARK(BM_HeadlessMatchVolley)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
