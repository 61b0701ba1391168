/*
 * Releases fish and one jellyfish at a time into the pond, moves them and turns their contacts
 * into points or shaken hooks. The spawner's loop waits, builds a creature from a template, places
 * it and switches it on. A fish swims along its own up axis, follows a hook while that hook is
 * CATCHING, and on meeting a net is pulled in by a tween whose end scores through the match
 * controller. The jellyfish moves in timed strokes, started by its swim component, while its
 * tentacles are redrawn every fixed step from four guide objects.
 */
#include "games/arcade/unfair-fishing/unfair_fishing_pond.h"

#include "games/arcade/unfair-fishing/unfair_fishing_angler.h"
#include "games/arcade/unfair-fishing/unfair_fishing_controller.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/tweens.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/random/random.h"
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

constexpr float kRadToDeg = 57.29578f;

void Play(std::string_view name) {
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play(name);
}

// Creatures swim along local up, while atan2 measures from +x, hence the 90 taken off: a target
// straight to the right gives 0 - 90 = -90, one straight above gives 90 - 90 = 0.
float FacingDegrees(glm::vec3 from, glm::vec3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg - 90.0f;
}

} // namespace

// ---- spawner -----------------------------------------------------------------

void UnfairFishingSpawner::Start() {
    StartRoutine(ReleaseLoop());
}

engine::Routine UnfairFishingSpawner::ReleaseLoop() {
    for (;;) {
        co_await engine::WaitForSeconds{engine::Random::Range(timeSpawnMin, timeSpawn)};
        Spawn();
    }
}

void UnfairFishingSpawner::Update() {
    // Gone by any way (a wall, the game's end): the next one may come.
    UnfairFishing_Medusa* m = medusa_.get();
    if (hasSpawnedmedusa && !m)
        hasSpawnedmedusa = false;
    if (!m)
        return;
    medusaAge_ += engine::Time::deltaTime();
    if (medusaAge_ >= medusaLifetime) {
        // The raw pointer was read before the handle is cleared, so it still names the creature to
        // destroy.
        hasSpawnedmedusa = false;
        medusa_.reset();
        world().Destroy(&m->object());
    }
}

void UnfairFishingSpawner::Spawn() {
    const bool fish = engine::Random::Range(0, 4) < 2;
    // A jellyfish draw while one is still out, or without a template, releases nothing this turn;
    // it does not turn into a fish.
    if (!fish && (hasSpawnedmedusa || !medusaTemplate))
        return;
    if (fish && !fishTemplate)
        return;
    const bool right = engine::Random::Range(0, 2) == 1;
    engine::Object* point = (right ? RightPosSpawn : LeftPosSpawn).get();
    const glm::vec3 at = (point ? point->transform().position() : glm::vec3(0.0f)) +
                         glm::vec3(0.0f, static_cast<float>(engine::Random::Range(-4, 4)), 0.0f);
    // The default angles point inwards: -90 turns local up to +x for the left side, 90 turns it to
    // -x for the right.
    const float z = right ? rotationZRight : rotationZLeft;
    engine::Object* o = (fish ? fishTemplate : medusaTemplate)(object());
    if (!o)
        return;
    o->transform().setPosition(at);
    o->transform().setEulerAngles({0.0f, 0.0f, z});
    o->transform().setLocalScale(glm::vec3(1.0f));
    if (!fish) {
        auto* m = o->GetComponent<UnfairFishing_Medusa>();
        // The tentacle points are stored as world positions, so they are rebuilt after the move;
        // otherwise the lines could show at the old place until the next fixed step.
        for (auto* t : o->GetComponentsInChildren<UnfairFishing_MedusaTentacolo>())
            t->UpdateAllLineRenderer();
        if (m) {
            if (engine::Object* tent = m->Tentacoli.get())
                tent->SetActive(true);
            medusa_ = m->handleAs<UnfairFishing_Medusa>();
        }
        medusaAge_ = 0.0f;
        // Flag and handle work as a pair: Update drops the flag as soon as it finds the handle
        // empty.
        hasSpawnedmedusa = true;
    }
    o->SetActive(true);
}

// ---- fish --------------------------------------------------------------------

void UnfairFishing_Fish::Start() {
    // Keeps the heading given by the spawner, so that the fish can resume its crossing after it
    // has followed a hook.
    defaultRotation = transform().rotation();
    OnCatchFish = [this](GamePlayer p) { CatchFish(p); };
}

void UnfairFishing_Fish::OnDestroy() {
    // The callback captures this, so it must not outlive the fish.
    OnCatchFish = nullptr;
}

void UnfairFishing_Fish::Update() {
    if (!IsCatch)
        Moving(engine::Time::deltaTime());
}

