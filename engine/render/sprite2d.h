#pragma once
// What a scene sprite shows: a generated shape or an image in memory. Scene
// renderers rasterise shapes near the size they are shown at; `cornerRadius` and
// `thickness` are then in the renderer's own size units (a SpriteRenderer's
// `size`), while `feather` stays in raster pixels. Used as a texture (materials,
// particles) a shape is rasterised at its own width x height.
#include "engine/render/image.h"
#include "engine/render/shapes.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct Sprite2D {
    std::optional<gfx::ShapeDesc> shape;
    std::shared_ptr<const gfx::Image> image;

    bool empty() const { return !shape && !(image && !image->Empty()); }

    static Sprite2D Shape(gfx::ShapeDesc desc);
    static Sprite2D Rect();
    static Sprite2D Circle();
    static Sprite2D RoundedRect(float cornerRadius);
    static Sprite2D Ring(float thickness);
    static Sprite2D RegularPolygon(int sides, float rotation = 0.0f);
    static Sprite2D Polygon(std::vector<glm::vec2> points); // 0..1 of the box, y up
    static Sprite2D FromImage(std::shared_ptr<const gfx::Image> image);
};

// Field by field equality (ShapeDesc has none of its own).
bool SameShape(const gfx::ShapeDesc& a, const gfx::ShapeDesc& b);

// Raster side for a shape shown `pixels` output pixels wide: steps of about 9 %
// so a slowly scaling sprite reuses rasters, never below 4 or above kMaxShapeSize.
int QuantiseRaster(float pixels);

} // namespace engine
