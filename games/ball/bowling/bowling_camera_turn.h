#pragma once
// The camera behind the foul line and the turn: it rolls to face the side on turn
// (red at the bottom of the screen, blue at the top), shows that side's ball, and
// hands the turn to that side's input with the pins and the ball set up afresh.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec3.hpp>

namespace engine {
class Object;
}
class BowlingInput;

class BowlingCameraTurn : public engine::Component {
public:
    static constexpr float kPitch = 40.0f;
    static constexpr float kTurnSeconds = 0.5f;

    static BowlingCameraTurn* Instance() { return instance_.get(); }

    bool IsRedPlayerThrowBallTurn = true;
    engine::Handle<BowlingInput> RedPlayerInput, BluePlayerInput;
    engine::Handle<engine::Object> BallRed, BallBlue;
    glm::vec3 defaultPos{0.0f};
    int turns = 0;

    void ChangeTurn();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    inline static engine::Handle<BowlingCameraTurn> instance_;
};
