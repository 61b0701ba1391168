#pragma once
// The line drawn across the winning three: placed and turned by the direction
// code, then grown along its x scale step by step.
#include "engine/core/component.h"

#include <glm/vec3.hpp>

class TicTacToeWinline : public engine::Component {
public:
    static constexpr glm::vec3 kGrownScale{18.0f, 1.0f, 1.0f};
    static constexpr glm::vec3 kGrowStep{0.5f, 0.0f, 0.0f};
    static constexpr float kGrowWait = 0.01f;
    static constexpr float kCloseEnough = 0.0001f;

    // Set at the line's first frame.
    static TicTacToeWinline* Instance() { return instance_.get(); }

    int currentId = -1; // direction code of the growth under way

    // Codes: 0 constant y, 1 constant x, 2 main diagonal, 3 anti-diagonal; any
    // other code does nothing.
    void SetWin(float x, float y, int direction);
    // Starts growing towards `target` by `step`; a growth of another id stops.
    void ScaleTo(int id, glm::vec3 target, glm::vec3 step);

protected:
    void Start() override;

private:
    engine::Routine Grow(int id, glm::vec3 target, glm::vec3 step);

    inline static engine::Handle<TicTacToeWinline> instance_;
};
