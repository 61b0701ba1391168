/*
 * Converts the board to its two-mask form and lists the boards one move away. Both list builders
 * run ForEachNextStep and copy the child on each visit, because that child is one scratch board
 * reused for every move.
 */
#include "foundation/quov/quov_tic_tac_toe_chess_data.h"

#include <typeinfo>

std::optional<QuovTicTacToeChessData::Packed> QuovTicTacToeChessData::Pack(int sideFirst,
                                                                           int sideSecond) const {
    const bool sides = (sideFirst == 1 && sideSecond == -1) || (sideFirst == -1 && sideSecond == 1);
    if (!sides)
        return std::nullopt;
    const std::uint32_t plus = CellMask(1);
    const std::uint32_t minus = CellMask(-1);
    // A cell with any other value is in none of the three masks: a lone 2 at (0, 0) leaves the
    // union at 0x1FE.
    if ((plus | minus | CellMask(0)) != quov_detail::kTicTacToeAllCells)
        return std::nullopt;
    // The shift binds tighter than the or: 1 at (0, 0) and -1 at (1, 1) give 1 | 16 << 16 =
    // 0x100001.
    return Packed{plus | minus << 16};
}

std::vector<std::unique_ptr<QuovBoardData>> QuovTicTacToeChessData::NextSteps(int turn) const {
    std::vector<std::unique_ptr<QuovBoardData>> steps;
    steps.reserve(9);
    ForEachNextStep(turn, [&steps](const QuovTicTacToeChessData& child) {
        steps.push_back(std::make_unique<QuovTicTacToeChessData>(child));
        return false;
    });
    return steps;
}

std::size_t
QuovTicTacToeChessData::NextStepsInto(int turn,
                                      std::vector<std::unique_ptr<QuovBoardData>>& steps) const {
    std::size_t count = 0;
    ForEachNextStep(turn, [&](const QuovTicTacToeChessData& child) {
        if (count == steps.size())
            steps.push_back(std::make_unique<QuovTicTacToeChessData>(child));
        else if (steps[count] && typeid(*steps[count]) == typeid(QuovTicTacToeChessData))
            static_cast<QuovTicTacToeChessData&>(*steps[count]) = child;
        else
            steps[count] = std::make_unique<QuovTicTacToeChessData>(child);
        ++count;
        return false;
    });
    // Entries past this count are left from earlier fills, so callers must stop at it.
    return count;
}

void QuovTicTacToeChessData::PrintData() const {
    // The picture is built and dropped on purpose: the hook must have no effect,
    // and a fixed buffer keeps it free of allocations inside the search.
    char picture[3 * 8 + 1] = {};
    int at = 0;
    for (int x = 0; x < 3; ++x) {
        picture[at++] = '[';
        for (int y = 0; y < 3; ++y) {
            const int cell = Matrix[x][y];
            picture[at++] = cell == 0 ? '_' : (cell == 1 ? 'X' : 'O');
            picture[at++] = ' ';
        }
        // Replaces the space after the third cell, so a row with its newline takes 8 characters.
        picture[at - 1] = ']';
        picture[at++] = '\n';
    }
    picture[at] = '\0';
    (void)picture;
}
