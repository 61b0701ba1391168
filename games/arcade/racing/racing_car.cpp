/*
 * Drives the racing cars and their engine clips. A human car copies its stick's direction into the
 * body's velocity and turns its nose toward it, while barrier triggers switch it between full and
 * reduced speed. The bot steps by itself from one child of the waypoint loop to the next, and
 * begins after a start delay. Clips are looked up by name at each use, so a car and a stick that
 * carry the same sound name act on the same source.
 */
#include "games/arcade/racing/racing_car.h"

#include "games/arcade/racing/racing_gates.h"
#include "games/arcade/shared/up_axis.h"

#include "shell/audio_in_game.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Null while no AudioInGame instance exists, so callers test the result before using it.
engine::AudioSource* Source(const std::string& name) {
    Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance();
    return audio ? audio->GetAudioSourceByNameSound(name) : nullptr;
}

// Reads the heading from the up vector, which puts it in the same measure as the UpAxisDegrees
// targets it is compared with.
float ZOf(const engine::Transform& t) {
    const glm::vec3 up = t.up();
    return arcade::UpAxisDegrees({up.x, up.y});
}

} // namespace

namespace racing {

// The strict comparison keeps the earlier point on a tie, and the modulo closes the loop: with 13
// points and index 12 nearest, the result is 0. An empty loop also gives 0, which is no valid
// index, so callers must rule that out before indexing.
std::size_t NextOnLoop(std::span<const glm::vec2> loop, glm::vec2 at) {
    if (loop.empty())
        return 0;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < loop.size(); ++i)
        if (glm::distance(loop[i], at) < glm::distance(loop[nearest], at))
            nearest = i;
    return (nearest + 1) % loop.size();
}

} // namespace racing

// ---- human car -----------------------------------------------------------------

void RacingCarPlayer::Awake() {
    if (!rigi)
        if (auto* body = GetComponent<engine::Rigidbody2D>())
            rigi = body->handleAs<engine::Rigidbody2D>();
}

// Derives the off-track speed from defaultMoveSpeed, so a default of 10 gives 7. Values put in the
// other two speed fields before this are overwritten.
void RacingCarPlayer::Start() {
    MoveSpeedOutRange = defaultMoveSpeed * 0.7f;
    moveSpeed = defaultMoveSpeed;
}

glm::vec2 RacingCarPlayer::Stick() const {
    const engine::ui::Joystick* stick = joystick.get();
    return stick ? stick->direction() : glm::vec2(0.0f);
}

void RacingCarPlayer::Update() {
    const glm::vec2 s = Stick();
    // A centred stick leaves the car to what physics gives it.
    if (s.x == 0.0f && s.y == 0.0f)
        return;
    // Normalising drops how far the stick is pulled: a slight pull drives at full moveSpeed. The
    // zero test above must come first, since a zero vector has no direction to normalise.
    const glm::vec2 d = glm::normalize(s);
    engine::Rigidbody2D* body = rigi.get();
    if (body)
        body->setVelocity(d * moveSpeed);
    // The nose turns at a limited rate while the velocity changes at once, so a car can briefly
    // slide sideways. At 720 degrees per second and a fixed step of 0.02 s, the limit is 14.4
    // degrees per call.
    const float z = arcade::TurnDegrees(ZOf(transform()), arcade::UpAxisDegrees(d),
                                        rotateSpeed * engine::Time::fixedDeltaTime());
    if (body)
        body->setRotation(z);
    else
        transform().setEulerAngles({0.0f, 0.0f, z});
}

void RacingCarPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().tag() == racing::kBarrierTag)
        moveSpeed = MoveSpeedOutRange;
}

void RacingCarPlayer::OnTriggerExit2D(engine::Collider2D& other) {
    // Leaving any barrier gives full speed back, also while another still overlaps.
    if (other.object().tag() == racing::kBarrierTag)
        moveSpeed = defaultMoveSpeed;
}

void RacingCarPlayer::AudioRacingCar() {
    if (!isSoundCar)
        return;
    if (engine::AudioSource* s = Source(isTopPlayer ? "RacingCarBlue" : "RacingCarRed"))
        s->Play();
}

// ---- waypoint loop -------------------------------------------------------------

engine::Transform* WayPoints::GetNextWayPoint(engine::Transform* current) const {
    // The current point is found by comparing pointers among the children. One that is not a child
    // of this loop restarts at the first child, and a loop with a single child returns that child
    // again.
    const engine::Transform& t = transform();
    const int n = t.childCount();
    if (n == 0)
        return nullptr;
    if (!current)
        return t.GetChild(0);
    for (int i = 0; i < n; ++i)
        if (t.GetChild(i) == current)
            return t.GetChild((i + 1) % n);
    return t.GetChild(0);
}

// ---- bot car -------------------------------------------------------------------

void RacingCarCom::SetDifficulty(int level) {
    // Indexed by level, so the range test below must match the table's length.
    static constexpr float kSpeeds[] = {8.0f, 9.2f, 10.0f};
    if (level >= 0 && level <= 2)
        moveSpeed = kSpeeds[level];
}

