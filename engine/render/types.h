#pragma once
// Small value types shared by the drawing backend: rectangles, 2D vertices and
// handles to textures and sprites owned by a Renderer.
#include <cstdint>
#include <glm/glm.hpp>

namespace engine::gfx {

// Axis-aligned rectangle; (x, y) is the bottom-left corner, y grows upwards.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + w, y + h}; }
    glm::vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool operator==(const Rect&) const = default;
};

// One vertex of a 2D triangle list. uv is in 0..1 of the texture, v = 0 at the
// texture's top row (image order).
struct Vertex2D {
    glm::vec2 position{0.0f};
    glm::vec4 colour{1.0f};
    glm::vec2 uv{0.0f};
};

// A texture owned by a Renderer. A destroyed or evicted texture's id reads as
// empty: drawing with it draws nothing.
struct TextureId {
    std::uint32_t index = 0; // 0 = none
    std::uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    bool operator==(const TextureId&) const = default;
};

// A generated (or image) sprite owned by a Renderer: a texture plus the part of
// it the sprite's nominal size covers (soft edges live in a transparent margin).
struct SpriteId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    bool operator==(const SpriteId&) const = default;
};

} // namespace engine::gfx
