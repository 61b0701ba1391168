#pragma once
// An icon that bursts out of its place, spins, and flies into a meter icon, which
// then pulses; icons of one group leave one after another by their index.
#include "engine/core/component.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphic.h"

#include <glm/glm.hpp>

namespace Brimo {

class FlyToMeter : public engine::Component {
public:
    engine::Handle<engine::ui::Image> meterIcon;
    float flyDuration = 0.1f;
    float delayBetween = 0.01f;
    float index = 0;
    float burstDuration = 0.4f;
    float minBurstMultiplier = 0.25f;
    float maxBurstMultiplier = 1.25f;
    float delayAfterBurst = 0;
    glm::vec3 rotation{0.0f};
    float loopDuration = 1;
    glm::vec3 endScale{1.2f};
    float duration = 0.1f;

    void SetTarget(engine::ui::Image* target);
    void StartTween();
    void OnDestinationReached();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    glm::vec3 _originPos{0.0f};
    glm::vec3 _targetPos{0.0f};
    engine::Sequence _sequence;
    engine::Sequence _scaleSequence;
    engine::Tween _spin;
    glm::vec3 _meterIconOriginalScale{1.0f};
};

} // namespace Brimo
