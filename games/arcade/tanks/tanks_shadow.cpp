/*
 * Copies only the tank's rotation; the shadow's position is left alone.
 */
#include "games/arcade/tanks/tanks_shadow.h"

#include "engine/core/object.h"

void TanksShadow::LateUpdate() {
    if (engine::Object* tank = Tank.get())
        transform().setRotation(tank->transform().rotation());
}
