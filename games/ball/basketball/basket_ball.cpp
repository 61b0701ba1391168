/*
 * Runs a ball through its cycle of being taken, carried, let go and landing, across three
 * components. DragVelocityBasket reads the touches, steers the rigidbody by velocity and calls
 * OnDrag and OnDrop on the BasketBall beside it; BasketBall switches dragging off on release and
 * back on when a landing allows it. They share IsPlayerRed, the owner, and IsDrag, which turns on
 * the middle-line limit. takenIn makes the ball ignore collisions and table bounds while a basket
 * holds it. BasketBallEffect only draws, from the ball's position and the side it is told.
 */
#include "games/ball/basketball/basket_ball.h"

#include "games/ball/basketball/basket_ball_controller.h"

#include "shell/audio_in_game.h"
#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/input/monkey_target.h"
#include "engine/log/log.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr const char* kRedCourtTag = "Rosso";
constexpr const char* kBlueCourtTag = "Blu";
constexpr const char* kMeshTag = "Mesh";
// Where a monkey's finger carries a ball: just over the middle, so it flies on.
constexpr float kAimPastMiddle = 0.8f;

void Play(const std::string& name) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(name);
}

// An int Range leaves out its upper end, hence the + 1: Digit("Sneaker", 1) gives Sneaker0 or
// Sneaker1.
std::string Digit(const char* name, int last) {
    return name + std::to_string(engine::Random::Range(0, last + 1));
}
} // namespace

// ---- effect -------------------------------------------------------------------------

void BasketBallEffect::Start() {
    trailOn = true;
    if (Brimo::MatchLink::Connected()) {
        gradient1 = Brimo::MatchLink::PlayerColor(true);
        gradient2 = Brimo::MatchLink::PlayerColor(false);
    }
    SetColor(KPlayer::Player1);
}

void BasketBallEffect::SetColor(KPlayer side) {
    engine::Log::Info(std::string("Change Color : ") +
                      (side == KPlayer::Player1 ? "Player1" : "Player2"));
    const glm::vec4 c = side == KPlayer::Player1 ? gradient1 : gradient2;
    if (engine::MeshRenderer* o = Outline.get())
        o->material.color = c;
    for (std::size_t i = 0; i < Trail.size(); ++i)
        if (engine::MeshRenderer* t = Trail[i].get())
            t->material.color = glm::vec4(glm::vec3(c), 1.0f);
}

void BasketBallEffect::ShowOutline(bool on) {
    if (engine::MeshRenderer* o = Outline.get())
        o->object().SetActive(on);
}

// Setting filled_ to 0 forgets the old places, so a reused ball does not draw a trail from where
// it was last.
void BasketBallEffect::ShowTrail(bool on) {
    trailOn = on;
    filled_ = 0;
}

void BasketBallEffect::LateUpdate() {
    const engine::Object* ball = BallScale.get();
    if (!ball)
        return;
    const glm::vec3 at = ball->transform().position();
    // The halo lies flat whatever the ball's spin, and grows as the ball rises.
    transform().setRotation(glm::quat(1, 0, 0, 0));
    const float y = ball->transform().localPosition().y;
    // The scale is y / 3, so 1 at a height of 3 and capped at 2.25 from 6.75 up. At 1 or below the
    // last scale stays.
    if (y > 1.0f) {
        const float c = std::clamp(y / 3.0f, 0.1f, 2.25f);
        transform().setLocalScale({c, 1.0f, c});
    }
    // The trail: the ball's last places, each smaller than the one before.
    for (int i = kTrailLength - 1; i > 0; --i)
        past_[static_cast<std::size_t>(i)] = past_[static_cast<std::size_t>(i - 1)];
    // The loop above copies from the back, so no place is overwritten before it has moved on; slot
    // 0 is now free for the current one.
    past_[0] = at;
    filled_ = std::min(filled_ + 1, kTrailLength);
    for (int i = 0; i < kTrailLength; ++i) {
        engine::MeshRenderer* t = Trail[static_cast<std::size_t>(i)].get();
        if (!t)
            continue;
        const glm::vec3 p = past_[static_cast<std::size_t>(i)];
        // Slot 0 is the ball itself and is not drawn. Slots from filled_ up hold nothing recent,
        // and places within 0.3 would crowd a slow ball.
        const bool shown = trailOn && i > 0 && i < filled_ && glm::distance(p, at) > 0.3f;
        if (t->enabled() != shown)
            t->setEnabled(shown);
        if (shown) {
            t->transform().setPosition(p);
            t->transform().setLocalScale(glm::vec3(0.7f - 0.1f * static_cast<float>(i)));
        }
    }
}

