#pragma once
// Press feedback of a touch button: while a finger holds it, its drawn parts
// light up and its label sinks a little.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec4.hpp>

namespace engine {
class SpriteRenderer;
}

class BtnPressFX : public engine::Component {
public:
    // The button's face (its colour follows `holding`) and its label (scaled).
    engine::Handle<engine::SpriteRenderer> glow;
    glm::vec4 idleColour{1.0f};
    glm::vec4 heldColour{1.0f};
    engine::Handle<engine::Object> label;

    bool holding() const { return holding_; }
    // Pointer enters (true) or leaves (false) the button.
    void SetHolding(bool on);

private:
    bool holding_ = false;
};
