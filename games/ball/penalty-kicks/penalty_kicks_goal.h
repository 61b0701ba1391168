#pragma once
// The keeper: armed by its player's press, it dives one slot along its line for
// a sideways swipe of 5 units, then waits for the next press. A dive is a move at
// a fixed speed to the slot's point, with the "Jump" animation.
#include "foundation/utils/singleton.h"
#include "games/ball/penalty-kicks/penalty_kicks_fingers.h"

#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Animator;
class Camera;
} // namespace engine

class PenaltyKicksGoal : public Tools::Singleton<PenaltyKicksGoal> {
public:
    enum class Position { Left = -1, Center = 0, Right = 1 };
    static constexpr const char* kJumpTrigger = "Jump";
    // The move steps every 0.01 s and snaps this close to its target.
    static constexpr float kMoveStep = 0.01f;
    static constexpr float kSnap = 0.0001f;
    static constexpr float kSameTarget = 0.001f;

    engine::Handle<engine::Camera> Camera;
    engine::Handle<engine::Object> Goalie; // moved in its parent's coordinates
    engine::Handle<engine::Animator> ani;
    bool isTouch = false;
    bool isJump = false;
    bool isMovingPosition = false;
    glm::vec3 beganPos{0.0f};
    glm::vec3 currentPos{0.0f};
    Position GoaliePos = Position::Center;
    glm::vec2 tempPos{0.0f};
    // The x of the Left, Center and Right slots, their height and the move's speed.
    std::vector<float> slots{-7.0f, 0.0f, 7.0f};
    float slotY = 0.7f;
    float speed = 40.0f;

    void MoveGoalie(int slot);
    void PointDown();
    Position GetGoaliePos() const { return GoaliePos; }
    void ResetGoaliePos();
    void GoalieMoveTo(float x, float y, float moveSpeed);
    // The slot's point on the keeper's line.
    glm::vec2 SlotPoint(int slot) const;

    // Finger handlers; points are world points at depth 0.
    void FingerDown(glm::vec3 point);
    void FingerUp(glm::vec3 point);

protected:
    void Update() override;

private:
    bool TakesSwipes() const { return !isMovingPosition && isTouch && !isJump; }
    engine::Routine MoveTo(glm::vec2 target, float moveSpeed);

    PenaltyKicksFingers fingers_;
};
