#pragma once
// An RGBA8 image in memory, top row first (the order PNG files and textures use).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine::gfx {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    Image() = default;
    Image(int w, int h);

    bool Empty() const { return width <= 0 || height <= 0; }
    // Colour at pixel (x, y) from the top-left, 0..1; transparent black outside.
    glm::vec4 At(int x, int y) const;
    void Set(int x, int y, glm::vec4 colour);
};

} // namespace engine::gfx
