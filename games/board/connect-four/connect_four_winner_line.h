#pragma once
// The line drawn across the winning four: placed on the run's centre and turned
// by the direction code before it grows to its size.
#include "games/common/growing_line.h"

#include <glm/vec3.hpp>

class Connect4WinnerLine : public games::GrowingLine {
public:
    static constexpr glm::vec3 kGrownScale{5.5f, 0.2f, 1.0f};
    static constexpr glm::vec3 kGrowStep{0.09f, 0.0f, 0.0f};
    static constexpr float kGrowWait = 0.001f;

    Connect4WinnerLine() : GrowingLine(kGrowWait) {}

    static Connect4WinnerLine* Instance() { return instance_.get(); }

    // Codes: 0 along a lane, 1 across, 2 diagonal, 3 anti-diagonal; any other code
    // does nothing.
    void SetWin(float x, float y, int direction);

protected:
    void Start() override;

private:
    inline static engine::Handle<Connect4WinnerLine> instance_;
};
