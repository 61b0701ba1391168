/*
 * Restarts an effect's particle systems from the beginning; the positioned variant moves the
 * object first and then hands over to the plain one.
 */
#include "games/arcade/tanks/tanks_effects.h"

#include "engine/render/particle_system.h"

namespace tanks {

void PlayEffect(const engine::Handle<engine::Object>& effect) {
    engine::Object* o = effect.get();
    if (!o)
        return;
    o->SetActive(true);
    for (engine::ParticleSystem* ps : o->GetComponentsInChildren<engine::ParticleSystem>()) {
        ps->Stop(true);
        ps->Play();
    }
}

void PlayEffectAt(const engine::Handle<engine::Object>& effect, glm::vec2 position) {
    engine::Object* o = effect.get();
    if (!o)
        return;
    // Only x and y come from the caller; the effect keeps its own depth.
    const float z = o->transform().position().z;
    o->transform().setPosition({position, z});
    PlayEffect(effect);
}

} // namespace tanks
