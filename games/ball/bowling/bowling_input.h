#pragma once
// Who may bowl: one input per side. `IsKickBallTurn` says the side is on turn and
// `isStart` that the count has ended; together they let a finger hold the ball to
// place it. The bot is an input too: on its own turn it bowls at the middle of the
// standing pins, its spread set by the level, and its second ball at a fixed x.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Object;
}

class BowlingInput : public engine::Component {
public:
    bool IsKickBallTurn = false;
    bool isStart = false;

    virtual void ChangeTurnValue(bool value);
    virtual void SetStart();
    void PointDown();
    void PointUp();

    void Start() override;
    void OnDestroy() override;

protected:
    Brimo::MatchLink match_{"BowlingInput"};
};

class BowlingBot : public BowlingInput {
public:
    static constexpr float kSecondBallX = 2.5f;
    static constexpr float kBallSpeed = 15.0f;
    static constexpr float kLift = 0.5f;
    static constexpr float kAfterThrow = 3.75f;

    std::vector<engine::Handle<engine::Object>> pins;
    float valueBot = 2.0f;
    bool isBot = true;
    int throwsMade = 0;

    // Easy 2, Normal 1, Hard 0 give a spread of 6, 4 and 2.
    void SetBot(int difficulty);
    void ChangeTurnValue(bool value) override;
    // Only on its own turn: at the end of the count red is on turn.
    void SetStart() override;
    void Throw();
    void CheckBotThrow();
    float MinPinX() const;
    float MaxPinX() const;

    void OnEnable() override;
    void Start() override;

private:
    engine::Routine Distance();
    engine::Routine Distance1();
    engine::Routine Approach(bool second);
    glm::vec2 PinXRange() const;
    void Bowl(float vx);
};
