#pragma once
// A side's colour and its one stick for the arcade duels steered by a single
// stick: a full-screen group holding the stick at the player's right hand, whose
// press and release reach the part it drives.
#include "engine/core/object.h"
#include "engine/ui/joystick.h"

#include <functional>
#include <glm/vec4.hpp>
#include <string>

namespace arcade {

// The shell's player tint, or a plain red or blue without one.
glm::vec4 TeamColour(bool red);

struct DuelStick {
    engine::Object* group = nullptr;       // what the match shows and hides
    engine::ui::Joystick* stick = nullptr; // null when it could not be made
};

// `down` and `up` run on the stick's touch-down and touch-up.
DuelStick MakeDuelStick(engine::Object& canvas, const std::string& name, bool red, float diameter,
                        float inset, std::function<void()> down, std::function<void()> up);

} // namespace arcade
