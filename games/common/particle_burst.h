#pragma once
// The one-shot bursts the games fire on a hit, a tap or a pick-up: particles
// thrown out of a small circle in world space, played by the game (never on wake).
#include <glm/glm.hpp>

namespace engine {
class Object;
class ParticleSystem;
} // namespace engine

namespace games {

struct BurstLook {
    float duration = 0.5f;
    glm::vec2 lifetime{0.3f, 0.5f}; // seconds, least and most
    glm::vec2 speed{2.0f, 4.0f};    // world units a second
    glm::vec2 size{0.1f, 0.3f};     // world units
    glm::vec4 colour{1.0f};
    int count = 0;        // thrown out when played; 0: the game emits them itself
    int maxParticles = 0; // 0: twice the count
    float radius = 0.2f;  // of the circle they start in
    bool shrink = false;  // they shrink over their life
    int order = 0;        // sorting order
};

engine::ParticleSystem* AddBurst(engine::Object& object, const BurstLook& look);

} // namespace games
