#pragma once
// What turns a snake's head: a human stick read in the arena's plane, or the bot,
// which answers the same question from a fan of rays cast ahead of the blue head.
#include "games/arcade/shared/spin_war_input.h"

#include "engine/physics2d/physics2d.h"

#include <vector>

class SnakesHead;

class SnakesInput : public SpinWarInput {
public:
    // (stick x, stick y, 0).
    glm::vec3 GetValueJoystick() override;
};

class SnakesCom : public SnakesInput {
public:
    static constexpr float kRayLength = 1000.0f;

    int Layer = engine::Layers::DefaultRaycastLayers; // what the rays see
    engine::Handle<::SnakesHead> SnakesHead;          // the blue head
    glm::vec2 direction{0.0f, -1.0f};
    int botStage = 0;
    std::vector<engine::RaycastHit2D> hits = std::vector<engine::RaycastHit2D>(5);

    // Level 0, 1 or 2 casts 4, 6 or 10 ray pairs; another level keeps 2. The blue
    // head then always steers by the bot.
    void SetBot(int level);
    glm::vec3 GetValueJoystick() override;

    void Start() override;
    void Update() override;
};
