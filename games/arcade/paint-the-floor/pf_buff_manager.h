#pragma once
// Places the single pick-up: after the last effect is over and `buffSpawnDelay`
// seconds more, at a random path point, of a random kind other than the last
// one; then waits for it to be taken and starts again. It spins the pick-up.
#include "engine/core/component.h"
#include "engine/render/sprite2d.h"

#include <vector>

namespace engine {
class Object;
class Transform;
} // namespace engine
class PFBuff;

class PFBuffManager : public engine::Component {
public:
    static constexpr float kSpinDegreesPerSecond = 180.0f;

    float buffSpawnDelay = 2.0f;
    std::vector<engine::Sprite2D> buffSprites; // by kind: SpeedUp, BombUp, ScaleUp
    engine::Handle<PFBuff> currentBuff;
    std::vector<engine::Handle<engine::Object>> spawnPoints;
    engine::Handle<engine::Object> buffPrefab;
    engine::Handle<engine::Object> buffTransform;
    // A pick-up was taken and its effect has not ended.
    bool isAppliedEffect = false;

    // Starts the spawn loop (once; a refused set-up starts nothing).
    void SpawnBuff();
    // Places the pick-up now: a random point and a kind other than its current one.
    void RandomBuff();
    // Whether the loop can run: a pick-up and at least one spawn point.
    bool ready() const { return ready_; }

    void Start() override;
    void Update() override;

private:
    engine::Routine SpawnBuffCoroutine();
    bool ready_ = false;
    bool started_ = false;
};
