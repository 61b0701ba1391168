/*
 * Steers the blue hull in place of a thumb: each frame it moves onto the tank, works out a
 * direction from the rays and keeps it for GetValueJoystick. Start installs it as the hull's
 * InputJoystick, and DriveLater presses the stick once the delay is over.
 */
#include "games/arcade/tanks/tanks_com_movement.h"

#include "games/arcade/shared/ray_fan.h"
#include "games/arcade/tanks/tanks_movement.h"

#include "engine/core/object.h"

#include <algorithm>

void TanksComMovement::SetBot(int level) {
    botStage = level;
    switch (level) {
    case 0:
        hits.assign(8, {});
        break;
    case 1:
        hits.assign(12, {});
        break;
    case 2:
        hits.assign(20, {});
        break;
    default:
        break;
    }
}

float TanksComMovement::RayLength() const {
    // The clamp matters below level 0: level -1 would otherwise give a length of -1.
    return std::max(0.0f, 3.0f * botStage + 2.0f);
}

void TanksComMovement::Start() {
    ZorvInput::Start();
    if (::TanksMovement* hull = TanksMovement.get())
        hull->InputJoystick = handleAs<ZorvInput>();
}

void TanksComMovement::OnEnable() {
    StartRoutine(DriveLater());
}

engine::Routine TanksComMovement::DriveLater() {
    co_await engine::WaitForSeconds{kStartDelay};
    if (::TanksMovement* hull = TanksMovement.get())
        hull->PointDown();
}

void TanksComMovement::Update() {
    if (engine::Object* tank = BlueTank.get()) {
        const glm::vec3 p = tank->transform().position();
        const float z = transform().position().z;
        transform().setPosition({p.x, p.y, z});
    }
    const glm::vec3 up = transform().up();
    const glm::vec3 right = transform().right();
    // Read after the move above, or the rays would start from the tank's previous place.
    const glm::vec3 at = transform().position();
    arcade::RayFan fan;
    fan.origin = {at.x, at.y};
    fan.up = {up.x, up.y};
    fan.right = {right.x, right.y};
    fan.length = RayLength();
    fan.layerMask = Layer;
    // The previous direction goes in too, along with `hits`, which has 5 entries until SetBot
    // resizes it.
    direction = arcade::SteerByRayFan(fan, hits, direction);
    ZorvInput::Update();
}