// ---- drag ---------------------------------------------------------------------------

void DragVelocityBasket::Awake() {
    if (!Rb)
        if (auto* rb = GetComponent<engine::Rigidbody>())
            Rb = rb->handleAs<engine::Rigidbody>();
    if (!_camera)
        if (engine::Camera* cam = engine::Camera::Main(world()))
            _camera = cam->handleAs<engine::Camera>();
}

// Forgets the finger, so a ball that is enabled again needs a new touch and is not caught by one
// still held down.
void DragVelocityBasket::OnDisable() {
    finger = -1;
}

glm::vec3 DragVelocityBasket::WorldPoint(glm::vec2 screen) const {
    const engine::Camera* cam = _camera.get();
    if (!cam)
        return transform().position();
    const engine::gfx::Ray ray = cam->ScreenPointToRay(screen);
    if (std::abs(ray.direction.y) < 1e-4f)
        return transform().position();
    // Solves origin.y + t * direction.y = kHoldY: from a height of 10 with direction.y -0.5, t is
    // 13. A nearly level ray would divide by almost 0, hence the return above.
    const float t = (kHoldY - ray.origin.y) / ray.direction.y;
    return ray.GetPoint(t);
}

// Tests on the plane through the ball's present height, not kHoldY, because a resting ball lies
// lower. With radius 0.5 the reach is 0.9, measured in x and z.
bool DragVelocityBasket::Touches(glm::vec2 screen) const {
    const engine::Camera* cam = _camera.get();
    if (!cam)
        return false;
    const glm::vec3 at = transform().position();
    const engine::gfx::Ray ray = cam->ScreenPointToRay(screen);
    if (std::abs(ray.direction.y) < 1e-4f)
        return false;
    const glm::vec3 p = ray.GetPoint((at.y - ray.origin.y) / ray.direction.y);
    return glm::distance(glm::vec2(p.x, p.z), glm::vec2(at.x, at.z)) < kReach * radius;
}

void DragVelocityBasket::Update() {
    auto* ball = GetComponent<BasketBall>();
    if (finger < 0) {
        for (const engine::Touch& t : engine::Input::touches())
            if (t.phase == engine::TouchPhase::Began && Touches(t.position)) {
                finger = t.fingerId;
                if (ball)
                    ball->OnDrag();
                break;
            }
        if (finger < 0)
            return;
    }
    const engine::Touch* held = nullptr;
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == finger)
            held = &t;
    // A finger no longer in the list counts as lifted, or the ball would stay tied to it.
    if (!held || held->phase == engine::TouchPhase::Ended ||
        held->phase == engine::TouchPhase::Canceled) {
        finger = -1;
        if (ball)
            ball->OnDrop();
        // Leaving here keeps the velocity below from wiping out the jump OnDrop has just given.
        return;
    }
    engine::Rigidbody* rb = Rb.get();
    if (!rb)
        return;
    const glm::vec3 w = WorldPoint(held->position);
    const glm::vec3 b = transform().position();
    // Between 3.45 and 3.55 the height is locked, on top of whatever constraints are set; OnDrop
    // takes the lock off again.
    if (std::abs(b.y - kHoldY) < kFreezeBand)
        rb->setConstraints(rb->constraints() | engine::RigidbodyConstraints::FreezePositionY);
    // The speed is ten times the gap, so 0.5 off gives 5 units a second and the ball slows as it
    // closes in. Whatever sideways speed is left at release becomes the throw.
    rb->setVelocity(glm::vec3(w.x - b.x, kHoldY - b.y, w.z - b.z) * kFollow);
}

// A carried ball stays in its own half.
void DragVelocityBasket::LateUpdate() {
    if (!IsDrag)
        return;
    glm::vec3 p = transform().position();
    if ((IsPlayerRed && p.z > 0.0f) || (!IsPlayerRed && p.z < 0.0f)) {
        p.z = 0.0f;
        transform().setPosition(p);
        if (engine::Rigidbody* rb = Rb.get())
            rb->setPosition(p);
    }
}

// ---- ball ---------------------------------------------------------------------------

