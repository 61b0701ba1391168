#pragma once
// The rope of pull the rope and the pullers' legs. Each tap moves the rope's
// target 0.2 towards the tapper's side (red taps times `power`); the rope slides
// after its newest target, and when it rests at or past a side's mark while the
// match plays, that side takes the round. The legs shuffle after the rope.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>

#include <array>
#include <vector>

namespace engine {
class ParticleSystem;
}
namespace Brimo {
class PullTheRopeController;
}
class PullTheRopeLeg;

class PullTheRopeMovingPart : public engine::Component {
public:
    static constexpr float kTapStep = 0.2f;
    static constexpr float kSpeed = 4.0f;

    std::array<engine::Handle<engine::ParticleSystem>, 2> WinEffect; // red's, blue's
    std::array<float, 2> Ranges{2.0f, -2.0f};                        // blue's mark, red's
    engine::Handle<Brimo::PullTheRopeController> pullTheRopeController;
    std::vector<engine::Handle<PullTheRopeLeg>> pullTheRopeLegs;
    float step = 0.0f;
    bool isWin = false;
    float power = 1.0f;
    glm::vec2 tempPos{0.0f};

    void MovingPart(bool isRedPlayer);
    void RedPlayerMove() { MovingPart(true); }
    void BluePlayerMove() { MovingPart(false); }
    void MoveTo(float x, float y, float speed);
    void CheckWinLose();
    void ResetGame();
    void SetStartComAgain();
    void RevivalPlayerRed() { power = 1.5f; }
    // Every routine of the rope and its legs ends (the match is over).
    void StopAll();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine MovePosition(glm::vec2 target, float speed);
    Brimo::MatchLink count_{"PullTheRopeMovingPart"};
    engine::RoutineId move_{};
};

class PullTheRopeLeg : public engine::Component {
public:
    static constexpr float kLag = 0.25f;
    static constexpr float kStep = 0.2f;
    bool IsRightLeg = false;
    engine::Handle<::PullTheRopeMovingPart> PullTheRopeMovingPart;
    glm::vec2 defaultPos{0.0f};

    void CheckToMove();
    void ResetGame();

protected:
    void Awake() override;

private:
    engine::Routine MovePosition(float tempPos);
};
