#pragma once
// A rocket. The one standing on a launcher touches nothing; a shot fires a copy
// of it, which flies along its up vector and bursts on the enemy's damage zone,
// an enemy rocket or the enemy's dragon; passing through the power-up it
// releases the shooter's dragon and flies on. A copy is gone 3 s after launch.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
class ParticleSystem;
} // namespace engine
namespace Brimo {
class AudioInGame;
}

class Razzo : public engine::Component {
public:
    static constexpr float kLifeSeconds = 3.0f;
    static constexpr const char* kRed = "Rosso";
    static constexpr const char* kBlue = "Blu";

    float power = 650.0f;
    engine::Handle<engine::Object> fuoco, mesh;
    engine::Handle<engine::ParticleSystem> explo;
    engine::Handle<Brimo::AudioInGame> audio;

    void Fire();
    void Explosion();
    bool exploded() const { return exploded_; }

    // What a contact with `otherTag` does to a rocket tagged `selfTag`.
    enum class Contact { None, HitRedZone, HitBlueZone, Burst, RedPowerUp, BluePowerUp };
    static Contact Rule(const std::string& selfTag, const std::string& otherTag);

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Handle<engine::Rigidbody2D> body_;
    engine::Handle<engine::Collider2D> collider_;
    bool exploded_ = false;
};
