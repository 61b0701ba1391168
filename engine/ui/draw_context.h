#pragma once
// What a Graphic draws with: the renderer, its local -> screen matrix, the
// CanvasGroup alpha and the canvas scale (for rasterising shapes crisply).
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine::ui {

class SpriteCache;

struct DrawContext {
    gfx::Renderer& renderer;
    SpriteCache& sprites;
    glm::mat3 localToScreen{1.0f};
    Rect rect;                  // the element's rect in local units
    float alpha = 1.0f;         // product of the groups above
    glm::vec2 pixelScale{1.0f}; // output pixels per local unit, per axis
    long frame = 0;
};

// Generated sprites made for the interface, kept while used and released when
// unused for a while (only those the interface made itself).
class SpriteCache {
public:
    explicit SpriteCache(gfx::Renderer& renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    gfx::SpriteId Get(const gfx::ShapeDesc& desc, long frame);
    // A sprite of a picture, kept while the picture lives.
    gfx::SpriteId Picture(const std::shared_ptr<const gfx::Image>& image, long frame);
    // Drops sprites not used for `maxAge` frames once more than `keep` exist; a
    // large one (a screen backdrop, a big card) goes once unused for
    // `largeMaxAge` frames whatever the count, so a page left behind does not
    // hold megabytes into the match that follows it.
    void Trim(long frame, long maxAge = 300, std::size_t keep = 256, long largeMaxAge = 60);
    static constexpr long kLargePixels = 256L * 256L;
    std::size_t size() const;
    gfx::Renderer& renderer() const { return renderer_; }

private:
    struct Entry {
        gfx::SpriteId id;
        long lastUsed = 0;
        bool owned = false; // made by this cache (not shared with another user)
        long pixels = 0;
    };
    struct PictureEntry {
        std::weak_ptr<const gfx::Image> image;
        gfx::SpriteId id;
    };
    gfx::Renderer& renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<const gfx::Image*, PictureEntry> pictures_;
};

} // namespace engine::ui
