#pragma once
// Draws a world: owns one gfx::Renderer, attached to the window or offscreen
// (software, for headless screenshots and tests). A frame clears, then for each
// enabled camera by depth fills its viewport (SolidColor), draws its 3D meshes
// (triangles back to front) and then its 2D renderers in drawing order, then
// draws the render passes (UI canvases, debug outlines) in ascending order() and
// presents. Nothing is created until a window is attached, an offscreen target
// is asked for or a screenshot is taken, so a headless run stays cheap.
#include "engine/core/world.h"
#include "engine/render/collider_debug.h"
#include "engine/render/renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SpriteCache;
class Renderer2D;
class Renderer3D;
class Camera;
class Light;

class RenderSystem : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The world's render system, added when missing.
    static RenderSystem& Install(World& world);
    static RenderSystem* Find(const World& world);

    // `sdlWindow` is an SDL_Window*. False (logged) when no renderer could be made.
    bool AttachWindow(void* sdlWindow, gfx::RendererOptions options = {});
    // Releases the window's renderer (before the window goes).
    void DetachWindow();
    // Frames go to a width x height software surface when there is no window.
    bool CreateOffscreen(int width, int height);

    // Where frames go: the window's renderer, else the offscreen one; may be null.
    gfx::Renderer* renderer() const;
    bool hasRenderer() const { return renderer() != nullptr; }

    // Output size of an offscreen target made on demand by Screenshot.
    glm::ivec2 screenshotSize{540, 960};
    // Renders the world's current state offscreen and writes a PNG.
    // `crop` (when not zero): the middle of the frame at that aspect, scaled to it.
    bool Screenshot(World& world, const std::string& path, glm::ivec2 crop = {0, 0});

    // Draws one frame on renderer() and presents it (the world's render phase).
    void Render(World& world) override;

    // Passes that are not systems (a system that is a RenderPass is found by
    // itself). Remove a pass before it is destroyed.
    void AddPass(RenderPass* pass);
    void RemovePass(RenderPass* pass);
    ColliderDebugPass& colliderDebug() { return colliderDebug_; }

    struct FrameStats {
        int cameras = 0;
        int renderers2D = 0; // drawn, summed over cameras
        int meshDraws = 0;
        int passes = 0;
    };
    const FrameStats& lastFrame() const { return stats_; }

private:
    void DrawFrame(World& world, gfx::Renderer& target, SpriteCache& cache);
    std::vector<RenderPass*> Passes(World& world);

    std::unique_ptr<gfx::Renderer> window_;
    std::unique_ptr<SpriteCache> windowCache_;
    std::unique_ptr<gfx::Renderer> offscreen_;
    std::unique_ptr<SpriteCache> offscreenCache_;
    std::vector<RenderPass*> passes_;
    ColliderDebugPass colliderDebug_;
    FrameStats stats_;

    // Reused every frame.
    std::vector<Camera*> cameras_;
    std::vector<Renderer2D*> all2D_;
    std::vector<Renderer2D*> list2D_;
    std::vector<Renderer3D*> all3D_;
    std::vector<gfx::MeshDraw> meshDraws_;
};

} // namespace engine
