#pragma once
// A small grid planner for walking characters: cells are free or blocked, A* over
// 8 neighbours (no cutting past blocked corners), then the cell path is pulled
// straight where the line between two points stays on free cells. Coordinates
// are plane points: (x, z) for 3D floors, (x, y) for 2D fields.
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class NavGrid {
public:
    NavGrid() = default;
    // `origin` is the corner of cell (0, 0).
    NavGrid(glm::vec2 origin, float cellSize, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    float cellSize() const { return cell_; }
    glm::vec2 origin() const { return origin_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool Blocked(int x, int y) const;
    void SetBlocked(int x, int y, bool blocked);
    // Nearest cell (clamped into the grid) and a cell's centre.
    glm::ivec2 CellOf(glm::vec2 p) const;
    glm::vec2 CenterOf(glm::ivec2 c) const;
    bool Contains(glm::vec2 p) const;

    // Corners from `from` (excluded) to the goal. A blocked or unreachable goal
    // gives a path to the reachable cell nearest to it; no free cell: empty.
    std::vector<glm::vec2> FindPath(glm::vec2 from, glm::vec2 to) const;
    // True when every cell the segment crosses is free.
    bool LineClear(glm::vec2 a, glm::vec2 b) const;

private:
    int Index(int x, int y) const { return y * width_ + x; }
    glm::ivec2 NearestFree(glm::ivec2 c) const;

    glm::vec2 origin_{0.0f};
    float cell_ = 1.0f;
    int width_ = 0, height_ = 0;
    std::vector<unsigned char> blocked_;
};

} // namespace engine
