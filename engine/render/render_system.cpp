/*
 * Draws a world's frame onto the window's renderer or a software offscreen one, each paired with
 * its own sprite cache. Render picks the target and presents it, Screenshot draws to the offscreen
 * one and saves it, and both go through DrawFrame. DrawFrame gathers cameras, renderers and a
 * light in one walk of the hierarchy, draws each camera's view and then the render passes. The
 * gathered lists hold plain pointers and are rebuilt every frame. A cache has to be released
 * before the renderer it was made from.
 */
#include "engine/render/render_system.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/image_file.h"
#include "engine/render/light.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_cache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMaxOutputSide = 8192;

// The rectangle is in fractions of the screen, so 0, 0, 1, 1 covers it all.
bool FullScreen(const gfx::Rect& r) {
    return r.x <= 0 && r.y <= 0 && r.w >= 1 && r.h >= 1;
}

} // namespace

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() {
    // Caches point into their renderers, so they go first.
    windowCache_.reset();
    offscreenCache_.reset();
}

RenderSystem& RenderSystem::Install(World& world) {
    if (RenderSystem* rs = world.GetSystem<RenderSystem>())
        return *rs;
    return *world.AddSystem<RenderSystem>();
}

RenderSystem* RenderSystem::Find(const World& world) {
    return world.GetSystem<RenderSystem>();
}

bool RenderSystem::AttachWindow(void* sdlWindow, gfx::RendererOptions options) {
    DetachWindow();
    // Replaces whatever logical size the caller put in the options, so drawing units match the
    // cameras' screen.
    options.logicalSize = Camera::ScreenSize();
    window_ = gfx::Renderer::CreateForWindow(sdlWindow, options);
    if (!window_) {
        Log::Error("RenderSystem: no renderer for the window; frames are not drawn");
        return false;
    }
    windowCache_ = std::make_unique<SpriteCache>(*window_);
    return true;
}

void RenderSystem::DetachWindow() {
    windowCache_.reset();
    window_.reset();
}

bool RenderSystem::CreateOffscreen(int width, int height) {
    // The old target goes first, so a refused size leaves no offscreen target at all.
    offscreenCache_.reset();
    offscreen_.reset();
    if (width < 1 || height < 1 || width > kMaxOutputSide || height > kMaxOutputSide) {
        Log::Error("RenderSystem: offscreen size " + std::to_string(width) + "x" +
                   std::to_string(height) + " is out of range");
        return false;
    }
    gfx::RendererOptions o;
    o.logicalSize = Camera::ScreenSize();
    offscreen_ = gfx::Renderer::CreateOffscreen(width, height, o);
    if (!offscreen_)
        return false;
    offscreenCache_ = std::make_unique<SpriteCache>(*offscreen_);
    return true;
}

gfx::Renderer* RenderSystem::renderer() const {
    return window_ ? window_.get() : offscreen_.get();
}

void RenderSystem::Render(World& world) {
    if (window_) {
        DrawFrame(world, *window_, *windowCache_);
        window_->Present();
    } else if (offscreen_) {
        DrawFrame(world, *offscreen_, *offscreenCache_);
        offscreen_->Present();
    }
}

// Draws offscreen even when a window is attached. `screenshotSize` counts only while no offscreen
// target exists; once made, that target is reused at its own size.
bool RenderSystem::Screenshot(World& world, const std::string& path, glm::ivec2 crop) {
    if (!offscreen_) {
        glm::ivec2 s = screenshotSize;
        if (s.x < 1 || s.y < 1 || s.x > kMaxOutputSide || s.y > kMaxOutputSide) {
            Log::Warning("RenderSystem: screenshot size " + std::to_string(s.x) + "x" +
                         std::to_string(s.y) + " is out of range, using 540x960");
            s = {540, 960};
        }
        if (!CreateOffscreen(s.x, s.y))
            return false;
    }
    DrawFrame(world, *offscreen_, *offscreenCache_);
    if (crop.x > 0 && crop.y > 0)
        return gfx::SavePng(gfx::CropScaled(offscreen_->ReadPixels(), crop.x, crop.y), path);
    return offscreen_->SavePng(path);
}

void RenderSystem::AddPass(RenderPass* pass) {
    // Null and repeated passes are ignored, so a pass is not drawn twice. The list does not own
    // them.
    if (pass && std::find(passes_.begin(), passes_.end(), pass) == passes_.end())
        passes_.push_back(pass);
}

void RenderSystem::RemovePass(RenderPass* pass) {
    std::erase(passes_, pass);
}

