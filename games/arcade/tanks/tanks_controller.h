#pragma once
// The tanks match: both tanks count lives down from 20 (10 in the shorter match);
// the first at none loses. Against the bot a beaten red tank may be revived with
// 30 lives (15).
#include "shell/framework/zorv_controller.h"

class TanksCom;

namespace Brimo {

class TanksController : public ZorvController {
public:
    static constexpr int kLives = 20;
    static constexpr int kShortLives = 10;
    static constexpr int kReviveLives = 30;
    static constexpr int kShortReviveLives = 15;

    engine::Handle<engine::Object> Player2Input; // P2's sticks
    engine::Handle<engine::Object> ComInput;     // the bot (TanksCom and its sticks)
    engine::Handle<engine::Object> Tanks;        // root of both tanks
    engine::Handle<::TanksCom> tanksCom;

    void SetWinScoreAndStart() override;
    void SetPvPEnviroment() override;
    void SetComEnviroment() override;
    void SetRestart(bool) override {} // play never pauses between hits
    void CheckWinLose() override;

    // The revive handler: red back to 30 (15) lives, blue as it was.
    void ReviveButtonOnClick();
};

} // namespace Brimo
