/*
 * Builds Sprite values from a shape description, an image in memory or an existing renderer id.
 * Each factory fills in just one of these sources and leaves the other two empty. The shape
 * factories all end in Shape and do no drawing themselves.
 */
#include "engine/ui/sprite.h"

namespace engine::ui {

Sprite Sprite::Shape(gfx::ShapeDesc desc) {
    Sprite s;
    s.shape = std::move(desc);
    return s;
}

Sprite Sprite::RoundedRect(float cornerRadius) {
    gfx::ShapeDesc d;
    d.kind = gfx::ShapeKind::RoundedRect;
    d.cornerRadius = cornerRadius;
    return Shape(d);
}

Sprite Sprite::Circle() {
    gfx::ShapeDesc d;
    d.kind = gfx::ShapeKind::Circle;
    return Shape(d);
}

Sprite Sprite::Ring(float thickness) {
    gfx::ShapeDesc d;
    d.kind = gfx::ShapeKind::Ring;
    d.thickness = thickness;
    return Shape(d);
}

Sprite Sprite::RegularPolygon(int sides, float rotation) {
    gfx::ShapeDesc d;
    d.kind = gfx::ShapeKind::RegularPolygon;
    d.sides = sides;
    d.rotation = rotation;
    return Shape(d);
}

Sprite Sprite::Polygon(std::vector<glm::vec2> points) {
    gfx::ShapeDesc d;
    d.kind = gfx::ShapeKind::Polygon;
    d.points = std::move(points);
    return Shape(d);
}

Sprite Sprite::Gradient(glm::vec4 from, glm::vec4 to, float angle, float cornerRadius) {
    gfx::ShapeDesc d;
    // A radius of zero or less selects the plain rectangle kind, although the radius is stored
    // either way.
    d.kind = cornerRadius > 0 ? gfx::ShapeKind::RoundedRect : gfx::ShapeKind::Rect;
    d.cornerRadius = cornerRadius;
    d.fill = gfx::ShapeFill::LinearGradient;
    d.colourA = from;
    d.colourB = to;
    d.gradientAngle = angle;
    return Shape(d);
}

Sprite Sprite::Picture(std::shared_ptr<const gfx::Image> image, glm::vec4 border) {
    Sprite s;
    // The size is read before the pointer is moved from below. A null or empty image keeps
    // nativeSize at zero.
    if (image && !image->Empty())
        s.nativeSize = {static_cast<float>(image->width), static_cast<float>(image->height)};
    s.picture = std::move(image);
    s.border = border;
    return s;
}

Sprite Sprite::FromId(gfx::SpriteId id, glm::vec2 nativeSize) {
    Sprite s;
    s.id = id;
    s.nativeSize = nativeSize;
    return s;
}

} // namespace engine::ui
