/*
 * Moves the paddles and turns their contact with the ball into a shot. A person's paddle follows
 * one finger through a ray onto its own steering surface, while the computer's eases between
 * places in a small state machine run in the physics step. Both wait for the ball to enter their
 * trigger, lift it to a fixed height and hand the velocity to AddVelocityToBall, then ignore the
 * ball for a short pause so one pass counts as one hit.
 */
#include "games/ball/ping-pong/ping_pong_paddles.h"

#include "games/ball/ping-pong/ping_pong_ball.h"

#include "engine/core/object.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics3d.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/camera3d.h"

#include <algorithm>

// ---- types -------------------------------------------------------------------

namespace ping_pong {

float HitSide(float directionX, float paddleX) {
    // The limits depend on the paddle's x, so that x plus side stays within 5 of the middle before
    // the push below. A paddle at 2 may aim from -7 to 3; a directionX of 0.2 asks for 6 and gets
    // 3.
    float side = std::clamp(directionX * 30.0f, -5.0f - paddleX, 5.0f - paddleX);
    // Anything past a slight sideways move is drawn halfway to 6, so 3 becomes 4.5. Smaller values
    // stay as they are and go nearly straight.
    if (side > 0.6f)
        side = side + (6.0f - side) * 0.5f;
    else if (side < -0.6f)
        side = side - (side + 6.0f) * 0.5f;
    return side;
}

float SwipeBonus(float speedY) {
    // A speed of 300 adds 2 and 900 or more adds the full 6; a downward swipe adds nothing.
    return std::clamp(speedY / 150.0f, 0.0f, 6.0f);
}

LevelDraw DrawLevel(int level) {
    struct Row {
        float serve[2], freeMove[2], follow[2], force;
    };
    // One row per level. Free moves and following get quicker and the force grows from row to row.
    static constexpr Row kRows[] = {
        {{1.0f, 1.5f}, {1.0f, 2.0f}, {0.2f, 0.4f}, 1.5f},
        {{1.5f, 2.0f}, {0.7f, 1.5f}, {0.1f, 0.3f}, 2.0f},
        {{1.4f, 2.5f}, {0.3f, 0.9f}, {0.05f, 0.2f}, 2.5f},
    };
    // A level outside 0 to 2 takes the nearest row instead of reading past the table.
    const Row& r = kRows[std::clamp(level, 0, 2)];
    LevelDraw d;
    d.serve = engine::Random::Range(r.serve[0], r.serve[1]);
    d.freeMove = engine::Random::Range(r.freeMove[0], r.freeMove[1]);
    d.follow = engine::Random::Range(r.follow[0], r.follow[1]);
    d.force = r.force;
    return d;
}

} // namespace ping_pong

namespace {
// Layers 0 and 3: the table and the steering surfaces.
constexpr int kRayMask = (1 << 0) | (1 << 3);
constexpr float kRayLength = 1000.0f;
constexpr int kStillFrames = 6;
constexpr float kHumanPause = 0.5f;
constexpr float kComputerPause = 0.125f;
constexpr float kHomeTime = 1.4f;
} // namespace

// ---- a person's paddle: set-up -------------------------------------------------

void PingPongPlayer::Awake() {
    if (auto* body = GetComponent<engine::Rigidbody>())
        rb = body->handleAs<engine::Rigidbody>();
    // rayCast falls back on currentPos when it misses, so it needs a real place from the start.
    currentPos = beganPos = transform().position();
}

// ---- a person's paddle: update --------------------------------------------------

void PingPongPlayer::PointUp() {
    isTouch = false;
    finId = -1;
}

void PingPongPlayer::Update() {
    if (isTouch)
        Touch();
    AfterTouches();
}

