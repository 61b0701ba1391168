#pragma once
// One snake's head: it runs at a constant speed along its up axis, turns towards
// its stick while the stick is held, dies on the other snake's body (a point for
// the other side) or on a head (no point), and crosses the arena's edge zones to
// the mirrored place on the other side.
#include "engine/core/component.h"
#include "engine/physics2d/rigidbody2d.h"

#include <glm/vec2.hpp>

class SnakesInput;
class SnakesPoolObject;
namespace engine {
class ParticleSystem;
}

namespace snakes {

enum class Zone { Box, Porta };
// Where a head entering an edge zone at `p` comes out: through the arena's centre
// for "Box", left to right for "Porta", held inside the arena.
glm::vec2 WrapThroughZone(glm::vec2 p, Zone zone);

} // namespace snakes

class SnakesHead : public engine::Component {
public:
    static constexpr float kSpeed = 9.0f;
    static constexpr float kTurnRate = 2.4f;
    static constexpr float kRespawnWait = 0.5f;
    static constexpr float kSpawnPause = 1.0f;

    bool IsRedPlayer = false;
    engine::Handle<::SnakesPoolObject> SnakesPoolObject;
    engine::Handle<::SnakesInput> SnakesInput;
    engine::Handle<engine::ParticleSystem> SpawnEffect;
    engine::Handle<engine::ParticleSystem> DeadEffect;
    engine::Handle<engine::Rigidbody2D> rb;
    bool isTouch = false;
    glm::vec2 defaultPos{0.0f};
    glm::vec2 defaultUp{0.0f, 1.0f};
    bool isRespawn = false;
    bool isDead = false;
    bool isUpdateScore = false;
    bool isPorta = false;

    // The stick's touch-down and touch-up.
    void PointDown() { isTouch = true; }
    void PointUp() { isTouch = false; }

    // A fresh start: no body, at the spawn point, growing from nought.
    void SetPlay();
    void SetScore();
    void SetDead();
    void SetRespawn();
    // The red snake after a revive: it alone starts again; a respawn under way
    // restarts only this snake.
    void RevivalPlayerRed();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine Respawn();
    bool OwnPart(const engine::Object& other) const;
};