void BasketBall::OnEnable() {
    // A pooled ball comes back as it was left, perhaps kinematic, frozen in height or still marked
    // takenIn, so that state is cleared here.
    takenIn = false;
    if (engine::Rigidbody* rb = Rb.get()) {
        rb->setIsKinematic(false);
        rb->setConstraints(engine::RigidbodyConstraints::None);
        rb->setVelocity(glm::vec3(0.0f));
        rb->setAngularVelocity(glm::vec3(0.0f));
    }
    if (::DragVelocityBasket* drag = DragVelocityBasket.get()) {
        drag->IsDrag = false;
        drag->setEnabled(true);
    }
    if (BasketBallEffect* fx = BallEffect.get())
        fx->ShowTrail(true);
}

bool BasketBall::OwnerIsRed() const {
    const ::DragVelocityBasket* drag = DragVelocityBasket.get();
    return !drag || drag->IsPlayerRed;
}

void BasketBall::OnDrag() {
    Play(Digit("Sneaker", 1));
    if (::DragVelocityBasket* drag = DragVelocityBasket.get())
        drag->IsDrag = true;
}

void BasketBall::OnDrop() {
    Play(Digit("Sneaker", 1));
    if (::DragVelocityBasket* drag = DragVelocityBasket.get()) {
        // No catching in flight: dragging stays off until Land or OnEnable turns it on.
        drag->setEnabled(false);
        drag->IsDrag = false;
    }
    if (engine::Rigidbody* rb = Rb.get()) {
        // The height lock has to go first or the upward push would have no effect. VelocityChange
        // ignores mass, so Force 5 adds 5 units a second.
        rb->setConstraints(engine::RigidbodyConstraints::None);
        rb->AddForce({0.0f, Force, 0.0f}, engine::ForceMode::VelocityChange);
    }
    if (BasketBallEffect* fx = BallEffect.get())
        fx->ShowOutline(false);
}

void BasketBall::OnCollisionEnter(const engine::Collision& c) {
    const engine::Object* other = c.gameObject();
    if (!other || takenIn)
        return;
    if (other->CompareTag(kRedCourtTag))
        Land(true);
    else if (other->CompareTag(kBlueCourtTag))
        Land(false);
    else if (other->CompareTag(kMeshTag))
        Play(Digit("BasketBall", 5));
}

void BasketBall::Land(bool red) {
    Play(Digit("BasketBall", 5));
    if (BasketBallEffect* fx = BallEffect.get()) {
        fx->ShowOutline(true);
        fx->SetColor(red ? BasketBallEffect::KPlayer::Player1 : BasketBallEffect::KPlayer::Player2);
    }
    ::DragVelocityBasket* drag = DragVelocityBasket.get();
    if (!drag)
        return;
    drag->IsPlayerRed = red;
    if (red || IsPvP) {
        drag->setEnabled(true);
        return;
    }
    drag->setEnabled(false);
    if (OnMoveToShotPoint)
        OnMoveToShotPoint(*this);
}

void BasketBall::Update() {
    if (takenIn)
        return;
    auto* controller = Brimo::BasketBallController::Instance();
    const glm::vec3 p = transform().position();
    // With the default sizes a ball is out below -1, beyond 5.1 in x or beyond 11.5 in z;
    // tableHalf.y is the extent along z.
    if (controller && (p.y < -2.0f * radius || std::abs(p.x) > tableHalf.x + outMargin ||
                       std::abs(p.z) > tableHalf.y + outMargin)) {
        controller->BallLeftTable(*this);
        return;
    }
    // Where a player would put a finger: on a ball that may be carried, pulled just
    // over the middle towards the other side.
    engine::MonkeyTarget* m = mark.get();
    const ::DragVelocityBasket* drag = DragVelocityBasket.get();
    if (!m || !drag)
        return;
    const bool aim = drag->enabled() && !drag->IsDrag && p.y < DragVelocityBasket::kHoldY;
    if (m->enabled() != aim)
        m->setEnabled(aim);
    if (aim) {
        const float away = drag->IsPlayerRed ? 1.0f : -1.0f;
        // drag is an offset from the ball, not a place: a red ball at (2, 0.5, -4) aims at (1,
        // 3.5, 0.8) and gets (-1, 3, 4.8).
        m->drag = glm::vec3(p.x * 0.5f, DragVelocityBasket::kHoldY, away * kAimPastMiddle) - p;
    }
}
