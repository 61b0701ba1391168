/*
 * Drives one penguin as a state machine held in stateMoving: Update moves it each frame according
 * to that state, while joystick callbacks, collisions, triggers and the falling routine switch it.
 * Walks, slides, knocks and rebounds share forwardPosition: a steered walk, a knock or a wall
 * writes it, and AutoWalk and Slide move toward it. Awake has to run before SetUp, because SetUp
 * puts the penguin back at the position Awake recorded. A change of state is paired with
 * PlayAnimation, so that clip, trail and walking sound follow the state.
 */
#include "games/arcade/frozen-beaks/frozen_beaks_penguin.h"

#include "games/arcade/frozen-beaks/frozen_beaks_bot.h"
#include "games/arcade/frozen-beaks/frozen_beaks_controller.h"
#include "games/arcade/frozen-beaks/frozen_beaks_fish.h"
#include "games/arcade/paint-the-floor/floating_joystick.h"

#include "shell/audio_in_game.h"
#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

using State = frozen_beaks::PinguinoState;
using Brimo::MatchLink;

constexpr float kCornerRange = 0.5f;
constexpr float kWallRay = 10.0f;
// How far ahead a walk or a knock puts forwardPosition. The default keepInside area is about 33
// units corner to corner, so a slide meets a wall before it runs out of distance.
constexpr float kAheadPoint = 50.0f;
constexpr float kEffectGap = 0.15f;

void PlaySound(const char* name) {
    if (Brimo::AudioInGame* a = Brimo::AudioInGame::Instance())
        a->Play(name);
}

glm::vec2 Xy(glm::vec3 v) {
    return {v.x, v.y};
}

// `from` moved toward `to` by at most `step`, never past it.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float step) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    // Returning `to` itself makes arrival exact. The 1e-6 test also keeps a near-zero length out
    // of the division below when step is 0.
    if (len <= step || len < 1e-6f)
        return to;
    return from + d / len * step;
}

} // namespace

// ---- set-up --------------------------------------------------------------------

void FrozenBeaksPinguino::Awake() {
    if (auto* bot = GetComponent<FrozenBeaksBot>())
        frozenBeaksBot = bot->handleAs<FrozenBeaksBot>();
    startingPosition = transform().position();
    startingRotation = transform().localEulerAngles();
}

void FrozenBeaksPinguino::SetUp(bool isPvsP) {
    stateMoving = State::Idle;
    transform().setPosition(startingPosition);
    // Red is always steered by its stick, blue only in a two-player match; otherwise ShowBot
    // enables blue's bot.
    joystickControlled_ = isRed() || isPvsP;
    ShowJoystick(isPvsP);
    ShowBot(isPvsP);
    PlayAnimation(State::Idle);
    if (FloatingJoystick* j = floatingJoystick.get()) {
        // Both callbacks capture this, so OnDestroy has to clear them: a joystick that outlives
        // the penguin would call into a destroyed object.
        j->onDown = [this] { OnJoystickDown(); };
        j->onUp = [this] { OnJoystickUp(); };
    }
}

void FrozenBeaksPinguino::OnDestroy() {
    if (FloatingJoystick* j = floatingJoystick.get()) {
        j->onDown = nullptr;
        j->onUp = nullptr;
    }
}

void FrozenBeaksPinguino::ShowJoystick(bool isPvsP) {
    if (FloatingJoystick* j = floatingJoystick.get())
        j->object().SetActive(isRed() || isPvsP);
}

void FrozenBeaksPinguino::ShowBot(bool isPvsP) {
    if (isRed())
        return;
    if (FrozenBeaksBot* b = frozenBeaksBot.get())
        b->setEnabled(!isPvsP);
}

void FrozenBeaksPinguino::PlayAnimation(State state) {
    // Indexed by the numeric value of PinguinoState, so the order must match the enum.
    // MovingToStarting (4) reuses the walking clip.
    static constexpr const char* kClips[] = {"Pinguino_Idle", "Pinguino_Moving", "Pinguino_Flying",
                                             "Pinguino_Falling", "Pinguino_Moving"};
    const bool walking = state == State::Walking || state == State::MovingToStarting;
    // The sound plays on entering a walking state only; repeated calls stay silent until a state
    // that does not walk has cleared walkSound_.
    if (walking && !walkSound_)
        PlaySound("PenguinMoving");
    walkSound_ = walking;
    if (state == State::Falling)
        PlaySound("PenguinFalling");
    animationState = kClips[static_cast<int>(state)];
    if (engine::Object* trail = Trail.get())
        trail->SetActive(state == State::Flying);
}

// ---- joystick ------------------------------------------------------------------

void FrozenBeaksPinguino::OnJoystickDown() {
    const State next = frozen_beaks::OnStickDown(stateMoving);
    if (next != stateMoving) {
        stateMoving = next;
        PlayAnimation(stateMoving);
    }
}

