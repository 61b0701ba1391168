#pragma once
// The win line of the board games: it grows along its scale towards its full
// size, one step per wait, and stops there exactly, wherever its start lies on
// the step grid; a newer growth (another id) stops an older one.
#include "engine/core/component.h"

#include <glm/vec3.hpp>

namespace games {

class GrowingLine : public engine::Component {
public:
    static constexpr float kCloseEnough = 0.0001f;

    int currentId = -1; // the growth under way

    void ScaleTo(int id, glm::vec3 target, glm::vec3 step);

protected:
    explicit GrowingLine(float stepWait) : stepWait_(stepWait) {}

private:
    engine::Routine Grow(int id, glm::vec3 target, glm::vec3 step);

    float stepWait_;
};

} // namespace games
