#pragma once
// A* over a square grid laid from `origin`, for computer-driven characters. Every
// query rebuilds the grid from an overlap test, so moving obstacles are seen at
// once; the result is the start point, the centres of the route's cells and the
// end point.
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <vector>

class QuovGridAStarFinding {
public:
    enum class CellState : std::uint8_t { Normal = 0, Open = 1, Close = 2 };

    struct QuovGridCellStarFinding {
        int x = 0;
        int y = 0;
        // Steps from the start cell (the start cell itself counts 1).
        float g = 0.0f;
        // Manhattan distance to the end cell, in cells.
        float h = 0.0f;
        // g + h; the large start value marks a cell no route has touched.
        float f = 100000000.0f;
        bool isActive = true;
        bool isPath = false;
        // Index of the predecessor in `cells`, -1 for none.
        int previous = -1;
        CellState state = CellState::Normal;

        std::string key() const;
    };

    // True when a collider carrying one of `colliTags` overlaps the circle of
    // `radius` around `center` (the physics layer's overlap query, or a stand-in).
    using OverlapTest =
        std::function<bool(glm::vec2 center, float radius, std::span<const std::string> colliTags)>;

    float step = 0.05f;
    int maxX = 10;
    int maxY = 10;
    float radius = 0.3f;
    // The component's world position: centre of cell (0, 0).
    glm::vec3 origin{0.0f, 0.0f, 0.0f};
    OverlapTest overlap;

    // The grid of the last query, cell (x, y) at x * maxY + y.
    std::vector<QuovGridCellStarFinding> cells;

    // The route from `start` to `end` avoiding cells blocked by `colliTags`, or an
    // empty list when a point lies outside the grid or no route exists.
    std::vector<glm::vec3> FindMovePath(glm::vec3 start, glm::vec3 end,
                                        std::span<const std::string> colliTags);

    // Rebuilds `cells`, asking the overlap test once per cell.
    void GenerateCells(std::span<const std::string> colliTags);

    glm::vec3 CellCenter(int x, int y) const;
    QuovGridCellStarFinding* Cell(int x, int y);

private:
    // Column or row of a coordinate, halves to even; false outside the grid.
    bool ToCell(glm::vec3 point, int& x, int& y) const;
    void CalculatePoint(QuovGridCellStarFinding& cell, const QuovGridCellStarFinding& from,
                        const QuovGridCellStarFinding& end, int fromIndex);
    std::vector<glm::vec3> _FindObjectPath(int startIndex, int endIndex, glm::vec3 start,
                                           glm::vec3 end);

    std::vector<int> open_;
    bool warnedNoOverlap_ = false;
};
