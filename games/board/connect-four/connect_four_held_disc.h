#pragma once
// The held piece at the left edge, in the mover's colour. It follows the first
// finger up and down over the lanes, lights the lane under it and, when the finger
// is lifted over a lane it has passed over in this turn, drops into that lane.
#include "engine/core/component.h"

#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class Camera;
}
class Connect4Input;

class Connect4FloatPiece : public engine::Component {
public:
    static constexpr int kNoLane = 7;
    static constexpr int kFullLane = 8;
    static constexpr float kReach = 4.0f; // the held piece stays within +-4 on y
    // Touches are ignored while the time scale is below this (pause, notices).
    static constexpr float kMinTimeScale = 0.15f;

    // The lane the finger last passed over in this turn: kNoLane, kFullLane or 0..6.
    int Row = kNoLane;
    bool isStart = false; // the countdown is over
    engine::Handle<engine::Camera> MainCamera;
    engine::Handle<engine::Object> players[2]; // the red and the blue sprite
    std::vector<engine::Handle<Connect4Input>> lanes;

    // Shows the mover's colour (2 blue, else red) and waits at (-4, 0), no lane held.
    void SetPlayer(int turn);
    // Up or down to y, within +-kReach.
    void MoveYDirection(float y);

protected:
    void Update() override;

private:
    Connect4Input* LaneAt(glm::vec2 screen) const;
    void HighlightOnly(const Connect4Input* lane);
};
