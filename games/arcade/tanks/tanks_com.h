#pragma once
// The bot's set-up: its level goes to both bot sticks at set-up, and both sticks
// are shown when the countdown ends.
#include "shell/framework/zorv_com.h"

class TanksComMovement;
class TankComShot;

class TanksCom : public ZorvCom {
public:
    engine::Handle<::TanksComMovement> TanksComMovement;
    engine::Handle<::TankComShot> TankComShot;

    void SetBot(int level) override;
    void SetStart() override;
};
