#pragma once
// A record's list of one bot value per level (Easy, Normal, Hard), each above zero.
// A list of another length is refused with a log line and the defaults stay.
#include <array>
#include <string_view>

namespace engine {
class RecordReader;
}

namespace games {

void ReadLevelPaces(const engine::RecordReader& record, std::string_view key,
                    std::array<float, 3>& paces);

} // namespace games
