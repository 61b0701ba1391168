/*
 * Draws random numbers and does small integer calculations, with guards for ranges and overflow.
 * The float draws go through RandomFloatInRange, so chances and disk points share its rounding to
 * hundredths. RandomIgnore is a weighted draw in RandomInRatio with one weight set to zero. The
 * functions keep no state of their own, but each draw advances the engine's generator, so adding
 * or reordering draws changes a seeded sequence.
 */
#include "foundation/utils/duvel_helper.h"

#include "engine/log/log.h"
#include "engine/random/random.h"

#include <climits>
#include <cmath>
#include <glm/geometric.hpp>
#include <random>
#include <string>

namespace Duvel_Utils {

namespace {

constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;

// Whole number in [lo, hi] from the engine's generator, for ranges whose open end
// would not fit an int.
int DrawInclusive(int lo, int hi) {
    // Range leaves out its upper end, so 1 to 6 is drawn as Range(1, 7). At INT_MAX the added 1
    // would overflow, so a 64-bit distribution draws from the same engine generator instead.
    if (hi < INT_MAX)
        return engine::Random::Range(lo, hi + 1);
    std::uniform_int_distribution<std::int64_t> draw(lo, hi);
    return static_cast<int>(draw(engine::Random::Engine().engine()));
}

} // namespace

float Helper::RandomFloatInRange(float min, float max) {
    // A draw of 0.126 becomes 0.13, while 0.125 scales to exactly 12.5 and becomes 0.12.
    const float drawn = engine::Random::Range(min, max);
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(drawn * 100.0f) / 100.0f;
}

int Helper::RandomIntegerInRange(int min, int max, bool includeMax) {
    if (max < min)
        return -1;
    if (includeMax)
        return DrawInclusive(min, max);
    return engine::Random::Range(min, max);
}

float Helper::CalcDistance(glm::vec2 a, glm::vec2 b) {
    return glm::distance(a, b);
}

float Helper::CalcDistance(float a, float b) {
    return std::fabs(a - b);
}

bool Helper::ChanceToGet(float perCent, float accuracy) {
    // Accuracy sets how fine the draw is: with 1 there are at most 101 values to land on, and with
    // 100 a 25 percent chance compares the draw with 25. Landing on the threshold counts as
    // success.
    return RandomFloatInRange(0.0f, accuracy) <= perCent / 100.0f * accuracy;
}

int Helper::RandomDivisibleFor(int divisibleNumber, int min, int max) {
    if (divisibleNumber == 0) {
        engine::Log::Warning("Helper.RandomDivisibleFor: divisible number 0; answering 0");
        return 0;
    }
    const float d = static_cast<float>(divisibleNumber);
    // The draw is over factors, not values: for 5 between 3 and 17 the bounds are 1 and 4, so the
    // factor is 1, 2 or 3 and the answer 5, 10 or 15.
    const float loReal = std::ceil(static_cast<float>(min) / d);
    const float hiReal = std::ceil(static_cast<float>(max) / d);
    if (hiReal < loReal)
        return -divisibleNumber;
    const int lo = static_cast<int>(loReal);
    const int hi = static_cast<int>(hiReal);
    const std::int64_t factor = lo == hi ? lo : engine::Random::Range(lo, hi);
    return static_cast<int>(static_cast<std::int64_t>(divisibleNumber) * factor);
}

bool Helper::IsLucky(int milestone) {
    return engine::Random::Range(0, 1000) < milestone;
}

float Helper::Abs(float value) {
    return std::fabs(value);
}

int Helper::Encode(int a, std::uint16_t b) {
    // Unsigned arithmetic makes the wrap defined. Decode recovers the pair when a is not negative,
    // b is below 100 and nothing wraps: 12 and 34 give 1234, but 1 and 250 give 350, read back as
    // 3 and 50.
    return static_cast<int>(static_cast<std::uint32_t>(a) * 100u + b);
}

std::pair<int, int> Helper::Decode(int encoded) {
    return {encoded / 100, encoded % 100};
}

std::vector<glm::vec2> Helper::RandomDiskPoint(glm::vec2 center, float radius, int pointCount) {
    // Checked before the cast to size_t, which would turn a negative count into a huge one.
    if (pointCount < 0) {
        engine::Log::Warning("Helper.RandomDiskPoint: negative point count " +
                             std::to_string(pointCount));
        return {};
    }
    std::vector<glm::vec2> points(static_cast<std::size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) {
        // Eight points are 45 degrees apart, so point 2 falls between 85 and 95 degrees. The
        // division cannot meet a zero count, because the loop then never runs.
        const float a = static_cast<float>(-5 + i * (360 / pointCount));
        const float angle = RandomFloatInRange(a * kDeg2Rad, (a + 10.0f) * kDeg2Rad);
        const float distance = RandomFloatInRange(0.2f * radius, radius);
        points[static_cast<std::size_t>(i)] =
            center + distance * glm::vec2(std::cos(angle), std::sin(angle));
    }
    return points;
}

std::vector<glm::vec2> Helper::RandomDiskPoint(float x, float y, float radius, int pointCount) {
    return RandomDiskPoint(glm::vec2(x, y), radius, pointCount);
}

int Helper::Power(int number, int exponent) {
    if (exponent < 0)
        return -1;
    if (exponent == 0)
        return 1;
    if (number == 0 || number == 1)
        return number;
    if (number == -1)
        return exponent % 2 != 0 ? -1 : 1;
    // Square-and-multiply gives the same wrapped product as repeated multiplication.
    std::uint32_t result = 1;
    // Unsigned so that overflow wraps. For 3 to the 5th, bits 101, the result takes in 3, skips 9,
    // then takes in 81, giving 243.
    std::uint32_t base = static_cast<std::uint32_t>(number);
    for (std::uint32_t e = static_cast<std::uint32_t>(exponent); e != 0; e >>= 1) {
        if (e & 1u)
            result *= base;
        base *= base;
    }
    return static_cast<int>(result);
}

std::uint16_t Helper::RandomInRatio(std::span<const std::uint16_t> ratio) {
    if (ratio.size() < 2)
        return 0;
    // Each index owns the interval between neighbouring sums: weights 1, 3, 2 give 0, 1, 4, 6, so
    // a draw of 3 picks index 1. A zero weight owns an empty interval and is never matched. The
    // sums are 16-bit, so the weights must total no more than 65535.
    std::vector<std::uint16_t> sums(ratio.size() + 1, 0);
    for (std::size_t i = 0; i < ratio.size(); ++i)
        sums[i + 1] = static_cast<std::uint16_t>(sums[i] + ratio[i]);
    const int r = engine::Random::Range(0, static_cast<int>(sums.back()));
    for (std::size_t i = 0; i < ratio.size(); ++i)
        if (sums[i] <= r && r < sums[i + 1])
            return static_cast<std::uint16_t>(i);
    return 0;
}

std::uint8_t Helper::RandomIgnore(std::uint8_t number, int range) {
    if (range <= 1)
        return 0;
    if (range > 256) {
        // The answer is a byte: indices past 255 cannot be told apart.
        engine::Log::Warning("Helper.RandomIgnore: range " + std::to_string(range) + " cut to 256");
        range = 256;
    }
    std::vector<std::uint16_t> weights(static_cast<std::size_t>(range), 1);
    // With range 4 and number 2 the sums are 0, 1, 2, 2, 3, so a draw of 2 skips to index 3. A
    // number outside the range excludes nothing.
    if (number < range)
        weights[number] = 0;
    return static_cast<std::uint8_t>(RandomInRatio(weights));
}

} // namespace Duvel_Utils
