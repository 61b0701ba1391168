#pragma once
// The blue penguin's bot: sweeps a short ray around itself, slides at the fish it
// sees and steers toward it, walks home after sliding too long with nothing in
// sight. Its level sets how often a steering step is skipped, how far the sweep
// reaches, how long it slides blind and how fast it turns.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class FrozenBeaksPinguino;

class FrozenBeaksBot : public engine::Component {
public:
    static constexpr int kFishLayer = 8;
    static constexpr float kRayLength = 3.0f;
    static constexpr float kSweepSpeed = 100.0f;

    engine::Handle<FrozenBeaksPinguino> pinguino;
    float difficulty = 5.0f;
    float speedMoving = 3.0f;
    float rotationSpeed = 100.0f;
    float timeFlying = 5.0f;
    float currentTimeFlying = 0.0f;
    glm::vec3 RayCastPos{0.0f, -10.0f, 0.0f}; // the sweep point, about the bot
    float sweepAngle = 0.0f;
    glm::vec3 defaultPos{0.0f};
    engine::Handle<engine::Object> currentHit;
    float horizontal = 0.0f;
    float vertical = 0.0f;

    // The level's table row: difficulty, sweep reach, blind slide time.
    static float DifficultyFor(int level);
    void SetUpBot();
    void StartGame();
    void SteerToward(glm::vec3 target);

protected:
    void Awake() override;
    void Update() override;
};
