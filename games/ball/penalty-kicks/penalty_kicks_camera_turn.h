#pragma once
// Whose kick it is and how the pitch is seen: after every kick the roles swap,
// the keeper and goal of the new keeper's colour show, and the view turns half a
// circle, so each kicker sees the ball at his own end while the ball always flies
// to the same goal.
#include "foundation/utils/singleton.h"

#include "engine/core/handle.h"
#include "engine/render/sprite2d.h"

#include <vector>

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine
class PenaltyKicksBall;
class PenaltyKicksGoal;
class PenaltyKicksInput;

class PenaltyKicksCameraTurn : public Tools::Singleton<PenaltyKicksCameraTurn> {
public:
    static constexpr const char* kWhistleSound = "Fischio";

    bool IsRedPlayerKickBallTurn = true;
    engine::Handle<PenaltyKicksInput> RedPlayerInput;
    engine::Handle<PenaltyKicksInput> BluePlayerInput;
    engine::Handle<engine::Object> GoalieRed, GoalieBlue;
    engine::Handle<engine::Object> GoalRed, GoalBlue;
    std::vector<engine::Handle<engine::SpriteRenderer>> Hands;
    engine::Sprite2D RedHand, BlueHand;
    engine::Handle<PenaltyKicksBall> ball;
    engine::Handle<PenaltyKicksGoal> goal;
    engine::Handle<engine::Animator> ani;

    void ChangeTurn();
    // Shows the keeper, gloves and goal of the side that keeps now.
    void ShowKeeper(bool redKeeps);

protected:
    void Start() override;
};
