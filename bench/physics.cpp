// Physics costs. First the duel: a table with 4 walls, 2 paddles and a puck stepped
// through our components and callbacks against a bare Box2D world holding the same
// bodies (goal: at most 1.5x the bare step; "ratio" is ours / bare). Then per-step
// cost and growth with body count over a fixed window of awake steps: circles in a
// 2D box, boxes and dice in a 3D tray.
#include "engine/core/world.h"
#include "engine/physics2d/detail/world2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/detail/world3d.h"
#include "engine/physics3d/physics3d.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

// Shared by both duels and both growth scenes, and PaddleVelocity also uses it to turn a step
// count into time: step 50 is t = 1.0 for paddle 0 and 1.3 for paddle 1.
constexpr float kDt = 0.02f;

// ---- the duel ------------------------------------------------------------------------

struct HitCounter : Component {
    // Read back for the puck alone; on paddles and circles the component is there so that their
    // collisions have a callback to deliver.
    int hits = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++hits; }
};

// Paddles chase a point that circles their half; the same in both worlds.
glm::vec2 PaddleVelocity(int paddle, int step, glm::vec2 pos) {
    const float t = static_cast<float>(step) * kDt * (paddle ? 1.3f : 1.0f);
    // x stays within 2 of the centre and y within 1 of +3 or -3, so a paddle of radius 0.5 aims
    // clear of the walls, whose inner faces are at x = 3 and y = 6 on either side.
    const glm::vec2 target(2.0f * std::sin(t), (paddle ? 3.0f : -3.0f) + std::cos(t * 0.7f));
    // The speed is proportional to the gap: a gap of 0.5 gives velocity 4, which over one 0.02
    // step covers 0.08, or 16% of it, so the paddle closes in without overshooting.
    return (target - pos) * 8.0f;
}

// The duel built from engine objects. Sizes, masses, materials and starting velocities must stay
// equal to those in BareDuel, or the ratio compares two different scenes.
struct OurDuel {
    World world;
    // Initialised from `world`, so it has to be declared after it.
    Physics2D& phys = Physics2D::Of(world);
    Rigidbody2D* paddles[2];
    HitCounter* puckHits;
    int step = 0;

    OurDuel() {
        // BareDuel passes the same zero gravity to its b2World.
        phys.scene().setGravity({0, 0});
        const glm::vec2 wallPos[4] = {{-3.5f, 0}, {3.5f, 0}, {0, -6.5f}, {0, 6.5f}};
        // Full extents, where BareDuel gives SetAsBox half extents: {1, 14} here is {0.5, 7}
        // there.
        const glm::vec2 wallSize[4] = {{1, 14}, {1, 14}, {8, 1}, {8, 1}};
        for (int i = 0; i < 4; ++i) {
            Object* w = world.CreateObject("wall");
            w->transform().setPosition(glm::vec3(wallPos[i], 0));
            auto* c = w->AddComponent<BoxCollider2D>();
            c->setSize(wallSize[i]);
            c->setSharedMaterial({0.0f, 1.0f});
        }
        for (int i = 0; i < 2; ++i) {
            Object* p = world.CreateObject(i ? "p2" : "p1");
            p->transform().setPosition({0, i ? 3.0f : -3.0f, 0});
            paddles[i] = p->AddComponent<Rigidbody2D>();
            paddles[i]->setMass(5);
            paddles[i]->setFreezeRotation(true);
            p->AddComponent<CircleCollider2D>()->setRadius(0.5f);
            p->AddComponent<HitCounter>();
        }
        Object* puck = world.CreateObject("Puck");
        auto* rb = puck->AddComponent<Rigidbody2D>();
        // The counterpart of `bullet` on the bare puck; continuous collision costs extra time, so
        // both sides must have it or neither.
        rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
        // A speed of about 8.06, so the puck covers about 0.16 per step, roughly half its radius.
        rb->setVelocity({4, 7});
        auto* c = puck->AddComponent<CircleCollider2D>();
        c->setRadius(0.3f);
        c->setSharedMaterial({0.0f, 1.0f});
        puckHits = puck->AddComponent<HitCounter>();
    }
    // Steps the physics directly rather than through World::Frame, so the rest of a frame stays
    // out of the figure. Velocities are set before the step, and `step` moves on after it, the
    // same order as in BareDuel, so step k has the same paddle targets in both.
    void Step() {
        for (int i = 0; i < 2; ++i)
            paddles[i]->setVelocity(PaddleVelocity(i, step, paddles[i]->position()));
        phys.Step(kDt);
        ++step;
    }
};

