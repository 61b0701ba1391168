#pragma once
// A player's colour on the sprites of a part: its own sprite, or every sprite in
// it and under it.
#include <glm/glm.hpp>

namespace engine {
class Object;
}

namespace Brimo::detail {

void TintSprites(engine::Object& part, bool children, glm::vec4 color);

} // namespace Brimo::detail
