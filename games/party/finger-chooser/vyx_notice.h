#pragma once
// A notice that shows for 2 s of game time; a second Init within the 2 s starts
// the 2 s again. The too-few-fingers notice and the idle hint are both this.
#include "engine/core/component.h"

class VYX_Notice : public engine::Component {
public:
    static constexpr float kShowSeconds = 2.0f;
    void Init();

private:
    engine::Routine Hide();
    engine::RoutineId hide_{};
    bool hiding_ = false;
};

class VYX_NotificationYourTouch : public VYX_Notice {};
class VYX_TapToFinger : public VYX_Notice {};