// The same table in plain Box2D. It is its own contact listener and the world keeps the raw
// pointer, so an instance must stay at the address where it was built.
struct BareDuel : b2ContactListener {
    b2World w{b2Vec2(0, 0)};
    b2Body* paddles[2];
    int hits = 0;
    int step = 0;
    // Counts each contact that begins anywhere in the world, paddles against walls included,
    // whereas `puckHits` counts the puck's alone; the two numbers are not comparable.
    void BeginContact(b2Contact*) override { ++hits; }

    BareDuel() {
        w.SetContactListener(this);
        const b2Vec2 wallPos[4] = {{-3.5f, 0}, {3.5f, 0}, {0, -6.5f}, {0, 6.5f}};
        const b2Vec2 wallHalf[4] = {{0.5f, 7}, {0.5f, 7}, {4, 0.5f}, {4, 0.5f}};
        for (int i = 0; i < 4; ++i) {
            b2BodyDef def;
            def.position = wallPos[i];
            b2Body* b = w.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(wallHalf[i].x, wallHalf[i].y);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.friction = 0;
            fd.restitution = 1.0f;
            // Box2D clones the shape here, so the local `box` may go out of scope.
            b->CreateFixture(&fd);
        }
        for (int i = 0; i < 2; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(0, i ? 3.0f : -3.0f);
            def.fixedRotation = true;
            paddles[i] = w.CreateBody(&def);
            b2CircleShape c;
            c.m_radius = 0.5f;
            paddles[i]->CreateFixture(&c, 1.0f);
            b2MassData md;
            paddles[i]->GetMassData(&md);
            md.mass = 5;
            // Has to follow CreateFixture, which recomputes the mass from density: a radius of 0.5
            // at density 1 would give about 0.79 instead of 5.
            paddles[i]->SetMassData(&md);
        }
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = true;
        def.linearVelocity.Set(4, 7);
        b2Body* puck = w.CreateBody(&def);
        b2CircleShape c;
        c.m_radius = 0.3f;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 1;
        fd.friction = 0;
        fd.restitution = 1.0f;
        puck->CreateFixture(&fd);
    }
    void Step() {
        for (int i = 0; i < 2; ++i) {
            const b2Vec2 p = paddles[i]->GetPosition();
            const glm::vec2 v = PaddleVelocity(i, step, {p.x, p.y});
            paddles[i]->SetLinearVelocity(b2Vec2(v.x, v.y));
        }
        // 8 velocity and 3 position iterations; other counts would change the bare cost and with
        // it the ratio.
        w.Step(kDt, 8, 3);
        ++step;
    }
};

// Reads the clock once around the whole block, so its overhead is spread over `steps`. Returns the
// total, and callers divide.
template <class F> double SecondsFor(F&& f, int steps) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i)
        f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Both worlds in one run, alternating blocks so drift hits them alike.
void BM_DuelRatio(benchmark::State& state) {
    // Built outside the loop, so later iterations carry on the same duel instead of starting it
    // again.
    OurDuel ours;
    BareDuel bare;
    double tOurs = 0, tBare = 0;
    constexpr int kBlock = 500;
    for (auto _ : state) {
        // One block is 500 steps, or 10 s of simulated time, in each world.
        tOurs += SecondsFor([&] { ours.Step(); }, kBlock);
        tBare += SecondsFor([&] { bare.Step(); }, kBlock);
    }
    state.counters["ratio"] = tBare > 0 ? tOurs / tBare : 0;
    // The benchmark's own time per iteration covers 1000 steps, 500 of each kind, so the per-step
    // costs are worked out here from the totals.
    const double steps = static_cast<double>(state.iterations()) * kBlock;
    state.counters["ours_us"] = tOurs / steps * 1e6;
    state.counters["bare_us"] = tBare / steps * 1e6;
    // Summed over the whole run, so it grows with the iteration count.
    state.counters["puck_hits"] = ours.puckHits->hits;
}
BENCHMARK(BM_DuelRatio)->Unit(benchmark::kMillisecond);

