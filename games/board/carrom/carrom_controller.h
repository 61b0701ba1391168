#pragma once
// The carrom match adapter and its rules: the turn start (camera colour, the
// mover's striker and slider, pucks frozen while aiming), pocketed pucks scored
// to their colour whoever shot, the queen brought back, a pocketed striker
// costing its owner a point, and the turn kept only when an own puck or the queen
// dropped and the striker did not. First to 10 (5 in the shorter match) wins.
#include "games/board/carrom/carrom_pucks.h"

#include "shell/framework/zorv_controller.h"

#include <vector>

class ChangeTurnCamera;

class CarromController : public Brimo::ZorvController {
public:
    static constexpr int kTarget = 10;
    static constexpr int kShortTarget = 5;
    static constexpr float kFreezeDelay = 0.5f;
    static constexpr float kBotDelay = 1.0f;

    engine::Handle<ChangeTurnCamera> changeTurnCamera;
    engine::Handle<CarromPuck> queenPuck;
    std::vector<engine::Handle<CarromPuck>> carromPucks; // red, blue and the queen
    std::vector<engine::Handle<CarromPuck>> inholePucks; // only grows in a match
    engine::Handle<CarromPlayer> carromRedPlayer, carromBluePlayer;
    engine::Handle<CarrormBot> carrormBot;
    bool isRedTurn = true;
    bool isQueenInHole = false;
    bool isStrikerInHole = false;
    bool isRightPuckInHole = false;

    void SetWinScoreAndStart() override;
    void SetPvPEnviroment() override {}
    void SetComEnviroment() override {}
    void SetRestart(bool) override {}

    void Init();
    void PuckInHole(CarromPuck* puck);
    void Shoot(CarromStriker* striker);
    void LockAllPuck(bool locked);
    void CheckRule();
    // The queen comes back to its spot; pocketed pucks stay out with their points.
    void ReturnPuck();
    void CarrormBotShoot();
    bool BotMatch() const { return !isPvP; }

private:
    engine::Routine ChangeTurn(bool red);
    CarromPlayer* Player(bool red) const {
        return (red ? carromRedPlayer : carromBluePlayer).get();
    }
};
