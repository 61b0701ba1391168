/*
 * Turns a BurstLook into a particle system that neither loops nor starts by itself; the caller
 * keeps the returned pointer and plays it.
 */
#include "games/common/particle_burst.h"

#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace games {

engine::ParticleSystem* AddBurst(engine::Object& object, const BurstLook& look) {
    auto* ps = object.AddComponent<engine::ParticleSystem>();
    ps->main.duration = look.duration;
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = {look.lifetime.x, look.lifetime.y};
    ps->main.startSpeed = {look.speed.x, look.speed.y};
    ps->main.startSize = {look.size.x, look.size.y};
    ps->main.startColor = look.colour;
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // A count of 40 gives room for 80, so a second burst fits while the first still flies. With a
    // count of 0 the cap would be 0 too, so a game that emits by itself must set maxParticles.
    ps->main.maxParticles = look.maxParticles > 0 ? look.maxParticles : 2 * look.count;
    ps->emission.rateOverTime = 0.0f;
    if (look.count > 0)
        ps->emission.bursts = {engine::ParticleBurst{0.0f, look.count, 1, 0.01f, 1.0f}};
    ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape.radius = look.radius;
    ps->sizeOverLifetime.enabled = look.shrink;
    ps->sortingOrder = look.order;
    return ps;
}

} // namespace games
