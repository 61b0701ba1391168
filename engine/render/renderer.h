#pragma once
// The drawing backend over SDL's 2D renderer, for a window or offscreen (software
// renderer on a surface: headless screenshots and tests). All drawing takes
// logical screen pixels with the origin at the bottom-left and y up, passed
// through the current 2D transform; the logical screen (1080 x 1920 unless told
// otherwise) is letterboxed into the output.
#include "engine/render/image.h"
#include "engine/render/mesh_projection.h"
#include "engine/render/shapes.h"
#include "engine/render/types.h"

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine::gfx {

class TextRenderer;

struct FontPaths {
    std::string latinRegular = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    std::string latinBold = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    std::string arabicRegular = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
    std::string arabicBold = "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf";
    std::string devanagariRegular = "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf";
    std::string devanagariBold = "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf";
    std::string fallbackRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string fallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

struct RendererOptions {
    glm::vec2 logicalSize{1080.0f, 1920.0f};
    glm::vec4 letterboxColour{0.0f, 0.0f, 0.0f, 1.0f};
    bool vsync = true;     // window only
    bool software = false; // window only: force SDL's software renderer
    FontPaths fonts;
    std::size_t textCacheEntries = 1024; // text textures kept (least recently used go first)
    std::size_t textCacheBytes = 16u << 20;
};

// How one sprite is placed. Sizes are in the current 2D space.
struct SpriteDraw {
    glm::vec2 position{0.0f}; // where the pivot lands
    glm::vec2 size{100.0f};   // the sprite's nominal size (its soft margin is extra)
    float rotation = 0;       // degrees counter-clockwise about the pivot
    glm::vec2 pivot{0.5f};    // 0..1 of the size, (0, 0) = bottom-left
    bool flipX = false;
    bool flipY = false;
    glm::vec4 tint{1.0f};
};

struct RenderStats {
    std::size_t drawCalls = 0; // geometry submissions since the last Clear
    std::size_t triangles = 0;
    std::size_t resampled = 0; // software renderer: quads resampled (cache misses)
};

class Renderer {
public:
    // `window` is an SDL_Window*. Null on failure, with a log line.
    static std::unique_ptr<Renderer> CreateForWindow(void* window,
                                                     const RendererOptions& options = {});
    // Software rendering into a width x height surface; needs no video driver.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height,
                                                     const RendererOptions& options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Sizes and the logical -> output mapping.
    glm::ivec2 OutputSize() const; // pixels of the window or surface
    glm::vec2 LogicalSize() const;
    void SetLogicalSize(glm::vec2 size);
    float PixelScale() const; // output pixels per logical pixel
    Rect
    LogicalViewport() const; // where the logical screen sits in output pixels (top-left origin)
    glm::vec2 LogicalToOutput(glm::vec2 logical) const; // output pixels, top-left origin, y down
    glm::vec2 OutputToLogical(glm::vec2 output) const;  // e.g. a mouse position in window pixels

    // Frame.
    void
    Clear(glm::vec4 colour);  // letterbox bars, then the logical screen in `colour`; resets stats
    void Present();           // the frame is done: drawn out; a window shows it
    Image ReadPixels() const; // the whole output, top row first
    bool SavePng(const std::string& path) const;

    // State. The transform maps the drawing space to logical screen pixels
    // (identity = screen pixels; a Camera2D's WorldToScreenMatrix draws in world units).
    void SetTransform(const glm::mat3& transform);
    const glm::mat3& Transform() const;
    // Clip to a logical screen rectangle (a camera viewport, a scroll view); nullopt clears it.
    void SetClipRect(std::optional<Rect> logicalRect);

    // Textures and sprites.
    TextureId CreateTexture(const Image& image);
    void DestroyTexture(TextureId id);
    // Replaces the texels of the x, y, w, h box (top-left origin) with those of
    // `image`, which must be the texture's size; false when it is not.
    bool UpdateTexture(TextureId id, const Image& image, int x, int y, int w, int h);
    bool IsValid(TextureId id) const;
    glm::ivec2 TextureSize(TextureId id) const;
    // Generated shape sprite; the same description returns the same sprite.
    SpriteId CreateSprite(const ShapeDesc& shape);
    // A sprite from an image; `margin` transparent pixels per side lie outside its nominal size.
    SpriteId CreateSprite(const Image& image, int margin = 0);
    void DestroySprite(SpriteId id);
    // UpdateTexture on an image sprite without a margin.
    bool UpdateSprite(SpriteId id, const Image& image, int x, int y, int w, int h);
    bool IsValid(SpriteId id) const;
    TextureId SpriteTexture(SpriteId id) const; // e.g. as a 3D material texture
    std::size_t SpriteCount() const;

    // 2D drawing.
    void DrawSprite(SpriteId sprite, const SpriteDraw& draw);
    // `transform` maps the sprite's unit square (0..1, y up) into the current space.
    void DrawSprite(SpriteId sprite, const glm::mat3& transform, glm::vec4 tint);
    // One quad: corners bottom-left, bottom-right, top-right, top-left in the
    // current space, with their uvs (0..1, v down); no texture = plain `tint`. On
    // the software renderer an upright textured quad lands on whole output pixels
    // and is copied from an exact-size instance, so the slices of a nine-slice
    // meet without overlap or gap.
    void DrawQuad(TextureId texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                  glm::vec4 tint);
    void FillRect(const Rect& rect, glm::vec4 colour);
    void DrawLine(glm::vec2 a, glm::vec2 b, float width, glm::vec4 colour);
    void DrawPolyline(std::span<const glm::vec2> points, float width, glm::vec4 colour,
                      bool closed = false);
    // Convex or concave; anti-aliased outline.
    void FillPolygon(std::span<const glm::vec2> points, glm::vec4 colour);
    // Triangle list with per-vertex colour; `indices` empty = consecutive triples.
    void DrawTriangles(std::span<const Vertex2D> vertices,
                       std::span<const std::uint32_t> indices = {}, TextureId texture = {});

    // 3D: projects, shades, sorts and draws, clipped to the camera's viewport.
    // The camera's screenSize should be LogicalSize(). The current 2D transform
    // does not apply.
    ProjectionStats DrawMeshes(const Camera3D& camera, std::span<const MeshDraw> draws,
                               const Lighting& light = {});
    // Already projected triangles (logical screen pixels).
    void DrawScreenTriangles(std::span<const ScreenTriangle> triangles);

    TextRenderer& Text();
    const RenderStats& Stats() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine::gfx