// For a walk, the stick's values at release decide: at zero it ends in Idle, otherwise it becomes
// Flying and Slide heads for the forwardPosition left by the last walking step.
void FrozenBeaksPinguino::OnJoystickUp() {
    const FloatingJoystick* j = floatingJoystick.get();
    const glm::vec2 stick = j ? j->Direction() : glm::vec2(0.0f);
    const State next = frozen_beaks::OnStickUp(stateMoving, stick);
    if (next != stateMoving) {
        stateMoving = next;
        PlayAnimation(stateMoving);
    }
}

bool FrozenBeaksPinguino::JoystickControlled() const {
    // WalkByJoystick uses the joystick pointer without a null test, so Update asks here before
    // calling it.
    return joystickControlled_ && floatingJoystick.get();
}

// ---- every frame ---------------------------------------------------------------

void FrozenBeaksPinguino::Update() {
    if (!MatchLink::Playing())
        return;
    switch (stateMoving) {
    case State::Idle:
        // Idle reads the stick as well, because WalkByJoystick is what turns a resting penguin
        // into a walking one.
        if (JoystickControlled())
            WalkByJoystick();
        break;
    case State::Walking:
        if (autoWalking)
            AutoWalk();
        else if (JoystickControlled())
            WalkByJoystick();
        break;
    case State::Flying:
        // The limit check runs first so that a rebound's new forwardPosition already steers this
        // frame's slide.
        CheckLimitPos();
        Slide();
        break;
    case State::Falling:
        break;
    case State::MovingToStarting:
        WalkBack();
        break;
    }
    // Nothing walks or slides through the rink's walls.
    if (stateMoving != State::Falling) {
        // Falling is exempt because EnumFalling places the penguin by its edge itself, and the
        // clamp could pull it back. With the default half-width of 7.8, an x of 8.1 becomes 7.8.
        const glm::vec3 p = transform().position();
        const glm::vec3 in{std::clamp(p.x, -keepInside.x, keepInside.x),
                           std::clamp(p.y, -keepInside.y, keepInside.y), p.z};
        if (in != p)
            transform().setPosition(in);
    }
}

glm::vec2 FrozenBeaksPinguino::Facing() const {
    const glm::vec2 up = Xy(transform().up());
    return isRed() ? up : -up;
}

float FrozenBeaksPinguino::FacingZ() const {
    return transform().eulerAngles().z;
}

void FrozenBeaksPinguino::SetFacing(float z) {
    glm::vec3 e = transform().eulerAngles();
    e.z = z;
    transform().setEulerAngles(e);
}

void FrozenBeaksPinguino::WalkByJoystick() {
    autoWalking = false;
    const FloatingJoystick* j = floatingJoystick.get();
    const float dt = engine::Time::deltaTime();
    const float dx = j->Horizontal() * dt * speedMoving;
    const float dy = j->Vertical() * dt * speedMoving;
    // A frame with a deltaTime of 0 also lands here and counts as standing still, even with the
    // stick held over.
    if (dx == 0.0f && dy == 0.0f) {
        if (stateMoving != State::Idle) {
            stateMoving = State::Idle;
            PlayAnimation(State::Idle);
        }
        return;
    }
    if (stateMoving != State::Walking) {
        stateMoving = State::Walking;
        PlayAnimation(State::Walking);
    }
    transform().Translate({dx, dy, 0.0f});
    const float target = frozen_beaks::FacingAngle({dx, dy}, isRed());
    // The turn is capped per frame: at 1000 degrees a second, a 0.02 s frame turns at most 20
    // degrees, so the facing can lag behind the stick.
    SetFacing(frozen_beaks::TurnToward(FacingZ(), target, rotationSpeed * dt));
    // Taken after the move and the turn, so a slide that starts on release follows the facing
    // reached, not the stick's direction.
    forwardPosition = transform().position() + glm::vec3(Facing() * kAheadPoint, 0.0f);
}

void FrozenBeaksPinguino::AutoWalk() {
    const glm::vec3 p = transform().position();
    transform().setPosition(
        MoveTowards(p, forwardPosition, speedMoving * engine::Time::deltaTime()));
    // p is the position before this step, so the direction is still usable on the frame that
    // arrives. Unlike in Slide, the facing snaps to it at once.
    const glm::vec2 dir = Xy(forwardPosition - p);
    if (glm::length(dir) > 1e-5f)
        SetFacing(frozen_beaks::FacingAngle(dir, isRed()));
}

