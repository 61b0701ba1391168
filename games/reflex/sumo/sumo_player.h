#pragma once
// A human player's input on his wrestler: the release of his touch button pushes
// (with the tap sound); a touch of the rival plays the contact effect.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class SumoMovingPart;
namespace engine {
class ParticleSystem;
}
namespace Brimo {
class AudioInGame;
}

class SumoPlayer : public engine::Component {
public:
    static constexpr const char* kRedObjectName = "Sumoka_Rosso";
    static constexpr const char* kRedSound = "Sumo1";
    static constexpr const char* kBlueSound = "Sumo2";
    static constexpr const char* kContactTag = "Player";

    engine::Handle<engine::ParticleSystem> Effect;
    engine::Handle<Brimo::AudioInGame> AudioInGame;
    engine::Handle<::SumoMovingPart> SumoMovingPart; // authored
    bool isRedPlayer = false;

    // The release of the player's touch button: nothing while the round is decided.
    void PointUp();
    void PlaySound();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Awake() override;
    void Start() override;
};
