/*
 * Builds sprites by value: each function takes or makes a sprite, changes the settings of its
 * generated shape and returns it, so calls can be nested, as in Radial(SoftCircle(8), a, b). A
 * sprite without a shape passes through unchanged.
 */
#include "games/common/soft_shapes.h"

namespace games {
namespace {

engine::Sprite2D Fill(engine::Sprite2D s, engine::gfx::ShapeFill fill, glm::vec4 a, glm::vec4 b,
                      float degrees) {
    if (s.shape) {
        s.shape->fill = fill;
        s.shape->colourA = a;
        s.shape->colourB = b;
        s.shape->gradientAngle = degrees;
    }
    return s;
}

} // namespace

engine::Sprite2D Soft(engine::Sprite2D sprite, float feather) {
    if (sprite.shape)
        sprite.shape->feather = feather;
    return sprite;
}

engine::Sprite2D SoftCircle(float feather) {
    return Soft(engine::Sprite2D::Circle(), feather);
}

engine::Sprite2D SoftRoundedRect(float cornerRadius, float feather) {
    return Soft(engine::Sprite2D::RoundedRect(cornerRadius), feather);
}

engine::Sprite2D Radial(engine::Sprite2D shape, glm::vec4 centre, glm::vec4 rim) {
    return Fill(std::move(shape), engine::gfx::ShapeFill::RadialGradient, centre, rim, 0.0f);
}

engine::Sprite2D Linear(engine::Sprite2D shape, glm::vec4 from, glm::vec4 to, float degrees) {
    return Fill(std::move(shape), engine::gfx::ShapeFill::LinearGradient, from, to, degrees);
}

engine::Sprite2D Filled(engine::Sprite2D shape, glm::vec4 colour) {
    // Only the first colour changes: the fill kind and colourB stay as they were, so a shape that
    // went through Linear keeps its gradient to the old second colour.
    if (shape.shape)
        shape.shape->colourA = colour;
    return shape;
}

} // namespace games
