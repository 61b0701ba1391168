#pragma once
// Generated sprites the game looks share: soft-edged shapes for shadows and glows,
// and shapes whose gradient or colour is baked in (their renderer's tint stays
// white). Feather is in raster pixels, as engine::gfx::ShapeDesc has it.
#include "engine/render/sprite2d.h"

#include <glm/glm.hpp>
#include <vector>

namespace games {

// The shape with an edge blurred over `feather` raster pixels; an image stays as it is.
engine::Sprite2D Soft(engine::Sprite2D sprite, float feather);
engine::Sprite2D SoftCircle(float feather);
engine::Sprite2D SoftRoundedRect(float cornerRadius, float feather);

// The shape filled from `centre` at its middle to `rim` at its inscribed ellipse.
engine::Sprite2D Radial(engine::Sprite2D shape, glm::vec4 centre, glm::vec4 rim);
// The shape filled from `from` to `to` along `degrees` (90: bottom to top).
engine::Sprite2D Linear(engine::Sprite2D shape, glm::vec4 from, glm::vec4 to,
                        float degrees = 90.0f);
// The shape in one colour of its own (a sprite swapped under a white renderer).
engine::Sprite2D Filled(engine::Sprite2D shape, glm::vec4 colour);

} // namespace games
