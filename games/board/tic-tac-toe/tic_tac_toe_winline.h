#pragma once
// The line drawn across the winning three: placed and turned by the direction
// code, then grown along its x scale step by step.
#include "games/common/growing_line.h"

#include <glm/vec3.hpp>

class TicTacToeWinline : public games::GrowingLine {
public:
    static constexpr glm::vec3 kGrownScale{18.0f, 1.0f, 1.0f};
    static constexpr glm::vec3 kGrowStep{0.5f, 0.0f, 0.0f};
    static constexpr float kGrowWait = 0.01f;

    TicTacToeWinline() : GrowingLine(kGrowWait) {}

    // Set at the line's first frame.
    static TicTacToeWinline* Instance() { return instance_.get(); }

    // Codes: 0 constant y, 1 constant x, 2 main diagonal, 3 anti-diagonal; any
    // other code does nothing. The growth's id is the code.
    void SetWin(float x, float y, int direction);

protected:
    void Start() override;

private:
    inline static engine::Handle<TicTacToeWinline> instance_;
};
