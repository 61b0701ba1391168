/*
 * Holds five small behaviours that mostly work alone: a dead-zone camera, a line-to-mesh baker, a
 * balancing body, a collision filter and a pair of walking legs. The ragdoll pieces share
 * TimeSlowed(): while time runs below the limit, the balance pull, the reaction to touching a
 * player and new leg steps are all held back. Movement::Start chooses an input source, Update
 * reads it once a frame, and Step spreads the two leg pushes over time. References between objects
 * are handles, looked up again at each use because their object may be gone by then.
 */
#include "games/arcade/shared/scene_utility.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// ---- types
constexpr float kSlowTime = 0.15f;
constexpr float kCameraZ = -7.0f;

// A full pause counts as slowed too, since 0 is below the limit.
bool TimeSlowed() {
    return engine::Time::timeScale() < kSlowTime;
}

float Axis(float moved, float bound) {
    if (moved > bound)
        return moved - bound;
    if (moved < -bound)
        return moved + bound;
    return 0.0f;
}

} // namespace

// ---- camera

glm::vec3 CameraMotor::Follow(glm::vec3 camera, glm::vec3 target, float boundX, float boundY) {
    const float mx = Axis(target.x - camera.x, boundX);
    const float my = Axis(target.y - camera.y, boundY);
    return {camera.x + mx, camera.y + my, kCameraZ};
}

// Both positions are local, so the offset has meaning when camera and target sit under the same
// parent or under matching ones.
void CameraMotor::FixedUpdate() {
    engine::Object* target = lookAt.get();
    if (!target)
        return;
    transform().setLocalPosition(
        Follow(transform().localPosition(), target->transform().localPosition(), boundX, boundY));
}

// ---- line baker

bool CreateMesh::CreateMeshFromLineRenderer() {
    auto* line = GetComponent<engine::LineRenderer>();
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!line || !filter) {
        engine::Log::Warning("CreateMesh on '" + name() +
                             "' needs a line renderer and a mesh filter");
        return false;
    }
    // The bake is a snapshot: points moved on the line later do not show in the mesh until this
    // runs again.
    auto mesh = std::make_shared<engine::gfx::Mesh>(line->BakeMesh());
    filter->mesh = std::move(mesh);
    bakedMesh = "lineRendererMesh";
    return true;
}

// ---- ragdoll

float Balance::Pulled(float current, float target, float t) {
    // The difference is brought into (-180, 180]. From 350 to 10 it is -340, becomes 20, and a
    // full pull returns 370: the result is not wrapped, so the body turns on through 360 and not
    // back.
    float d = std::fmod(target - current, 360.0f);
    if (d < 0)
        d += 360.0f;
    if (d > 180.0f)
        d -= 360.0f;
    return current + std::clamp(t, 0.0f, 1.0f) * d;
}

void Balance::Start() {
    if (!rb)
        if (auto* body = GetComponent<engine::Rigidbody2D>())
            rb = body->handleAs<engine::Rigidbody2D>();
}

void Balance::Update() {
    engine::Rigidbody2D* body = rb.get();
    if (!body || TimeSlowed())
        return;
    // The share of the remaining arc covered this frame: force 1 at 0.02 s closes 2 % of it.
    // Pulled() caps the share at 1, so a large force lands on the target and does not swing past
    // it.
    body->MoveRotation(Pulled(body->rotation(), targetRotation, force * engine::Time::deltaTime()));
}

void IgnoreCollision::Start() {
    std::vector<engine::Collider2D*> colliders =
        object().GetComponentsInChildren<engine::Collider2D>(true);
    // Starting j at i + 1 visits each pair once and leaves out a collider with itself; four
    // colliders make six pairs.
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j)
            if (colliders[i]->isActiveAndEnabled() && colliders[j]->isActiveAndEnabled())
                engine::Physics2D::IgnoreCollision(*colliders[i], *colliders[j]);
}

void IgnoreCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (TimeSlowed() || !collision.collider || !collision.gameObject()->CompareTag("Player"))
        return;
    if (auto* own = GetComponent<engine::Collider2D>())
        engine::Physics2D::IgnoreCollision(*own, *collision.collider);
}

RagdollInputSource DefaultRagdollInput(bool releaseBuild) {
    if (releaseBuild)
        return {};
    // The smoothed axis moves towards the keys at 3 a second, as a keyboard axis does.
    auto smoothed = std::make_shared<float>(0.0f);
    // The axis value sits behind a shared pointer because std::function copies its callable:
    // copies of the source then go on from one value.
    return [smoothed](float dt) {
        using engine::Input;
        using engine::KeyCode;
        const bool right = Input::GetKey(KeyCode::RightArrow) || Input::GetKey('d');
        const bool left = Input::GetKey(KeyCode::LeftArrow) || Input::GetKey('a');
        RagdollInput in;
        in.rawHorizontal = static_cast<float>(right) - static_cast<float>(left);
        const float step = 3.0f * dt;
        float& s = *smoothed;
        // With no key held the axis falls back to 0, and the last step snaps so that it cannot
        // swing around zero. At 0.02 s a frame the step is 0.06, so a full press takes 17 frames
        // to reach 1.
        if (in.rawHorizontal == 0)
            s = std::abs(s) <= step ? 0.0f : s - std::copysign(step, s);
        else
            s = std::clamp(s + std::copysign(step, in.rawHorizontal), -1.0f, 1.0f);
        in.horizontal = s;
        in.jumpDown = Input::GetKeyDown(KeyCode::Space);
        return in;
    };
}

void Movement::Start() {
#ifdef NDEBUG
    constexpr bool kRelease = true;
#else
    constexpr bool kRelease = false;
#endif
    if (!input)
        input = DefaultRagdollInput(kRelease);
}

void Movement::Update() {
    if (!input)
        return;
    const RagdollInput in = input(engine::Time::deltaTime());
    engine::Animator* a = anim.get();
    if (in.rawHorizontal == 0) {
        if (a)
            a->Play("idle");
    } else if (in.horizontal > 0) {
        if (a)
            a->Play("WalkLeft");
        // Runs on each frame a key is held, so steps overlap: new ones start while earlier ones
        // still wait for their second leg.
        StartRoutine(Step(true));
    } else {
        if (a)
            a->Play("WalkRight");
        StartRoutine(Step(false));
    }
    if (in.jumpDown)
        for (engine::Rigidbody2D* leg : {leftLeg.get(), rightLeg.get()})
            if (leg)
                leg->AddForce({0.0f, jumpHeight * 1000.0f});
}

// Pushes one leg, waits legWait seconds, then pushes the other the same way; a step to the right
// begins with leftLeg.
engine::Routine Movement::Step(bool right) {
    if (TimeSlowed())
        co_return;
    const float side = right ? 1.0f : -1.0f;
    engine::Handle<engine::Rigidbody2D> first = right ? leftLeg : rightLeg;
    engine::Handle<engine::Rigidbody2D> second = right ? rightLeg : leftLeg;
    if (engine::Rigidbody2D* leg = first.get())
        leg->AddForce({side * speed * 1000.0f * engine::Time::deltaTime(), 0.0f});
    co_await engine::WaitForSeconds{legWait};
    // The handle is resolved after the wait, as the leg may have been destroyed meanwhile.
    if (engine::Rigidbody2D* leg = second.get())
        leg->AddForce({side * speed * 1000.0f * engine::Time::deltaTime(), 0.0f});
}
