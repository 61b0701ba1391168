/*
 * Maps world points to screen pixels for one camera, using matrices and limits captured once at
 * construction. Project is the base: PlaneToScreen calls it for an origin and two axis points to
 * build an affine map, after checking the origin's depth.
 */
#include "engine/render/scene_view.h"

#include <algorithm>
#include <cmath>

namespace engine {

// viewProjection_ is computed from view_, so view_ must stay declared before it in the class.
CameraView::CameraView(const gfx::Camera3D& camera, float outputScale)
    : camera_(camera), view_(camera.View()), viewProjection_(camera.Projection() * view_),
      rect_(camera.PixelRect()),
      outputScale_(outputScale > 0 && std::isfinite(outputScale) ? outputScale : 1.0f),
      near_(camera.nearClip), far_(camera.farClip),
      tanHalfFov_(std::tan(glm::radians(std::clamp(camera.fieldOfView, 0.01f, 179.0f)) * 0.5f)) {}

bool CameraView::Project(glm::vec3 world, glm::vec3& screen) const {
    glm::vec4 clip = viewProjection_ * glm::vec4(world, 1.0f);
    const float depth = Depth(world);
    // Written as a negated comparison so that a NaN w is refused too. On this path screen is left
    // unwritten.
    if (!camera_.orthographic && !(clip.w > 1e-6f))
        return false;
    const float w = camera_.orthographic ? 1.0f : clip.w;
    // Maps -1..1 onto the viewport: 0 lands in its middle.
    screen = {rect_.x + (clip.x / w + 1.0f) * 0.5f * rect_.w,
              rect_.y + (clip.y / w + 1.0f) * 0.5f * rect_.h, depth};
    return std::isfinite(screen.x) && std::isfinite(screen.y);
}

float CameraView::Depth(glm::vec3 world) const {
    return (view_ * glm::vec4(world, 1.0f)).z;
}

bool CameraView::InDepthRange(float depth) const {
    return depth >= near_ && depth <= far_;
}

// An orthographic size of 5 in a viewport 600 high gives 600 / 10 = 60 pixels per unit at every
// depth.
float CameraView::PixelsPerUnit(float depth) const {
    if (camera_.orthographic)
        return rect_.h / (2.0f * std::max(std::abs(camera_.orthographicSize), 1e-6f));
    return rect_.h / (2.0f * std::max(depth, 1e-6f) * tanHalfFov_);
}

bool CameraView::PlaneToScreen(const glm::mat4& model, glm::mat3& out, float& depth) const {
    const glm::vec3 o(model[3]);
    glm::vec3 so, sx, sy;
    if (!Project(o, so))
        return false;
    depth = so.z;
    if (!InDepthRange(depth))
        return false;
    // A perspective plane map is not affine; unit steps would stretch near the
    // camera, so the axes are measured over a short step and scaled back.
    const float step = camera_.orthographic ? 1.0f : std::max(1e-3f, depth * 1e-3f);
    if (!Project(o + glm::vec3(model[0]) * step, sx) ||
        !Project(o + glm::vec3(model[1]) * step, sy))
        return false;
    out = glm::mat3(1.0f);
    out[0] = glm::vec3((glm::vec2(sx) - glm::vec2(so)) / step, 0.0f);
    out[1] = glm::vec3((glm::vec2(sy) - glm::vec2(so)) / step, 0.0f);
    out[2] = glm::vec3(glm::vec2(so), 1.0f);
    return true;
}

// Boxes that merely share an edge with the viewport count as touching.
bool CameraView::Touches(glm::vec2 lo, glm::vec2 hi) const {
    return hi.x >= rect_.x && lo.x <= rect_.x + rect_.w && hi.y >= rect_.y &&
           lo.y <= rect_.y + rect_.h;
}

} // namespace engine
