#pragma once
// CPU resampling of a texture under a 2D affine map, with a tint: how the
// software renderer draws scaled, rotated and tinted quads as plain copies.
#include "engine/render/image.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace engine::gfx {

// Fills a width x height block of ARGB8888 pixels (straight alpha) whose top-left
// pixel sits at `origin` in the output. Output point p maps back to source texel
// coordinates as s = inverse(texelToOutput) * (p - translation). Samples are
// bilinear with premultiplied alpha, clamped to the edge texels; the quad's own
// edges get a one-pixel coverage ramp, so rotated edges stay soft.
void ResampleAffine(const Image& source, const glm::mat2& texelToOutput, glm::vec2 translation,
                    glm::ivec2 origin, int width, int height, glm::vec4 tint, std::uint32_t* out,
                    int pitchPixels);
// The same for a white texture kept as its w x h alpha bytes alone: bit for bit
// what its RGBA copy would give.
void ResampleAffineAlpha(const std::uint8_t* alpha, int w, int h, const glm::mat2& texelToOutput,
                         glm::vec2 translation, glm::ivec2 origin, int width, int height,
                         glm::vec4 tint, std::uint32_t* out, int pitchPixels);

} // namespace engine::gfx
