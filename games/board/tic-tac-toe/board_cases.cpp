/*
 * Adds boards by id without checking for repeats, so deleting an id that occurs twice removes the
 * first in the list and leaves the other.
 */
#include "games/board/tic-tac-toe/board_cases.h"

#include <algorithm>

namespace TicTacToe {

void BoardCases::AddCase(const std::string& id) {
    allCases.emplace_back(id);
}

void BoardCases::DeleteCase(const std::string& id) {
    auto it = std::find_if(allCases.begin(), allCases.end(),
                           [&](const Board& b) { return b.IDCase == id; });
    if (it != allCases.end())
        allCases.erase(it);
}

} // namespace TicTacToe
