#pragma once
// Drawing shared by the two 3D turn duels: lit blocks of the engine's primitive
// meshes, the camera that looks at the field from in front and the two turn
// banners (red's upright low, blue's turned for the top player).
#include "engine/core/handle.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {
class World;
class Object;
class Camera;
class MeshRenderer;
namespace gfx {
struct Mesh;
}
} // namespace engine

namespace games {

// A child at `at` (local), scaled, drawing `mesh` in `colour`.
engine::MeshRenderer* Block(engine::World& world, engine::Object& parent, std::string name,
                            std::shared_ptr<const engine::gfx::Mesh> mesh, glm::vec3 at,
                            glm::vec3 scale, glm::vec4 colour);

// The main camera in perspective, `distance` in front of the field (z = 0) with a
// vertical field of view of `fov` degrees, and a light from the camera's side.
engine::Camera* AddDuelCamera(engine::World& world, engine::Object& root, float fov, float distance,
                              glm::vec4 background);

struct TurnBanners {
    engine::Object* red = nullptr;
    engine::Object* blue = nullptr;
};
// Both banners, hidden, each carrying the one-second turn notice.
TurnBanners BuildTurnBanners(engine::World& world, engine::Object& root, glm::vec4 red,
                             glm::vec4 blue, float redY, float blueY);

} // namespace games
