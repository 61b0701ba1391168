#pragma once
// An invisible press area over one player's half of the screen, on a canvas;
// `onDown` runs on every finger that goes down on it.
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace games {

void PressHalf(engine::Object& canvas, bool top, const std::string& name,
               std::function<void()> onDown);

} // namespace games
