#pragma once
// The bot of player 2: asks the search for its cell, reserves that touch cell and
// places its O a moment later.
#include "engine/core/component.h"

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

class TicTacToeInput;

class TicTacToeCom : public engine::Component {
public:
    static constexpr float kPlaceDelay = 1.25f;
    static constexpr float kCellReach = 0.5f; // a cell answers a move this close on both axes
    static constexpr glm::vec2 kNoMove{-1.0f, -1.0f};

    static TicTacToeCom* Instance() { return instance_.get(); }

    std::vector<engine::Handle<TicTacToeInput>> ticTacToeInputs;

    // The bot's move: search, reserve the cell, place after kPlaceDelay. With no
    // move left the bot does nothing.
    void CalculateSpawnPiece();
    // The search's move, or kNoMove.
    glm::vec2 ChoosePos();
    // A random empty cell of the search board, or kNoMove on a full board.
    glm::vec2 RandomPos();
    // Strength comes from the search depth; nothing to set here.
    void SetBotState(int) {}

protected:
    void Awake() override;

private:
    std::optional<glm::vec2> SearchMove();
    engine::Routine PlaceLater(glm::vec2 move);

    inline static engine::Handle<TicTacToeCom> instance_;
};
