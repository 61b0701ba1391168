/*
 * A small state machine drives the trap: Update advances one clock and runs the handler of the
 * current state, and NextState moves on when that state's time is up. Subclasses fill in
 * DealDamage and override the OnTrap hooks, which NextState calls after the state has changed.
 */
#include "games/arcade/robot-trap/robot_trap_base.h"

#include "games/arcade/robot-trap/robot_trap_anim.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

void RobotTrapBase::StartTrap() {
    CurrentState = TrapState::Prepare;
    CurrentStateTime = 0.0f;
    OnTrapStartPrepare();
}

void RobotTrapBase::PlayAnim(const char* clip) {
    if (RobotTrapAnim* a = anim.get())
        a->Play(clip);
}

void RobotTrapBase::OnTrapStartPrepare() {
    PlayAnim("Enter");
}
void RobotTrapBase::OnTrapStartWorking() {}
void RobotTrapBase::OnTrapStartRemoving() {
    PlayAnim("Exit");
}
void RobotTrapBase::OnTrapEnded() {
    world().Destroy(&object());
}

void RobotTrapBase::Update() {
    CurrentStateTime += engine::Time::deltaTime();
    switch (CurrentState) {
    case TrapState::Prepare:
        UpdatePrepare();
        break;
    case TrapState::Working:
        UpdateWorking();
        break;
    case TrapState::Removing:
        UpdateRemoving();
        break;
    case TrapState::Ended:
        break;
    }
}

void RobotTrapBase::UpdatePrepare() {
    if (CurrentStateTime >= PREPARE_TIME)
        NextState();
}

// The hit test comes before the end test, so a hit due in the last frame lands.
void RobotTrapBase::UpdateWorking() {
    // With nextTimeDealDamage at 0 the first hit comes as soon as the clock leaves zero, then at
    // Interval 1 once it passes 1, 2 and 3. At most one hit falls in a frame, and an Interval of 0
    // hits every frame.
    if (CurrentStateTime > nextTimeDealDamage) {
        DealDamage();
        nextTimeDealDamage += Interval;
    }
    if (CurrentStateTime >= WORKING_TIME)
        NextState();
}

void RobotTrapBase::UpdateRemoving() {
    if (CurrentStateTime >= REMOVING_TIME)
        NextState();
}

void RobotTrapBase::NextState() {
    // The clock restarts at zero and drops the overshoot, so a state can last up to a frame longer
    // than its constant.
    CurrentStateTime = 0.0f;
    switch (CurrentState) {
    case TrapState::Prepare:
        CurrentState = TrapState::Working;
        OnTrapStartWorking();
        break;
    case TrapState::Working:
        CurrentState = TrapState::Removing;
        OnTrapStartRemoving();
        break;
    case TrapState::Removing:
        CurrentState = TrapState::Ended;
        OnTrapEnded();
        break;
    case TrapState::Ended:
        break;
    }
}
