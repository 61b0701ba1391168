#pragma once
// Two walkers on the navigation grid: the car wanders to a random point of the
// field's lower-left corner every `timerForNewPath` seconds, the bot follows a
// player.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class NavMeshAgent;
class Object;
} // namespace engine

class KingCar : public engine::Component {
public:
    static constexpr int kMinX = -20, kMaxX = -6, kMinY = -20, kMaxY = -8;

    engine::Handle<engine::NavMeshAgent> navMeshAgent;
    float timerForNewPath = 1.0f;
    bool inCoroutie = false;

    void GetNewPath();

    void Start() override;
    void Update() override;

private:
    engine::Routine NewPathAfterWait();
};

class KingBot : public engine::Component {
public:
    engine::Handle<engine::NavMeshAgent> navMeshAgent;
    engine::Handle<engine::Object> Player;

    void Start() override;
    void Update() override;
};