// Built afresh for each frame, so systems added or removed since the last one are picked up. The
// sort is stable: passes of equal order keep the sequence of added ones, collider debug, then
// systems.
std::vector<RenderPass*> RenderSystem::Passes(World& world) {
    std::vector<RenderPass*> out = passes_;
    out.push_back(&colliderDebug_);
    // Every system that is also a render pass (the interface, ad placeholders).
    for (RenderPass* sys : world.GetSystems<RenderPass>())
        if (std::find(out.begin(), out.end(), sys) == out.end())
            out.push_back(sys);
    std::stable_sort(out.begin(), out.end(), [](const RenderPass* a, const RenderPass* b) {
        return a->order() < b->order();
    });
    return out;
}

void RenderSystem::DrawFrame(World& world, gfx::Renderer& r, SpriteCache& cache) {
    stats_ = {};
    const glm::vec2 screen = Camera::ScreenSize();
    // Follows changes of the screen size before anything is mapped to pixels.
    if (r.LogicalSize() != screen)
        r.SetLogicalSize(screen);

    // One walk over the live hierarchy gathers everything drawn.
    cameras_.clear();
    all2D_.clear();
    all3D_.clear();
    const Light* light = nullptr;
    world.Walk(
        [&](Object& o) {
            for (auto& c : o.components()) {
                Component* comp = c.get();
                if (comp->destroyed() || !comp->enabled())
                    continue;
                // The casts form a chain, so a component enters the first list that fits and no
                // other. Only the first light met in the walk is used.
                if (auto* r2 = dynamic_cast<Renderer2D*>(comp))
                    all2D_.push_back(r2);
                else if (auto* r3 = dynamic_cast<Renderer3D*>(comp))
                    all3D_.push_back(r3);
                else if (auto* cam = dynamic_cast<Camera*>(comp))
                    cameras_.push_back(cam);
                else if (auto* l = dynamic_cast<Light*>(comp); l && !light)
                    light = l;
            }
            return true;
        },
        false);
    // Lower depths draw first and end up underneath; cameras of equal depth keep their hierarchy
    // order.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const gfx::Lighting lighting = light ? light->ToLighting() : gfx::Lighting{};

    r.SetTransform(glm::mat3(1.0f));
    r.SetClipRect(std::nullopt);
    // The first camera's background clears the screen when it covers it all.
    bool clearedByFirst = false;
    glm::vec4 clear(0.0f, 0.0f, 0.0f, 1.0f);
    if (!cameras_.empty() && cameras_[0]->clearFlags == CameraClearFlags::SolidColor &&
        FullScreen(cameras_[0]->rect)) {
        clear = cameras_[0]->backgroundColor;
        clearedByFirst = true;
    }
    r.Clear(clear);

    for (std::size_t ci = 0; ci < cameras_.size(); ++ci) {
        const Camera& cam = *cameras_[ci];
        const gfx::Camera3D c3 = cam.ToCamera3D(screen);
        const CameraView view(c3, r.PixelScale());
        // The negated test also skips a viewport whose size is NaN.
        if (!(view.pixelRect().w >= 1 && view.pixelRect().h >= 1))
            continue;
        ++stats_.cameras;
        SceneDrawContext ctx{r, cache, view, {}};
        r.SetClipRect(view.pixelRect());
        // The first camera's fill is left out when the clear already painted its colour over the
        // whole screen.
        if (cam.clearFlags == CameraClearFlags::SolidColor && !(ci == 0 && clearedByFirst))
            r.FillRect(view.pixelRect(), cam.backgroundColor);

        meshDraws_.clear();
        for (Renderer3D* r3 : all3D_)
            if (cam.Sees(r3->object().layer()))
                r3->Collect(ctx, meshDraws_);
        if (!meshDraws_.empty()) {
            r.DrawMeshes(c3, meshDraws_, lighting);
            stats_.meshDraws += static_cast<int>(meshDraws_.size());
        }

        list2D_.clear();
        for (Renderer2D* r2 : all2D_)
            if (cam.Sees(r2->object().layer()))
                list2D_.push_back(r2);
        SortForDrawing(list2D_, view);
        for (Renderer2D* r2 : list2D_) {
            r2->Draw(ctx);
            // A renderer may leave its own transform set, which would shift whatever is drawn
            // next.
            r.SetTransform(glm::mat3(1.0f));
        }
        // Counted per camera: a sprite seen by two cameras adds 2.
        stats_.renderers2D += static_cast<int>(list2D_.size());
    }
    r.SetClipRect(std::nullopt);
    r.SetTransform(glm::mat3(1.0f));

    for (RenderPass* pass : Passes(world)) {
        pass->Draw(world, r);
        // Each pass starts from the identity transform and no clip, whatever the one before it
        // set.
        r.SetTransform(glm::mat3(1.0f));
        r.SetClipRect(std::nullopt);
        ++stats_.passes;
    }
    // Comes after the passes, the last users of this frame's drawing state.
    cache.EndFrame();
}

} // namespace engine
