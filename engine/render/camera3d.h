#pragma once
// 3D camera math in the engine's left-handed frame: the camera looks along its
// rotation's +z, +y is up. Screen points are logical pixels from the bottom-left,
// y up; a screen point's z is the depth in world units along the camera's forward.
#include "engine/render/types.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::gfx {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera3D {
public:
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    bool orthographic = false;
    float fieldOfView = 60;     // vertical, degrees
    float orthographicSize = 5; // half the viewport height in world units
    float nearClip = 0.3f;
    float farClip = 1000;
    Rect viewport{0, 0, 1, 1}; // normalised rectangle of the screen
    glm::vec2 screenSize{1080.0f, 1920.0f};

    glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
    Rect PixelRect() const;
    float Aspect() const;

    glm::mat4 View() const;       // world -> camera space (+z forward)
    glm::mat4 Projection() const; // camera space -> clip space (depth -1..1)
    glm::mat4 ViewProjection() const { return Projection() * View(); }

    glm::vec3 WorldToScreen(glm::vec3 world) const;
    glm::vec3 ScreenToWorld(glm::vec3 screen) const;
    // Ray from the near plane through a screen point.
    Ray ScreenPointToRay(glm::vec2 screen) const;
};

} // namespace engine::gfx
