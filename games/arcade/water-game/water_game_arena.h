#pragma once
// One tank's geometry: the spans of its two pumps on the x axis, its middle line
// and the centre span the bot watches, and the push a pump press gives a ball.
// The blue tank is the red one turned by 180 degrees, so its spans run the other
// way and its pushes point down the screen.
#include "games/arcade/water-game/water_game_manager.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

namespace engine {
class Object;
}

// The pump push on one ball, as the press's force on its body.
struct PumpPushInput {
    bool blue = false;
    float ballX = 0.0f;
    float pumpX = 0.0f;
    bool inside = false;        // within the pressed pump's span
    bool overMid = false;       // at or past the middle line in world y
    float outside = 0.0f;       // how far outside the span (0 inside)
    float forceUp = 200.0f;     // U
    float traction = 100.0f;    // K
    float maxTraction = 140.0f; // T
    float maxUp = 200.0f;       // M
};
glm::vec2 PumpPush(const PumpPushInput& in);

class WaterGame_Arena : public engine::Component {
public:
    static constexpr float kCenterHalfSpan = 1.5f;

    GamePlayer gamePlayer = GamePlayer::P1;
    engine::Handle<engine::Object> LeftPumpPoint, RightPumpPoint, MidPoint, CenterPoint;
    float rangeToPump = 0.5f;

    float maxLeftPumpOfLeftPumpPoint = 0.0f, maxRightPumpOfLeftPumpPoint = 0.0f;
    float maxLeftPumpOfRightPumpPoint = 0.0f, maxRightPumpOfRightPumpPoint = 0.0f;
    float maxLeftPumpOfCenterPoint = 0.0f, maxRightPumpOfCenterPoint = 0.0f;

    // Computes the bounds from the authored points (the arena's wake).
    void SetUp();
    float PumpX(WaterGame_Manager::Side side) const;
    // How far x lies outside the pump's span; 0 inside.
    float GetRangeOutSideOfBall(float x, WaterGame_Manager::Side side) const;
    bool GetBallInPumpRange(float x, WaterGame_Manager::Side side) const;
    bool IsOverMidPoint(float y) const;
    bool GetBlueBallInCenterRange(float x) const;

protected:
    void Awake() override { SetUp(); }
};
