#pragma once
// Text on SDL_ttf with HarfBuzz shaping: fonts chosen per script run (Noto Sans,
// Noto Sans Arabic right-to-left, Noto Sans Devanagari, DejaVu Sans for symbols
// and as fallback), rich text, wrapping, anchors and best fit. Runs are rendered
// white once, kept as textures in a least-recently-used cache and tinted at draw.
#include "engine/render/text_layout.h"
#include "engine/render/types.h"

#include <glm/glm.hpp>
#include <memory>
#include <string_view>

namespace engine::gfx {

class Renderer;
struct FontPaths;

struct TextCacheStats {
    std::size_t hits = 0;   // runs drawn from a cached texture
    std::size_t misses = 0; // runs rendered into a new texture
    std::size_t evictions = 0;
    std::size_t entries = 0;
    std::size_t bytes = 0;
};

// Text baked with its colours into one texture (e.g. for a 3D text quad).
struct BakedText {
    TextureId texture; // owned by the text cache: ask again each frame (a hit)
    glm::ivec2 pixelSize{0};
    glm::vec2 size{0.0f}; // in the units asked for (pixelSize / pixelsPerUnit)
};

class TextRenderer {
public:
    TextRenderer(Renderer& renderer, const FontPaths& fonts, std::size_t cacheEntries,
                 std::size_t cacheBytes);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws into `box` (current 2D space of the renderer, bottom-left origin).
    void Draw(std::string_view text, const Rect& box, const TextStyle& style);
    // Size of the text in the current space; maxWidth > 0 wraps.
    glm::vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0);
    // Layout at the resolution Draw would use (raster pixels), for inspection.
    TextLayout Layout(std::string_view text, const TextStyle& style, glm::vec2 boxSize);
    // Raster pixels per unit of the current 2D space.
    float RasterScale() const;

    // `boxSize` zero = fit the text; units are multiplied by pixelsPerUnit.
    BakedText Bake(std::string_view text, const TextStyle& style,
                   glm::vec2 boxSize = glm::vec2(0.0f), float pixelsPerUnit = 1.0f);

    // Characters of `text` (tags removed) that no font provides.
    int MissingGlyphs(std::string_view text);
    // False when SDL_ttf was built without HarfBuzz (no joining, no conjuncts).
    bool HasShaping() const;
    // Fonts could be opened (otherwise every draw is a no-op).
    bool Ready() const;

    TextCacheStats CacheStats() const;
    void ClearCache();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace engine::gfx
