/*
 * Overwrites the colour of sprites, alpha included, on one part or down through its children; a
 * part without sprites is left as it is.
 */
#include "shell/framework/sprite_tint.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace Brimo::detail {

void TintSprites(engine::Object& part, bool children, glm::vec4 color) {
    if (!children) {
        if (auto* own = part.GetComponent<engine::SpriteRenderer>())
            own->color = color;
        return;
    }
    for (engine::SpriteRenderer* s : part.GetComponentsInChildren<engine::SpriteRenderer>(true))
        s->color = color;
}

} // namespace Brimo::detail
