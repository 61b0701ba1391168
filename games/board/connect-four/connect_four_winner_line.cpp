#include "games/board/connect-four/connect_four_winner_line.h"

#include "engine/core/object.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

void Connect4WinnerLine::Start() {
    instance_ = handleAs<Connect4WinnerLine>();
}

void Connect4WinnerLine::SetWin(float x, float y, int direction) {
    static constexpr float kAngles[] = {0.0f, 90.0f, -45.0f, 45.0f};
    if (direction < 0 || direction > 3)
        return;
    engine::Transform& t = transform();
    t.setLocalPosition({x, y, 0.0f});
    t.setLocalEulerAngles({0.0f, 0.0f, kAngles[direction]});
    currentId = 1;
    ScaleTo(1, kGrownScale, kGrowStep);
}

void Connect4WinnerLine::ScaleTo(int id, glm::vec3 target, glm::vec3 step) {
    currentId = id;
    StartRoutine(Grow(id, target, step));
}

engine::Routine Connect4WinnerLine::Grow(int id, glm::vec3 target, glm::vec3 step) {
    for (;;) {
        co_await engine::WaitForSeconds{kGrowWait};
        if (id != currentId)
            co_return;
        engine::Transform& t = transform();
        const glm::vec3 from = t.localScale();
        // Each axis stops at the target, so a start off the step grid still ends there.
        glm::vec3 next = from + step;
        for (int i = 0; i < 3; ++i)
            if ((step[i] > 0.0f && next[i] > target[i]) || (step[i] < 0.0f && next[i] < target[i]))
                next[i] = target[i];
        if (glm::distance(next, target) <= kCloseEnough || next == from) {
            t.setLocalScale(target);
            co_return;
        }
        t.setLocalScale(next);
    }
}
