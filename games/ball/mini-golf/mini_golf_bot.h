#pragma once
// The mini-golf computer player on the blue side: on its turn it pulls from the
// ball to the present course's aim point, waits its level's delay and shoots
// with its level's push factor.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

class MiniGoftBall;

class MiniGolfBot : public engine::Component {
public:
    static constexpr float kForceResetWait = 0.5f;

    engine::Handle<MiniGoftBall> ball;
    float timeToShoot = 2.0f;
    float force = 250.0f;
    GamePlayer player = GamePlayer::P2;

    // Takes the level's delay and push factor from the controller's table.
    void SetUp(GamePlayer side, int level);
    void AIShoot();
    int shotsTaken() const { return shots_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine EnumAIShoot();
    bool listening_ = false;
    int shots_ = 0;
};
