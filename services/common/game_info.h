#pragma once
// What the services read of the running match. The central manager lives in the
// shell, so the shell hands this over through the providers the services expose.
#include <functional>
#include <optional>
#include <string>

namespace services {

struct GameInfo {
    std::string name;                        // catalogue name of the running entry
    bool pvsP = true;                        // two people on one device
    int botState = 0;                        // 0 Easy, 1 Normal, 2 Hard
    bool hasBot = true;                      // the entry's `Bot` flag
    bool onePlayerHasEasyNormalHard = false; // the entry's one-player strengths flag
};

// nullopt while no game is current.
using CurrentGameProvider = std::function<std::optional<GameInfo>()>;

} // namespace services
