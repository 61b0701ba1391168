#pragma once
// The match adapter of table push on the arcade base: first to 3 points (2 in the
// shorter match), a banner after every point while the set is rebuilt, the blue
// button hidden against the bot, and the camera put back to rest before a result.
// With revival on against the bot, a watched revive gives the bot back the points
// it had before its winning one and play goes on.
#include "shell/framework/zorv_controller.h"

#include "engine/core/handle.h"

#include <vector>

class TTBGameplay;

class TTBController : public Brimo::ZorvController {
public:
    static constexpr int kWinScore = 3;
    static constexpr int kReducedWinScore = 2;

    engine::Handle<TTBGameplay> Gameplay;
    engine::Handle<engine::Object> WinBlue; // shown after a point of P1
    engine::Handle<engine::Object> WinRed;  // shown after a point of P2
    engine::Handle<engine::Object> UI;      // the play interface
    std::vector<engine::Handle<engine::Object>> BlueInputs;
    engine::Handle<engine::Object> GameCam;
    engine::Handle<engine::Object> DefaultCam;

    void SetWinScoreAndStart() override;
    void SetPvPEnviroment() override;
    void SetComEnviroment() override;
    void SetRestart(bool winPlayer) override;
    void DoBeforeWin() override;
    void CheckWinLose() override;

    // The revive handler: the bot's score back to one below the target.
    void RevivalPlayerRed();
};
