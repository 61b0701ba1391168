#pragma once
// The potato of hot potato: held at a character's hand, or flying at a fixed
// speed until the next character catches it. A flight that goes out of range of
// its thrower, or lasts longer than flightTimeout (a potato that stopped), loses
// it: the player who did not throw it scores.
#include "foundation/utils/irresolute_mono_singleton.h"

#include "engine/render/particle_system.h"

#include <glm/vec2.hpp>

namespace engine {
class Rigidbody2D;
}

class HotPotato : public IrresoluteMonoSingleton<HotPotato> {
public:
    static constexpr const char* kThrowSound = "Throw";
    static constexpr const char* kCatchSound = "Catch";
    static constexpr const char* kLostSound = "Lost";

    int HolderID = 0;
    bool IsFlying = false;
    bool IsRemoved = false;
    engine::Handle<engine::Rigidbody2D> thisRig;
    engine::Handle<engine::Object> originalParent;
    float flySpeed = 9.0f;
    float maxDistance = 5.5f;
    float flightTimeout = 2.5f;
    engine::Handle<engine::ParticleSystem> removeEffect;

    // Off the hand and away along `direction` at flySpeed.
    void Throw(glm::vec2 direction);
    // Into `holder`'s hand, still.
    void AttachToCharacter(int characterID, engine::Object& holder);
    // Lost: hidden, the effect where it went, a point for the side that did not throw.
    void OnRemovePotato();
    // Back in play and shown again.
    void Reset();
    float FlightTime() const { return flightTime_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(bool on);
    float flightTime_ = 0.0f;
};
