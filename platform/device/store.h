#pragma once
// The game's store page, opened only from a player's tap (the rate button, the
// five-star submit). The address comes from the game's configuration.
#include <string_view>

namespace platform {

class Store {
public:
    virtual ~Store() = default;
    // Only http and https addresses; false (with a log line) for anything else.
    virtual bool OpenStorePage(std::string_view url) = 0;
};

} // namespace platform
