#pragma once
// The scene's light: one directional light shining along its object's forward
// axis, plus the ambient light it carries. The first enabled Light in hierarchy
// order lights every camera; with none, the engine's default sun is used.
#include "engine/core/component.h"
#include "engine/render/mesh_projection.h"

#include <glm/glm.hpp>

namespace engine {

enum class LightType { Directional };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    glm::vec4 color{1.0f, 0.957f, 0.839f, 1.0f};
    float intensity = 1;
    glm::vec3 ambient{0.40f, 0.42f, 0.46f};

    gfx::Lighting ToLighting() const;
};

} // namespace engine