void FrozenBeaksPinguino::Slide() {
    const glm::vec3 p = transform().position();
    const float dt = engine::Time::deltaTime();
    transform().setPosition(MoveTowards(p, forwardPosition, speedFlying * dt));
    // The heading is the way to the forward point, not the point itself.
    const glm::vec2 dir = Xy(forwardPosition - p);
    if (glm::length(dir) > 1e-5f)
        SetFacing(frozen_beaks::TurnToward(FacingZ(), frozen_beaks::FacingAngle(dir, isRed()),
                                           rotationSpeed * dt));
    // A slide that reached its point has nowhere left to go.
    if (glm::length(dir) < 1e-4f) {
        // dir was measured before the move, so the slide ends on the frame after the one that
        // arrives. A rebound without any heading puts forwardPosition on the penguin itself and
        // ends here too.
        stateMoving = State::Idle;
        PlayAnimation(State::Idle);
    }
}

void FrozenBeaksPinguino::WalkBack() {
    const glm::vec3 p = transform().position();
    const glm::vec3 next =
        MoveTowards(p, startingPosition, speedMoving * engine::Time::deltaTime());
    transform().setPosition(next);
    transform().setLocalEulerAngles(startingRotation);
    // Measured from the new position, so Idle follows on the frame of arrival. The threshold is a
    // squared distance: 1e-10 means 0.00001 units.
    const glm::vec3 rest = startingPosition - next;
    if (glm::dot(rest, rest) < 1e-10f) {
        stateMoving = State::Idle;
        PlayAnimation(State::Idle);
    }
}

// ---- walls ---------------------------------------------------------------------

void FrozenBeaksPinguino::CheckLimitPos() {
    // One side of the rink: whether the centre has passed its limit, and the outward direction
    // used for both the heading test and the ray.
    struct Side {
        bool beyond;
        glm::vec2 ray;
    };
    // The limits have to lie inside keepInside (7.3 against 7.8 in x by default); otherwise
    // Update's clamp would hold the penguin before this check could trip.
    const glm::vec2 p = Xy(transform().position());
    const Side sides[] = {{p.x < limits.minX, {-1, 0}},
                          {p.x > limits.maxX, {1, 0}},
                          {p.y < limits.minY, {0, -1}},
                          {p.y > limits.maxY, {0, 1}}};
    // forwardPosition is read afresh for each side, so a later side sees an earlier bounce. With
    // the default limits, a penguin at (7.4, 14.1) heading (0.6, 0.8) is turned to (-0.6, -0.8) by
    // the right wall, being near a corner; the top side then skips it.
    for (const Side& s : sides) {
        // Only a penguin still heading into the wall turns: one already turned
        // away (on this frame by another wall, or on the last one) would turn back.
        if (!s.beyond || glm::dot(Xy(forwardPosition) - p, s.ray) <= 0.0f)
            continue;
        const engine::RaycastHit2D hit =
            engine::Physics2D::Raycast(p, s.ray, kWallRay, layerMaskHitWall);
        if (hit)
            ChangeRotationFlying(hit.point + s.ray, hit.normal);
    }
}

void FrozenBeaksPinguino::ChangeRotationFlying(glm::vec2 aim, glm::vec2 normal) {
    // Only a slide or a knocked walk rebounds; a steered walk, a rest, a fall and the walk back
    // keep their heading.
    if (stateMoving != State::Flying && !(stateMoving == State::Walking && autoWalking))
        return;
    const glm::vec2 p = Xy(transform().position());
    // Mirrored is the way the penguin goes; the aim from the beak to a point level
    // with it behind the wall stands in only when it has no heading.
    glm::vec2 d = Xy(forwardPosition) - p;
    if (glm::length(d) < 1e-5f) {
        const engine::Object* mouth = Mouth.get();
        d = aim - Xy(mouth ? mouth->transform().position() : transform().position());
    }
    const float len = glm::length(d);
    // Stays zero when there is neither heading nor aim; Rebound then returns zero as well, and
    // forwardPosition becomes the penguin's own place.
    const glm::vec2 u = len > 1e-5f ? d / len : glm::vec2(0.0f);
    const bool corner = frozen_beaks::NearCorner(p, limits, kCornerRange);
    const bool zAtZero = std::abs(FacingZ()) == 0.0f || std::abs(FacingZ()) == 360.0f;
    // u is passed as both the aim and the facing, so the bounce turns the path of travel and not
    // the drawn facing, which may still be catching up.
    const glm::vec2 heading = frozen_beaks::Rebound(u, normal, u, corner, zAtZero);
    forwardPosition = glm::vec3(p + heading * 60.0f, 0.0f);
    if (stateMoving == State::Flying) {
        // effectRunning_ holds the flash to one per kEffectGap (0.15 s); the sound sits outside
        // the test and is requested on each rebound of a slide.
        if (!effectRunning_)
            StartRoutine(EffectHitWall(transform().position()));
        PlaySound("PenguinHitWall");
    }
}

