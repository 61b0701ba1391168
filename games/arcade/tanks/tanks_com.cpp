/*
 * Passes the level and the start signal on to the two bot sticks, skipping either one whose handle
 * is empty.
 */
#include "games/arcade/tanks/tanks_com.h"

#include "games/arcade/tanks/tank_com_shot.h"
#include "games/arcade/tanks/tanks_com_movement.h"
#include "games/arcade/tanks/tanks_shot.h"

#include "engine/core/object.h"

void TanksCom::SetBot(int level) {
    botStage = level;
    if (auto* drive = TanksComMovement.get())
        drive->SetBot(level);
    if (auto* aim = TankComShot.get())
        aim->SetBot(level);
}

// Activating the objects runs the sticks' OnEnable, where their delays begin.
void TanksCom::SetStart() {
    if (auto* drive = TanksComMovement.get())
        drive->object().SetActive(true);
    if (auto* aim = TankComShot.get())
        aim->object().SetActive(true);
}
