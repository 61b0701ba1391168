/*
 * Projects the enabled marks of a world onto the screen through the main camera, in hierarchy
 * order.
 */
#include "engine/frontend/monkey_aims.h"

#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/render/camera.h"

#include <glm/geometric.hpp>

namespace engine {

std::vector<MonkeyAim> MonkeyAimsOf(const World& w) {
    std::vector<MonkeyAim> aims;
    const Camera* cam = Camera::Main(w);
    if (!cam)
        return aims;
    for (const MonkeyTarget* t : w.FindObjectsOfType<MonkeyTarget>()) {
        // The lookup filters by object activity; this also drops a mark that is itself disabled.
        if (!t->isActiveAndEnabled())
            continue;
        const glm::vec3 at = t->transform().position();
        const glm::vec2 from(cam->WorldToScreenPoint(at));
        const glm::vec2 to(cam->WorldToScreenPoint(at + t->drag));
        // A world-space step along x from the drag's end, so its projected length gives the spread
        // in screen units.
        const glm::vec2 side(cam->WorldToScreenPoint(at + t->drag + glm::vec3(t->spread, 0, 0)));
        aims.push_back({from, to, glm::length(side - to), t->anyRegion});
    }
    return aims;
}

} // namespace engine
