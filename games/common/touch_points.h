#pragma once
// Taps read by a game itself: the world points, as a camera sees them, of the
// touches that began this frame, and the screen point of a part (for its input and
// for tests that tap it).
#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {
class Camera;
class Object;
namespace ui {
class Button;
}
} // namespace engine

namespace games {

// Below this time scale (pause, notices, the revive popup) taps are not read.
inline constexpr float kMinTapTimeScale = 0.15f;

std::vector<glm::vec2> BegunTouches(const engine::Camera& camera);
// (-1, -1) without a camera or an object.
glm::vec2 ScreenOf(const engine::Camera* camera, const engine::Object* object);

// An invisible button over a player's half of the screen, the top one turned to
// face blue.
engine::ui::Button* HalfPress(engine::Object& canvas, std::string name, bool top);

} // namespace games