void UnfairFishing_Fish::Moving(float dt) {
    engine::Transform& t = transform();
    // The forward swim goes on while a hook is followed; the pull towards the hook below is added
    // to it.
    t.setPosition(t.position() + t.up() * speedMove * dt);
    if (unfairFishingAmo) {
        UnfairFishingAmo* hook = unfairFishingAmo.get();
        // A hook that is gone or no longer CATCHING is let go at once, and the fish swims on with
        // the heading it has.
        if (!hook || hook->GetAmoState() != UnfairFishingAmo::AmoState::CATCHING) {
            unfairFishingAmo.reset();
            return;
        }
        currentTimeRefreshRotation += dt;
        const glm::vec3 h = hook->transform().position();
        // Within kReach of the hook the fish just swims on. Farther out it is turned back, at most
        // once per timeRefreshRotation, and drawn closer every frame. That timer starts full, so
        // the first turn comes without delay.
        if (glm::length(h - t.position()) > kReach) {
            if (currentTimeRefreshRotation >= timeRefreshRotation) {
                currentTimeRefreshRotation = 0.0f;
                t.setEulerAngles({0.0f, 0.0f, FacingDegrees(t.position(), h)});
            }
            // The share of the gap closed this frame: speed 1 and dt 0.02 give 0.04. The clamp
            // keeps a long frame from carrying the fish past the hook.
            const float f = std::clamp(2.0f * speedMove * dt, 0.0f, 1.0f);
            t.setPosition(t.position() + (h - t.position()) * f);
        }
        currentTimeRefresh += dt;
        // After timeRefresh seconds in pursuit the fish turns back to its release heading. The
        // hook is not remembered, so a later CheckAround may choose it again.
        if (currentTimeRefresh >= timeRefresh) {
            currentTimeRefresh = 0.0f;
            engine::DORotate(t, glm::degrees(glm::eulerAngles(defaultRotation)), speedMove);
            unfairFishingAmo.reset();
        }
        return;
    }
    // Reached only while no hook is followed. The timer limits the overlap query to about four a
    // second instead of one per frame.
    currentTimeToRefreshCheckAround += dt;
    if (currentTimeToRefreshCheckAround >= timeToRefreshCheckAround) {
        currentTimeToRefreshCheckAround = 0.0f;
        CheckAround();
    }
}

void UnfairFishing_Fish::CheckAround() {
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(
             glm::vec2(transform().position()), kReach, engine::Layers::AllLayers)) {
        if (!c->object().CompareTag(UnfairFishingAmo::kTag))
            continue;
        if (auto* hook = c->object().GetComponent<UnfairFishingAmo>()) {
            // Takes the first hook the query lists, not the nearest, and does not look at its
            // state; Moving drops it on the next frame unless it is CATCHING.
            unfairFishingAmo = hook->handleAs<UnfairFishingAmo>();
            return;
        }
    }
}

void UnfairFishing_Fish::Touched(engine::Collider2D& other) {
    engine::Object& o = other.object();
    if (o.CompareTag(UnfairFishingSpawner::kWallTag)) {
        // The catch tween goes with the fish: no point from a fish that is gone.
        world().Destroy(&object());
    } else if (o.CompareTag(UnfairFishingAmo::kTag)) {
        if (auto* hook = o.GetComponent<UnfairFishingAmo>())
            unfairFishingAmo = hook->handleAs<UnfairFishingAmo>();
    } else if (o.CompareTag(UnfairFishing_Rete::kTag)) {
        // OnCatchFish is empty until Start has run, and calling an empty std::function throws.
        if (auto* net = o.GetComponent<UnfairFishing_Rete>(); net && OnCatchFish)
            OnCatchFish(net->gamePlayer);
    }
}

void UnfairFishing_Fish::CatchFish(GamePlayer player) {
    // One fish, one point: a second net contact while it is pulled in is ignored.
    if (IsCatch)
        return;
    // This also stops Update from calling Moving, which would fight the tween over the position.
    IsCatch = true;
    UnfairFishingGameController* c = UnfairFishingGameController::Instance();
    if ((player != GamePlayer::P1 && player != GamePlayer::P2) || !c)
        return;
    UnfairFishingPlayer* angler = (player == GamePlayer::P1 ? c->RedPlayer : c->BluePlayer).get();
    UnfairFishing_Rete* net = angler ? angler->Rete.get() : nullptr;
    if (!net)
        return;
    engine::Transform& t = transform();
    // Only y changes, as the net spans the whole width; the fish is pulled straight up or down.
    const glm::vec3 target{t.position().x, net->transform().position().y, t.position().z};
    // With no distance to cover there is no direction, and atan2(0, 0) would turn the fish to -90.
    if (target != t.position())
        t.setEulerAngles({0.0f, 0.0f, FacingDegrees(t.position(), target)});
    Play("CatchFish");
    // The tween's end looks the fish up through a handle, because a wall contact can destroy it
    // during the pull.
    engine::Handle<engine::Object> self = object().handle();
    engine::Tween tw = engine::DOMove(t, target, kCatchTime);
    tw.OnComplete([self, player] {
        engine::Object* o = self.get();
        if (!o)
            return;
        // The controller is fetched again, as it may have gone since the catch began.
        if (UnfairFishingGameController* gc = UnfairFishingGameController::Instance())
            gc->UpdateScore(player, 1);
        o->world().Destroy(o);
    });
}

