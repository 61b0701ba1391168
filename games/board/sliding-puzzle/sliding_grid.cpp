/*
 * Holds the puzzle's arrangement as two tables that mirror each other: the cell of each tile and
 * the tile in each cell. After construction only Swap changes them, so they stay in step. MakeGap
 * has to come before moves; until then taps and scramble steps change nothing. Scrambling moves
 * tiles by legal slides alone, so a scrambled board can be solved.
 */
#include "games/board/sliding-puzzle/sliding_grid.h"

#include <algorithm>
#include <cstdlib>

SlidingGrid::SlidingGrid(int width, int height)
    : width_(std::max(2, width)), height_(std::max(2, height)) {
    cells_.resize(static_cast<size_t>(tiles()));
    at_.resize(static_cast<size_t>(tiles()));
    for (int t = 0; t < tiles(); ++t) {
        cells_[static_cast<size_t>(t)] = HomeOf(t);
        at_[static_cast<size_t>(t)] = t;
    }
}

int SlidingGrid::TileAt(glm::ivec2 cell) const {
    return Inside(cell) ? at_[static_cast<size_t>(cell.y * width_ + cell.x)] : -1;
}

int SlidingGrid::NumberOf(int tile) const {
    const glm::ivec2 home = HomeOf(tile);
    // Rows count from the bottom but numbers from the top, so the row is flipped: on 3 x 3, tile 6
    // with home (0, 2) gets 1 and tile 2 with home (2, 0) gets 9.
    return (height_ - 1 - home.y) * width_ + home.x + 1;
}

void SlidingGrid::MakeGap() {
    gap_ = TileAt({width_ - 1, 0});
}

void SlidingGrid::Swap(int tile, int other) {
    // Both cells are read before either table is written, as CellOf reads from one of them.
    const glm::ivec2 a = CellOf(tile), b = CellOf(other);
    cells_[static_cast<size_t>(tile)] = b;
    cells_[static_cast<size_t>(other)] = a;
    at_[static_cast<size_t>(b.y * width_ + b.x)] = tile;
    at_[static_cast<size_t>(a.y * width_ + a.x)] = other;
}

bool SlidingGrid::MoveIfNextToGap(int tile) {
    if (gap_ < 0 || tile == gap_ || tile < 0 || tile >= tiles())
        return false;
    const glm::ivec2 d = CellOf(tile) - gap();
    if (std::abs(d.x) + std::abs(d.y) != 1)
        return false;
    Swap(tile, gap_);
    return true;
}

// Tiles are picked by home cell, not by where they lie now. On a fresh 3 x 3 with its gap, row 0
// moves just tile 1, from (1, 0) to (2, 0).
void SlidingGrid::ScrambleRow(int row) {
    for (int c = 0; c < width_; ++c)
        for (int k = 0; k < 4; ++k) {
            const glm::ivec2 home{c + k, row + k};
            if (Inside(home))
                MoveIfNextToGap(home.y * width_ + home.x);
        }
}

void SlidingGrid::Scramble(int passes) {
    for (int p = 0; p < passes; ++p)
        for (int row = 0; row < height_; ++row)
            ScrambleRow(row);
}

SlidingGrid::Tap SlidingGrid::TapCell(glm::ivec2 cell) {
    moved_.clear();
    if (gap_ < 0 || !Inside(cell) || cell == gap())
        return Tap::Ignored;
    const glm::ivec2 g = gap();
    if (cell.x != g.x && cell.y != g.y)
        return Tap::NotInLine;
    // Step from the gap towards the tap: each tile in turn takes the gap's place.
    const glm::ivec2 step{cell.x > g.x   ? 1
                          : cell.x < g.x ? -1
                                         : 0,
                          cell.y > g.y   ? 1
                          : cell.y < g.y ? -1
                                         : 0};
    // With the gap at (2, 0), a tap on (0, 0) moves the tile at (1, 0) to (2, 0), then the one at
    // (0, 0) to (1, 0); the gap ends on the tapped cell.
    for (glm::ivec2 c = g + step;; c += step) {
        const int tile = TileAt(c);
        Swap(tile, gap_);
        moved_.push_back(tile);
        if (c == cell)
            break;
    }
    return Tap::Slid;
}

bool SlidingGrid::Solved() const {
    for (int t = 0; t < tiles(); ++t)
        if (CellOf(t) != HomeOf(t))
            return false;
    return true;
}
