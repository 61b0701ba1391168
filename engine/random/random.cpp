/*
 * Maps raw 64-bit Mersenne Twister output onto bounded ranges and owns two separately seeded
 * process-wide generators.
 */
#include "engine/random/random.h"

namespace engine {

int Rng::Range(int min, int max) {
    // Equal bounds consume no draw, so the generator's sequence does not advance.
    if (min == max)
        return min;
    if (min < max) {
        std::uniform_int_distribution<std::int64_t> d(min, static_cast<std::int64_t>(max) - 1);
        return static_cast<int>(d(gen_));
    }
    // The distribution includes both ends, hence the + 1: Range(3, 0) gives 1, 2 or 3.
    std::uniform_int_distribution<std::int64_t> d(static_cast<std::int64_t>(max) + 1, min);
    return static_cast<int>(d(gen_));
}

float Rng::Range(float min, float max) {
    if (min > max)
        std::swap(min, max);
    if (min == max)
        return min;
    // 24 bits of a float mantissa, mapped onto the closed interval.
    const std::uint64_t bits = gen_() >> 40;
    // Bits 0 give min and 16777215 gives max.
    const double t = static_cast<double>(bits) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(min + (max - min) * t);
}

Rng& Random::Engine() {
    static Rng r(1);
    return r;
}

Rng& Random::Runtime() {
    static Rng r(0x9E3779B97F4A7C15ull);
    return r;
}

void Random::SeedAll(std::uint64_t seed) {
    Engine().Seed(seed);
    Runtime().Seed(seed ^ 0x9E3779B97F4A7C15ull);
}

} // namespace engine
