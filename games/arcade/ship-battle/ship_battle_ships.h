#pragma once
// The two kinds of ship: the finger-driven one, which slides under its finger and
// tilts towards it, and the bot, which steers by a fan of rays towards balls that
// red touched last. Either knocks a ball it touches away from itself and claims it.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Rigidbody2D;
class Object;
class Transform;
} // namespace engine
class ShipBattleBall;

// The unit vector from `ship` to `ball`; zero when they (nearly) coincide.
glm::vec2 ForceImpactDir(const engine::Transform& ship, const engine::Transform& ball);

// Plays the knock of a ball on a ship: sound, spark, the ball's new speed and side.
void KnockBall(engine::Component& ship, ShipBattleBall& ball, float velocityImpact, bool red,
               const engine::Handle<engine::Object>& spark);

class ShipBattlePlayer : public engine::Component {
public:
    static constexpr float kAimTime = 0.02f;
    static constexpr float kRestTime = 0.05f;

    bool isRedPlayer = true;
    engine::Handle<engine::Rigidbody2D> rigi;
    int touchID = -1;
    float VelocityImpact = 14.0f;
    engine::Handle<engine::Object> shipCollision;
    glm::vec2 veclocity2{0.0f};
    float time = 0.06f;
    float velocityX = 0.0f;

    void Rotate(glm::vec2 direction);
    void DragMove(glm::vec2 pos);
    void EndMove();
    void RotateToDefault();

protected:
    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

class ShipBattleBot : public engine::Component {
public:
    static constexpr float kStripWidth = 10.0f;
    static constexpr float kFrameRate = 60.0f; // the per-step figures are for this rate

    bool isRedPlayer = false;
    int botStage = 1;
    float DistanRay = 15.0f;
    float SpeedBot = 6.0f;
    float LerpBot = 0.04f;
    float VelocityImpact = 14.0f;
    engine::Handle<engine::Object> shipCollision;
    int Layer = 0; // layer mask of the balls
    glm::vec2 rayCastPos{-5.0f, 6.0f};
    glm::vec2 rayDirection{0.0f, -1.0f};
    float sideSensorPos = 0.0f;
    int hits = 10; // number of ray slots; n div 2 + 1 rays are cast
    engine::Handle<engine::Rigidbody2D> rigi;

    void SetBot(int stage);
    void RayCastCheck();
    bool levelSet() const { return levelSet_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    bool levelSet_ = false;
};
