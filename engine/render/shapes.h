#pragma once
// Generated sprites: shapes rasterised on the CPU with anti-aliased (coverage)
// edges, white by default so a draw can tint them.
#include "engine/render/image.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine::gfx {

enum class ShapeKind {
    Rect,
    RoundedRect,    // cornerRadius
    Circle,         // ellipse inscribed in the box
    Ring,           // circle outline of `thickness`
    RegularPolygon, // `sides` corners on the inscribed ellipse, first one at the top
    Polygon,        // `points`, concave allowed (even-odd rule)
};

enum class ShapeFill {
    Solid,          // colourA
    LinearGradient, // colourA at the start, colourB at the end, along gradientAngle
    RadialGradient, // colourA at the centre, colourB at the inscribed ellipse
};

struct ShapeDesc {
    ShapeKind kind = ShapeKind::Rect;
    // Raster size of the shape itself in pixels; pick it near the size the sprite
    // is shown at (the software renderer samples textures without filtering).
    int width = 64;
    int height = 64;
    float cornerRadius = 8;        // RoundedRect, pixels
    float thickness = 8;           // Ring, pixels
    int sides = 6;                 // RegularPolygon, 3..256
    float rotation = 0;            // RegularPolygon, degrees counter-clockwise
    std::vector<glm::vec2> points; // Polygon, 0..1 of the box, y up
    // Edge softness in pixels: 1 is plain anti-aliasing, larger gives a blurred
    // edge (glows, shadows).
    float feather = 1;
    ShapeFill fill = ShapeFill::Solid;
    glm::vec4 colourA{1.0f};
    glm::vec4 colourB{1.0f, 1.0f, 1.0f, 0.0f};
    float gradientAngle = 0; // degrees; 0 runs left to right, 90 bottom to top

    // Stable text key of every field (the sprite cache key).
    std::string Key() const;
};

// The rasterised shape: `image` holds the shape plus a transparent margin of
// `margin` pixels on every side, so edges stay soft when the sprite is rotated.
struct ShapeRaster {
    Image image;
    int margin = 0;
};

// Bad parameters (non-positive or huge size, too few points) are clamped or give
// a filled rectangle, with a log line.
ShapeRaster RasterizeShape(const ShapeDesc& desc);

// Largest raster side accepted; larger requests are clamped.
inline constexpr int kMaxShapeSize = 2048;

} // namespace engine::gfx
