#pragma once
// A dropped piece: it slides from the entry point to its slot, speeding up by a
// tenth every step, and on its first landing hands the turn on, throws its
// particles, plays a landing sound and recoils back towards the entry side.
#include "engine/core/component.h"

#include <glm/vec2.hpp>

namespace engine {
class ParticleSystem;
}

class Connect4Piece : public engine::Component {
public:
    static constexpr float kStepWait = 0.02f;
    static constexpr float kSpeedUp = 1.1f;
    static constexpr float kCloseEnough = 0.0001f;
    static constexpr float kRecoilSpeed = 21.0f;
    static constexpr float kReturnSpeed = 15.0f;
    static constexpr float kRecoilHold = 0.1f;

    struct Recoil {
        float least = 0.0f;
        float most = 0.0f;
    };
    // The recoil distances for a piece that travelled `direction` to its slot:
    // the longer the slide, the harder the bounce; none below 1.4.
    static Recoil RecoilFor(float direction);

    glm::vec2 tempPos{0.0f}; // where it is moving to
    bool isMove = false;     // it has landed once
    float Direction = 0.0f;  // from its entry point to its slot
    engine::Handle<engine::ParticleSystem> landingParticles;

    // Moves towards `target` (local) from now on; an older movement stops.
    void MoveTo(glm::vec2 target, float speed);

private:
    engine::Routine MovePosition(glm::vec2 target, float speed);
    engine::Routine Land();
};
