#pragma once
// The line drawn across the winning four: placed on the run's centre, turned by
// the direction code, then grown along its x scale step by step up to its size.
#include "engine/core/component.h"

#include <glm/vec3.hpp>

class Connect4WinnerLine : public engine::Component {
public:
    static constexpr glm::vec3 kGrownScale{5.5f, 0.2f, 1.0f};
    static constexpr glm::vec3 kGrowStep{0.09f, 0.0f, 0.0f};
    static constexpr float kGrowWait = 0.001f;
    static constexpr float kCloseEnough = 0.0001f;

    static Connect4WinnerLine* Instance() { return instance_.get(); }

    int currentId = -1; // the growth under way

    // Codes: 0 along a lane, 1 across, 2 diagonal, 3 anti-diagonal; any other code
    // does nothing.
    void SetWin(float x, float y, int direction);
    // Grows towards `target` by `step`, never past it; a newer growth stops this one.
    void ScaleTo(int id, glm::vec3 target, glm::vec3 step);

protected:
    void Start() override;

private:
    engine::Routine Grow(int id, glm::vec3 target, glm::vec3 step);

    inline static engine::Handle<Connect4WinnerLine> instance_;
};
