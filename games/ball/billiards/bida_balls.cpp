/*
 * Runs the balls through a shot, from the finger's pull to the moment everything may pass to the
 * next turn. Physics callbacks report contacts and pocket drops, while coroutines slide, shrink,
 * watch and return the balls between frames. A cue shot goes from TouchSelect through
 * TouchSelectUp to AddForceToBall, whose CheckMove polls the speed and then asks the controller to
 * decide the turn. The coroutines share isInHole, tempPos, count and watching_ with the callbacks,
 * so a drop or a return steers routines already running by changing those fields.
 */
#include "games/ball/billiards/bida_balls.h"

#include "games/ball/billiards/bida_controller.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/monkey_target.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {

void Play(const char* name) {
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}

glm::vec2 Flat(glm::vec3 v) {
    return {v.x, v.y};
}

} // namespace

// ---- every ball --------------------------------------------------------------

float BidaBall::speed() const {
    // A ball without a body counts as standing still, so CheckMove treats it as at rest.
    const engine::Rigidbody2D* body = rb.get();
    return body ? glm::length(body->velocity()) : 0.0f;
}

void BidaBall::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Object* other = collision.gameObject();
    if (other->CompareTag(kBallTag))
        Play("BallClack2");
    else if (other->name() == kCushionName)
        Play("BallClack1");
}

// isInHole works as a latch: it is set on the first pocket contact, so a second trigger event for
// the same drop returns false, and neither the score nor the cue ball's penalty is counted twice.
bool BidaBall::DropsInto(const engine::Collider2D& other) {
    if (isInHole || other.object().name() != kPocketName)
        return false;
    Play("InHole");
    isInHole = true;
    // Out of the simulation while it sinks: nothing knocks it out again.
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setVelocity({0.0f, 0.0f});
        body->setAngularVelocity(0.0f);
        body->setSimulated(false);
    }
    return true;
}

void BidaBall::ComeToTheHole(float x, float y) {
    StartRoutine(MoveTo({x, y}, kSlideSpeed));
    // The count must be full before ScaleTo starts, because that loop runs on this field; after an
    // earlier return from a pocket it stands at 0. Forty steps of 0.03 take 1.2 off the scale.
    count = kShrinkSteps;
    StartRoutine(ScaleTo({0.0f, 0.0f}, {-kShrinkStep, -kShrinkStep}));
}

// Each call keeps its own point and writes it to the shared tempPos. On every wake it compares the
// two, so a later call with another point, or GoBackFromPocket, ends this routine without a handle
// to it.
engine::Routine BidaBall::MoveTo(glm::vec2 point, float rate) {
    tempPos = point;
    for (;;) {
        co_await engine::WaitForSeconds{kStepWait};
        if (glm::length(tempPos - point) > kReach)
            co_return;
        const glm::vec2 at = Flat(transform().position());
        const glm::vec2 to = point - at;
        // One wake covers one frame's share of the rate: at 20 units a second and a frame of 0.02
        // s that is 0.4 units.
        const float step = rate * engine::Time::deltaTime();
        const float left = glm::length(to);
        // Landing exactly on the point when the rest is within one step prevents overshooting and
        // swinging back and forth. It also keeps a zero distance away from the division below.
        if (left <= kReach || left <= step) {
            transform().setPosition({point, 0.0f});
            co_return;
        }
        transform().setPosition({at + to / left * step, 0.0f});
    }
}

engine::Routine BidaBall::ScaleTo(glm::vec2 target, glm::vec2 step) {
    while (count > 0) {
        co_await engine::WaitForSeconds{kStepWait};
        const glm::vec3 s = transform().localScale();
        transform().setLocalScale({s.x + step.x, s.y + step.y, s.z});
        --count;
    }
    // The steps need not end at the target: a ball of scale 1.3 still has 0.1 left after forty of
    // them. This assignment takes away the remainder.
    transform().setLocalScale({target, 0.0f});
}

// ---- object balls ------------------------------------------------------------

void OtherBallBida::FixedUpdate() {
    // A speed of exactly kStopSpeed leaves the flag as it was. The controller's AllBallsResting
    // reads this flag, so it decides how long a turn change waits.
    const float v = speed();
    if (v > kStopSpeed)
        isMoving = true;
    else if (v < kStopSpeed)
        isMoving = false;
}

void OtherBallBida::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!DropsInto(other))
        return;
    isMoving = false;
    const glm::vec3 pocket = other.transform().position();
    ComeToTheHole(pocket.x, pocket.y);
    if (Brimo::BidaController* rules = controller.get()) {
        // The ball leaves the controller's lists before it scores, so neither the resting check
        // nor the bot's aim counts it during the second it still exists.
        rules->RevomeBall(this);
        rules->UpdateScore(Ball, Ball == ::Ball::BlueBall, 1);
    }
    // The delay keeps the object alive while it slides and shrinks; the handles to it must be
    // expected to go empty afterwards.
    world().Destroy(&object(), 1.0f);
}

