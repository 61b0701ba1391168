#pragma once
// The bot on a wrestler: from the end of the first count it taps again and again
// at random intervals, shorter for a stronger bot, skipping taps while a round
// is decided.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

class SumoMovingPart;
namespace engine {
class ParticleSystem;
}
namespace Brimo {
class AudioInGame;
} // namespace Brimo

class SumoCom : public engine::Component {
public:
    static constexpr const char* kRedObjectName = "PlayerRed";
    static constexpr float kMinInterval = 0.07f;

    engine::Handle<engine::ParticleSystem> Effect;
    engine::Handle<Brimo::AudioInGame> AudioInGame;
    engine::Handle<::SumoMovingPart> SumoMovingPart; // authored
    engine::Handle<engine::Object> OtherPlayer;      // authored, not read
    bool isRedPlayer = false;
    float randomTime = 2.0f;

    // level 0..2 (Easy, Normal, Hard); the loop starts when the count ends.
    void SetCom(int level);
    void SetStart();
    void PointUp();
    void PlaySound();
    // The longest wait between two taps for `level`.
    static float MaxInterval(int level) { return (2.0f - 0.5f * level) / 5.0f; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ComTap();
    bool isWin() const;

    Brimo::MatchLink match_{"SumoCom"};
    bool running_ = false;
};
