#pragma once
// The connect-four match adapter: the countdown, then two-player or bot play with
// the search depth of the bot's level.
#include "games/common/duel_adapter.h"

namespace Brimo {

class Connect4Controller : public games::DuelAdapter {
public:
    // Search depth below the bot's move: Easy 2, Normal 3, Hard 4.
    static int DepthFor(int botState);

    Connect4Controller() : DuelAdapter("Connect4Controller") {}

    void SetPvP() override;
    void SetCom() override;
};

} // namespace Brimo
