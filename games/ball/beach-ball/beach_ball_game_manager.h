#pragma once
// The match of beach ball on the character game framework. A goal first runs a
// one-second celebration (cannons still and turning back to their start, the ball
// shrinking away), then the ball is back on its spot and the score counts. A revive
// after a lost bot match puts blue back to 0 and red keeps its goals.
#include "shell/framework/basic_game_manager.h"

#include "engine/render/particle_system.h"
#include "engine/routine/routine.h"

#include <vector>

class BeachBallCharacter;

class BeachBallGameManager : public BasicGameManager {
public:
    static constexpr float kCelebration = 1.0f; // seconds

    engine::Handle<engine::ParticleSystem> p1WinEffect, p2WinEffect;
    std::vector<engine::Handle<BeachBallCharacter>> characters; // every cannon

    void InitGame() override;
    void RevivalPlayerRed() override;
    void ModifyScore(GamePlayer player, int amount, bool isNoti) override;
    bool Celebrating() const { return celebrating_; }

    void OnDestroy() override;

protected:
    void Awake() override;

private:
    engine::Routine Celebrate(GamePlayer player, int amount, bool isNoti);
    bool celebrating_ = false;
    bool bulletsMetBefore_ = true; // the world's setting for the bullet layer
};
