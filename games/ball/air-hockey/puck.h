#pragma once
// The puck: served into the half of the side that serves, and a hit sound on
// every collision.
#include "engine/core/component.h"

#include "services/common/game_player.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class Rigidbody2D;
}

class Puck : public engine::Component {
public:
    static constexpr const char* kObjectName = "Puck";

    glm::vec3 positionRed{0.0f, -4.0f, 0.0f};
    glm::vec3 positinBlue{0.0f, 4.0f, 0.0f};
    // Hit sounds, one drawn at random per collision.
    std::vector<std::string> nameAudioClip;

    // Lays the puck, at rest, in the serving side's half (P1: red, else blue).
    void SetPosition(GamePlayer side);

protected:
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Handle<engine::Rigidbody2D> rig_;
};
