#pragma once
// Named 3 x 3 boards kept for authoring test positions; the game does not use them.
#include "engine/core/component.h"

#include <array>
#include <string>
#include <vector>

// Namespaced: "Board" is a common name among the board games of one library.
namespace TicTacToe {

enum class TickType { none = 0, red = 1, blue = 2 };

struct Board {
    std::string IDCase;
    bool showBoard = true;
    int rows = 3;
    int columns = 3;
    std::array<std::array<TickType, 3>, 3> board{};

    explicit Board(std::string id) : IDCase(std::move(id)) {}
};

class BoardCases : public engine::Component {
public:
    std::vector<Board> allCases;

    void AddCase(const std::string& id);
    // The first board with that id goes; an unknown id changes nothing.
    void DeleteCase(const std::string& id);
};

} // namespace TicTacToe
