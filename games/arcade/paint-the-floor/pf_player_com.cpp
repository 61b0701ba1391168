/*
 * Drives a painter without a stick by choosing a direction in each physics step. MoveToWaypoint
 * aims at an active pick-up first and otherwise at random path points; DrawPainter then stamps and
 * refreshes CurrentPosition, from which the next step's aim and the wall handling are measured.
 * Init copies the path points' positions once, so it has to run after the floor has laid them out.
 */
#include "games/arcade/paint-the-floor/pf_player_com.h"

#include "games/arcade/paint-the-floor/pf_buff.h"
#include "games/arcade/paint-the-floor/pf_buff_manager.h"
#include "games/arcade/paint-the-floor/pf_sound_management.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"

#include <cmath>
#include <functional>

namespace {

// Walks the whole subtree depth-first, adding each parent before its children.
void CollectPositions(const engine::Object& o, std::vector<glm::vec2>& out) {
    out.push_back(glm::vec2(o.transform().position()));
    for (const engine::Object* child : o.children())
        CollectPositions(*child, out);
}

} // namespace

// ---- set-up -----------------------------------------------------------------------

PFPlayerCom::Level PFPlayerCom::LevelFor(int botLevel) {
    switch (botLevel) {
    case 1:
        return {15.5f, 1.5f};
    case 2:
        return {16.0f, 1.0f};
    default:
        return {15.0f, 2.0f};
    }
}

// The holder itself is a point too, as its transform is among those under it.
void PFPlayerCom::Init() {
    isCom = true;
    thisRigidbody = engine::Handle<engine::Rigidbody2D>();
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        thisRigidbody = rb->handleAs<engine::Rigidbody2D>();
    // The manager calls Init at set-up and the inherited Start calls it again; the filled list
    // keeps the second call from adding every point twice.
    if (paths.empty())
        if (const engine::Object* holder = pathPrefab.get())
            CollectPositions(*holder, paths);
    if (paths.empty())
        engine::Log::Warning("PFPlayerCom: no path points; the bot only heads for pick-ups");
}

void PFPlayerCom::SetDifficulty(int botLevel) {
    const Level l = LevelFor(botLevel);
    moveSpeed = l.moveSpeed;
    _changeDirectionIntervalTime = l.changeDirectionInterval;
}

// ---- play -------------------------------------------------------------------------

void PFPlayerCom::FixedUpdate() {
    if (!Playing())
        return;
    if (!isFirstTouch) {
        // There is no stick to wait for, so the first played step counts as the first touch and
        // starts the square-to-round brush change once.
        isFirstTouch = true;
        StartRoutine(ChangeTexture());
    }
    MoveToWaypoint();
    DrawPainter();
}

bool PFPlayerCom::HasPath() const {
    return currentPathIndex >= 0 && currentPathIndex < static_cast<int>(paths.size());
}

void PFPlayerCom::MoveToWaypoint() {
    countdown -= engine::Time::fixedDeltaTime();
    const PFBuffManager* spawner = buffManager.get();
    const PFBuff* buff = spawner ? spawner->currentBuff.get() : nullptr;
    if (buff && buff->object().activeInHierarchy()) {
        // Aimed afresh each step while the pick-up is active. The countdown keeps running
        // meanwhile, so a new waypoint may be due as soon as the pick-up is gone.
        direction = glm::vec2(buff->transform().position()) - CurrentPosition;
    } else if (!paths.empty() &&
               (countdown <= 0 || !HasPath() ||
                glm::distance(CurrentPosition, paths[static_cast<size_t>(currentPathIndex)]) <
                    kReachDistance)) {
        currentPathIndex = engine::Random::Range(0, static_cast<int>(paths.size()));
        direction = paths[static_cast<size_t>(currentPathIndex)] - CurrentPosition;
        // A random part of the interval keeps the legs uneven: at Easy's 2 s a leg lasts between 1
        // and 2 s.
        countdown = engine::Random::Range(_changeDirectionIntervalTime * 0.5f,
                                          _changeDirectionIntervalTime);
    }

    // With no new choice this step, direction still holds the old unit vector and the bot goes
    // straight on. A wall contact leaves an unscaled vector, which is brought to length 1 here.
    const float len = glm::length(direction);
    direction = std::isfinite(len) && len > 0.00001f ? direction / len : glm::vec2(0.0f);
    SetVelocity(direction * moveSpeed);

    PFSoundManagement* s = Sound();
    if (glm::dot(direction, direction) < 1e-10f) {
        if (s)
            s->Mute(kMoveSound, true);
        return;
    }
    if (s)
        s->Mute(kMoveSound, false);
    TurnTowards(direction, rotateSpeed * engine::Time::fixedDeltaTime());
}

// Pressed against a wall: head for the far side of the floor.
void PFPlayerCom::OnCollisionStay2D(const engine::Collision2D& collision) {
    const engine::Object* other = collision.gameObject();
    if (!other || !other->CompareTag(kWallTag) || paths.empty())
        return;
    // Taken up by the next MoveToWaypoint, unless an active pick-up or a newly due waypoint
    // overwrites it there first. The waypoint index stays as it was.
    direction = FarthestPath() - CurrentPosition;
}

// Needs a non-empty list, which the caller checks. Of two equally far points the earlier one wins,
// as the comparison is strict.
glm::vec2 PFPlayerCom::FarthestPath() const {
    glm::vec2 best = paths.front();
    float bestDistance = -1.0f;
    for (glm::vec2 p : paths) {
        const float d = glm::distance(p, CurrentPosition);
        if (d > bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}
