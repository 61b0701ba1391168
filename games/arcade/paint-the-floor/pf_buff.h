#pragma once
// The single pick-up on the floor. A painter that drives over it gets its effect
// for `durationTime` seconds: double speed, one large paint blot, or a double-size
// brush; the pick-up flashes and goes until the spawner places it again.
#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}
namespace Brimo {
class PFManager;
}
class PFBuffManager;
class PFHitEffect;
class PFPlayer;

class PFBuff : public engine::Component {
public:
    enum class BuffType { SpeedUp = 0, BombUp = 1, ScaleUp = 2 };
    static constexpr int kKinds = 3;
    static constexpr const char* kPlayerTag = "Player";

    BuffType buffType = BuffType::SpeedUp;
    engine::Handle<PFHitEffect> HitEffect;
    engine::Handle<engine::SpriteRenderer> buffSpriteRenderer;
    float durationTime = 3.0f;
    engine::Handle<PFBuffManager> spawner;
    engine::Handle<Brimo::PFManager> manager;

    void ApplyBuff(PFPlayer& painter, float duration);
    static const char* SoundName(BuffType kind);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    PFPlayer* Receiver(engine::Object& touching) const;
};
