#pragma once
// The quick rock-paper-scissors duel: the turn count (`CountDown`) runs the turns;
// at its end the choices are shown and compared, the winner's hand comes to the
// front and scores a point a moment later. The first to 3 wins at the start of the
// next turn; there is no shorter match and no revive.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <array>

namespace engine {
class Object;
class ParticleSystem;
} // namespace engine

class HandController;
class HandComputer;
class RockButtonController;

namespace Brimo {

class RPSGameController : public engine::Component {
public:
    static constexpr int kWinScore = 3;

    engine::Handle<HandController> Player1;
    engine::Handle<HandController> Player2;
    engine::Handle<HandComputer> Computer;
    engine::Handle<RockButtonController> Button1;
    engine::Handle<RockButtonController> Button2;
    int ScoreP1 = 0;
    int ScoreP2 = 0;
    float difficulty = 0.0f;
    bool com = false;
    engine::Handle<engine::ParticleSystem> WinAttack;
    engine::Handle<engine::Object> TopBar;
    // The bot's chance to play the winning reply, Easy, Normal, Hard.
    std::array<float, 3> difficulties{0.01f, 0.04f, 0.06f};
    float scoreDelay = 0.5f;

    static RPSGameController* Instance() { return instance_.get(); }

    void SetPvPOrCom();
    void SetPvP();
    void SetCom();
    void BeginTurn();
    void EndTurn();
    // The hand that takes the turn, null for a draw.
    HandController* CheckWiner(int R1, int R2) const;
    void UpdateScore(HandController* winner);
    // 1 or 2 when that side has won (and the match is ended), else 0.
    int EndGame();
    void ResetTurn();
    int turns() const { return turns_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine DelayForUpdateScore(float sec, HandController* winner);

    MatchLink match_{"RPSGameController"};
    int turns_ = 0;
    inline static engine::Handle<RPSGameController> instance_;
};

} // namespace Brimo
