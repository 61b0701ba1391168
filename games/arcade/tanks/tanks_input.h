#pragma once
// A human stick of the tanks game: the fixed joystick on its own object, read as
// a 2D direction.
#include "shell/framework/zorv_input.h"

class TanksInput : public ZorvInput {
public:
    // (stick x, stick y, 0); a missing stick reads as centred.
    glm::vec3 GetValueJoystick() override;
};
