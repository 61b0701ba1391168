/*
 * Allocates zeroed RGBA8 storage and converts single pixels between bytes and 0..1 floats,
 * ignoring writes outside the image.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {

Image::Image(int w, int h) : width(std::max(0, w)), height(std::max(0, h)) {
    // The cast comes first so that the product is computed in size_t rather than int.
    rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

glm::vec4 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return glm::vec4(0.0f);
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Image::Set(int x, int y, glm::vec4 colour) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    // Rounds to the nearest byte: 0.5 gives 127.5, stored as 128.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(std::lround(std::clamp(colour[i], 0.0f, 1.0f) * 255.0f));
}

} // namespace engine::gfx