void BM_DuelOurs(benchmark::State& state) {
    OurDuel d;
    for (auto _ : state)
        d.Step();
}
BENCHMARK(BM_DuelOurs)->Unit(benchmark::kMicrosecond);

void BM_DuelBare(benchmark::State& state) {
    BareDuel d;
    for (auto _ : state)
        d.Step();
}
BENCHMARK(BM_DuelBare)->Unit(benchmark::kMicrosecond);

// ---- growth with body count ------------------------------------------------------------
// Each iteration builds the scene anew, steps it past the first pile-up untimed and
// times the same window of steps after it, with sleeping off, so every iteration
// measures awake bodies over the same steps (left to themselves the piles fall
// asleep, and the curve would measure when). Time is per step, the mean over a
// fixed number of windows.

constexpr int kWarmSteps = 50;
// At 0.02 s a step, the warm-up is the first simulated second and the window the next one.
constexpr int kWindowSteps = 50;
constexpr int kWindows = 5;

// Needs at least one body, since the share divides by the count.
template <class Body> double AwakeShareOf(const std::vector<Body*>& bodies) {
    long awake = 0;
    for (const Body* rb : bodies)
        awake += rb->IsSleeping() ? 0 : 1;
    return static_cast<double>(awake) / static_cast<double>(bodies.size());
}

// Times steps kWarmSteps .. kWarmSteps + kWindowSteps of a scene built by Scene(n).
template <class Scene> void TimeAwakeWindow(benchmark::State& state) {
    // Scene must be constructible from an int and offer Step() and AwakeShare().
    const int n = static_cast<int>(state.range(0));
    double awake = 0;
    for (auto _ : state) {
        Scene scene(n);
        for (int i = 0; i < kWarmSteps; ++i)
            scene.Step();
        const double seconds = SecondsFor([&] { scene.Step(); }, kWindowSteps);
        // Only the window is reported; building, warm-up and teardown of the scene fall outside
        // it.
        state.SetIterationTime(seconds / kWindowSteps);
        // Sampled after the window and overwritten each time, so the counter shows the last one.
        // Below 1 means some bodies had fallen asleep.
        awake = scene.AwakeShare();
    }
    state.counters["awake_share"] = awake;
    state.SetComplexityN(n);
}

struct CircleBox {
    World world;
    Physics2D& phys = Physics2D::Of(world);
    std::vector<Rigidbody2D*> bodies;

    explicit CircleBox(int n) {
        // The side grows with the square root of n, so crowding stays similar as n rises: 125
        // circles get about 10.9 and 1000 about 27.3.
        const float side = std::sqrt(static_cast<float>(n)) * 0.8f + 2;
        // The lid sits at `side`, not `side / 2`, and the side walls are three times as tall to
        // reach it, leaving room above the grid.
        const glm::vec2 wallPos[4] = {{-side / 2, 0}, {side / 2, 0}, {0, -side / 2}, {0, side}};
        const glm::vec2 wallSize[4] = {{1, side * 3}, {1, side * 3}, {side, 1}, {side, 1}};
        for (int i = 0; i < 4; ++i) {
            Object* w = world.CreateObject("wall");
            w->transform().setPosition(glm::vec3(wallPos[i], 0));
            w->AddComponent<BoxCollider2D>()->setSize(wallSize[i]);
        }
        // Columns are 0.7 apart for circles 0.6 wide, so none overlap at the start. With n = 125,
        // row is 14 and the last circle's edge is at about 4.93, just inside the wall face at
        // 4.97.
        const int row = static_cast<int>(side / 0.7f) - 1;
        for (int i = 0; i < n; ++i) {
            Object* o = world.CreateObject("c");
            o->transform().setPosition({-side / 2 + 1 + 0.7f * static_cast<float>(i % row),
                                        -side / 2 + 1 + 0.7f * static_cast<float>(i / row), 0});
            bodies.push_back(o->AddComponent<Rigidbody2D>());
            // Sideways speeds cycle through -2 to 2, so neighbours in a row run into each other.
            bodies.back()->setVelocity({static_cast<float>(i % 5) - 2, 0});
            o->AddComponent<CircleCollider2D>()->setRadius(0.3f);
            o->AddComponent<HitCounter>();
        }
        phys.impl().b2w.SetAllowSleeping(false);
    }
    void Step() { phys.Step(kDt); }
    double AwakeShare() const { return AwakeShareOf(bodies); }
};

