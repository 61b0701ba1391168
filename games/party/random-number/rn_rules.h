#pragma once
// The rules of the number draw, apart from the panels: reading a typed whole
// number, the settings a draw accepts, and the draw itself.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Rng;
}

namespace random_number {

inline constexpr int kMaxCount = 100;

// A whole number as typed (spaces around it allowed); nullopt for anything else,
// or for a value outside 32 bits.
std::optional<int> ParseWhole(std::string_view text);

struct Settings {
    int min = 1;
    int max = 100;
    int count = 1;
    bool allowRepeat = false;
};

// Why the settings are refused; empty when a draw accepts them. Bounds are never
// negative, min never above max, the count is 1 to kMaxCount and, without
// repeats, no more than the numbers between the bounds.
std::string Refusal(const Settings& s);

// `count` numbers from min to max inclusive, distinct unless repeats are allowed,
// in the order they were drawn. Settings a draw refuses give none.
std::vector<int> Draw(const Settings& s, engine::Rng& rng);

} // namespace random_number
