#pragma once
// The ball and what meets it: the spawner that keeps shooting balls across the
// field from one of two launch points, and a player's board, where a ball costs
// that player a point of health.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <functional>

namespace engine {
class Object;
}
class PinBallCamera;
class ShipBattleController;

class ShipBattleBall : public engine::Component {
public:
    static constexpr const char* kTag = "Palla";
    static constexpr float kGhostTime = 0.5f; // a new ball passes through everything

    bool isRedPlayer = false;

protected:
    void Start() override;

private:
    engine::Routine Solidify();
};

class ShipBattleSpawnBall : public engine::Component {
public:
    // Builds a ball under the spawner at a point (the template's ball).
    std::function<ShipBattleBall*(engine::Object& parent, glm::vec2 at)> refabBall;
    float SpawnTime = 1.8f;
    float posYSpawn = 2.0f;
    float Gun = 2.4f;
    engine::Handle<engine::Object> particleSpawn;
    int spawned() const { return spawned_; }

protected:
    void Start() override;

private:
    engine::Routine Spawn();
    int spawned_ = 0;
};

class ShipBattleTarget : public engine::Component {
public:
    bool isRedTarget = true;
    engine::Handle<engine::Object> anim; // the drawn board, pulsed by a hit
    engine::Handle<PinBallCamera> _animCamera;
    engine::Handle<ShipBattleController> controller;

    void BallEntered(engine::Object& ball);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine Pulse();
};
