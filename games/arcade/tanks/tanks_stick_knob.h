#pragma once
// Moves a stick's knob with the stick. The joystick's own knob pointer is left
// empty: the joystick reads it again while its object is torn down, after the
// knob (a child) is already gone, so the knob follows through a checked handle.
#include "engine/ui/joystick.h"

class TanksStickKnob : public engine::Component {
public:
    engine::Handle<engine::ui::Joystick> stick;
    engine::Handle<engine::ui::RectTransform> knob;

    void LateUpdate() override;
};
