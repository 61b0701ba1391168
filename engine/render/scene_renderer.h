#pragma once
// Bases of what cameras draw. Renderer2D components (sprites, lines, trails,
// particles, world text, paint) are sorted per camera by sorting layer, then
// sortingOrder, then depth (farther first), then hierarchy order, and drawn after
// the camera's 3D meshes. Renderer3D components hand their meshes to the 3D pass,
// which sorts triangles back to front.
#include "engine/core/component.h"
#include "engine/render/mesh_projection.h"
#include "engine/render/scene_view.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// World-space axis-aligned box of what a renderer covers.
struct RenderBounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    bool Contains(glm::vec3 p) const;
    // Ignoring z (a 2D game's x-y plane).
    bool Contains2D(glm::vec2 p) const;
    static RenderBounds FromMinMax(glm::vec3 lo, glm::vec3 hi);
};

class Renderer2D : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual RenderBounds bounds() const = 0;
    // Draws through one camera; the renderer's transform is the identity (logical
    // screen pixels) on entry and must be left so.
    virtual void Draw(SceneDrawContext& context) = 0;
    // The point whose depth sorts it among equal layers and orders.
    virtual glm::vec3 sortPoint() const;
};

class Renderer3D : public Component {
public:
    virtual RenderBounds bounds() const = 0;
    // Appends what to draw through one camera. Mesh pointers must stay valid
    // until the frame's 3D pass has drawn.
    virtual void Collect(SceneDrawContext& context, std::vector<gfx::MeshDraw>& out) = 0;
};

} // namespace engine
