#include "games/party/random-number/rn_rules.h"

#include "engine/random/random.h"

#include <charconv>
#include <limits>
#include <unordered_set>

namespace random_number {
namespace {

// Numbers between the bounds, in 64 bits: 0 to 2^31 does not fit an int.
std::int64_t Width(const Settings& s) {
    return static_cast<std::int64_t>(s.max) - static_cast<std::int64_t>(s.min) + 1;
}

int Uniform(const Settings& s, engine::Rng& rng) {
    std::uniform_int_distribution<std::int64_t> pick(s.min, s.max);
    return static_cast<int>(pick(rng.engine()));
}

} // namespace

std::optional<int> ParseWhole(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::string Refusal(const Settings& s) {
    if (s.min < 0 || s.max < 0)
        return "the numbers must not be negative";
    if (s.min > s.max)
        return "the lowest number is above the highest";
    if (s.count < 1 || s.count > kMaxCount)
        return "draw 1 to " + std::to_string(kMaxCount) + " numbers";
    if (!s.allowRepeat && Width(s) < s.count)
        return "there are not that many different numbers";
    return {};
}

std::vector<int> Draw(const Settings& s, engine::Rng& rng) {
    std::vector<int> out;
    if (!Refusal(s).empty())
        return out;
    out.reserve(static_cast<std::size_t>(s.count));
    if (s.allowRepeat) {
        for (int i = 0; i < s.count; ++i)
            out.push_back(Uniform(s, rng));
        return out;
    }
    // A narrow range is drawn without putting back (a partial shuffle), so the
    // draw ends after `count` steps; a wide one keeps drawing until the value is
    // new, which with at most 100 of over 400 values takes few tries.
    const std::int64_t width = Width(s);
    if (width <= 4 * kMaxCount) {
        std::vector<int> pool;
        for (std::int64_t v = s.min; v <= s.max; ++v)
            pool.push_back(static_cast<int>(v));
        for (int i = 0; i < s.count; ++i) {
            std::uniform_int_distribution<std::size_t> at(static_cast<std::size_t>(i),
                                                          pool.size() - 1);
            std::swap(pool[static_cast<std::size_t>(i)], pool[at(rng.engine())]);
            out.push_back(pool[static_cast<std::size_t>(i)]);
        }
        return out;
    }
    std::unordered_set<int> seen;
    while (static_cast<int>(out.size()) < s.count) {
        int v = Uniform(s, rng);
        // Past a few repeats the next free value up (round the range) is taken, so
        // even an unlucky generator ends.
        for (int tries = 0; seen.count(v) && tries < 8; ++tries)
            v = Uniform(s, rng);
        while (seen.count(v))
            v = v == s.max ? s.min : v + 1;
        seen.insert(v);
        out.push_back(v);
    }
    return out;
}

} // namespace random_number
