#pragma once
// The burst of particles where an arrow pops a ball.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

namespace engine {
class ParticleSystem;
}

class ArcheryEffect : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> m_System;
    int index = 8; // particles per burst

    void ShowEffect(float x, float y);
    virtual void ShowEmit(float rotation, glm::vec2 position);

protected:
    void Awake() override;
};
