#pragma once
// The bot of a blue cannon: after each of its shots it waits CD seconds, then asks
// for a shot on one frame in five while its cannon points within the strength's
// tolerance of the ball. The cannon still fires only inside its own window.
#include "games/ball/beach-ball/beach_ball_character.h"

#include "shell/framework/character_control.h"

#include <array>

class BeachBallBotControl : public BotControlBase {
public:
    static constexpr float CD = 1.0f;

    std::array<float, 3> randomAngleRange{24.0f, 12.0f, 5.0f}; // Easy, Normal, Hard
    engine::Handle<BeachBallCharacter> thisChar;
    float currentCD = 0.0f;

    std::any GetInput() override;
    void InitBot(bool enableBot, BotState difficulty) override;
    // Degrees between the cannon's aim and the way from the cannon to the ball.
    float GetAngleToBall() const;
    void StartCountdown() { currentCD = CD; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<BeachBallCharacter> listened_;
    engine::Event<>::Key fireKey_{};
};