// ---- the cue ball: set-up ----------------------------------------------------

void PlayerBallBida::Start() {
    ShowCanTouch(true);
}

// The ring and canTouch follow v, but selectable_ also needs red to be on turn in a bot match.
// With blue on turn there, ShowCanTouch(true) lights the ring while a finger still cannot take the
// ball.
void PlayerBallBida::ShowCanTouch(bool v) {
    const Brimo::BidaController* rules = controller.get();
    const bool botMatch = rules && !rules->isPvP;
    selectable_ = botMatch ? v && rules->CurrentPlayerBall == ::Ball::RedBall : v;
    if (engine::Object* ring = Circle.get())
        ring->SetActive(v);
    canTouch = v;
}

// ---- the cue ball: the pull --------------------------------------------------

glm::vec2 PlayerBallBida::WorldOf(glm::vec2 screen) const {
    const engine::Camera* cam = Mode7Camera.get();
    return cam ? Flat(cam->ScreenToWorldPoint({screen, 0.0f})) : screen;
}

// The ball's selection: a finger that comes down near the ball takes it, and its
// lift lets go. Nothing is taken while the game crawls or stands still.
void PlayerBallBida::Update() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        // The tracked finger is handled before the tests for a new one, so its lift is seen even
        // if time has slowed or it is over the UI by then.
        if (touch.fingerId == finger_) {
            fingerScreen_ = touch.position;
            if (touch.phase == engine::TouchPhase::Ended ||
                touch.phase == engine::TouchPhase::Canceled)
                TouchSelectUp(touch.fingerId, touch.position);
            continue;
        }
        // A finger_ of -1 means that nobody holds the ball; while it is held, further fingers are
        // passed over.
        if (touch.phase != engine::TouchPhase::Began || finger_ >= 0 || !selectable_ ||
            engine::Time::timeScale() < kMinTimeScale ||
            engine::ui::UiSystem::IsPointerOverUI(touch.position))
            continue;
        if (glm::length(WorldOf(touch.position) - Flat(transform().position())) <= selectRadius)
            TouchSelect(touch.fingerId, touch.position);
    }
    MarkThePull();
}

void PlayerBallBida::TouchSelect(int finger, glm::vec2 screen) {
    if (!selectable_)
        return;
    // The finger must be recorded before SetLindRenderer, which does nothing while finger_ is
    // negative.
    finger_ = finger;
    fingerScreen_ = screen;
    const glm::vec2 at = WorldOf(screen);
    // Taking the ball and widening the view have separate reaches. With the default selectRadius
    // of 2.2, a touch 2.1 units away takes the ball but leaves the camera alone, since kZoomReach
    // is 2.0.
    if (glm::length(at - Flat(transform().position())) <= kZoomReach)
        isTouch = true;
    startPoint = Flat(transform().position());
    endPoint = at;
    SetLindRenderer(true);
}

void PlayerBallBida::TouchSelectUp(int finger, glm::vec2 screen) {
    if (finger != finger_)
        return;
    // Selection is read again at the lift: if it was withdrawn during the pull, the lines vanish
    // and no shot follows.
    const bool shoot = selectable_;
    if (shoot)
        endPoint = WorldOf(screen);
    // The lines have to be hidden while finger_ is still set, or the call would return early and
    // leave them on screen.
    SetLindRenderer(false);
    finger_ = -1;
    isTouch = false;
    // The shot runs opposite to the pull. From (0, -5) drawn back to (0, -9) the result is (0, 4),
    // which a Speed of 4.5 turns into an impulse of 18 up the table.
    if (shoot)
        AddForceToBall(startPoint.x - endPoint.x, startPoint.y - endPoint.y);
}

void PlayerBallBida::FixedUpdate() {
    const engine::LineRenderer* drag = lr.get();
    // Passing the line's own enabled state back in redraws a visible pull without switching a
    // hidden one on.
    SetLindRenderer(drag && drag->enabled());
    SetCam();
}

