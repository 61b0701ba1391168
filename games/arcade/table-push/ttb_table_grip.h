#pragma once
// The table's hold on the floor: it sticks (heavy drag) until it is shoved faster
// than `breakSpeed`, then slides (light drag). A steady lean barely creeps it; a
// figure snapping its arms straight sends it sliding.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Rigidbody2D;
}

class TTBTableGrip : public engine::Component {
public:
    float gripDrag = 40.0f;
    float slideDrag = 2.0f;
    float breakSpeed = 1.0f;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Handle<engine::Rigidbody2D> body_;
};
