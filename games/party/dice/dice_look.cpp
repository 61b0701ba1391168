/*
 * Builds a die from a box mesh and 21 flat quads parented to it. DrawDie walks the faces 1 to 6,
 * takes each outward direction from FaceNormal, turns it into a rotation with FacingTo and lays
 * out that face's places from kPips.
 */
#include "games/party/dice/dice_look.h"

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace dice_look {
namespace {

// The outer pips' centres lie 0.25 from the middle of the face, halfway to its edge at 0.5.
constexpr float kPipSpacing = 0.25f;
constexpr float kPipSize = 0.17f;
// Measured from the die's centre: the faces lie at 0.5, so pips float 0.015 above them.
constexpr float kLift = 0.515f; // off the face, so the pip sorts in front of it

// Pip places on a face, in steps of kPipSpacing across it.
const std::array<std::vector<glm::vec2>, 6> kPips{{
    {{0, 0}},
    {{-1, -1}, {1, 1}},
    {{-1, -1}, {0, 0}, {1, 1}},
    {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}},
    {{-1, -1}, {-1, 1}, {0, 0}, {1, -1}, {1, 1}},
    {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}},
}};

// The turn taking a quad's facing (-z) to the axis direction n.
glm::quat FacingTo(glm::vec3 n) {
    const glm::vec3 from{0, 0, -1};
    const float d = glm::dot(from, n);
    // Faces 5 and 2 are parallel to from; their cross product is zero and normalizing it would
    // give NaN.
    if (d > 0.999f)
        return glm::quat(1, 0, 0, 0);
    if (d < -0.999f)
        return glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    // For n = (0, 1, 0), d is 0 and the axis (1, 0, 0), a quarter turn that takes -z to +y.
    return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(from, n)));
}

} // namespace

glm::vec3 FaceNormal(int face) {
    switch (face) {
    case 1:
        return {0, 1, 0};
    case 6:
        return {0, -1, 0};
    case 2:
        return {0, 0, 1};
    case 5:
        return {0, 0, -1};
    case 3:
        return {1, 0, 0};
    // Face 4, and also any number outside 1 to 6.
    default:
        return {-1, 0, 0};
    }
}

void DrawDie(engine::World& world, engine::Object& die, glm::vec4 body, glm::vec4 pip) {
    die.AddComponent<engine::MeshFilter>()->mesh = engine::Meshes::Box();
    die.AddComponent<engine::MeshRenderer>()->material.color = body;
    // Made on the first call and shared by the pips of every die.
    static const auto quad =
        std::make_shared<const engine::gfx::Mesh>(engine::gfx::Mesh::Quad(glm::vec2(kPipSize)));
    for (int face = 1; face <= 6; ++face) {
        const glm::vec3 n = FaceNormal(face);
        // A quad faces -z; turn it to face outwards along n.
        const glm::quat turn = FacingTo(n);
        const auto& places = kPips[static_cast<std::size_t>(face - 1)];
        for (std::size_t i = 0; i < places.size(); ++i) {
            engine::Object* p =
                world.CreateObject("Pip" + std::to_string(face) + "_" + std::to_string(i), &die);
            const glm::vec2 uv = places[i] * kPipSpacing;
            // Face 2, place (1, 1): the half turn about y makes (0.25, 0.25, 0) into (-0.25, 0.25,
            // 0), and the lift puts it at z 0.515.
            p->transform().setLocalPosition(n * kLift + turn * glm::vec3(uv, 0));
            p->transform().setLocalRotation(turn);
            p->AddComponent<engine::MeshFilter>()->mesh = quad;
            auto* r = p->AddComponent<engine::MeshRenderer>();
            r->material.color = pip;
            r->material.shading = engine::gfx::Shading::Flat;
        }
    }
}

} // namespace dice_look
