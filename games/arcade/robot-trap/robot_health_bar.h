#pragma once
// A robot's health bar: follows its robot (staying upright) and fills with the
// side's health as the match manager keeps it.
#include "shell/types.h"

#include "engine/core/component.h"

class RobotHealthBar : public engine::Component {
public:
    GamePlayer player = GamePlayer::P1;
    engine::Handle<engine::Object> robot;
    engine::Handle<engine::Object> fill; // scaled on x from its left end
    float width = 1.4f;
    float offsetY = 1.0f; // above (red) or below (blue) the robot

protected:
    void LateUpdate() override;
};
