/*
 * Moves the pushing beetles once per physics step. DungPlayer turns its joystick's direction into
 * a velocity, while DungCom waits out a delay, then steers along a grid route to the point behind
 * the ball and so pushes it at the target. Both turn their bodies through TurnUpTowards. Their
 * Start methods cache the handles the steps rely on, and a step copes with an empty one by
 * skipping the work that needs it.
 */
#include "games/ball/beetle-football/dung_player.h"

#include "games/ball/beetle-football/dung_ball.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/joystick.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

namespace dung {

void TurnUpTowards(engine::Transform& t, glm::vec2 dir, float maxDegrees) {
    if (glm::length(dir) <= 1e-5f)
        return;
    // A rotation of z degrees takes the up axis to (-sin z, cos z), hence the swapped and negated
    // arguments: a dir of (1, 0) gives -90.
    const float goal = glm::degrees(std::atan2(-dir.x, dir.y));
    const float now = t.eulerAngles().z;
    // remainder yields the shorter way round, within -180 to 180. From 350 to a goal of 10 it
    // gives 20, not -340.
    const float diff = std::remainder(goal - now, 360.0f);
    const float step = std::clamp(diff, -maxDegrees, maxDegrees);
    t.setEulerAngles({0.0f, 0.0f, now + step});
}

} // namespace dung

// ---- the joystick beetle -----------------------------------------------------

void DungPlayer::Start() {
    started_ = true;
    defaultPos = transform().position();
    if (auto* anim = GetComponent<engine::Animator>())
        thisAnimator = anim->handleAs<engine::Animator>();
}

void DungPlayer::FixedUpdate() {
    engine::Rigidbody2D* rb = GetComponent<engine::Rigidbody2D>();
    const engine::ui::Joystick* stick = fixedJoystick.get();
    const glm::vec2 push = stick ? stick->direction() : glm::vec2(0.0f);
    engine::Animator* anim = thisAnimator.get();
    if (push == glm::vec2(0.0f)) {
        isRun = false;
        if (anim)
            anim->SetBool("IsWalking", false);
        // The velocity is left alone here, so a released beetle coasts until drag or a contact
        // stops it.
        return;
    }
    isRun = true;
    if (anim)
        anim->SetBool("IsWalking", true);
    const float length = glm::length(push);
    // Normalising gives full moveSpeed however lightly the stick is pushed. A push too short to
    // normalise becomes zero, which stops the beetle and leaves its heading as it is.
    const glm::vec2 dir = length > 1e-5f ? push / length : glm::vec2(0.0f);
    if (rb)
        rb->setVelocity(dir * moveSpeed);
    dung::TurnUpTowards(transform(), dir, rotateSpeed * engine::Time::fixedDeltaTime());
}

void DungPlayer::RevivalPlayerRed() {
    if (engine::Rigidbody2D* rb = GetComponent<engine::Rigidbody2D>())
        rb->setVelocity({0.0f, 0.0f});
    transform().setPosition(defaultPos);
    // The division applies on every call, so repeated revivals slow the beetle further: 5, then
    // about 3.33, then 2.22.
    if (!IsRedPlayer)
        moveSpeed /= 1.5f;
}

// ---- the bot -----------------------------------------------------------------

void DungCom::Start() {
    for (DungBall* b : world().FindObjectsOfType<DungBall>()) {
        dungBall = b->handleAs<DungBall>();
        if (auto* c = b->GetComponent<engine::CircleCollider2D>())
            ballCollider = c->handleAs<engine::CircleCollider2D>();
    }
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        thisRigidbody = rb->handleAs<engine::Rigidbody2D>();
    if (auto* anim = GetComponent<engine::Animator>())
        thisAnimator = anim->handleAs<engine::Animator>();
    // Cells hold what carries one of the tags asked for, seen through the 2D physics.
    engine::Physics2D* physics = &engine::Physics2D::Of(world());
    // The finder calls this later, so it captures the physics pointer by value; that pointer must
    // stay valid as long as the finder is used.
    finding.overlap = [physics](glm::vec2 centre, float r, std::span<const std::string> tags) {
        for (const engine::Collider2D* hit : physics->OverlapCircleAll(centre, r))
            for (const std::string& tag : tags)
                if (hit->object().tag() == tag)
                    return true;
        return false;
    };
}

// smoothTime is roughly how long SmoothDamp takes to reach its goal, so a larger value makes a
// slower bot. Level 1 keeps the value set when the bot was built.
void DungCom::SetDifficulty(int level) {
    if (level == 0)
        smoothTime = 2.0f;
    else if (level == 2)
        smoothTime = 1.0f;
}

glm::vec2 DungCom::AimPoint(glm::vec2 b, float r, glm::vec2 t) {
    const glm::vec2 away = b - t;
    const float d = glm::length(away);
    // With the ball at (0, 0), the target at (0, -4) and a radius of 1, the result is (0, 1). When
    // ball and target coincide there is no direction, and the ball's centre is returned to avoid
    // dividing by zero.
    return d > 0.0f ? b + away * (r / d) : b;
}

void DungCom::FixedUpdate() {
    PushTheBall();
}

void DungCom::PushTheBall() {
    const float dt = engine::Time::fixedDeltaTime();
    if (engine::Animator* a = thisAnimator.get())
        a->SetBool("IsWalking", isRun);
    if (!isRun) {
        // The step that ends the countdown still returns, so movement begins on the next one.
        startGame -= dt;
        if (startGame < 0.0f)
            isRun = true;
        return;
    }
    const DungBall* ball = dungBall.get();
    const engine::CircleCollider2D* collider = ballCollider.get();
    const engine::Object* goal = target.get();
    engine::Rigidbody2D* rb = thisRigidbody.get();
    if (!ball || !collider || !goal || !rb)
        return;
    // The collider's radius is in local units, so it is scaled to follow the ball as it grows.
    radius = collider->radius() * ball->transform().localScale().x;
    const glm::vec2 b(ball->transform().position());
    const glm::vec2 aim = AimPoint(b, radius, glm::vec2(goal->transform().position()));
    // Only the ball's tag is asked for, so other beetles and walls do not count as obstacles in
    // the overlap test.
    static const std::array<std::string, 1> kTags{DungBall::kColliderTag};
    const glm::vec3 at = transform().position();
    const std::vector<glm::vec3> route = finding.FindMovePath(at, {aim, 0.0f}, kTags);
    // Aims two points ahead on the route where it can, at the second point of a two-point route,
    // and straight at the aim point when the route is shorter.
    const glm::vec2 next = route.size() >= 3   ? glm::vec2(route[2])
                           : route.size() == 2 ? glm::vec2(route[1])
                                               : aim;
    // SmoothDamp updates v, which has to be carried over in velocity for the next step to continue
    // the motion smoothly.
    glm::vec2 v(velocity);
    const glm::vec2 moved = engine::SmoothDamp(glm::vec2(at), next, v, smoothTime, dt);
    velocity = {v, 0.0f};
    rb->MovePosition(moved);
    // The direction runs from the ball to the beetle, so the head points away from the ball and
    // the beetle pushes with its rear.
    dung::TurnUpTowards(transform(), glm::vec2(at) - b, rotateSpeed * dt);
}
