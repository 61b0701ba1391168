#pragma once
// The dots-and-boxes match adapter on the turn-and-round base: it sets the board
// up at the first frame, lets play begin when the sides are set 3 s later, counts
// each side's boxes as its score and ends the match when every box is filled:
// more boxes win, equal counts are a draw. The game offers no revive.
#include "shell/framework/brell_controller.h"

namespace Games::_63_DOTSBOXES::Scripts {

class DotBoardManager;

class DotGameManager : public Brimo::BrellController {
public:
    // The bot's chance to take a box that can be closed: Easy, Normal, Hard.
    static constexpr float kBestLineRate[3] = {0.5f, 0.7f, 0.9f};

    inline static bool IsBot = false;     // a bot match
    inline static bool isPlaying = false; // the board is in play

    engine::Handle<DotBoardManager> dotBoardManager;

    void SetUpData() override;
    void SetPvPEnviroment() override;
    void SetComEnviroment() override;
    void SetWinScoreAndStart() override {}
    // Not offered by this game; each says so in the log and does nothing.
    void SetRestart(int winPlayer) override;
    void RevivalPlayerRed() override;
    void ContinueToPlay() override;

    void OnPlusScore(GamePlayer player);
    void OnEndModeGame();
};

} // namespace Games::_63_DOTSBOXES::Scripts
