#pragma once
// The memory-cards match adapter: the level (two players: Normal; the bot: its
// strength, Easy outside 0..2), the side blue is played by, the pair counts as the
// two scores, and the result when the table is empty: more pairs win, equal pairs
// are Peace.
#include "shell/framework/brell_controller.h"

#include "engine/core/handle.h"

class MemoCardController;

class MemoGameController : public Brimo::BrellController {
public:
    engine::Handle<MemoCardController> cardController;
    int level = 1; // the level dealt

    void SetUpData() override;
    void SetPvPEnviroment() override;
    void SetComEnviroment() override;
    void SetWinScoreAndStart() override {}
    void SetRestart(int) override {}
    void RevivalPlayerRed() override {}
    // Nothing respawns in this game.
    void ContinueToPlay() override {}

    void OnHideSameCard(bool isRed);
    void OnGameCompleted();
};
