#pragma once
// Random and arithmetic helpers with exact rounding and range rules. Random draws
// come from the engine's seeded generator; integer ranges exclude their upper end
// unless a function says otherwise.
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <utility>
#include <vector>

namespace Duvel_Utils {

class Helper {
public:
    // A float in [min, max] rounded to two decimals, halves to even.
    static float RandomFloatInRange(float min, float max);
    // -1 when max < min; else min to max - 1, or to max with includeMax.
    static int RandomIntegerInRange(int min, int max, bool includeMax);
    static glm::vec2 GetDelta(glm::vec2 a, glm::vec2 b) { return a - b; }
    static float CalcDistance(glm::vec2 a, glm::vec2 b);
    static float CalcDistance(float a, float b);
    // RandomFloatInRange(0, accuracy) <= perCent / 100 * accuracy.
    static bool ChanceToGet(float perCent, float accuracy);
    // A random multiple of `divisibleNumber` between ceil(min / d) * d and the
    // multiple before ceil(max / d) * d; -d when that range is reversed.
    static int RandomDivisibleFor(int divisibleNumber, int min, int max);
    // A chance of `milestone` in a thousand.
    static bool IsLucky(int milestone);
    static float Abs(float value);
    static int Min(int a, int b) { return a < b ? a : b; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    // a * 100 + b, wrapping like 32-bit arithmetic.
    static int Encode(int a, std::uint16_t b);
    // (encoded / 100, encoded % 100), truncated toward zero.
    static std::pair<int, int> Decode(int encoded);
    // pointCount points around `center`: point i within 5 degrees of
    // i * (360 div pointCount) degrees, between 0.2 * radius and radius away.
    static std::vector<glm::vec2> RandomDiskPoint(glm::vec2 center, float radius, int pointCount);
    static std::vector<glm::vec2> RandomDiskPoint(float x, float y, float radius, int pointCount);
    // number ^ exponent in wrapping 32-bit arithmetic; -1 for a negative exponent.
    static int Power(int number, int exponent);
    // An index drawn with the given weights; 0 with fewer than two weights.
    static std::uint16_t RandomInRatio(std::span<const std::uint16_t> ratio);
    // A uniform index from 0 to range - 1 other than `number`; 0 when range <= 1.
    static std::uint8_t RandomIgnore(std::uint8_t number, int range);

    template <class T> static bool IsWithin(T value, T lower, T higher) {
        return higher >= lower && lower <= value && value < higher;
    }
    // False when either list is empty.
    template <class T>
    static bool Is2ListEqualsInOrder(const std::vector<T>& l1, const std::vector<T>& l2) {
        return !l1.empty() && !l2.empty() && l1 == l2;
    }
    // False when either list is empty or the counts differ; otherwise every element
    // of l1 occurs in l2 (duplicates are not counted).
    template <class T>
    static bool Is2ListEqualsIgnoreOrder(const std::vector<T>& l1, const std::vector<T>& l2) {
        if (l1.empty() || l2.empty() || l1.size() != l2.size())
            return false;
        for (const T& item : l1) {
            bool found = false;
            for (const T& other : l2)
                if (other == item) {
                    found = true;
                    break;
                }
            if (!found)
                return false;
        }
        return true;
    }
};

} // namespace Duvel_Utils
