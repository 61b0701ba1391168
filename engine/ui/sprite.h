#pragma once
// What an Image shows: a generated shape (rounded rectangle, circle, ring,
// gradient, polygon...), a picture in memory, or a sprite already made on the
// renderer. Shapes are rasterised at the size they are shown at, so they stay
// crisp at any canvas scale; sizes in the description are in canvas units.
#include "engine/render/image.h"
#include "engine/render/shapes.h"
#include "engine/render/types.h"

#include <memory>
#include <optional>

namespace engine::ui {

struct Sprite {
    std::optional<gfx::ShapeDesc> shape;       // width/height are ignored (the rect decides)
    std::shared_ptr<const gfx::Image> picture; // a loaded image
    gfx::SpriteId id;                          // a sprite made by the caller on the renderer
    glm::vec2 nativeSize{0.0f};                // picture/id size in canvas units (SetNativeSize)
    // Slicing border of a picture in its pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};

    bool empty() const { return !shape && !picture && !id; }

    static Sprite Shape(gfx::ShapeDesc desc);
    static Sprite RoundedRect(float cornerRadius);
    static Sprite Circle();
    static Sprite Ring(float thickness);
    static Sprite RegularPolygon(int sides, float rotation = 0.0f);
    static Sprite Polygon(std::vector<glm::vec2> points); // 0..1 of the rect, y up
    // A linear gradient (angle 0 left to right, 90 bottom to top) on a rectangle,
    // or on a rounded rectangle when cornerRadius > 0.
    static Sprite Gradient(glm::vec4 from, glm::vec4 to, float angle = 90.0f,
                           float cornerRadius = 0.0f);
    static Sprite Picture(std::shared_ptr<const gfx::Image> image, glm::vec4 border = {});
    static Sprite FromId(gfx::SpriteId id, glm::vec2 nativeSize);
};

} // namespace engine::ui
