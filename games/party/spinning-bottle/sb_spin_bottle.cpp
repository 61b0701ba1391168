/*
 * Polls for a tap each frame and turns it into a torque impulse of random direction, provided that
 * the body is at rest.
 */
#include "games/party/spinning-bottle/sb_spin_bottle.h"

#include "games/common/decider_tool.h"

#include "engine/audio/audio_source.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"

#include <glm/geometric.hpp>

#include <cmath>

// ---- update

void SB_SpinBottle::Update() {
    if (games::ToolTapped(true))
        SpinBottle(engine::Random::Range(0, 2) == 0 ? kSpinImpulse : -kSpinImpulse);
}

void SB_SpinBottle::SpinBottle(float speed) {
    if (!rb || IsBottleSpinning())
        return;
    // Speeds up to kStillSpeed count as rest, so what is left is cleared and each impulse starts
    // from zero.
    rb->setVelocity({0, 0});
    rb->setAngularVelocity(0);
    rb->AddTorque(speed, engine::ForceMode2D::Impulse);
    ++spins_;
    SetPlayAudioSource();
}

bool SB_SpinBottle::IsBottleSpinning() const {
    return rb && (glm::length(rb->velocity()) > kStillSpeed ||
                  std::abs(rb->angularVelocity()) > kStillSpeed);
}

void SB_SpinBottle::SetPlayAudioSource() {
    if (!audioSource)
        return;
    audioSource->setLoop(false);
    audioSource->Play();
}
