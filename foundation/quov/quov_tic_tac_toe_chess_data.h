#pragma once
// The 3 x 3 tic-tac-toe position: the brain's default board and the board the
// tic-tac-toe bot searches. Cells hold 0 (empty) or the value of the side that
// took them; Matrix is indexed [x][y] and moves are listed x-major.
#include "foundation/quov/quov_board_data.h"

#include <array>
#include <bit>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

namespace quov_detail {
// Full lines per 9-bit cell mask, bit x * 3 + y: three of constant x, three of
// constant y, the main diagonal and the anti-diagonal.
constexpr std::array<std::uint8_t, 512> TicTacToeLineCounts() {
    constexpr std::uint32_t lines[8] = {0007, 0070, 0700, 0111, 0222, 0444, 0421, 0124};
    std::array<std::uint8_t, 512> counts{};
    for (std::uint32_t m = 0; m < 512; ++m)
        for (std::uint32_t l : lines)
            if ((m & l) == l)
                ++counts[m];
    return counts;
}
inline constexpr std::array<std::uint8_t, 512> kTicTacToeLineCount = TicTacToeLineCounts();
inline constexpr std::uint32_t kTicTacToeAllCells = 0x1FF;

// A 9-bit cell mask under each of the square's eight symmetries (turns and
// mirrors), one table per symmetry; the identity comes first.
constexpr std::array<std::array<std::uint16_t, 512>, 8> TicTacToeSymmetries() {
    std::array<std::array<std::uint16_t, 512>, 8> tables{};
    for (int g = 0; g < 8; ++g)
        for (std::uint32_t m = 0; m < 512; ++m) {
            std::uint32_t out = 0;
            for (int x = 0; x < 3; ++x)
                for (int y = 0; y < 3; ++y) {
                    if (!(m >> (x * 3 + y) & 1u))
                        continue;
                    // Turn by g % 4 quarters, then mirror x for the upper four.
                    int tx = x, ty = y;
                    for (int q = 0; q < g % 4; ++q) {
                        const int t = tx;
                        tx = ty;
                        ty = 2 - t;
                    }
                    if (g >= 4)
                        tx = 2 - tx;
                    out |= 1u << (tx * 3 + ty);
                }
            tables[static_cast<std::size_t>(g)][m] = static_cast<std::uint16_t>(out);
        }
    return tables;
}
inline constexpr std::array<std::array<std::uint16_t, 512>, 8> kTicTacToeSymmetry =
    TicTacToeSymmetries();
} // namespace quov_detail

class QuovTicTacToeChessData : public QuovBoardData {
public:
    int Matrix[3][3] = {};
    // Cell (x, y) of the move that produced this board.
    glm::vec2 justMove{0.0f, 0.0f};

    // An empty board.
    QuovTicTacToeChessData() = default;
    QuovTicTacToeChessData(const QuovTicTacToeChessData&) = default;
    QuovTicTacToeChessData& operator=(const QuovTicTacToeChessData&) = default;

    std::vector<std::unique_ptr<QuovBoardData>> NextSteps(int turn) const override;
    // Refills tic-tac-toe boards already in `steps` in place.
    std::size_t NextStepsInto(int turn,
                              std::vector<std::unique_ptr<QuovBoardData>>& steps) const override;
    bool IsWin(int turn) const override { return CountLines(turn) > 0; }
    void PrintData() const override;
    bool isCanMove() const override { return CellMask(0) != 0; }

    // Number of the eight lines whose three cells all hold `value`.
    int CountLines(int value) const { return quov_detail::kTicTacToeLineCount[CellMask(value)]; }
    // Bit x * 3 + y is set for each cell holding `value`.
    std::uint32_t CellMask(int value) const {
        const int* cells = &Matrix[0][0];
        std::uint32_t mask = 0;
        for (unsigned i = 0; i < 9; ++i)
            mask |= static_cast<std::uint32_t>(cells[i] == value) << i;
        return mask;
    }

    // The boards NextSteps(turn) would return, in the same order, handed one at a
    // time to `visit` without allocating; `visit` returns true to stop. The board
    // passed is only valid during the call.
    template <class Visit> bool ForEachNextStep(int turn, Visit&& visit) const {
        QuovTicTacToeChessData child(*this);
        int* cells = &child.Matrix[0][0];
        // Empty cells in ascending bit order are the x-major order of NextSteps.
        for (std::uint32_t empty = CellMask(0); empty != 0; empty &= empty - 1) {
            const int i = std::countr_zero(empty);
            cells[i] = turn;
            child.justMove = MoveOf(i);
            if (visit(static_cast<const QuovTicTacToeChessData&>(child)))
                return true;
            cells[i] = 0;
        }
        return false;
    }

    // The position as two cell masks in one word, the cells of 1 in the low half
    // and those of -1 in the high half: the search's own form, small enough to
    // travel in a register. It answers the same questions as the board.
    struct Packed {
        std::uint32_t cells = 0;

        bool operator==(const Packed&) const = default;

        std::uint32_t CellMask(int value) const {
            if (value == 1)
                return cells & 0xFFFF;
            if (value == -1)
                return cells >> 16;
            if (value == 0)
                return quov_detail::kTicTacToeAllCells & ~((cells >> 16) | cells);
            return 0;
        }
        int CountLines(int value) const {
            return quov_detail::kTicTacToeLineCount[CellMask(value)];
        }
        bool IsWin(int turn) const { return CountLines(turn) > 0; }
        bool isCanMove() const { return CellMask(0) != 0; }
        // `turn` must be 1 or -1.
        template <class Visit> bool ForEachNextStep(int turn, Visit&& visit) const {
            const int shift = turn == 1 ? 0 : 16;
            for (std::uint32_t empty = CellMask(0); empty != 0; empty &= empty - 1) {
                const std::uint32_t bit = empty & (~empty + 1);
                if (visit(Packed{cells | bit << shift}))
                    return true;
            }
            return false;
        }
        // The least of the position's eight images under the square's symmetries:
        // two positions get the same one exactly when a turn or mirror maps one
        // onto the other.
        Packed Canonical() const {
            std::uint32_t least = cells;
            for (std::size_t g = 1; g < 8; ++g) {
                const auto& map = quov_detail::kTicTacToeSymmetry[g];
                const std::uint32_t image =
                    map[cells & 0x1FF] | static_cast<std::uint32_t>(map[cells >> 16]) << 16;
                least = image < least ? image : least;
            }
            return Packed{least};
        }
    };
    // None unless every cell holds 0, 1 or -1 and the two sides are 1 and -1.
    std::optional<Packed> Pack(int sideFirst, int sideSecond) const;

private:
    static glm::vec2 MoveOf(int cell) {
        return {static_cast<float>(cell / 3), static_cast<float>(cell % 3)};
    }
};
