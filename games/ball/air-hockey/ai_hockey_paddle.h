#pragma once
// The bot's driver of the top paddle: every frame it steers towards a target that
// blends its own x with the puck's and steps in y by its speed factor, chasing a
// puck in its half and falling back to its guard line otherwise.
#include "games/ball/air-hockey/hockey_paddle.h"

#include "shell/types.h"

namespace engine {
class Transform;
}

class AIHockeyPaddle : public HockeyPaddle {
public:
    // Blend and step factor per bot strength (Easy, Normal, Hard): a smaller one
    // follows the puck more closely.
    static constexpr float kSpeedStates[3] = {0.9f, 0.7f, 0.6f};
    // Above this y the puck is in the bot's half.
    static constexpr float kOwnHalfY = 0.5f;
    // Further above the puck than this, the bot comes down to it.
    static constexpr float kChaseGap = 2.0f;
    // How far below the top of its box the bot guards while the puck is away.
    static constexpr float kGuardDepth = 2.0f;

    engine::Handle<engine::Object> _puck;
    float speedState = kSpeedStates[0];
    glm::vec3 target{0.0f};

    // Takes the puck and the speed factor of the strength.
    void Init(engine::Object* puck, BotState strength);

    // The target for an own position and a puck position (one frame of steering).
    glm::vec3 TargetFor(glm::vec3 own, glm::vec3 puck) const;

protected:
    void Update() override;
};
