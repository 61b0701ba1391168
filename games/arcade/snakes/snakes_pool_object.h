#pragma once
// One snake's body parts and its growth: every 1.5 s while the snake lives the
// next part is shown behind the last, with no limit.
#include "shell/framework/zorv_object.h"
#include "shell/framework/zorv_pool_object.h"

class SnakesCorpo;

// A body part: all its pool hooks are empty.
class SnakeObject : public ZorvObject {
public:
    // Parts nearer the head are drawn above later ones.
    static constexpr int kTopOrder = 39;

    void Start() override;
    void StartSetup() override {}
    void RunWhenDestroy() override {}
    void OnForceAnotherObject(const engine::Collision&) override {}
};

class SnakesPoolObject : public ZorvPoolObject {
public:
    static constexpr float kGrowEvery = 1.5f;

    engine::Handle<SnakesCorpo> Head; // what the first part follows

    // The part at `index` follows the head (0) or the part before it, starting on
    // its target's current position.
    void SettingObject(int index) override;
    // The growth timer, restarted from its full wait.
    void Spawn();
    void Dead();

private:
    engine::Routine Grow();
    engine::RoutineId growth_{};
    bool growing_ = false;
};
