#pragma once
// The scene camera: orthographic (orthographicSize = half the view height in
// world units) or perspective (vertical fieldOfView), placed and turned by its
// object's transform (looking along +z, z rotation turns the view). Screen points
// are the engine's logical pixels (Application::ScreenWidth x ScreenHeight),
// origin at the bottom-left; a screen point's z is the distance along the
// camera's forward axis.
#include "engine/core/component.h"
#include "engine/render/camera3d.h"
#include "engine/render/types.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class CameraClearFlags {
    SolidColor, // fill its viewport with backgroundColor first
    Depth,      // draw over what earlier cameras drew
    Nothing,
};

class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    glm::vec4 backgroundColor{0.192f, 0.302f, 0.475f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;                 // cameras draw in ascending depth
    gfx::Rect rect{0, 0, 1, 1};      // normalised viewport on the screen
    std::uint32_t cullingMask = ~0u; // bit n = objects on layer n are drawn

    // The first enabled camera (of a live object) tagged "MainCamera", else the
    // first enabled camera, in the order they woke; null when there is none.
    // Cheap enough to call every frame: it looks at the cameras only.
    static Camera* main(); // of the current world
    static Camera* Main(const World& world);
    // Enabled cameras of live objects, by depth (equal depths keep hierarchy order).
    static std::vector<Camera*> AllCameras(const World& world);

    // True when objects on `layer` are drawn (layers outside 0..31 only by a
    // camera that draws everything).
    bool Sees(int layer) const;

    // The logical screen the camera maps to.
    static glm::vec2 ScreenSize();
    gfx::Rect pixelRect() const;
    float aspect() const;
    // The camera math for the current transform and screen.
    gfx::Camera3D ToCamera3D() const;
    gfx::Camera3D ToCamera3D(glm::vec2 screenSize) const;

    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // 0..1 across the camera's viewport; z is the distance along forward.
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    gfx::Ray ScreenPointToRay(glm::vec2 screen) const;

    void Awake() override;
};

} // namespace engine
