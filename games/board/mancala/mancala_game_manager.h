#pragma once
// The mancala match adapter: picks the level (Normal between two players, the
// bot's strength otherwise), sets the board up at once, tells the board whether
// the bot plays blue, keeps both stores' totals for the bar and ends the match
// with the fuller store (Peace on equal stores). No target and no revive: the
// whole board is played.
#include "games/board/mancala/mancala_pits.h"

#include "shell/framework/brell_controller.h"

namespace Games::_82_MANCALA::Script {

class MancalaBoard;

class MancalaGameManager : public Brimo::BrellController {
public:
    engine::Handle<MancalaBoard> _mancalaBoard;
    DataConfig::MancalaDataConfig mancalaDataConfig;
    DataConfig::LevelEnum _levelEnum = DataConfig::LevelEnum::Normal;
    // True in a bot match; set again by every new match before it is read.
    inline static bool IsBot = false;

    // Normal between two players; the bot's strength when it is 0..2, else Normal.
    static DataConfig::LevelEnum LevelFor(bool pvsP, int botState);

    void SetUpData() override;
    void SetPvPEnviroment() override { IsBot = false; }
    void SetComEnviroment() override { IsBot = true; }
    void SetWinScoreAndStart() override {}
    void SetRestart(int) override {}
    void RevivalPlayerRed() override {}
    void ContinueToPlay() override {}

    void OnScoreChanged(int score, bool isPlayerRed);
    void OnEndGame();
};

} // namespace Games::_82_MANCALA::Script
