#pragma once
// The coin toss: a tap throws the coin up from where it lies on the felt, with a
// random spin about its width (held below `maxSpin` so the thin coin cannot pass
// through the table); once it rests the face that points up is counted. A coin
// that is not on the felt can be thrown again once `throwTimeout` has passed.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec3.hpp>

namespace engine {
class Rigidbody;
namespace ui {
class Text;
}
} // namespace engine

class Coin_Manager;
class Coin_InGamePanel;

class Coin_RouletteController : public engine::Component {
public:
    engine::Handle<Coin_Manager> coinManager;
    engine::Handle<engine::Rigidbody> coin;
    glm::vec3 coinSpawnPoint{0, 0, -1};
    glm::vec3 coinTargetPoint{0, 4, 0.5f};
    float coinSpeed = 8;
    float maxSpin = 30;     // radians per second
    float throwTimeout = 6; // seconds of game time
    int groundLayer = 0;    // mask
    engine::Handle<Coin_InGamePanel> inGamePanel;
    engine::Handle<engine::Object> tutorialPanel;
    int pointFace0 = 0;
    int pointFace1 = 0;
    bool isThrowing = false;

    void ThrowCoin();
    void AddPointFace(int face);
    void ShowTutorial();
    bool OnGround() const;
    int throws() const { return throws_; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnTouchThrowCoin();

    int throws_ = 0;
    float lastThrow_ = -1e9f;
};
