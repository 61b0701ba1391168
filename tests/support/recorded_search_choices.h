#pragma once
// Choices of the tic-tac-toe search recorded before it reused values or board
// buffers (the typed and the interface search agreed on every row), with the
// bot's evaluation (+10 per line of the brain, -100 per line of the other side).
// A faster search must choose the same cells and draw the same number of coin
// flips.
#include "engine/random/random.h"

#include <array>
#include <cstdint>
#include <string>

namespace recorded_search {

// The seeds each row was searched with, in the order of `picks`.
inline constexpr std::array<std::uint64_t, 4> kSeeds = {1, 2, 3, 42};
// The depths of `results`, in order.
inline constexpr std::array<int, 5> kDepths = {1, 3, 5, 7, 9};

struct Row {
    // Cell x * 3 + y at index x * 3 + y: 'x' is 1, 'o' is -1.
    const char* cells;
    // The brain's side; the other side is its negation.
    int side;
    // Per depth: the chosen cell (x * 3 + y) for each seed, then ':' and the
    // number of coin flips the search drew, e.g. "6477:8".
    std::array<const char*, 5> results;
};

inline constexpr Row kRows[] = {
    {".........", -1, {"6477:8", "6477:8", "6477:8", "6477:8", "6477:8"}},
    {".........", 1, {"6477:8", "6477:8", "6477:8", "6477:8", "6477:8"}},
    {"....x....", -1, {"7588:7", "7588:7", "0888:3", "0888:3", "0888:3"}},
    {"....x....", 1, {"7588:7", "7588:7", "7588:7", "7588:7", "7588:7"}},
    {".x.......", -1, {"7588:7", "7588:7", "0777:3", "0777:3", "0777:3"}},
    {".x.......", 1, {"7588:7", "7588:7", "8566:6", "8566:6", "8566:6"}},
    {".x..o..x.", -1, {"0688:5", "0688:5", "0688:5", "0688:5", "0688:5"}},
    {".x..o..x.", 1, {"0688:5", "0688:5", "0888:3", "0888:3", "0888:3"}},
    {"o...x....", -1, {"8677:6", "8677:6", "8677:6", "8677:6", "8677:6"}},
    {"o...x....", 1, {"8677:6", "8677:6", "8677:6", "8677:6", "8677:6"}},
    {"x........", -1, {"7588:7", "7588:7", "4444:2", "4444:2", "4444:2"}},
    {"x........", 1, {"7588:7", "7588:7", "7588:7", "7588:7", "7588:7"}},
    {"x...o...x", -1, {"1677:5", "1777:3", "1777:3", "1777:3", "1777:3"}},
    {"x...o...x", 1, {"1677:5", "2666:1", "2666:1", "2666:1", "2666:1"}},
    {"x.o.x....", -1, {"8888:4", "8888:4", "8888:4", "8888:4", "8888:4"}},
    {"x.o.x....", 1, {"8888:4", "8888:4", "8888:4", "8888:4", "8888:4"}},
    {"x.x.o....", -1, {"1111:0", "1111:0", "1111:0", "1111:0", "1111:0"}},
    {"x.x.o....", 1, {"1111:0", "1111:0", "1111:0", "1111:0", "1111:0"}},
    {"xo..x...o", -1, {"2766:4", "2666:3", "2666:3", "2666:3", "2666:3"}},
    {"xo..x...o", 1, {"2766:4", "3666:1", "3666:1", "3666:1", "3666:1"}},
    {"xoxox....", -1, {"5888:3", "5888:3", "5888:3", "5888:3", "5888:3"}},
    {"xoxox....", 1, {"6888:1", "6888:1", "6888:1", "6888:1", "6888:1"}},
};

// The chosen cell recorded for seed number `seedIndex` and the flips drawn.
inline int RecordedCell(const char* result, std::size_t seedIndex) {
    return result[seedIndex] - '0';
}
inline int RecordedFlips(const char* result) {
    return std::stoi(std::string(result).substr(kSeeds.size() + 1));
}

// Coin flips drawn from the engine generator since it was seeded with `seed`,
// read off its next value (which it consumes); -1 past 40.
inline int FlipsTaken(std::uint64_t seed) {
    const std::uint64_t next = engine::Random::Engine().Next();
    engine::Rng replay(seed);
    for (int flips = 0; flips <= 40; ++flips) {
        engine::Rng probe = replay;
        if (probe.Next() == next)
            return flips;
        replay.Range(0, 2);
    }
    return -1;
}

} // namespace recorded_search