engine::Routine FrozenBeaksPinguino::EffectHitWall(glm::vec3 at) {
    effectRunning_ = true;
    if (FrozenBeaksGameController* c = FrozenBeaksGameController::Instance())
        c->InitEffectHit(at);
    co_await engine::WaitForSeconds{kEffectGap};
    effectRunning_ = false;
}

// ---- contacts ------------------------------------------------------------------

void FrozenBeaksPinguino::SetAutoMovingFromOtherPlayer(glm::vec2 direction) {
    const float len = glm::length(direction);
    // A zero direction falls back to the penguin's own facing, so the knock still yields a point
    // to walk to.
    const glm::vec2 dir = len > 1e-5f ? direction / len : Facing();
    forwardPosition = transform().position() + glm::vec3(dir * kAheadPoint, 0.0f);
    stateMoving = State::Walking;
    PlayAnimation(State::Walking);
    autoWalking = true;
}

void FrozenBeaksPinguino::OnCollisionEnter2D(const engine::Collision2D& c) {
    engine::Object* other = c.gameObject();
    // If both penguins get this callback, the knock does not come back: a resting penguin stops
    // here, and one just knocked finds the other Walking, not Idle.
    if (!other || !other->CompareTag(kPlayerTag) || stateMoving != State::Walking)
        return;
    FrozenBeaksPinguino* hit = other->GetComponent<FrozenBeaksPinguino>();
    if (hit && hit != this && hit->stateMoving == State::Idle)
        hit->SetAutoMovingFromOtherPlayer(Xy(forwardPosition - transform().position()));
}

void FrozenBeaksPinguino::OnTriggerEnter2D(engine::Collider2D& other) {
    // The Falling test keeps a second hole contact in that state from starting another
    // EnumFalling. A penguin on its walk back can fall again.
    if (other.object().CompareTag(kHoleTag) && stateMoving != State::Falling) {
        stateMoving = State::Falling;
        autoWalking = false;
        PlayAnimation(State::Falling);
        StartRoutine(EnumFalling());
        return;
    }
    TryEat(other);
}

// A fish that lands under a resting beak is eaten too, not only one flown into.
void FrozenBeaksPinguino::OnTriggerStay2D(engine::Collider2D& other) {
    TryEat(other);
}

void FrozenBeaksPinguino::TryEat(engine::Collider2D& other) {
    if (!other.object().CompareTag(kFishTag))
        return;
    // The tagged collider may sit on a child of the fish, hence the search through the parents.
    // CanCollected is asked on each contact because OnTriggerStay2D repeats this call.
    FrozenBeaksPoolPesci* fish = other.object().GetComponentInParent<FrozenBeaksPoolPesci>();
    if (!fish || !fish->CanCollected())
        return;
    const engine::Object* mouth = Mouth.get();
    const glm::vec3 beak = mouth ? mouth->transform().position() : transform().position();
    // The callback resolves a handle when it runs instead of holding this, so no point is added if
    // the penguin or the controller is gone by then.
    auto self = handleAs<FrozenBeaksPinguino>();
    fish->Hide(
        beak,
        [self] {
            FrozenBeaksPinguino* p = self.get();
            FrozenBeaksGameController* c = FrozenBeaksGameController::Instance();
            if (p && c)
                c->UpdateScore(p->gamePlayer, 1);
        },
        this);
}

engine::Routine FrozenBeaksPinguino::EnumFalling() {
    if (FrozenBeaksGameController* c = FrozenBeaksGameController::Instance())
        c->PlayEffectFalling();
    const glm::vec3 scale = transform().localScale();
    // The scale shrinks linearly: with timeFalling at 1, a t of 0.25 leaves 0.75 of it. The max
    // catches a last frame that overshoots, and a timeFalling of 0 skips the loop and its
    // division.
    for (float t = 0.0f; t < timeFalling;) {
        co_await engine::WaitForSeconds{0.0f};
        t += engine::Time::deltaTime();
        transform().setLocalScale(scale * std::max(0.0f, 1.0f - t / timeFalling));
    }
    transform().setLocalScale(glm::vec3(0.0f));
    const engine::Object* edge = BeforeMovingStartingTrans.get();
    const glm::vec3 edgePos = edge ? edge->transform().position() : startingPosition;
    // Moved while its scale is 0, the penguin waits a second two units from its edge marker, below
    // it for red and above it for blue, before it reappears and WalkBack takes over.
    transform().setPosition(edgePos + glm::vec3(0.0f, isRed() ? -2.0f : 2.0f, 0.0f));
    transform().setLocalEulerAngles(startingRotation);
    co_await engine::WaitForSeconds{1.0f};
    transform().setLocalScale(glm::vec3(1.0f));
    stateMoving = State::MovingToStarting;
    PlayAnimation(State::MovingToStarting);
}
