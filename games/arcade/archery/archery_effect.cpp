/*
 * Fires a ring of single particles from one particle system each time ShowEffect is called. Awake
 * finds the system on the same object, and ShowEffect calls ShowEmit once per direction, which
 * moves, turns and fires that shared system.
 */
#include "games/arcade/archery/archery_effect.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"

#include <cmath>

void ArcheryEffect::Awake() {
    if (auto* ps = GetComponent<engine::ParticleSystem>())
        m_System = ps->handleAs<engine::ParticleSystem>();
}

void ArcheryEffect::ShowEffect(float x, float y) {
    if (index < 1) {
        engine::Log::Warning("ArcheryEffect: index " + std::to_string(index) + " makes no burst");
        return;
    }
    // A zero scale would make the burst position infinite: treat it as 1.
    float scale = transform().localScale().x;
    if (!std::isfinite(scale) || std::abs(scale) < 1e-6f) {
        engine::Log::Warning("ArcheryEffect: the effect's x scale is zero; 1 is used");
        scale = 1.0f;
    }
    // With index 8 the directions are 0, 45, 90 and so on up to 315 degrees.
    for (int i = 0; i < index; ++i)
        ShowEmit(static_cast<float>(i) * 360.0f / static_cast<float>(index),
                 glm::vec2(x, y) / scale);
}

void ArcheryEffect::ShowEmit(float rotation, glm::vec2 position) {
    engine::ParticleSystem* ps = m_System.get();
    if (!ps)
        return;
    // The size is put back after Emit, so a big particle, 6 draws in 50, does not enlarge the ones
    // that follow.
    const auto size = ps->main.startSize;
    const bool big = engine::Random::Range(0, 50) < 6;
    if (big)
        ps->main.startSize = engine::MinMaxFloat{0.75f};
    ps->transform().setLocalPosition({position, 0.0f});
    ps->transform().setLocalEulerAngles({0.0f, 0.0f, rotation});
    ps->Emit(1);
    ps->main.startSize = size;
    ps->Play();
}
