/*
 * Reads the joystick through its handle on every call and keeps no copy of the direction.
 */
#include "games/arcade/tanks/tanks_input.h"

glm::vec3 TanksInput::GetValueJoystick() {
    const engine::ui::Joystick* stick = FixedJoystick.get();
    if (!stick)
        return glm::vec3(0.0f);
    return {stick->horizontal(), stick->vertical(), 0.0f};
}
