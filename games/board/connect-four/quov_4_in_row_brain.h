#pragma once
// The connect-four bot's search: QuovBrain's alpha-beta on the 7 x 6 board, scored
// by runs weighted towards the centre (Quov4InRowScore). The brain plays -1
// (player 2) against 1 (player 1); the adapter sets its depth.
#include "engine/core/component.h"
#include "foundation/quov/quov_4_in_row_board_data.h"
#include "foundation/quov/quov_brain_of.h"

class Quov4InRowBrain : public engine::Component,
                        public QuovBrainOf<Quov4InRowBoardData, Quov4InRowBrain> {
public:
    // The live brain of the running game (the last one created).
    static Quov4InRowBrain* Instance() { return instance_.get(); }

    // The board or its packed form: the search runs on the packed one.
    template <class Position> float EvaluateBoard(const Position& board) const {
        return Quov4InRowScore(board, player, opponent);
    }

    // The board being searched, as the game writes it; never null.
    Quov4InRowBoardData& Board();
    // A new empty board, so a new match never sees the old pieces.
    void ResetBoard();

    void Awake() override;

private:
    inline static engine::Handle<Quov4InRowBrain> instance_;
};
