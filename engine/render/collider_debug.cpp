/*
 * Asks the provider for segments at each enabled draw, projects their ends through the main camera
 * and draws them inside its pixel rectangle.
 */
#include "engine/render/collider_debug.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_view.h"

namespace engine {

void ColliderDebugPass::Draw(World& world, gfx::Renderer& renderer) {
    if (!enabled || !provider)
        return;
    const Camera* cam = Camera::Main(world);
    if (!cam)
        return;
    segments_.clear();
    provider(segments_);
    const CameraView view(cam->ToCamera3D(renderer.LogicalSize()), renderer.PixelScale());
    renderer.SetClipRect(view.pixelRect());
    for (const DebugSegment& s : segments_) {
        glm::vec3 a, b;
        // A segment with either end failing to project is dropped whole.
        if (view.Project(s.a, a) && view.Project(s.b, b))
            renderer.DrawLine(glm::vec2(a), glm::vec2(b), width, s.color);
    }
    // Lifts the clip for whatever draws next.
    renderer.SetClipRect(std::nullopt);
}

} // namespace engine
