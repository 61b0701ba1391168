#pragma once
// The corn-hole camera: zooms out at set-up, turns to the player on turn (0
// degrees for red, 180 for blue) with the side's colour behind the field, and
// tells the player when it has arrived.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <glm/vec3.hpp>

namespace engine {
class Camera;
}

class CornHoleCamera : public engine::Component {
public:
    float defaultSize = 15;
    float targetSizeStartingThrow = 25;
    float rotationZPlayerRed = 0;
    float rotationZPlayerBlue = 180;
    float timeZoomOut = 2.0f;
    float timeMoveToPlayer = 1.0f;
    static constexpr float kArriveWait = 0.25f;

    glm::vec3 defaultPosition{0.0f};
    engine::Event<> OnCompleteMoveToPlayer;

    void SetUp();
    void ChangeTurn(GamePlayer side);
    engine::Camera* camera() const;
    float Angle() const;

    void OnDestroy() override;

private:
    engine::Routine ZoomOut();
    engine::Routine MoveToPlayer(float angle);
    engine::RoutineId moving_;
    engine::RoutineId zooming_;
};

// `from` turned the fraction `f` of the shortest way to `to`, in degrees.
float TurnToward(float from, float to, float f);
