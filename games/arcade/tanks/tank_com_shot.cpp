/*
 * Plays the part of blue's aiming thumb: it installs itself as the turret's InputJoystick and,
 * after a delay, marks the turret as touched.
 */
#include "games/arcade/tanks/tank_com_shot.h"

#include "games/arcade/tanks/tanks_shot.h"

#include "engine/core/object.h"

void TankComShot::SetBot(int level) {
    botStage = level;
    // Levels 0, 1 and 2 give 3, 2 and 1, so a stronger bot gets a shorter ShotTime.
    if (::TanksShot* turret = TanksShot.get())
        turret->ShotTime = 3.0f - static_cast<float>(level);
}

void TankComShot::Start() {
    ZorvInput::Start();
    if (::TanksShot* turret = TanksShot.get())
        turret->InputJoystick = handleAs<ZorvInput>();
}

void TankComShot::OnEnable() {
    StartRoutine(HoldLater());
}

engine::Routine TankComShot::HoldLater() {
    co_await engine::WaitForSeconds{kStartDelay};
    if (::TanksShot* turret = TanksShot.get())
        turret->isTouch = true;
}

glm::vec3 TankComShot::GetValueJoystick() {
    const engine::Object* red = Target.get();
    const engine::Object* blue = Com.get();
    // If either tank is gone, the last direction stays in use.
    if (red && blue) {
        const glm::vec3 d = red->transform().position() - blue->transform().position();
        direction = {d.x, d.y};
    }
    return {direction, 0.0f};
}
