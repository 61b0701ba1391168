#pragma once
// One die: a 3D body thrown towards a point with a random spin. Its face is read
// from six marker points, one per face, by taking the highest; it is read only
// while the die rests.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec3.hpp>

#include <array>

namespace engine {
class AudioSource;
class Rigidbody;
class Transform;
} // namespace engine

class DIG_Dice : public engine::Component {
public:
    static constexpr float kStill = 0.01f;

    engine::Handle<engine::Rigidbody> rb;
    std::array<engine::Handle<engine::Object>, 6> markers; // markers[k - 1] on face k
    float diceJump = 9;
    glm::vec3 targetPoint{0, 5, 0};
    engine::Handle<engine::AudioSource> diceSound;
    bool isRolling = false;
    int diceValue = 0; // 0 before the first reading

    void Init();
    void RollDice();
    bool IsDiceStopped() const;
    // Reads the face now when the die rests; the last reading either way.
    int ReadFace();
    int GetFace() const { return diceValue; }
    // The face whose marker stands highest (the earlier one on ties).
    int TopFace() const;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
};
