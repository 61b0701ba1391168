#pragma once
// Reads the on-screen fixed joystick on its own object and hands the stick to a
// game piece, which asks for it through GetValueJoystick() without knowing whether
// a thumb or a bot (a subclass) answers.
#include "engine/ui/joystick.h"

#include <glm/glm.hpp>

class SpinWarInput : public engine::Component {
public:
    engine::Handle<engine::ui::Joystick> FixedJoystick; // empty: reads as a centred stick

    void Start() override;
    // Asked once a frame; the pieces that steer by it ask themselves.
    void Update() override;
    // The stick laid onto the floor of a 3D stage: (x, 0, y). 2D games override it
    // with (x, y, 0).
    virtual glm::vec3 GetValueJoystick();

protected:
    glm::vec2 Stick() const;
};
