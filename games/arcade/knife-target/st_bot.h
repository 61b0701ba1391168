#pragma once
// The bot's hand on the blue knife: after a 3 s wait it tries a throw every second
// down the field, 13.2 degrees to one side or the other, and drops the try while
// its knife is out; the knife comes back after the level's flight time.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Rigidbody2D;
class Object;
} // namespace engine
class PinBallCamera;

class STBot : public engine::Component {
public:
    static constexpr float kFirstWait = 3.0f;
    static constexpr float kTryEvery = 1.0f;
    static constexpr float kAfterReturn = 0.25f;
    // The unit direction of (+-4, -17).
    static constexpr float kAimX = 0.22903933f;
    static constexpr float kAimY = -0.9734171f;

    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::Object> drawn;
    engine::Handle<engine::Object> LamaIntera, LamaRotta;
    engine::Handle<PinBallCamera> camAnim;
    float Speed = 20.0f;
    std::array<float, 3> botTimes{2.5f, 1.8f, 1.0f};
    float botTime = 2.5f;
    float brokenTime = 0.4f;
    bool isThrow = false;
    int isLeft = 0;
    glm::vec2 defaultPos{0.0f};
    glm::vec3 defaulScale{1.0f};

    void SetUp();
    void SetBot(int level);
    void Throw(float x, float y);
    void HitBall();
    int throwsMade() const { return throws_; }

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine BotThrow();
    engine::Routine Resetknife(float seconds);

    int throws_ = 0;
};
