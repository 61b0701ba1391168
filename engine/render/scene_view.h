#pragma once
// How one camera sees the world in one frame: world points to logical screen
// pixels (bottom-left origin) with their depth, and what scene renderers draw
// with (the frame's renderer and its sprite cache).
#include "engine/render/camera3d.h"
#include "engine/render/geometry2d.h"
#include "engine/render/types.h"

#include <glm/glm.hpp>

namespace engine {

namespace gfx {
class Renderer;
}
class SpriteCache;

class CameraView {
public:
    // `outputScale`: output pixels per logical pixel (raster sizes, hairlines).
    CameraView(const gfx::Camera3D& camera, float outputScale);

    const gfx::Camera3D& camera() const { return camera_; }
    const gfx::Rect& pixelRect() const { return rect_; }
    float outputScale() const { return outputScale_; }

    // Screen point (x, y) and depth z; false when the point is behind a
    // perspective camera.
    bool Project(glm::vec3 world, glm::vec3& screen) const;
    float Depth(glm::vec3 world) const; // along the camera's forward axis
    bool InDepthRange(float depth) const;
    // Logical pixels per world unit at a depth.
    float PixelsPerUnit(float depth) const;
    // Affine map from the local x-y plane of `model` (a local-to-world matrix) to
    // the screen, exact at the model's origin; false when that origin is behind
    // the camera or outside its depth range.
    bool PlaneToScreen(const glm::mat4& model, glm::mat3& out, float& depth) const;
    // Whether a screen box touches the viewport.
    bool Touches(glm::vec2 lo, glm::vec2 hi) const;

private:
    gfx::Camera3D camera_;
    glm::mat4 view_;
    glm::mat4 viewProjection_;
    gfx::Rect rect_;
    float outputScale_;
    float near_, far_;
    float tanHalfFov_;
};

struct SceneDrawContext {
    gfx::Renderer& renderer;
    SpriteCache& sprites;
    const CameraView& view;
    gfx::Mesh2D scratch; // reusable triangle list
};

} // namespace engine
