/*
 * Moves the keeper between slots -1, 0 and 1, either by a swipe or by a direct call to MoveGoalie.
 * A routine slides the Goalie object while tempPos holds the latest target. GoaliePos names the
 * chosen slot from the start of the move, not from arrival.
 */
#include "games/ball/penalty-kicks/penalty_kicks_goal.h"

#include "games/ball/penalty-kicks/penalty_kicks_rules.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

// ---- update ------------------------------------------------------------------

void PenaltyKicksGoal::Update() {
    if (!fingers_.onDown) {
        fingers_.onDown = [this](glm::vec3 p) { FingerDown(p); };
        fingers_.onUp = [this](glm::vec3 p) { FingerUp(p); };
    }
    fingers_.Update(world(), Camera.get());
}

void PenaltyKicksGoal::PointDown() {
    isTouch = true;
    isJump = false;
}

void PenaltyKicksGoal::FingerDown(glm::vec3 point) {
    if (!TakesSwipes())
        return;
    beganPos = {point.x, point.y, 0.0f};
}

void PenaltyKicksGoal::FingerUp(glm::vec3 point) {
    if (!TakesSwipes())
        return;
    currentPos = {point.x, point.y, 0.0f};
    // The step is relative to the current slot: a step of 1 from slot 0 leads to 1, and from slot
    // 1 it asks for 2, which MoveGoalie clamps back to no move.
    const int step = penalty_kicks::KeeperSwipe(beganPos.x, currentPos.x);
    if (step != 0)
        MoveGoalie(static_cast<int>(GoaliePos) + step);
    // Both flags are cleared even when the step was 0, so one lift uses up the press.
    isTouch = false;
    isJump = false;
}

void PenaltyKicksGoal::MoveGoalie(int slot) {
    isJump = true;
    slot = std::clamp(slot, -1, 1);
    if (slot == static_cast<int>(GoaliePos))
        return;
    GoaliePos = static_cast<Position>(slot);
    const glm::vec2 at = SlotPoint(slot);
    GoalieMoveTo(at.x, at.y, speed);
}

void PenaltyKicksGoal::ResetGoaliePos() {
    isJump = false;
    // The return is an ordinary slide, and none starts if the middle slot is already chosen.
    MoveGoalie(0);
}

glm::vec2 PenaltyKicksGoal::SlotPoint(int slot) const {
    // Slots -1, 0 and 1 become indexes 0, 1 and 2, so with slots at -7, 0 and 7, slot 1 gives x =
    // 7. An index past the list gives x = 0.
    const std::size_t i = static_cast<std::size_t>(std::clamp(slot, -1, 1) + 1);
    return {i < slots.size() ? slots[i] : 0.0f, slotY};
}

void PenaltyKicksGoal::GoalieMoveTo(float x, float y, float moveSpeed) {
    // Set before the routine starts, because MoveTo compares its own target with it. Stopping the
    // earlier routines keeps two moves from pulling the keeper at once.
    tempPos = {x, y};
    if (engine::Animator* a = ani.get())
        a->SetTrigger(kJumpTrigger);
    StopAllRoutines();
    StartRoutine(MoveTo(tempPos, moveSpeed));
}

// A later move takes over: this one goes on only while the target is still its own.
engine::Routine PenaltyKicksGoal::MoveTo(glm::vec2 target, float moveSpeed) {
    while (engine::Object* goalie = Goalie.get()) {
        isMovingPosition = true;
        const glm::vec2 at(goalie->transform().localPosition());
        const glm::vec2 to = target - at;
        const float left = glm::length(to);
        const float step = moveSpeed * engine::Time::deltaTime();
        // At speed 40 and a frame of 0.02 s the step is 0.8, so a keeper 0.5 away lands exactly on
        // the target and does not overshoot. A distance of 0 also ends here, before the division
        // by left.
        if (left <= step || left < kSnap) {
            goalie->transform().setLocalPosition({target, 0.0f});
            isMovingPosition = false;
            co_return;
        }
        goalie->transform().setLocalPosition({at + to / left * step, 0.0f});
        co_await engine::WaitForSeconds{kMoveStep};
        if (glm::distance(tempPos, target) > kSameTarget)
            co_return;
    }
}
