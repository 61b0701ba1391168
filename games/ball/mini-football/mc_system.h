#pragma once
// The mini-football match: the clock of 90 s (30 s in the shorter match), goals
// and the restart after each, the golden goal after a tie, and the result. The
// game's own `isGamePlaying` gates every footballer; the shell's game state is
// never changed. There is no revive.
#include "shell/framework/match_link.h"
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

class MCBall;
class MCBotMovement;
class MCPlayerMovement;
class MCTarget;
namespace engine {
class WorldText;
}

class MCSystem : public engine::Component {
public:
    static constexpr float kFullTime = 90.0f;
    static constexpr float kShortTime = 30.0f;
    static constexpr float kResetWait = 1.5f;
    static constexpr float kPlayWait = 1.0f;
    static constexpr const char* kGoldenGoal = "GOLDEN\nGOAL";

    static MCSystem* Instance() { return instance_.get(); }

    bool isGamePlaying = false;
    float AllTimeCount = kFullTime;
    engine::Handle<engine::WorldText> TimeText;
    engine::Handle<MCBall> ball;
    std::vector<engine::Handle<MCPlayerMovement>> players;
    std::vector<engine::Handle<MCBotMovement>> bots;
    engine::Handle<engine::Object> blueJoysticks;
    // The template copied at the ball where it hits a wall.
    std::string EffectHit;
    engine::Handle<MCTarget> BlueTarget;
    engine::Handle<MCTarget> RedTarget;
    bool isPvsP = false;
    float difficulty = 0.0f;
    int P1Score = 0;
    int P2Score = 0;
    bool IsCountDown = true;

    void StartSystem();
    void PvsPSetUp();
    void BotSetUp();
    // A goal in `target` (closed after it until the restart).
    void Goal(MCTarget& target);
    void ResetGame(GamePlayer scorer);
    void CheckWinLose();
    void WallHit(engine::Object& wall, glm::vec2 at);
    bool ended() const { return match_.Ended(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Clock();
    engine::Routine Restart(GamePlayer scorer);
    void ShowTime();
    void Finish(GamePlayer winner);

    inline static engine::Handle<MCSystem> instance_;
    Brimo::MatchLink match_{"MCSystem"};
    engine::RoutineId clock_{};
};

// Starts the match: the sides, the count, and 3 s later the clock.
class MCGameManager : public engine::Component {
public:
    static constexpr float kStartWait = 3.0f;
    bool IsPvP = false;

protected:
    void Start() override;

private:
    engine::Routine Begin();
    Brimo::MatchLink match_{"MCGameManager"};
};
