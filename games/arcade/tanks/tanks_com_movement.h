#pragma once
// The bot's drive stick for the blue hull: it rides on the blue tank, keeps its
// authored turn, and steers by a fan of rays (longer and wider the stronger the
// bot) towards the widest free way.
#include "shell/framework/zorv_input.h"

#include "engine/physics2d/physics2d.h"

#include <vector>

class TanksMovement;

class TanksComMovement : public ZorvInput {
public:
    static constexpr float kStartDelay = 2.0f; // after it is shown

    int Layer = engine::Layers::DefaultRaycastLayers; // what the rays see
    engine::Handle<::TanksMovement> TanksMovement;    // the blue hull
    engine::Handle<engine::Object> BlueTank;
    glm::vec2 direction{0.0f};
    int botStage = 0;
    std::vector<engine::RaycastHit2D> hits = std::vector<engine::RaycastHit2D>(5);

    // 8, 12 or 20 ray results (4, 6 or 10 pairs) for levels 0, 1 and 2; other
    // levels keep the array as it is.
    void SetBot(int level);
    // Ray length 2, 5 or 8.
    float RayLength() const;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    glm::vec3 GetValueJoystick() override { return {direction, 0.0f}; }

private:
    engine::Routine DriveLater();
};
