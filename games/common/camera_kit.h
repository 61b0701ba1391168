#pragma once
// The game's main camera: every game looks at its field from straight above with
// one orthographic camera tagged "MainCamera", which the shell and the input find.
#include <glm/glm.hpp>
#include <string>

namespace engine {
class World;
class Object;
class Camera;
} // namespace engine

namespace games {

// How far behind the field (along -z) the camera stands; the field lies at z = 0.
inline constexpr float kCameraDistance = 10.0f;

// A child of `root` named `name` holding the main camera: orthographic, showing
// `size` world units above and below the centre, cleared to `background`.
engine::Camera* AddMainCamera(engine::World& world, engine::Object& root, float size,
                              glm::vec4 background, std::string name = "Camera");
// The same camera with the turn display of the turn-based games on it: its
// background blends towards `red` on player 1's turn and `blue` on player 2's.
engine::Camera* AddTurnCamera(engine::World& world, engine::Object& root, float size,
                              glm::vec4 background, glm::vec4 red, glm::vec4 blue,
                              std::string name = "Main Camera");

} // namespace games
