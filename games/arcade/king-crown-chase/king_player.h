#pragma once
// A crown chaser: pushed by its stick and turned toward it, it takes the crown
// ("Corona"), speeds up for 2 s on a drink ("Energy"), slows for 2 s in mire
// ("Mire"), and a bump with the other player ("Player") passes the crown and
// stuns the one who lost it for 2 s. Timed changes overlap and add up.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Animation;
class Object;
class ParticleSystem;
class Rigidbody2D;
namespace ui {
class Joystick;
}
} // namespace engine

namespace king_crown {
inline constexpr const char* kRunClip = "Animazione_GiocatoreCalcio_Corsa";
inline constexpr const char* kRedName = "GiocatoreKingyardRed";
inline constexpr float kEffectSeconds = 2.0f;
} // namespace king_crown

class KingPlayer : public engine::Component {
public:
    // Authored.
    engine::Handle<engine::Rigidbody2D> rigi;
    engine::Handle<engine::ui::Joystick> joystick;
    float moveSpeed = 0.0f;                                       // force per second at full stick
    float rotateSpeed = 0.0f;                                     // degrees per second
    std::vector<engine::Handle<engine::ParticleSystem>> particle; // 0 speed-up, 1 stun
    engine::Handle<engine::Object> RedCorona, BlueCorona;
    float setSpeed = 20000.0f;

    // State.
    engine::Handle<engine::Object> Head;
    engine::Handle<engine::Animation> aniPlayer;
    bool isRedPlayer = false;
    bool isStun = false;
    bool RedHaveCorona = false;

    // Speed the stick pushes with: the timed changes summed, never below nought,
    // so a slow-down larger than the speed stops the chaser instead of reversing it.
    float EffectiveSpeed() const;
    void SpeedUp();
    void SpeedSlow();
    void Stunned();
    // One physics step of the stick's (horizontal, vertical) at frame time `dt`
    // and fixed step `fixedDt`.
    void Move(glm::vec2 stick, float dt, float fixedDt);

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Effect(int index, bool on);
    static void Show(const engine::Handle<engine::Object>& marker, bool on);
    engine::Routine SpeedUpFor();
    engine::Routine SlowFor();
    engine::Routine StunFor();
};
