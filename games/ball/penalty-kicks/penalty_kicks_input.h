#pragma once
// One side's input: its touch area's press arms the ball on its kicking turn and
// the keeper on its keeping turn, once the count is over. The bot takes blue's
// place: it kicks away from the keeper after a wait and dives after the ball,
// sometimes at random, by its level.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

class PenaltyKicksBall;
class PenaltyKicksCameraTurn;
class PenaltyKicksGoal;

class PenaltyKicksInput : public engine::Component {
public:
    bool IsKickBallTurn = false;
    bool isStart = false;
    engine::Handle<PenaltyKicksBall> ball;
    engine::Handle<PenaltyKicksGoal> goal;

    virtual void ChangeTurnValue(bool kicks) { IsKickBallTurn = kicks; }
    virtual void SetStart() { isStart = true; }
    // The touch area's press.
    void PointDown();

protected:
    void Start() override;
    void OnDestroy() override;

    Brimo::MatchLink match_{"PenaltyKicksInput"};
};

class PenaltyKicksCom : public PenaltyKicksInput {
public:
    static constexpr float kKickWaitMin = 2.0f;
    static constexpr float kKickWaitMax = 4.0f;
    static constexpr float kKickScale = 10.0f;
    static constexpr float kPoll = 0.2f;
    static constexpr float kDiveWait = 0.5f;

    float valueBot = 6.0f;
    engine::Handle<PenaltyKicksCameraTurn> cameraTurn;

    void SetBot(int level);
    void ChangeTurnValue(bool kicks) override;
    void SetStart() override;
    void Kick();
    void Goalie();

protected:
    void OnEnable() override;

private:
    void Play();
    engine::Routine KickRoutine();
    engine::Routine KeepRoutine();
};
