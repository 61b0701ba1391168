#pragma once
// The match adapter: raises the countdown when the game is created and, at its
// first frame, sets up two-player or bot play.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"

namespace Brimo {

class Connect4Controller : public engine::Component {
public:
    // Search depth below the bot's move: Easy 2, Normal 3, Hard 4.
    static int DepthFor(int botState);

    void SetPvPOrCom();
    void SetPvP();
    void SetCom();

protected:
    void Awake() override;
    void Start() override;

private:
    MatchLink match_{"Connect4Controller"};
};

} // namespace Brimo
