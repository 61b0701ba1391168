/*
 * Lays the puck at rest for a serve and plays a random hit sound when it collides. The body is
 * looked up once on waking and then used by each serve.
 */
#include "games/ball/air-hockey/puck.h"

#include "shell/audio_in_game.h"
#include "shell/types.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"

#include <cstdio>

namespace {

std::string VectorText(glm::vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

} // namespace

void Puck::Awake() {
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        rig_ = rb->handleAs<engine::Rigidbody2D>();
    else
        engine::Log::Error("Puck on '" + object().name() + "' has no Rigidbody2D");
}

void Puck::SetPosition(GamePlayer side) {
    const glm::vec3 local = side == GamePlayer::P1 ? positionRed : positinBlue;
    transform().setLocalPosition(local);
    if (engine::Rigidbody2D* rb = rig_.get()) {
        // The serve point is local while the body takes a world position, so it is read back from
        // the transform after the move. Clearing both velocities keeps the last round's motion out
        // of the serve.
        rb->setPosition(glm::vec2(transform().position()));
        rb->setVelocity({0.0f, 0.0f});
        rb->setAngularVelocity(0.0f);
    }
    engine::Log::Info("SetPosition: " + std::string(Brimo::ToString(side)) + " - " +
                      VectorText(local));
}

void Puck::OnCollisionEnter2D(const engine::Collision2D&) {
    if (nameAudioClip.empty())
        return;
    // The upper bound is excluded: two names give index 0 or 1. The empty list has already
    // returned above.
    const int pick = engine::Random::Range(0, static_cast<int>(nameAudioClip.size()));
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(nameAudioClip[static_cast<size_t>(pick)]);
}
