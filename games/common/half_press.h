#pragma once
// An invisible area over one player's half of the screen (red's bottom, blue's
// top) that acts on the press's down, so a tap of one frame is never lost.
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace games {

// The area's object, a child of `canvas`.
engine::Object* HalfPressArea(engine::Object& canvas, bool top, std::string name,
                              std::function<void()> onDown);

} // namespace games
