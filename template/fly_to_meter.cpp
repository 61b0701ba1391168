/*
 * Plays one icon's flight: a short burst in a random direction, a pause that grows with its index,
 * then a dash to the meter's position. On arrival the icon switches itself off and starts the
 * meter's pulse. SetTarget has to come before StartTween, because the target position is read when
 * the sequence is built.
 */
#include "template/fly_to_meter.h"

#include "engine/core/transform.h"
#include "engine/core/tweens.h"
#include "engine/random/random.h"
#include "engine/tween/tween_engine.h"

#include <cmath>

namespace Brimo {

void FlyToMeter::Awake() {
    _originPos = transform().position();
}

void FlyToMeter::SetTarget(engine::ui::Image* target) {
    meterIcon =
        target ? target->handleAs<engine::ui::Image>() : engine::Handle<engine::ui::Image>();
    // The position is sampled here, so a meter that moves later is not followed.
    if (target)
        _targetPos = target->transform().position();
    _meterIconOriginalScale = glm::vec3(1.0f);
}

void FlyToMeter::StartTween() {
    object().SetActive(true);
    _spin.Kill();
    _spin =
        engine::DOLocalRotate(transform(), transform().localEulerAngles() + rotation, loopDuration)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    _originPos = transform().position();
    // A random point inside the unit circle, as a direction (none at the centre).
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    const float r = std::sqrt(engine::Random::Range(0.0f, 1.0f));
    glm::vec2 dir(std::cos(angle) * r, std::sin(angle) * r);
    // Normalising cancels the radius, so only the distance drawn next decides how far the icon
    // bursts.
    dir = glm::length(dir) > 0.0f ? glm::normalize(dir) : glm::vec2(0.0f);
    const float distance = engine::Random::Range(minBurstMultiplier, maxBurstMultiplier);
    const glm::vec3 burst = _originPos + glm::vec3(dir * distance, 0.0f);
    _sequence.Kill();
    _sequence = engine::tween::NewSequence();
    _sequence
        .Append(engine::DOMove(transform(), burst, burstDuration).SetEase(engine::Ease::Linear))
        .AppendInterval(delayAfterBurst + delayBetween * index)
        .Append(engine::DOMove(transform(), _targetPos, flyDuration).SetEase(engine::Ease::InExpo))
        .AppendCallback([h = handleAs<FlyToMeter>()] {
            if (FlyToMeter* f = h.get())
                f->OnDestinationReached();
        });
}

void FlyToMeter::OnDestinationReached() {
    // Switching off leads to OnDisable, which kills the flight and the spin but not the pulse, so
    // the pulse started below plays on while the icon is hidden.
    object().SetActive(false);
    engine::ui::Image* icon = meterIcon.get();
    if (!icon)
        return;
    _scaleSequence.Kill();
    _scaleSequence = engine::tween::NewSequence();
    engine::Transform& t = icon->transform();
    _scaleSequence.Append(engine::DOScale(t, endScale, duration).SetEase(engine::Ease::OutBack))
        .Append(engine::DOScale(t, _meterIconOriginalScale, duration));
}

void FlyToMeter::OnDisable() {
    _sequence.Kill();
    _spin.Kill();
}

} // namespace Brimo
