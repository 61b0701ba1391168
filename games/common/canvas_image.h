#pragma once
// A part drawn on a canvas (a field laid out in canvas units): an image that takes
// no touches, of a size, at a place relative to its parent's centre.
#include "engine/ui/sprite.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Object;
namespace ui {
class Image;
}
} // namespace engine

namespace games {

engine::ui::Image* CanvasImage(engine::Object& parent, const char* name, engine::ui::Sprite sprite,
                               glm::vec4 colour, glm::vec2 size, glm::vec2 at);

} // namespace games
