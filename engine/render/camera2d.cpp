/*
 * Builds one affine matrix from the camera's fields on each call; points go to the screen through
 * it and come back through its inverse, so the two directions agree.
 */
#include "engine/render/camera2d.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {

Rect Camera2D::PixelRect() const {
    return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.w * screenSize.x,
            viewport.h * screenSize.y};
}

float Camera2D::Aspect() const {
    Rect r = PixelRect();
    return r.h > 0 ? r.w / r.h : 1.0f;
}

float Camera2D::PixelsPerUnit() const {
    Rect r = PixelRect();
    // Sizes within 1e-6 of zero are replaced to keep the division finite. Size 5 on a
    // 1920-pixel-high viewport gives 1920 / 10 = 192 pixels per unit.
    float size = std::abs(orthographicSize) > 1e-6f ? orthographicSize : 1e-6f;
    return r.h / (2.0f * size);
}

glm::mat3 Camera2D::WorldToScreenMatrix() const {
    Rect r = PixelRect();
    float s = PixelsPerUnit();
    // Negated because turning the camera counter-clockwise turns the picture clockwise.
    float a = -rotation * 3.14159265358979f / 180.0f;
    float c = std::cos(a) * s, sn = std::sin(a) * s;
    glm::vec2 centre = r.Center();
    // screen = centre + s * R(-rotation) * (world - position); glm is column-major.
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c, sn, 0);
    m[1] = glm::vec3(-sn, c, 0);
    // Subtracting the rotated, scaled position makes the camera's own position land exactly on the
    // viewport centre.
    glm::vec2 t =
        centre - glm::vec2(c * position.x - sn * position.y, sn * position.x + c * position.y);
    m[2] = glm::vec3(t, 1);
    return m;
}

glm::mat3 Camera2D::ScreenToWorldMatrix() const {
    return glm::inverse(WorldToScreenMatrix());
}

glm::vec2 Camera2D::WorldToScreen(glm::vec2 world) const {
    return glm::vec2(WorldToScreenMatrix() * glm::vec3(world, 1.0f));
}

glm::vec2 Camera2D::ScreenToWorld(glm::vec2 screen) const {
    return glm::vec2(ScreenToWorldMatrix() * glm::vec3(screen, 1.0f));
}

} // namespace engine::gfx
