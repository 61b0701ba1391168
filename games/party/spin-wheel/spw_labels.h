#pragma once
// Label length rules of the wheel editor. Lengths count 16-bit text units (a
// character outside the basic plane counts two), as the label limits are given.
#include <cstddef>
#include <string>
#include <string_view>

namespace spw {

// 16-bit units of UTF-8 text; a malformed byte counts as one unit.
std::size_t TextUnits(std::string_view utf8);

// The longest prefix of whole characters that fits in `maxUnits`; a character is
// never split, so the result may be one unit short of the limit.
std::string CutToUnits(std::string_view utf8, std::size_t maxUnits);

} // namespace spw