void PlayerBallBida::SetLindRenderer(bool show) {
    if (finger_ < 0)
        return;
    endPoint = WorldOf(fingerScreen_);
    engine::LineRenderer* drag = lr.get();
    engine::LineRenderer* aim = DirectLine.get();
    if (drag)
        drag->setEnabled(show);
    if (aim)
        aim->setEnabled(show);
    if (!show)
        return;
    if (drag)
        drag->SetPositions({glm::vec3(startPoint, 0.0f), glm::vec3(endPoint, 0.0f)});
    // The direction runs from the finger through the ball, the way the shot will go. A zero length
    // is skipped because it cannot be normalized.
    const glm::vec2 dir = Flat(transform().position()) - endPoint;
    if (glm::length(dir) > 0.0f) {
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(startPoint, glm::normalize(dir), kAimLength,
                                       engine::Layers::Mask(engine::Layers::IgnoreRaycast));
        // When the ray meets nothing, the aim line keeps its last end point.
        if (hit) {
            forceDir = hit.point;
            lastHitPointRender = hit.point;
        }
    }
    if (aim)
        aim->SetPositions({glm::vec3(startPoint, 0.0f), glm::vec3(lastHitPointRender, 0.0f)});
}

// A long pull widens the view (up to a point), so the whole table stays in sight.
void PlayerBallBida::SetCam() {
    engine::Camera* cam = Mode7Camera.get();
    if (!cam)
        return;
    if (isTouch) {
        // The size follows the finger directly: a pull of 8 gives 8 * 1.25 + 22 = 32 at the
        // default restSize, and pulls beyond 20 stay at 47.
        cam->orthographicSize =
            std::min(glm::length(endPoint - startPoint), kZoomMaxPull) * kZoomPerUnit + restSize;
        return;
    }
    // After the release the size eases back. The velocity field carries the damping state from one
    // fixed step to the next; the y component is unused padding.
    glm::vec2 v{velocity, 0.0f};
    cam->orthographicSize = engine::SmoothDamp({cam->orthographicSize, 0.0f}, {restSize, 0.0f}, v,
                                               kZoomTime, engine::Time::fixedDeltaTime())
                                .x;
    velocity = v.x;
}

void PlayerBallBida::MarkThePull() {
    auto* mark = GetComponent<engine::MonkeyTarget>();
    if (!mark)
        return;
    const bool open = selectable_ && canTouch && !isInHole && finger_ < 0;
    if (mark->enabled() != open)
        mark->setEnabled(open);
    const Brimo::BidaController* rules = controller.get();
    if (!open || !rules)
        return;
    // The straightest cut of any ball of the side on turn (the eight when none is
    // left) into any pocket: the cue ball meets it two radii short of it, on the
    // line from the pocket.
    const glm::vec2 from = Flat(transform().position());
    // A first pass finds out whether the side on turn has a ball left, since that settles which
    // kind the search below looks for.
    bool own = false;
    for (const auto& h : rules->otherBallBidas)
        if (const OtherBallBida* b = h.get(); b && !b->isInHole)
            own = own || b->Ball == rules->CurrentPlayerBall;
    const ::Ball wanted = own ? rules->CurrentPlayerBall : ::Ball::EightBall;
    glm::vec2 meet = from, pocketOfBest = from;
    // A cosine is never below -1, so -2 loses to the first usable pair, and a value still under
    // -1.5 after the loops means that there was none.
    float best = -2.0f;
    for (const auto& h : rules->otherBallBidas) {
        const OtherBallBida* b = h.get();
        if (!b || b->isInHole || b->Ball != wanted)
            continue;
        const glm::vec2 ball = Flat(b->transform().position());
        for (glm::vec2 pocket : pockets) {
            const glm::vec2 line = pocket - ball;
            const glm::vec2 approach = ball - from;
            if (glm::length(line) <= 0.0f || glm::length(approach) <= 0.0f)
                continue;
            // 1 means that cue ball, ball and pocket lie on one line in that order; 0 is a
            // right-angled cut.
            const float straight = glm::dot(glm::normalize(line), glm::normalize(approach));
            if (straight > best) {
                best = straight;
                // With a radius of 0.64, a ball at (0, 7) and a pocket at (0, 17) give a meeting
                // point of (0, 5.72).
                meet = ball - glm::normalize(line) * 2.0f * ballRadius;
                pocketOfBest = pocket;
            }
        }
    }
    if (best < -1.5f)
        return;
    // Hard enough to carry both balls the whole way with some to spare, and drawn
    // where the widened view puts the pull's end at that length.
    const engine::Rigidbody2D* body = rb.get();
    const float drag = body ? body->linearDrag() : 1.0f;
    const float mass = body ? body->mass() : 1.0f;
    const float reach = glm::length(meet - from) + glm::length(pocketOfBest - meet);
    // Under linear drag a body travels about its speed divided by the drag, and the impulse gives
    // a speed of pull * Speed / mass. Solved for the pull, a reach of 20 with drag and mass 1 and
    // Speed 4.5 needs 4.44, or 7.11 with the margin. The floor under Speed avoids dividing by
    // zero.
    const float pull = std::clamp(kMonkeyMargin * drag * reach * mass / std::max(Speed, 0.01f),
                                  1.0f, kZoomMaxPull);
    const glm::vec2 away = from - meet;
    if (glm::length(away) <= 0.0f)
        return;
    const glm::vec2 end = from + glm::normalize(away) * pull;
    const float widened = restSize + kZoomPerUnit * pull;
    // Widening shrinks everything toward the middle of the screen. A pull of 8 grows the view from
    // 22 to 32, so the end is drawn at 22 / 32 = 0.6875 of its distance from the origin.
    const glm::vec2 seen = end * (restSize / widened); // the camera looks at the origin
    mark->drag = glm::vec3(seen - from, 0.0f);
    mark->spread = kMonkeySpread;
}