void PingPongPlayer::Touch() {
    for (const engine::Touch& t : engine::Input::touches()) {
        switch (t.phase) {
        case engine::TouchPhase::Began:
            // -1 means no finger holds the paddle. The first to land keeps it until it lifts, and
            // others are ignored.
            if (finId != -1)
                break;
            // Set before the cast because a miss returns currentPos: a touch off the surface then
            // leaves the paddle where it is.
            currentPos = transform().position();
            currentPos = beganPos = rayCast(t.position);
            MoveTo(currentPos);
            finId = t.fingerId;
            break;
        case engine::TouchPhase::Moved: {
            if (t.fingerId != finId)
                break;
            count = 0;
            const glm::vec3 p = rayCast(t.position);
            // The step since the last point and not the whole swipe, so a shot's side follows the
            // finger's latest movement.
            direction = p - beganPos;
            beganPos = currentPos = p;
            MoveTo(p);
            speed = t.deltaTime > 0.0f ? t.deltaPosition / t.deltaTime : glm::vec2(0.0f);
            break;
        }
        case engine::TouchPhase::Stationary:
            if (t.fingerId != finId)
                break;
            // After six still reports the swipe counts as over, so a finger that has stopped gives
            // no bonus from its earlier speed.
            if (++count >= kStillFrames) {
                count = 0;
                speed = glm::vec2(0.0f);
            }
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (t.fingerId == finId)
                finId = -1;
            break;
        }
    }
}

glm::vec3 PingPongPlayer::rayCast(glm::vec2 screen) const {
    const engine::Camera* cam = engine::Camera::Main(world());
    if (!cam)
        return currentPos;
    const engine::gfx::Ray ray = cam->ScreenPointToRay(screen);
    const engine::RaycastHit hit = engine::Physics3D::Of(world()).scene().Raycast(
        {ray.origin, ray.direction}, kRayLength, kRayMask);
    // Only the first thing hit counts, and it must be this player's own surface. Over the table's
    // middle or the other side the paddle keeps its last place.
    if (hit && hit.collider->object().name() == "Trigger " + Name)
        return hit.point;
    return currentPos;
}

void PingPongPlayer::MoveTo(glm::vec3 point) {
    if (engine::Rigidbody* body = rb.get())
        body->MovePosition(point);
}

void PingPongPlayer::SetAddForce(float seconds) {
    isAddForce = false;
    Invoke("SetAddForce", seconds, [this] { isAddForce = true; });
}

void PingPongPlayer::OnTriggerEnter(engine::Collider& other) {
    if (!isAddForce || other.object().name() != ping_pong::kBall)
        return;
    Hit();
}

void PingPongPlayer::Hit() {
    if (PingPongSound* s = Sound.get())
        s->PlayPingPongSound();
    engine::Rigidbody* ball = ballRb.get();
    if (!ball)
        return;
    // A serve hangs without gravity, so the hit has to switch it on.
    ball->setUseGravity(true);
    ball->setVelocity(glm::vec3(0.0f));
    const glm::vec3 at = transform().position();
    // Depth along the table adds to the swipe. With a depth factor of 1, a paddle at z -14 and a
    // swipe speed of 300 give 2 + 14 = 16.
    force = ping_pong::SwipeBonus(speed.y) - hit_.depth * at.z;
    const glm::vec3 b = ball->position();
    // Starting from a fixed height makes the arc independent of where in the tall trigger the ball
    // was met.
    ball->setPosition({b.x, hit_.lift, b.z});
    const float side = ping_pong::HitSide(direction.x, at.x);
    if (BallPingPong* owner = Ball.get())
        owner->AddVelocityToBall(side, hit_.up, hit_.forward * force);
    SetAddForce(kHumanPause);
}

// ---- the computer: set-up --------------------------------------------------------

void PingPongComputer::Awake() {
    if (auto* body = GetComponent<engine::Rigidbody>())
        rb = body->handleAs<engine::Rigidbody>();
}

void PingPongComputer::SetDifficulty(int level) {
    // The computer stands still until the countdown ends; SetStart is run from there.
    match_.OnCountdownEnd([this] { SetStart(); });
    const ping_pong::LevelDraw draw = ping_pong::DrawLevel(level);
    ScaleLevel(draw);
    Force = draw.force;
}

void PingPongComputer::ScaleLevel(const ping_pong::LevelDraw& draw) {
    // The drawn times are halved, so level 0's serve of 1.0 to 1.5 becomes 0.5 to 0.75.
    ServingTime = draw.serve * 0.5f;
    FreeMoveTime = draw.freeMove * 0.5f;
    FollowTime = draw.follow * 0.5f;
}

void PingPongComputer::OnDestroy() {
    match_.Disconnect();
}

// ---- the computer: update ---------------------------------------------------------

