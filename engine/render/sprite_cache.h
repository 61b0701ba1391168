#pragma once
// Sprites and textures that scene renderers make on one gfx::Renderer: generated
// shapes by description, images by identity, and images that change (painted
// masks) by version. Each user (a component) remembers its last answer, so a
// steady frame costs one lookup per renderer and no key strings. Entries unused
// for a while are released once many exist.
#include "engine/render/renderer.h"
#include "engine/render/sprite2d.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class SpriteCache {
public:
    explicit SpriteCache(gfx::Renderer& renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    gfx::Renderer& renderer() const { return renderer_; }

    // A shape sprite rasterised exactly as `desc` says (width/height included).
    gfx::SpriteId Shape(const void* user, const gfx::ShapeDesc& desc);
    // A sprite of an image; kept while the image lives.
    gfx::SpriteId Image(const std::shared_ptr<const gfx::Image>& image);
    // A texture covering just the sprite's box (no soft margin), for materials
    // and particles: shapes at their own width x height.
    gfx::TextureId Texture(const void* user, const Sprite2D& sprite);
    // What changed in an image since one of its versions (a box of texels).
    struct Change {
        std::uint64_t since = 0;
        int x = 0, y = 0, w = 0, h = 0;
    };
    // A sprite of an image that changes: uploaded again when `version` differs,
    // only the changed box when `change` covers the step from the version held.
    gfx::SpriteId Dynamic(const void* user, const gfx::Image& image, std::uint64_t version,
                          const Change* change = nullptr);

    // Once per frame: ages entries and releases those unused for `maxAge` frames
    // once more than `keep` exist.
    void EndFrame(long maxAge = 300, std::size_t keep = 256);
    std::size_t size() const;

private:
    struct ShapeEntry {
        gfx::SpriteId id;
        long lastUsed = 0;
        bool owned = false; // made here, not shared with another user of the renderer
    };
    struct Memo {
        gfx::ShapeDesc desc;
        gfx::SpriteId id;
        long lastUsed = 0;
    };
    struct ImageEntry {
        std::weak_ptr<const gfx::Image> image;
        gfx::SpriteId id;
    };
    struct TextureEntry {
        gfx::TextureId id;
        long lastUsed = 0;
    };
    struct TextureMemo {
        gfx::ShapeDesc desc;
        std::string key;
        long lastUsed = 0;
    };
    struct DynamicEntry {
        gfx::SpriteId id;
        std::uint64_t version = 0;
        long lastUsed = 0;
    };

    gfx::Renderer& renderer_;
    long frame_ = 0;
    std::unordered_map<std::string, ShapeEntry> shapes_;
    std::unordered_map<const void*, Memo> memo_;
    std::unordered_map<const gfx::Image*, ImageEntry> images_;
    std::unordered_map<std::string, TextureEntry> textures_;
    std::unordered_map<const void*, TextureMemo> textureMemo_;
    std::unordered_map<const void*, DynamicEntry> dynamic_;
};

} // namespace engine
