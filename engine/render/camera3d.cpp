/*
 * Converts between world space and logical screen pixels for one camera. WorldToScreen applies
 * View and Projection, maps the result into PixelRect and returns the view depth as z.
 * ScreenToWorld undoes this from the field of view or orthographic size without inverting the
 * projection, and ScreenPointToRay builds on it. Nothing is cached, so a changed field counts from
 * the next call.
 */
#include "engine/render/camera3d.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::gfx {
namespace {

// Near and far kept apart and positive so the matrices stay invertible.
void SafeClip(float& n, float& f) {
    // Written as a negated test so that a NaN also falls to the lower limit.
    if (!(n > 1e-5f))
        n = 1e-5f;
    if (!(f > n * 1.0001f))
        f = n * 1.0001f + 1e-4f;
}

} // namespace

Rect Camera3D::PixelRect() const {
    return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.w * screenSize.x,
            viewport.h * screenSize.y};
}

float Camera3D::Aspect() const {
    Rect r = PixelRect();
    return r.h > 0 && r.w > 0 ? r.w / r.h : 1.0f;
}

glm::mat4 Camera3D::View() const {
    glm::mat4 world =
        glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::normalize(rotation));
    return glm::inverse(world);
}

glm::mat4 Camera3D::Projection() const {
    float n = nearClip, f = farClip;
    SafeClip(n, f);
    if (orthographic) {
        float h = std::max(std::abs(orthographicSize), 1e-6f), w = h * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspectiveLH_NO(glm::radians(fov), Aspect(), n, f);
}

glm::vec3 Camera3D::WorldToScreen(glm::vec3 world) const {
    glm::vec4 view = View() * glm::vec4(world, 1.0f);
    glm::vec4 clip = Projection() * view;
    // In perspective, clip w is the view depth, which is 0 for a point level with the camera; a
    // tiny value then avoids the division by zero.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    glm::vec2 ndc(clip.x / w, clip.y / w);
    Rect r = PixelRect();
    return {r.x + (ndc.x + 1.0f) * 0.5f * r.w, r.y + (ndc.y + 1.0f) * 0.5f * r.h, view.z};
}

glm::vec3 Camera3D::ScreenToWorld(glm::vec3 screen) const {
    Rect r = PixelRect();
    glm::vec2 ndc((screen.x - r.x) / std::max(r.w, 1e-6f) * 2.0f - 1.0f,
                  (screen.y - r.y) / std::max(r.h, 1e-6f) * 2.0f - 1.0f);
    glm::vec3 view;
    if (orthographic) {
        float h = std::abs(orthographicSize);
        view = {ndc.x * h * Aspect(), ndc.y * h, screen.z};
    } else {
        float t = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
        // Half the view height at depth z is z * tan(fov / 2): at 90 degrees and depth 10, the top
        // edge lies 10 units up.
        view = {ndc.x * t * Aspect() * screen.z, ndc.y * t * screen.z, screen.z};
    }
    glm::mat4 world =
        glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::normalize(rotation));
    return glm::vec3(world * glm::vec4(view, 1.0f));
}

Ray Camera3D::ScreenPointToRay(glm::vec2 screen) const {
    float n = nearClip, f = farClip;
    SafeClip(n, f);
    Ray ray;
    ray.origin = ScreenToWorld({screen, n});
    // In perspective, two depths under the same pixel give the direction; orthographic rays are
    // parallel.
    glm::vec3 dir = orthographic ? Forward() : ScreenToWorld({screen, n * 2.0f}) - ray.origin;
    float len = glm::length(dir);
    ray.direction = len > 1e-12f ? dir / len : Forward();
    return ray;
}

} // namespace engine::gfx
