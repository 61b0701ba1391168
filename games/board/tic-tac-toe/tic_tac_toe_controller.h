#pragma once
// The match adapter: raises the countdown when the game is created and, at its
// first frame, hides the bar's score panel and sets up two-player or bot play.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"

namespace Brimo {

class TicTacToeController : public engine::Component {
public:
    // Search depth below the bot's move: Easy 5, Normal 7, Hard 9.
    static int DepthFor(int botState);

    void SetPvPOrCom();
    void SetPvP();
    void SetCom();

protected:
    void Awake() override;
    void Start() override;

private:
    MatchLink match_{"TicTacToeController"};
};

} // namespace Brimo
