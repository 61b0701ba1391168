/*
 * Presses and releases the rat's run button by itself. On a physics step FixedUpdate may cast rays
 * along the rat's heading and press; the trigger and collision callbacks release. None of them
 * acts until SetUpBot sets `IsPlaying`.
 */
#include "games/reflex/rat-race/rat_race_bot.h"

#include "games/reflex/rat-race/rat_race_player.h"
#include "games/reflex/rat-race/rat_race_system.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/random/random.h"

void RatRaceBot::SetUpBot(float d) {
    difficulty = d;
    if (RatRaceButtonPlayer* b = button.get())
        b->ButtonActive(false);
    IsPlaying = true;
}

bool RatRaceBot::Sees(int layer, const char* tag) const {
    const RatRacePlayerControl* rat = player.get();
    if (!rat)
        return false;
    // From the rat's middle: a ray starting inside its own body does not see it.
    const engine::Ray ray{rat->transform().position(), rat->Heading()};
    // The mask admits one layer, so things on other layers do not block the view.
    const engine::RaycastHit hit =
        engine::Physics3D::Of(world()).scene().Raycast(ray, rayDistance, 1 << layer);
    return hit && hit.collider->object().CompareTag(tag);
}

void RatRaceBot::FixedUpdate() {
    const RatRaceSystem* s = RatRaceSystem::Instance();
    RatRacePlayerControl* rat = player.get();
    if (!IsPlaying || !rat || !s || s->Holding())
        return;
    // The draw from 0 to 1.5 must not exceed `difficulty`: 0.5 looks on about a third of the
    // steps, 1.0 on two thirds, 1.5 on all.
    if (engine::Random::Range(0.0f, 1.5f) > difficulty)
        return;
    // Below 1.0 the wider mark counts too, here and in OnTriggerEnter; keep both tests alike, or
    // the rat would run for a mark that does not stop it.
    if (Sees(rat_race::kCheeseLayer, rat_race::kBallTag) ||
        (difficulty < 1.0f && Sees(rat_race::kPoolLayer, rat_race::kPoolTag)))
        rat->ButtonRunPointerDown();
}

void RatRaceBot::OnTriggerEnter(engine::Collider& other) {
    RatRacePlayerControl* rat = player.get();
    if (!IsPlaying || !rat)
        return;
    const engine::Object& o = other.object();
    if (o.CompareTag(rat_race::kBallTag) || (difficulty < 1.0f && o.CompareTag(rat_race::kPoolTag)))
        rat->ButtonRunPointerUp();
}

void RatRaceBot::OnCollisionEnter(const engine::Collision& collision) {
    RatRacePlayerControl* rat = player.get();
    const engine::Object* o = collision.gameObject();
    if (IsPlaying && rat && o && o->CompareTag(rat_race::kBarrierTag))
        rat->ButtonRunPointerUp();
}
