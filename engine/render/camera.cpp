/*
 * Finds the cameras of a world and converts points between world, screen and viewport. Each camera
 * registers itself in a per-world list when it wakes, and the main-camera lookup scans that list.
 * The conversions hold no state: each one builds a fresh gfx::Camera3D from the transform, the
 * public fields and the screen size, so changes to any of them show in the next call.
 */
#include "engine/render/camera.h"

#include "engine/app/app_info.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

namespace {

// The world's cameras in the order they woke, so finding the main camera does
// not walk the whole hierarchy.
class CameraList : public System {
public:
    std::vector<Handle<Camera>> cameras;
};

} // namespace

void Camera::Awake() {
    CameraList* list = world().GetSystem<CameraList>();
    if (!list)
        list = world().AddSystem<CameraList>();
    // Handles that no longer resolve are pruned only here, when another camera wakes, so readers
    // of the list must still test each handle.
    std::erase_if(list->cameras, [](const Handle<Camera>& h) { return !h; });
    list->cameras.push_back(handleAs<Camera>());
}

Camera* Camera::main() {
    World* w = World::Current();
    return w ? Main(*w) : nullptr;
}

Camera* Camera::Main(const World& world) {
    const CameraList* list = world.GetSystem<CameraList>();
    if (!list)
        return nullptr;
    Camera* first = nullptr;
    for (const Handle<Camera>& h : list->cameras) {
        Camera* cam = h.get();
        if (!cam || !cam->isActiveAndEnabled())
            continue;
        if (cam->object().CompareTag("MainCamera"))
            return cam;
        // Remembered as the fallback while the scan goes on, since a tagged camera later in the
        // list still wins.
        if (!first)
            first = cam;
    }
    return first;
}

std::vector<Camera*> Camera::AllCameras(const World& world) {
    std::vector<Camera*> out;
    world.Walk(
        [&](Object& o) {
            for (auto& c : o.components())
                if (auto* cam = dynamic_cast<Camera*>(c.get());
                    cam && !cam->destroyed() && cam->enabled())
                    out.push_back(cam);
            return true;
        },
        false);
    // The walk yields hierarchy order, and a stable sort is what preserves it between equal
    // depths.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

bool Camera::Sees(int layer) const {
    // Shifting a 32-bit mask by a negative amount or by 32 and more is undefined, so such layers
    // are handled first. With cullingMask 5, layers 0 and 2 are seen.
    if (layer < 0 || layer > 31)
        return cullingMask == ~0u;
    return (cullingMask >> layer) & 1u;
}

glm::vec2 Camera::ScreenSize() {
    // At least one pixel each way, so the camera math does not get a zero-sized screen.
    return {static_cast<float>(std::max(1, Application::ScreenWidth())),
            static_cast<float>(std::max(1, Application::ScreenHeight()))};
}

gfx::Rect Camera::pixelRect() const {
    return ToCamera3D().PixelRect();
}

float Camera::aspect() const {
    return ToCamera3D().Aspect();
}

gfx::Camera3D Camera::ToCamera3D() const {
    return ToCamera3D(ScreenSize());
}

gfx::Camera3D Camera::ToCamera3D(glm::vec2 screenSize) const {
    gfx::Camera3D c;
    c.position = transform().position();
    c.rotation = transform().rotation();
    c.orthographic = orthographic;
    c.fieldOfView = fieldOfView;
    c.orthographicSize = orthographicSize;
    c.nearClip = nearClipPlane;
    c.farClip = farClipPlane;
    c.viewport = rect;
    c.screenSize = screenSize;
    return c;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ToCamera3D().ScreenToWorld(screen);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ToCamera3D().WorldToScreen(world);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    gfx::Camera3D c = ToCamera3D();
    glm::vec3 s = c.WorldToScreen(world);
    gfx::Rect r = c.PixelRect();
    // Offset within the viewport over its size: a viewport starting at x = 100 and 200 wide puts
    // screen x 150 at 0.25. An empty viewport gives 0 instead of dividing by zero.
    return {r.w > 0 ? (s.x - r.x) / r.w : 0.0f, r.h > 0 ? (s.y - r.y) / r.h : 0.0f, s.z};
}

gfx::Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return ToCamera3D().ScreenPointToRay(screen);
}

} // namespace engine
