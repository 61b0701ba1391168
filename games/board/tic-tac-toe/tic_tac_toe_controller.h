#pragma once
// The match adapter: raises the countdown when the game is created and, at its
// first frame, hides the bar's score panel and sets up two-player or bot play.
#include "games/common/duel_adapter.h"

namespace Brimo {

class TicTacToeController : public games::DuelAdapter {
public:
    // Search depth below the bot's move: Easy 5, Normal 7, Hard 9.
    static int DepthFor(int botState);

    TicTacToeController() : DuelAdapter("TicTacToeController") {}

    void SetPvP() override;
    void SetCom() override;

protected:
    void Start() override;
};

} // namespace Brimo