// Zeroing the velocity leaves the bot's motion to its own steps, with no drift added by the body.
// Without a body the transform moves instead and keeps its z.
void RacingCarCom::Place(glm::vec2 at) {
    if (engine::Rigidbody2D* body = thisRigidBody.get()) {
        body->setPosition(at);
        body->setVelocity({0.0f, 0.0f});
    } else {
        transform().setPosition({at, transform().position().z});
    }
}

void RacingCarCom::Start() {
    if (!thisRigidBody)
        if (auto* body = GetComponent<engine::Rigidbody2D>())
            thisRigidBody = body->handleAs<engine::Rigidbody2D>();
    isRun = false;
    const WayPoints* loop = waypoints.get();
    engine::Transform* first = loop ? loop->GetNextWayPoint(nullptr) : nullptr;
    // A missing or empty loop leaves currentWaypoint null, and Update then returns before moving
    // the car.
    if (!first)
        return;
    const glm::vec3 p = first->position();
    Place({p.x, p.y});
    // Not null here: the loop has just returned a first child, so it has at least one to give.
    currentWaypoint = loop->GetNextWayPoint(first);
    const glm::vec3 q = currentWaypoint->position();
    const float z = arcade::UpAxisDegrees({q.x - p.x, q.y - p.y});
    if (engine::Rigidbody2D* body = thisRigidBody.get())
        body->setRotation(z);
    transform().setEulerAngles({0.0f, 0.0f, z});
}

void RacingCarCom::Update() {
    const float dt = engine::Time::deltaTime();
    // The start delay, 3 seconds by default. Once isRun is set the timer no longer matters, even
    // if it is raised again.
    timerRun -= dt;
    if (timerRun >= 0.0f && !isRun) {
        isSound = false;
        return;
    }
    isRun = true;
    const WayPoints* loop = waypoints.get();
    if (!currentWaypoint || !loop)
        return;
    const glm::vec3 here3 = transform().position();
    const glm::vec2 here{here3.x, here3.y};
    const glm::vec3 goal3 = currentWaypoint->position();
    const glm::vec2 goal{goal3.x, goal3.y};
    const glm::vec2 way = goal - here;
    const float step = moveSpeed * dt;
    const float left = glm::length(way);
    // Landing on the goal when it is within one step prevents overshoot, and also avoids dividing
    // by a zero length. At speed 8 and dt 0.02 the step is 0.16, so a way of (3, 4) with length 5
    // moves the car by (0.096, 0.128).
    const glm::vec2 next = left <= step ? goal : here + way / left * step;
    Place(next);
    isSound = true;
    // Measured from the new position, since the transform may not yet show what was given to the
    // body.
    if (glm::distance(next, goal) < distance) {
        currentWaypoint = loop->GetNextWayPoint(currentWaypoint);
        const glm::vec3 t = currentWaypoint->position();
        relativePosition = glm::vec2(t.x, t.y) - next;
        targetRotation = arcade::UpAxisDegrees(relativePosition);
        rotating = true;
        rotationTime = 0.0f;
    }
    if (rotating) {
        // The growing fraction applies to the turn still left from the present heading, not to the
        // whole turn. With 90 degrees left and a fraction of 0.1 the car turns 9, and the next
        // frame works on the remaining 81. Each new waypoint restarts the fraction at 0.
        rotationTime += dt * speedRotation;
        const float from = ZOf(transform());
        const float z = arcade::TurnDegrees(from, targetRotation, 360.0f) - from;
        const float turned = from + z * std::clamp(rotationTime, 0.0f, 1.0f);
        if (engine::Rigidbody2D* body = thisRigidBody.get())
            body->setRotation(turned);
        else
            transform().setEulerAngles({0.0f, 0.0f, turned});
    }
    // The isPlaying test keeps a running clip from being restarted every frame.
    if (engine::AudioSource* s = Source(soundName); isSound && s && !s->isPlaying())
        s->Play();
}

void RacingCarCom::OnDisable() {
    if (engine::AudioSource* s = Source(soundName); s && s->isPlaying())
        s->Stop();
}

// ---- engine sound --------------------------------------------------------------

void AudioRacingCar::Update() {
    const engine::ui::Joystick* stick = joystick.get();
    const glm::vec2 s = stick ? stick->direction() : glm::vec2(0.0f);
    engine::AudioSource* source = Source(soundName);
    if (!source)
        return;
    // Off only when the stick is centred: a pull along one axis keeps the engine on.
    const bool pulled = s.x != 0.0f || s.y != 0.0f;
    if (pulled && !source->isPlaying())
        source->Play();
    else if (!pulled && source->isPlaying())
        source->Stop();
}

// Update no longer runs once the component is off, so a clip still playing has to be stopped here.
void AudioRacingCar::OnDisable() {
    if (engine::AudioSource* s = Source(soundName); s && s->isPlaying())
        s->Stop();
}