bool PingPongComputer::BallOverPlayer1() const {
    const BallPingPong* ball = Ball.get();
    // With no ball this is false, the same as a ball on the computer's own side.
    return ball && ball->isPlayer1Side;
}

// The caller's smoothing value carries the speed from one call to the next, so it must persist
// between steps. The time step is the fixed one, which ties this to FixedUpdate.
glm::vec3 PingPongComputer::Damp(glm::vec3 target, glm::vec3& smoothing, float smoothTime) const {
    return engine::SmoothDamp(transform().position(), target, smoothing, smoothTime,
                              engine::Time::fixedDeltaTime());
}

void PingPongComputer::MoveBody(glm::vec3 to) {
    if (engine::Rigidbody* body = rb.get())
        body->MovePosition(to);
}

void PingPongComputer::FixedUpdate() {
    if (isStart) {
        // Serving takes the place of free movement until a hit clears isServing. Going home is
        // asked for last, so its target follows the others in the same step.
        if (!isServing)
            SmartMove();
        if (isServing)
            MoveBody(Damp(servingPos, currentVelocitys[1], ServingTime));
        if (isGoBack)
            MoveBody(Damp(defaultPos, currentVelocitys[0], kHomeTime));
    }
    AfterMoves();
}

// Step 0 picks a random waiting place on the far side, step 1 eases towards it while the ball is
// over player 1, and step 2 follows the ball sideways.
void PingPongComputer::SmartMove() {
    switch (MoveStep) {
    case 0:
        currentPos = {engine::Random::Range(-8.0f, 8.0f), 2.0f, engine::Random::Range(7.0f, 19.0f)};
        MoveStep = 1;
        break;
    case 1:
        MoveBody(Damp(currentPos, currentVelocitys[0], FreeMoveTime));
        if (!BallOverPlayer1())
            MoveStep = 2;
        break;
    case 2: {
        const glm::vec3 at = transform().position();
        // Without a ball the target is the paddle's own x, so it only wavers in place.
        const float ballX = BallTranform.get() ? BallTranform->transform().position().x : at.x;
        // The offset and the extra time are drawn anew in each physics step, so the paddle trails
        // the ball a little unevenly.
        const float x = engine::SmoothDamp(
            at.x, ballX + engine::Random::Range(-0.3f, 0.3f), velocity,
            FollowTime + engine::Random::Range(0.03f, 0.14f), engine::Time::fixedDeltaTime());
        MoveBody({x, 2.0f, at.z});
        // Either running beyond 10 to the side or the ball going back over player 1 ends the chase
        // and leads to a new waiting place.
        if (x > 10.0f || x < -10.0f || BallOverPlayer1())
            MoveStep = 0;
        break;
    }
    default:
        break;
    }
}

void PingPongComputer::SetAddForce(float seconds) {
    isAddForce = false;
    Invoke("SetAddForce", seconds, [this] { isAddForce = true; });
}

void PingPongComputer::OnTriggerEnter(engine::Collider& other) {
    if (!isAddForce || other.object().name() != ping_pong::kBall)
        return;
    if (PingPongSound* s = Sound.get())
        s->PlayPingPongSound();
    if (engine::Rigidbody* ball = ballRb.get())
        ball->setUseGravity(true);
    forceCalculation();
    SetAddForce(kComputerPause);
    isServing = false;
}

void PingPongComputer::forceCalculation() {
    engine::Rigidbody* ball = ballRb.get();
    if (!ball)
        return;
    const glm::vec3 at = transform().position();
    // Negative z leads to player 1, and a shot from farther back is harder. At z 14 with Force 1.5
    // and a forward factor of 1 the result lies between -27.5 and -25.
    force = -(at.z + 12.0f + engine::Random::Range(-1.0f, Force)) * hit_.forward;
    const glm::vec3 b = ball->position();
    ball->setPosition({b.x, hit_.lift, b.z});
    // Half the paddle's x is taken off both ends, so shots lean back to the middle: at x 4 the
    // whole range shifts by -2.
    const float side = engine::Random::Range(-hit_.side - at.x * 0.5f, hit_.side - at.x * 0.5f);
    if (BallPingPong* owner = Ball.get())
        owner->AddVelocityToBall(side, hit_.up, force);
}
