/*
 * Keeps the two side counts in range when they are loaded and saves them after each count.
 */
#include "games/party/coin-flip/coin_data.h"

#include "engine/log/log.h"

#include <algorithm>
#include <string>

namespace {

void ClampCount(int& count, const char* name) {
    const int held = std::clamp(count, 0, CoinData::kMaxCount);
    if (held != count)
        engine::Log::Warning("CoinData: stored '" + std::string(name) + "' " +
                             std::to_string(count) + " is out of range; " + std::to_string(held) +
                             " is used");
    count = held;
}

} // namespace

CoinData& CoinData::Loaded() {
    CoinData& d = instance();
    ClampCount(d.coin0, "coin0");
    ClampCount(d.coin1, "coin1");
    return d;
}

void CoinData::Count(int side) {
    int& count = side == 1 ? coin1 : coin0;
    // Stops at kMaxCount; count + 1 can't overflow once Loaded has clamped the count. If saving
    // fails, the new count still stands in memory.
    count = std::min(count + 1, kMaxCount);
    if (!Save())
        engine::Log::Warning("CoinData: the tally could not be saved");
}
