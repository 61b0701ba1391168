#pragma once
// The connect-four position the connect-four bot searches: seven lanes x of six
// slots y, y = 0 filling first. Cells hold 0 (empty) or the value of the side that
// dropped there (1 for player 1, -1 for player 2); Matrix is indexed [x][y].
#include "foundation/quov/quov_board_data.h"

#include <array>
#include <bit>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

class Quov4InRowBoardData : public QuovBoardData {
public:
    static constexpr int kLanes = 7;
    static constexpr int kSlots = 6;
    // The four axes in the order every test of a line uses: along the lane,
    // across the lanes, the diagonal and the anti-diagonal (one of the two
    // opposite steps each).
    static constexpr int kAxes = 4;
    static constexpr glm::ivec2 kAxisStep[kAxes] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};

    // Per axis and cell: the axis sum, i.e. the run through the cell counted from
    // it both ways (the cell twice), so 1 + the length of its run; 0 for a cell
    // that does not hold the side. Above 4 means the cell is in a four.
    using AxisSums = std::array<std::array<std::array<int, kSlots>, kLanes>, kAxes>;

    int Matrix[kLanes][kSlots] = {};
    // Cell (x, y) of the move that produced this board.
    glm::vec2 justMove{0.0f, 0.0f};

    Quov4InRowBoardData() = default;
    Quov4InRowBoardData(const Quov4InRowBoardData&) = default;
    Quov4InRowBoardData& operator=(const Quov4InRowBoardData&) = default;

    std::vector<std::unique_ptr<QuovBoardData>> NextSteps(int turn) const override;
    std::size_t NextStepsInto(int turn,
                              std::vector<std::unique_ptr<QuovBoardData>>& steps) const override;
    bool IsWin(int turn) const override;
    void PrintData() const override {}
    bool isCanMove() const override;

    static bool Inside(int x, int y) { return x >= 0 && x < kLanes && y >= 0 && y < kSlots; }
    // The lowest empty slot of lane x, or -1 when it is full or x is no lane.
    int LowestEmpty(int x) const;
    // Cells holding `value` from (x, y) on by `step`, (x, y) included; 0 when it
    // does not hold `value`.
    int Run(int x, int y, glm::ivec2 step, int value) const;
    // Run both ways along `axis`: above 4 when (x, y) is in a four.
    int AxisSum(int x, int y, int axis, int value) const;
    AxisSums AllAxisSums(int value) const;

    // The boards NextSteps(turn) returns, in order (lanes 0..6, full lanes left
    // out), handed one at a time to `visit` until it returns true. The board passed
    // is only valid during the call.
    template <class Visit> bool ForEachNextStep(int turn, Visit&& visit) const {
        Quov4InRowBoardData child(*this);
        for (int x = 0; x < kLanes; ++x) {
            const int y = LowestEmpty(x);
            if (y < 0)
                continue;
            child.Matrix[x][y] = turn;
            child.justMove = {static_cast<float>(x), static_cast<float>(y)};
            if (visit(static_cast<const Quov4InRowBoardData&>(child)))
                return true;
            child.Matrix[x][y] = 0;
        }
        return false;
    }

    // The position as two bit masks, bit x * 7 + y for cell (x, y) (bit 6 of each
    // lane stays clear, so no line runs over from one lane into the next): the
    // search's own form. It answers the same questions as the board.
    struct Packed {
        static constexpr int kLaneBits = 7;
        static constexpr std::uint64_t kLane = 0x3F;
        static constexpr std::uint64_t kAll = kLane | kLane << 7 | kLane << 14 | kLane << 21 |
                                              kLane << 28 | kLane << 35 | kLane << 42;
        // Bit steps of the four axes, in the board's order.
        static constexpr int kShift[kAxes] = {1, 7, 8, 6};

        std::uint64_t plus = 0;  // cells of 1
        std::uint64_t minus = 0; // cells of -1

        bool operator==(const Packed&) const = default;

        std::uint64_t CellMask(int value) const {
            if (value == 1)
                return plus;
            if (value == -1)
                return minus;
            return value == 0 ? kAll & ~(plus | minus) : 0;
        }
        bool IsWin(int turn) const {
            const std::uint64_t m = CellMask(turn);
            for (const int s : kShift) {
                const std::uint64_t pairs = m & (m >> s);
                if (pairs & (pairs >> (2 * s)))
                    return true;
            }
            return false;
        }
        bool isCanMove() const { return CellMask(0) != 0; }
        // `turn` must be 1 or -1.
        template <class Visit> bool ForEachNextStep(int turn, Visit&& visit) const {
            const std::uint64_t taken = plus | minus;
            for (int x = 0; x < kLanes; ++x) {
                const int y = std::countr_one((taken >> (x * kLaneBits)) & kLane);
                if (y >= kSlots)
                    continue;
                const std::uint64_t bit = std::uint64_t{1} << (x * kLaneBits + y);
                if (visit(turn == 1 ? Packed{plus | bit, minus} : Packed{plus, minus | bit}))
                    return true;
            }
            return false;
        }
    };
    // None unless every cell holds 0, 1 or -1 and the two sides are 1 and -1.
    std::optional<Packed> Pack(int sideFirst, int sideSecond) const;
};

// The connect-four bot's evaluation from `player`'s side, cell by cell (x outer,
// y inner) with the centre weight w = 4 - |(x, y) - (3, 3)|: each axis of
// `player` adds 100 for a four and w * f * s + 4 s for its sum s (f is 0.5 on the
// anti-diagonal, 0.1 elsewhere); each axis of `opponent` takes 1000 for a four
// and 1.5 s.
float Quov4InRowScore(const Quov4InRowBoardData& board, int player, int opponent);
// The same score, bit for bit, of the packed form (`player` and `opponent` are 1
// and -1).
float Quov4InRowScore(const Quov4InRowBoardData::Packed& board, int player, int opponent);
