#pragma once
// Seeded generators. `Random` is the engine's generator (game rolls); `Shuffle`
// stands for the language runtime's own generator used for list shuffles. Both are
// seeded from the run's seed so a run repeats exactly.
#include <cstdint>
#include <random>

namespace engine {

class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : gen_(seed) {}
    void Seed(std::uint64_t seed) { gen_.seed(seed); }

    // Whole number in [min, max); max exclusive. Equal bounds give min; reversed
    // bounds give a value in (max, min].
    int Range(int min, int max);
    // Real number in [min, max], both inclusive; bounds may be reversed.
    float Range(float min, float max);
    // Real number in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    // Whole number in [0, n) for a list of n items; n <= 0 gives 0.
    int Index(int n) { return n <= 0 ? 0 : Range(0, n); }
    std::uint64_t Next() { return gen_(); }

    std::mt19937_64& engine() { return gen_; }

private:
    std::mt19937_64 gen_;
};

// The two process-wide generators the system's code draws from.
class Random {
public:
    static Rng& Engine();
    static Rng& Runtime();
    static void SeedAll(std::uint64_t seed);

    static int Range(int min, int max) { return Engine().Range(min, max); }
    static float Range(float min, float max) { return Engine().Range(min, max); }
    static float Value() { return Engine().Value(); }
};

} // namespace engine