// ---- the cue ball: the shot --------------------------------------------------

void PlayerBallBida::AddForceToBall(float x, float y) {
    isTouch = false;
    ShowCanTouch(false);
    if (engine::Rigidbody2D* body = rb.get()) {
        body->WakeUp();
        body->AddForce(glm::vec2(x, y) * Speed, engine::ForceMode2D::Impulse);
    }
    // One watcher at a time keeps a single resting cue ball from asking for two turn decisions.
    if (!watching_)
        StartRoutine(CheckMove());
}

// The wait comes before the first look, which gives the impulse time to set the ball moving; an
// immediate look could find it still at rest and end the turn.
engine::Routine PlayerBallBida::CheckMove() {
    watching_ = true;
    for (;;) {
        co_await engine::WaitForSeconds{kCheckWait};
        // A potted cue ball leaves the turn undecided here. GoBackFromPocket starts a fresh watch,
        // and that one calls ChangePlayer once the ball rests on its spot.
        if (isInHole)
            break;
        if (speed() < kStopSpeed) {
            isTheFirstTouch = false;
            if (Brimo::BidaController* rules = controller.get())
                rules->ChangePlayer();
            ShowCanTouch(true);
            break;
        }
    }
    watching_ = false;
}

void PlayerBallBida::OnCollisionEnter2D(const engine::Collision2D& collision) {
    BidaBall::OnCollisionEnter2D(collision);
    if (isTheFirstTouch)
        return;
    // Cushions carry no OtherBallBida, so touching one first does not use up the first contact.
    // The flag stays set until CheckMove finds the cue ball at rest.
    if (const auto* ball = collision.gameObject()->GetComponent<OtherBallBida>()) {
        isTheFirstTouch = true;
        if (Brimo::BidaController* rules = controller.get())
            rules->CheckBall(ball->Ball);
    }
}

void PlayerBallBida::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!DropsInto(other))
        return;
    canTouch = false;
    // The penalty outweighs any pots of the same shot: even seven own balls leave 7 - 20 = -13,
    // and the turn passes.
    if (Brimo::BidaController* rules = controller.get())
        rules->changePlayerValue += Brimo::BidaController::kCueInPocket;
    ShowCanTouch(false);
    const glm::vec3 pocket = other.transform().position();
    ComeToTheHole(pocket.x, pocket.y);
    StartRoutine(ReturnAfterPocket());
}

engine::Routine PlayerBallBida::ReturnAfterPocket() {
    co_await engine::WaitForSeconds{kReturnWait};
    GoBackFromPocket();
}

void PlayerBallBida::GoBackFromPocket() {
    // This must be cleared before the new watch starts, or CheckMove would stop at its first look
    // without a turn decision. It also lets the ball drop again.
    isInHole = false;
    count = 0; // a shrink still running stops where it is
    // A target this far from any pocket makes a slide still running give up at its next wake
    // instead of pulling the ball back.
    tempPos = glm::vec2(1e9f);
    transform().setLocalScale(glm::vec3(kReturnScale));
    transform().setPosition({DefaultTransform, 0.0f});
    if (engine::Rigidbody2D* body = rb.get()) {
        body->setSimulated(true);
        body->setVelocity({0.0f, 0.0f});
    }
    if (!watching_)
        StartRoutine(CheckMove());
}

// ---- shadows -----------------------------------------------------------------

void BallShadow::Update() {
    const engine::Object* ball = ballTrans.get();
    // The shadow is a separate object, so it removes itself once its ball is gone. Until then it
    // copies the scale each frame and shrinks along with a sinking ball.
    if (!ball) {
        world().Destroy(&object());
        return;
    }
    const glm::vec3 at = ball->transform().position();
    transform().setPosition({at.x + kOffset, at.y, 0.0f});
    transform().setLocalScale(ball->transform().localScale());
}
