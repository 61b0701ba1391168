#pragma once
// A wide line through points, in world space or in its object's space. Width
// and colour run from the start values to the end values along the line's length.
#include "engine/render/mesh.h"
#include "engine/render/scene_renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer2D {
public:
    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 1;
    float endWidth = 1;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Negative counts are logged and read as 0.
    void setPositionCount(int count);
    // Out of range indices are logged and ignored (Get returns the origin).
    void SetPosition(int index, glm::vec3 position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }

    // The points in world space.
    std::vector<glm::vec3> WorldPositions() const;

    // The line as a flat ribbon in the x-y plane of its points as stored (the
    // object's transform left out): two vertices a point, width and colour along
    // the length as drawn. Fewer than two points: an empty mesh.
    gfx::Mesh BakeMesh() const;

    RenderBounds bounds() const override;
    void Draw(SceneDrawContext& context) override;
};

} // namespace engine
