#pragma once
// The billiards bot, blue in a bot match. When the count ends it sorts the balls
// below its object, in their order: blue balls and the eight are its targets, red
// balls the others. Each shot waits, then drives the cue ball straight at the
// first blue ball still on the table (the eight once seven are down), harder at
// higher levels. It aims by list order alone: no pocket is chosen.
#include "shell/framework/zorv_com.h"

#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <vector>

class OtherBallBida;
class PlayerBallBida;
namespace Brimo {
class BidaController;
}

class BidaCom : public ZorvCom {
public:
    static constexpr int kSearchLimit = 8;
    static constexpr float kWaitDivisor = 1.2f;

    int Balls = 0; // blue's own balls potted
    std::vector<engine::Handle<OtherBallBida>> TargetBalls;
    std::vector<engine::Handle<OtherBallBida>> OtherBalls;
    std::vector<engine::Handle<engine::Object>> Holes;
    engine::Handle<::PlayerBallBida> PlayerBallBida;
    engine::Handle<Brimo::BidaController> controller;
    int eightBall = -1;

    void SetStart() override;
    void SetBot(int level) override { botStage = level + 2; }
    void OnShotBall();
    void RemoveBallFromTargetBall(const OtherBallBida* ball);
    void RemoveBallFromOtherBall(const OtherBallBida* ball);

    // The index the next shot aims at, as the shot's first step picks it.
    int Candidate() const;
    // The ball a shot at `candidate` drives at: the candidate when it is there,
    // else the list's last entry; null when that is missing too.
    OtherBallBida* Target(int candidate) const;

private:
    engine::Routine Shot();
};
