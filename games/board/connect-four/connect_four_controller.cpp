/*
 * Applies the chosen mode: a flag on the game system says whether two people play, and for a bot
 * match the level sets the brain's search depth.
 */
#include "games/board/connect-four/connect_four_controller.h"

#include "games/board/connect-four/connect_four_system.h"
#include "games/board/connect-four/quov_4_in_row_brain.h"

#include "engine/log/log.h"

#include <string>

namespace Brimo {

// Levels 0, 1 and 2 give depths 2, 3 and 4. Another value, such as 3, is logged and gives 0.
int Connect4Controller::DepthFor(int botState) {
    if (botState < 0 || botState > 2) {
        engine::Log::Warning("ConnectFour: bot level " + std::to_string(botState) +
                             " is not 0..2; the bot searches depth 0");
        return 0;
    }
    return botState + 2;
}

void Connect4Controller::SetPvP() {
    if (auto* system = Connect4System::Instance())
        system->IsPvP = true;
}

void Connect4Controller::SetCom() {
    if (auto* system = Connect4System::Instance())
        system->IsPvP = false;
    if (auto* brain = Quov4InRowBrain::Instance())
        brain->depth = DepthFor(static_cast<int>(MatchLink::Level()));
}

} // namespace Brimo
