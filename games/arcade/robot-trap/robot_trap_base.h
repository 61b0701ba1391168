#pragma once
// One risen trap: Prepare (1 s) -> Working (4 s, a hit every Interval) ->
// Removing (0.5 s) -> Ended, where the object goes. A new trap waits in Ended
// until StartTrap. Runs on scaled time.
#include "engine/core/component.h"

class RobotTrapAnim;

class RobotTrapBase : public engine::Component {
public:
    enum class TrapState { Prepare = 0, Working = 1, Removing = 2, Ended = 3 };

    static constexpr float PREPARE_TIME = 1.0f;
    static constexpr float WORKING_TIME = 4.0f;
    static constexpr float REMOVING_TIME = 0.5f;
    static constexpr float TRAP_DURATION = 5.5f;

    int Damage = 1;
    float Interval = 1.0f;
    engine::Handle<RobotTrapAnim> anim;

    TrapState CurrentState = TrapState::Ended;
    float CurrentStateTime = 0.0f;
    float nextTimeDealDamage = 0.0f;

    virtual void DealDamage() = 0;
    virtual void StartTrap();
    virtual void OnTrapStartPrepare();
    virtual void OnTrapStartWorking();
    virtual void OnTrapStartRemoving();
    virtual void OnTrapEnded();
    virtual void UpdatePrepare();
    virtual void UpdateWorking();
    virtual void UpdateRemoving();

protected:
    void Update() override;
    void NextState();
    void PlayAnim(const char* clip);
};
