/*
 * Turns contacts of the court's edges into a push or a point. A side wall adds a force to whatever
 * body hit it, while the floors react to the ball alone and hand the point to the match manager.
 */
#include "games/ball/crab-volley/crabby_court.h"

#include "games/ball/crab-volley/ball_crabby.h"
#include "games/ball/crab-volley/crabby_volley_manager.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace {

bool IsTheBall(const engine::Collision2D& collision) {
    const engine::Object* o = collision.gameObject();
    return o && o->name() == BallCrabby::kObjectName;
}

void FloorPoint(const engine::Collision2D& collision, const char* sound, bool forTop) {
    if (!IsTheBall(collision))
        return;
    // The sound comes before the score and does not depend on it: after the match has ended,
    // UpdateScore drops the point but the floor is still heard.
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(sound);
    if (CrabbyVolleyManager* m = CrabbyVolleyManager::Instance())
        m->UpdateScore(forTop, 1);
}

} // namespace

// The normal points from the ball into the wall: its opposite leads back in.
void BouncySurface::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // A normal of (1, 0) and a push of 5 give the force (-5, 0).
    if (collision.rigidbody && collision.contactCount > 0)
        collision.rigidbody->AddForce(-bouncySurface * collision.GetContact(0).normal);
}

void ScoreCrabbyRed::OnCollisionEnter2D(const engine::Collision2D& collision) {
    FloorPoint(collision, kSound, true);
}

void ScoreCrabbyBlue::OnCollisionEnter2D(const engine::Collision2D& collision) {
    FloorPoint(collision, kSound, false);
}
