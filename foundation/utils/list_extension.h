#pragma once
// In-place Fisher-Yates shuffle on the runtime's shared generator.
#include "engine/random/random.h"

#include <utility>
#include <vector>

namespace Vantle::Extension {

class ListExtension {
public:
    // A list of 0 or 1 element is left alone and draws nothing.
    template <class T> static void Shuffle(std::vector<T>& list) {
        auto& rd = engine::Random::Runtime();
        std::size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<std::size_t>(rd.Range(0, static_cast<int>(n)));
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }
};

} // namespace Vantle::Extension
