/*
 * Runs each growth as a routine that waits, checks whether it is still the current one, and moves
 * the scale by one step.
 */
#include "games/common/growing_line.h"

#include "engine/core/object.h"

#include <glm/geometric.hpp>

namespace games {

void GrowingLine::ScaleTo(int id, glm::vec3 target, glm::vec3 step) {
    // A routine with another id sees this change when its wait ends and returns without touching
    // the scale.
    currentId = id;
    StartRoutine(Grow(id, target, step));
}

engine::Routine GrowingLine::Grow(int id, glm::vec3 target, glm::vec3 step) {
    for (;;) {
        co_await engine::WaitForSeconds{stepWait_};
        if (id != currentId)
            co_return;
        engine::Transform& t = transform();
        const glm::vec3 from = t.localScale();
        glm::vec3 next = from + step;
        // Each axis is held at the target in its own step direction: 17.8 plus 0.5 would be 18.3
        // and becomes 18.
        for (int i = 0; i < 3; ++i)
            if ((step[i] > 0.0f && next[i] > target[i]) || (step[i] < 0.0f && next[i] < target[i]))
                next[i] = target[i];
        // An unchanged scale, as with a zero step, would loop forever, so it also ends the growth
        // at the target.
        if (glm::distance(next, target) <= kCloseEnough || next == from) {
            t.setLocalScale(target);
            co_return;
        }
        t.setLocalScale(next);
    }
}

} // namespace games