void BM_CirclesInABox(benchmark::State& state) {
    TimeAwakeWindow<CircleBox>(state);
}
// Manual time makes the value given to SetIterationTime the reported one.
BENCHMARK(BM_CirclesInABox)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(kWindows)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// ---- 3D: dice and boxes in a tray ------------------------------------------------------

struct Tray {
    World world;
    Physics3D& phys = Physics3D::Of(world);
    std::vector<Rigidbody*> bodies;

    explicit Tray(int n) {
        const float side = std::sqrt(static_cast<float>(n)) * 0.6f + 3;
        // Without a Rigidbody the box is fixed scenery. Only dynamic boxes enter `bodies`, so
        // floor and walls do not count in the awake share.
        auto box = [&](glm::vec3 pos, glm::vec3 size, bool dynamic) {
            Object* o = world.CreateObject("b");
            o->transform().setPosition(pos);
            if (dynamic)
                bodies.push_back(o->AddComponent<Rigidbody>());
            o->AddComponent<BoxCollider>()->setSize(size);
            return o;
        };
        // Centred half a unit down with height 1, which puts the floor's top at y = 0.
        box({0, -0.5f, 0}, {side, 1, side}, false);
        box({-side / 2, 2, 0}, {0.5f, 4, side}, false);
        box({side / 2, 2, 0}, {0.5f, 4, side}, false);
        box({0, 2, -side / 2}, {side, 4, 0.5f}, false);
        box({0, 2, side / 2}, {side, 4, 0.5f}, false);
        for (int i = 0; i < 2; ++i) {
            // The dice start side by side above the boxes with a gap of 0.4. They join `bodies`
            // too, which holds n + 2 entries.
            Object* die = box({static_cast<float>(i) - 0.5f, 6, 0}, glm::vec3(0.6f), true);
            auto* rb = die->GetComponent<Rigidbody>();
            rb->setMass(10);
            rb->setDrag(0.2f);
            rb->setAngularDrag(0.2f);
            PhysicMaterial m;
            m.bounciness = 0.3f;
            die->GetComponent<Collider>()->setSharedMaterial(m);
            // With mass 10 this impulse adds a velocity of (0.3, 0, 0.2).
            rb->AddForce({3, 0, 2}, ForceMode::Impulse);
        }
        // For n = 1000 the side is about 21.97 and row is 38, so a layer holds 1444 boxes and all
        // of them fit in the first; 250 and 500 also fill just one.
        const int row = std::max(1, static_cast<int>((side - 1) / 0.55f));
        for (int i = 0; i < n; ++i) {
            const int layer = i / (row * row), k = i % (row * row);
            // Boxes of 0.5 at a spacing of 0.55 start 0.05 apart and 0.05 above the floor,
            // touching nothing.
            box({-side / 2 + 0.8f + 0.55f * static_cast<float>(k % row), 0.3f + 0.55f * layer,
                 -side / 2 + 0.8f + 0.55f * static_cast<float>(k / row)},
                glm::vec3(0.5f), true);
        }
        // The bodies are made on the first step; sleeping is switched off after it.
        phys.Step(kDt);
        // That first step comes before the warm-up, so the timed window here starts one step later
        // than in CircleBox.
        btCollisionObjectArray& objects = phys.impl().dynamics->getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i)
            if (!objects[i]->isStaticObject())
                objects[i]->forceActivationState(DISABLE_DEACTIVATION);
    }
    void Step() { phys.Step(kDt); }
    double AwakeShare() const { return AwakeShareOf(bodies); }
};

void BM_TrayOfBoxes(benchmark::State& state) {
    TimeAwakeWindow<Tray>(state);
}
BENCHMARK(BM_TrayOfBoxes)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(kWindows)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
