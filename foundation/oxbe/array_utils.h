#pragma once
// Sequence helpers: fill, a random element, and walks with or without the index.
#include "engine/random/random.h"

#include <iterator>
#include <ranges>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Oxbe {

namespace detail {
void LogEmptySequence(std::string_view operation);
}

class Array {
public:
    template <class T, class U> static std::vector<T>& clear(std::vector<T>& value, const U& dflt) {
        for (auto& e : value)
            e = dflt;
        return value;
    }

    // Drawn with the engine's generator. An empty sequence is logged and gives a
    // value-initialised element.
    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> GetRandomElement(const R& ar) {
        auto count = std::ranges::distance(ar);
        if (count <= 0) {
            detail::LogEmptySequence("Oxbe.Array.GetRandomElement");
            return {};
        }
        int index = engine::Random::Range(0, static_cast<int>(count));
        return *std::ranges::next(std::ranges::begin(ar), index);
    }

    // callback(element) or callback(element, index from 0), in order.
    template <std::ranges::input_range R, class F> static void forEach(R&& ar, F&& callback) {
        int index = 0;
        for (auto&& e : ar) {
            if constexpr (std::is_invocable_v<F&, decltype(e), int>)
                callback(e, index++);
            else
                callback(e);
        }
    }
};

} // namespace Oxbe
