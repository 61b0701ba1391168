/*
 * Finds a route over a grid by A* with four neighbours per cell and unit step cost. FindMovePath
 * checks the settings, has GenerateCells rebuild the grid, maps both points to cells and passes
 * their indices to _FindObjectPath, which searches and then walks the predecessor links back. The
 * search state lives in the cells themselves, so each search needs a freshly generated grid. After
 * a query the cells keep their marks for callers to read.
 */
#include "foundation/quov/quov_grid_a_star_finding.h"

#include "engine/log/log.h"

#include <cmath>
#include <cstdlib>

namespace {

// Grids are probed once per cell on every query; anything larger than this is an
// authoring mistake, not a field.
constexpr long kMaxCells = 1 << 20;

} // namespace

std::string QuovGridAStarFinding::QuovGridCellStarFinding::key() const {
    return std::to_string(x) + "," + std::to_string(y);
}

glm::vec3 QuovGridAStarFinding::CellCenter(int x, int y) const {
    return {origin.x + step * static_cast<float>(x), origin.y + step * static_cast<float>(y),
            origin.z};
}

QuovGridAStarFinding::QuovGridCellStarFinding* QuovGridAStarFinding::Cell(int x, int y) {
    if (x < 0 || y < 0 || x >= maxX || y >= maxY)
        return nullptr;
    const std::size_t index =
        static_cast<std::size_t>(x) * static_cast<std::size_t>(maxY) + static_cast<std::size_t>(y);
    // maxX and maxY are public and may have changed since the grid was built, so the index is also
    // checked against the actual size.
    return index < cells.size() ? &cells[index] : nullptr;
}

void QuovGridAStarFinding::GenerateCells(std::span<const std::string> colliTags) {
    // Clearing first means that every early return leaves an empty grid, which FindMovePath takes
    // as no route.
    cells.clear();
    if (maxX <= 0 || maxY <= 0)
        return;
    if (static_cast<long>(maxX) * static_cast<long>(maxY) > kMaxCells) {
        engine::Log::Error("QuovGridAStarFinding: grid of " + std::to_string(maxX) + " x " +
                           std::to_string(maxY) + " cells is too large; no grid built");
        return;
    }
    cells.resize(static_cast<std::size_t>(maxX) * static_cast<std::size_t>(maxY));
    for (int x = 0; x < maxX; ++x) {
        for (int y = 0; y < maxY; ++y) {
            auto& cell = cells[static_cast<std::size_t>(x) * static_cast<std::size_t>(maxY) +
                               static_cast<std::size_t>(y)];
            cell = QuovGridCellStarFinding{};
            cell.x = x;
            cell.y = y;
            // Without an overlap test the cells keep their default of active, so nothing blocks
            // the route.
            if (overlap) {
                const glm::vec3 center = CellCenter(x, y);
                cell.isActive = !overlap(glm::vec2(center.x, center.y), radius, colliTags);
            }
        }
    }
}

bool QuovGridAStarFinding::ToCell(glm::vec3 point, int& x, int& y) const {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const float column = std::nearbyint((point.x - origin.x) / step);
    const float row = std::nearbyint((point.y - origin.y) / step);
    // The negated form also rejects NaN, and it must come before the casts, since converting an
    // out-of-range float to int is undefined.
    if (!(column >= 0.0f && column < static_cast<float>(maxX)))
        return false;
    if (!(row >= 0.0f && row < static_cast<float>(maxY)))
        return false;
    x = static_cast<int>(column);
    y = static_cast<int>(row);
    return true;
}

void QuovGridAStarFinding::CalculatePoint(QuovGridCellStarFinding& cell,
                                          const QuovGridCellStarFinding& from,
                                          const QuovGridCellStarFinding& end, int fromIndex) {
    const float g = from.g + 1.0f;
    // Manhattan distance never overestimates here, because a move changes one coordinate by one
    // and costs 1.
    const float h = static_cast<float>(std::abs(cell.x - end.x) + std::abs(cell.y - end.y));
    // An equal f also hands the cell to the later predecessor, closed cells included.
    if (cell.f >= g + h) {
        cell.previous = fromIndex;
        cell.g = g;
        cell.h = h;
        cell.f = g + h;
    }
}

