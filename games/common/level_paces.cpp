/*
 * Reads the list into a temporary first and copies it to the caller only when it holds exactly
 * three values, so a refused list changes nothing.
 */
#include "games/common/level_paces.h"

#include "engine/assets/record_reader.h"

#include <algorithm>
#include <vector>

namespace games {

void ReadLevelPaces(const engine::RecordReader& r, std::string_view key,
                    std::array<float, 3>& paces) {
    std::vector<float> read;
    // A false answer ends the read without the length message below.
    if (!r.Floats(key, read, engine::Bounds::AboveZero()))
        return;
    if (read.size() == paces.size())
        std::copy(read.begin(), read.end(), paces.begin());
    else
        r.Refuse(key, "needs one pace for each of Easy, Normal and Hard");
}

} // namespace games
