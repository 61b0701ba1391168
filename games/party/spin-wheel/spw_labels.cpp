#include "games/party/spin-wheel/spw_labels.h"

namespace spw {
namespace {

// Bytes of the UTF-8 sequence starting at `lead`; malformed leads take one byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// Walks whole characters: calls `fn(bytes, units)` per character until it says stop.
template <class Fn> void ForEachCharacter(std::string_view s, Fn fn) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t len = SequenceLength(static_cast<unsigned char>(s[i]));
        if (i + len > s.size())
            len = 1; // a truncated sequence counts as one unit per byte
        const std::size_t units = len == 4 ? 2 : 1;
        if (!fn(len, units))
            return;
        i += len;
    }
}

} // namespace

std::size_t TextUnits(std::string_view utf8) {
    std::size_t units = 0;
    ForEachCharacter(utf8, [&](std::size_t, std::size_t u) {
        units += u;
        return true;
    });
    return units;
}

std::string CutToUnits(std::string_view utf8, std::size_t maxUnits) {
    std::size_t bytes = 0, units = 0;
    ForEachCharacter(utf8, [&](std::size_t len, std::size_t u) {
        if (units + u > maxUnits)
            return false;
        units += u;
        bytes += len;
        return true;
    });
    return std::string(utf8.substr(0, bytes));
}

} // namespace spw
