#pragma once
// The sliding puzzle without drawing: a Width x Height grid of tiles, each with a
// home cell, one of them the gap. Cells are (column, row), columns from the left,
// rows from the bottom. A tap in the gap's row or column slides the whole run
// between the tap and the gap one cell towards the gap.
#include <glm/vec2.hpp>

#include <vector>

class SlidingGrid {
public:
    enum class Tap {
        Ignored,   // no gap yet, outside the grid, or the gap itself
        NotInLine, // neither the gap's row nor its column: the tile shakes
        Slid,      // the run moved; counts one slide
    };

    SlidingGrid(int width = 3, int height = 3);

    int width() const { return width_; }
    int height() const { return height_; }
    // Tiles are indexed by their home cell: row * width + column.
    int TileAt(glm::ivec2 cell) const;
    glm::ivec2 CellOf(int tile) const { return cells_[static_cast<size_t>(tile)]; }
    glm::ivec2 HomeOf(int tile) const { return {tile % width_, tile / width_}; }
    // The number written on a tile: 1 at the top left, width x height at the bottom right.
    int NumberOf(int tile) const;
    int tiles() const { return width_ * height_; }

    // The bottom-right tile becomes the gap.
    void MakeGap();
    bool HasGap() const { return gap_ >= 0; }
    int gapTile() const { return gap_; }
    glm::ivec2 gap() const { return gap_ >= 0 ? CellOf(gap_) : glm::ivec2(-1); }

    // Moves the tile into the gap when the gap is its neighbour; false otherwise.
    bool MoveIfNextToGap(int tile);
    // One row of one scramble pass: for each column c the tiles of home (c, row),
    // then (c + 1, row + 1), (c + 2, row + 2), (c + 3, row + 3) inside the grid.
    void ScrambleRow(int row);
    // `passes` full passes over every row; no random step, so one size always
    // starts from one arrangement.
    void Scramble(int passes);

    // The tiles that moved in the last slide, nearest the gap first.
    const std::vector<int>& lastMoved() const { return moved_; }
    Tap TapCell(glm::ivec2 cell);

    // Every tile, the gap too, in its home cell.
    bool Solved() const;

private:
    bool Inside(glm::ivec2 c) const {
        return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_;
    }
    void Swap(int tile, int other);

    int width_, height_;
    std::vector<glm::ivec2> cells_; // per tile
    std::vector<int> at_;           // per cell: the tile in it
    std::vector<int> moved_;
    int gap_ = -1;
};
