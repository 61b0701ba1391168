/*
 * Grows the mark from 0.6 to about 2.0 in scale over half a second, then destroys its object.
 */
#include "games/arcade/frozen-beaks/frozen_beaks_effect.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

void FrozenBeaksEffectHit::Update() {
    age_ += engine::Time::deltaTime();
    transform().setLocalScale(glm::vec3(0.6f + 1.4f * age_ / kLife));
    if (age_ >= kLife)
        world().Destroy(&object());
}
