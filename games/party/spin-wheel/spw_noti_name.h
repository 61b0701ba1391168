#pragma once
// The notice shown when a label is empty or too short; it hides itself 3 s after
// the last time it was shown.
#include "engine/core/component.h"

class SPW_NotiName : public engine::Component {
public:
    static constexpr float kShowSeconds = 3.0f;
    void Init();
    void Hide();

private:
    engine::Routine HideLater();
    engine::RoutineId hide_{};
    bool hasHide_ = false;
};