std::vector<glm::vec3> QuovGridAStarFinding::FindMovePath(glm::vec3 start, glm::vec3 end,
                                                          std::span<const std::string> colliTags) {
    // ToCell divides by step, so zero, negative, infinite and NaN values are all turned away
    // first.
    if (!(step > 0.0f) || !std::isfinite(step)) {
        engine::Log::Error("QuovGridAStarFinding: step " + std::to_string(step) +
                           " is not a positive cell size");
        return {};
    }
    if (!overlap && !warnedNoOverlap_) {
        engine::Log::Warning("QuovGridAStarFinding: no overlap test; every cell is free");
        warnedNoOverlap_ = true;
    }
    GenerateCells(colliTags);
    if (cells.empty())
        return {};
    int sx = 0, sy = 0, ex = 0, ey = 0;
    if (!ToCell(start, sx, sy) || !ToCell(end, ex, ey))
        return {};
    // Uses the same x * maxY + y layout that GenerateCells fills.
    return _FindObjectPath(sx * maxY + sy, ex * maxY + ey, start, end);
}

std::vector<glm::vec3> QuovGridAStarFinding::_FindObjectPath(int startIndex, int endIndex,
                                                             glm::vec3 start, glm::vec3 end) {
    const auto at = [this](int index) -> QuovGridCellStarFinding& {
        return cells[static_cast<std::size_t>(index)];
    };
    const QuovGridCellStarFinding& endCell = at(endIndex);
    // A search that reaches its end can leave entries behind, so the list is emptied before reuse.
    open_.clear();
    open_.push_back(startIndex);
    // The start serves as its own predecessor, which gives it g = 0 + 1. That self-link is never
    // followed, as the walk back stops on reaching the start.
    CalculatePoint(at(startIndex), at(startIndex), endCell, startIndex);
    at(startIndex).state = CellState::Open;

    bool found = false;
    while (!open_.empty() && !found) {
        std::size_t pick = 0;
        // The strict comparison keeps the earliest entry among equal f values, and erase preserves
        // the order, so the same grid gives the same route.
        for (std::size_t i = 1; i < open_.size(); ++i)
            if (at(open_[i]).f < at(open_[pick]).f)
                pick = i;
        const int currentIndex = open_[pick];
        open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(pick));
        QuovGridCellStarFinding& current = at(currentIndex);
        current.state = CellState::Close;

        const int nx[4] = {current.x + 1, current.x, current.x, current.x - 1};
        const int ny[4] = {current.y, current.y + 1, current.y - 1, current.y};
        for (int k = 0; k < 4; ++k) {
            // Both coordinates need checking because an index alone would wrap into the next
            // column: with maxY 10, cell (2, 10) would become 30, which is (3, 0).
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= maxX || ny[k] >= maxY)
                continue;
            const int index = nx[k] * maxY + ny[k];
            QuovGridCellStarFinding& next = at(index);
            const bool isEnd = index == endIndex;
            // The end cell is linked even when blocked, so a route can finish on an obstacle but
            // not pass through one.
            if (next.isActive || isEnd)
                CalculatePoint(next, current, endCell, currentIndex);
            // A cell joins the list once; if its f drops later, the scan above reads the new value
            // from the cell.
            if (next.isActive && next.state == CellState::Normal) {
                open_.push_back(index);
                next.state = CellState::Open;
            }
            // A neighbour of the end has h 1, so the end's cost equals that neighbour's f, already
            // the lowest open one. Stopping at first contact therefore still gives a shortest
            // route.
            if (isEnd)
                found = true;
        }
    }
    if (!found)
        return {};

    // The cells before the end cell, walked back to the start cell.
    std::vector<int> chain;
    // When both points share a cell this loop does not run, and the route is just the two given
    // points.
    for (int index = endIndex; index != startIndex;) {
        index = at(index).previous;
        // A route cannot hold more cells than the grid, so the size test ends the walk if the
        // links ever form a loop.
        if (index < 0 || chain.size() >= cells.size()) {
            engine::Log::Error("QuovGridAStarFinding: broken route links");
            return {};
        }
        chain.push_back(index);
    }
    std::vector<glm::vec3> route;
    route.reserve(chain.size() + 2);
    route.push_back(start);
    // The chain runs from end to start, so it is read backwards. From cell (0, 0) to (2, 0) the
    // route is the start point, the centres of (0, 0) and (1, 0), then the end point; the end
    // cell's own centre is left out.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        QuovGridCellStarFinding& cell = at(*it);
        cell.isPath = true;
        route.push_back(CellCenter(cell.x, cell.y));
    }
    at(endIndex).isPath = true;
    route.push_back(end);
    return route;
}
