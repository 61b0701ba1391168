/*
 * Builds sprite descriptions from shape parameters or a shared image, and supplies the two helpers
 * that make rasters reusable. The shape factories fill in a ShapeDesc and pass through Shape;
 * FromImage sets the image alone.
 */
#include "engine/render/sprite2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

Sprite2D Sprite2D::Shape(gfx::ShapeDesc desc) {
    Sprite2D s;
    s.shape = std::move(desc);
    return s;
}

Sprite2D Sprite2D::Rect() {
    return Shape({});
}

Sprite2D Sprite2D::Circle() {
    gfx::ShapeDesc d;
    d.kind = gfx::ShapeKind::Circle;
    return Shape(d);
}

Sprite2D Sprite2D::RoundedRect(float cornerRadius) {
    gfx::ShapeDesc d;
    d.kind = gfx::ShapeKind::RoundedRect;
    d.cornerRadius = cornerRadius;
    return Shape(d);
}

Sprite2D Sprite2D::Ring(float thickness) {
    gfx::ShapeDesc d;
    d.kind = gfx::ShapeKind::Ring;
    d.thickness = thickness;
    return Shape(d);
}

Sprite2D Sprite2D::RegularPolygon(int sides, float rotation) {
    gfx::ShapeDesc d;
    d.kind = gfx::ShapeKind::RegularPolygon;
    d.sides = sides;
    d.rotation = rotation;
    return Shape(d);
}

Sprite2D Sprite2D::Polygon(std::vector<glm::vec2> points) {
    gfx::ShapeDesc d;
    d.kind = gfx::ShapeKind::Polygon;
    d.points = std::move(points);
    return Shape(d);
}

Sprite2D Sprite2D::FromImage(std::shared_ptr<const gfx::Image> image) {
    Sprite2D s;
    s.image = std::move(image);
    return s;
}

// The comparison is exact, floats included. SpriteCache reuses a remembered answer on the strength
// of it, so a field added to ShapeDesc has to be compared here too, or a changed shape would keep
// its old raster.
bool SameShape(const gfx::ShapeDesc& a, const gfx::ShapeDesc& b) {
    return a.kind == b.kind && a.width == b.width && a.height == b.height &&
           a.cornerRadius == b.cornerRadius && a.thickness == b.thickness && a.sides == b.sides &&
           a.rotation == b.rotation && a.feather == b.feather && a.fill == b.fill &&
           a.colourA == b.colourA && a.colourB == b.colourB && a.gradientAngle == b.gradientAngle &&
           a.points == b.points;
}

int QuantiseRaster(float pixels) {
    // The negated test also catches NaN, which fails every ordered comparison.
    if (!(pixels > 4.0f) || !std::isfinite(pixels))
        return 4;
    if (pixels >= static_cast<float>(gfx::kMaxShapeSize))
        return gfx::kMaxShapeSize;
    // Small sizes go up to a multiple of 4: 17 becomes 20.
    if (pixels <= 32.0f)
        return static_cast<int>(std::ceil(pixels / 4.0f)) * 4;
    // Eight steps per doubling: 100 gives step 54 and a side of 108. The small subtraction stops
    // float noise from lifting an exact step, such as 64, to the next one.
    const float step = std::ceil(std::log2(pixels) * 8.0f - 1e-4f);
    return std::min(gfx::kMaxShapeSize, static_cast<int>(std::ceil(std::exp2(step / 8.0f))));
}

} // namespace engine