void UnfairFishing_FishChild::Start() {
    if (auto* f = GetComponentInParent<UnfairFishing_Fish>())
        unfairFishing_Fish = f->handleAs<UnfairFishing_Fish>();
}

void UnfairFishing_FishChild::OnTriggerEnter2D(engine::Collider2D& other) {
    // A contact can arrive before Start has filled the handle; the parent is then looked up
    // directly.
    if (UnfairFishing_Fish* f = unfairFishing_Fish.get())
        f->Touched(other);
    else if (auto* p = GetComponentInParent<UnfairFishing_Fish>())
        p->Touched(other);
}

// ---- jellyfish ---------------------------------------------------------------

void UnfairFishing_Medusa::Start() {
    // A spawner that is already assigned wins; otherwise it is taken from the parent, since Spawn
    // builds creatures under its own object.
    if (!unfairFishingSpawner)
        if (engine::Object* parent = object().parent())
            if (auto* s = parent->GetComponent<UnfairFishingSpawner>())
                unfairFishingSpawner = s->handleAs<UnfairFishingSpawner>();
}

void UnfairFishing_Medusa::Moving() {
    UnfairFishingPlayOnce("MedusaMove");
    StartRoutine(Stroke());
}

engine::Routine UnfairFishing_Medusa::Stroke() {
    float summed = 0.0f;
    // One stroke covers about speedMove * timeMove, 2.5 * 1.5 = 3.75 units by default, plus at
    // most part of a frame's step. The beat should stay longer than timeMove, since strokes that
    // overlap add their speeds.
    while (summed < timeMove) {
        const float dt = engine::Time::deltaTime();
        transform().setPosition(transform().position() + transform().up() * speedMove * dt);
        summed += dt;
        co_await engine::NextFrame{};
    }
}

void UnfairFishing_Medusa::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& o = other.object();
    if (o.CompareTag(UnfairFishingSpawner::kWallTag)) {
        // Frees the place at once, without waiting for the spawner's next Update.
        if (UnfairFishingSpawner* s = unfairFishingSpawner.get())
            s->hasSpawnedmedusa = false;
        world().Destroy(&object());
    } else if (o.CompareTag(UnfairFishingAmo::kTag)) {
        if (auto* hook = o.GetComponent<UnfairFishingAmo>(); hook && hook->OnShaking)
            hook->OnShaking();
    }
}

void UnfairFishing_MedusaTentacolo::Start() {
    if (auto* m = GetComponentInParent<UnfairFishing_Medusa>())
        medusa = m->handleAs<UnfairFishing_Medusa>();
}

void UnfairFishing_MedusaTentacolo::Moving() {
    if (UnfairFishing_Medusa* m = medusa.get())
        m->Moving();
}

void UnfairFishing_MedusaTentacolo::FixedUpdate() {
    UpdateAllLineRenderer();
}

glm::vec3 UnfairFishing_MedusaTentacolo::CalculateCubicBezierPoint(float t, glm::vec3 p0,
                                                                   glm::vec3 p1, glm::vec3 p2,
                                                                   glm::vec3 p3) {
    return UnfairFishingFilo::CalculateBezierPoint(t, p0, p1, p2, p3);
}

void UnfairFishing_MedusaTentacolo::UpdateLineRenderer(engine::LineRenderer& line, glm::vec3 p0,
                                                       glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
    line.setPositionCount(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        // The step belongs to kPoints: 20 points at 0.05 run t from 0 to 0.95. Change the two
        // together.
        const glm::vec3 b =
            CalculateCubicBezierPoint(0.05f * static_cast<float>(i), p0, p1, p2, p3);
        line.SetPosition(i, {b.x, b.y, 0.0f});
    }
}

void UnfairFishing_MedusaTentacolo::UpdateAllLineRenderer() {
    engine::Object *a = PosizioneIniziale.get(), *b = ManigliaIniziale.get(),
                   *c = ManigliaFinale.get(), *d = PosizioneFinale.get();
    if (!a || !b || !c || !d)
        return;
    const glm::vec3 p0 = a->transform().position(), p1 = b->transform().position(),
                    p2 = c->transform().position(), p3 = d->transform().position();
    // Both lines get the same points, so the outline follows the tentacle exactly.
    for (auto* h : {&lineRenderer, &lineRendererOutline})
        if (engine::LineRenderer* l = h->get())
            UpdateLineRenderer(*l, p0, p1, p2, p3);
    // Once the last handle is within 0.1 of the end point it is set onto it; the curve shows this
    // from the next update.
    if (glm::length(p2 - p3) < 0.1f)
        c->transform().setPosition(p3);
}

void UnfairFishingMedusaSwim::Update() {
    clock_ += engine::Time::deltaTime();
    if (clock_ >= every) {
        // Set to 0 rather than reduced by `every`: the clock starts at 1e6, and subtracting 2.2
        // would start a stroke on every frame for a very long time.
        clock_ = 0.0f;
        if (auto* m = GetComponent<UnfairFishing_Medusa>())
            m->Moving();
    }
}
