#pragma once
// Keeps a tank's shadow turned like the tank, after every frame's updates.
#include "engine/core/component.h"

class TanksShadow : public engine::Component {
public:
    engine::Handle<engine::Object> Tank; // whose turn the shadow copies

    void LateUpdate() override;
};
