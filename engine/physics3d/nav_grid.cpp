/*
 * Keeps one blocked flag per cell, row by row, and searches the flags for walking paths. FindPath
 * snaps both ends to free cells through CellOf and NearestFree, runs A* between them, follows the
 * parent links back into a list of cell centres, and thins that list with LineClear. Blocked
 * counts everything outside the grid as blocked, so the A* loop needs no border checks of its own.
 * The searches keep their working arrays local and leave the grid unchanged.
 */
#include "engine/physics3d/nav_grid.h"

#include "engine/log/log.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <queue>

namespace engine {

NavGrid::NavGrid(glm::vec2 origin, float cellSize, int width, int height) {
    // Written as !(cellSize > 0) so that NaN is refused too. After the early return width and
    // height are still 0, so empty() is true and FindPath gives no corners.
    if (!(cellSize > 0) || !std::isfinite(cellSize) || width <= 0 || height <= 0 ||
        !std::isfinite(origin.x) || !std::isfinite(origin.y)) {
        Log::Warning("NavGrid: bad size (" + std::to_string(width) + " x " +
                     std::to_string(height) + ", cell " + std::to_string(cellSize) +
                     "); the grid is empty");
        return;
    }
    origin_ = origin;
    cell_ = cellSize;
    width_ = width;
    height_ = height;
    blocked_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

bool NavGrid::Blocked(int x, int y) const {
    return !InBounds(x, y) || blocked_[static_cast<size_t>(Index(x, y))] != 0;
}

void NavGrid::SetBlocked(int x, int y, bool b) {
    if (InBounds(x, y))
        blocked_[static_cast<size_t>(Index(x, y))] = b ? 1 : 0;
}

glm::ivec2 NavGrid::CellOf(glm::vec2 p) const {
    const glm::vec2 f = (p - origin_) / cell_;
    return {std::clamp(static_cast<int>(std::floor(f.x)), 0, std::max(0, width_ - 1)),
            std::clamp(static_cast<int>(std::floor(f.y)), 0, std::max(0, height_ - 1))};
}

glm::vec2 NavGrid::CenterOf(glm::ivec2 c) const {
    return origin_ + (glm::vec2(c) + 0.5f) * cell_;
}

// Half-open: a point on the far edge is outside here, although CellOf clamps it into the last
// cell.
bool NavGrid::Contains(glm::vec2 p) const {
    const glm::vec2 f = (p - origin_) / cell_;
    return f.x >= 0 && f.y >= 0 && f.x < static_cast<float>(width_) &&
           f.y < static_cast<float>(height_);
}

// Breadth-first over the four side neighbours, so "nearest" counts steps, not straight distance. A
// blocked c must be in bounds because it indexes seen directly; callers get it from CellOf on a
// non-empty grid. (-1, -1) means that no cell is free.
glm::ivec2 NavGrid::NearestFree(glm::ivec2 c) const {
    if (!Blocked(c.x, c.y))
        return c;
    std::vector<unsigned char> seen(blocked_.size(), 0);
    std::queue<glm::ivec2> q;
    q.push(c);
    seen[static_cast<size_t>(Index(c.x, c.y))] = 1;
    while (!q.empty()) {
        const glm::ivec2 p = q.front();
        q.pop();
        if (!Blocked(p.x, p.y))
            return p;
        for (glm::ivec2 d :
             {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
            const glm::ivec2 n = p + d;
            if (!InBounds(n.x, n.y) || seen[static_cast<size_t>(Index(n.x, n.y))])
                continue;
            seen[static_cast<size_t>(Index(n.x, n.y))] = 1;
            q.push(n);
        }
    }
    return {-1, -1};
}

bool NavGrid::LineClear(glm::vec2 a, glm::vec2 b) const {
    const float len = glm::length(b - a);
    // Samples lie at most a quarter cell apart: with cell 0.5, a length of 1 gives 8 steps and 9
    // tested points. The minimum of 1 avoids 0 / 0 when a equals b.
    const int samples = std::max(1, static_cast<int>(std::ceil(len / (cell_ * 0.25f))));
    for (int i = 0; i <= samples; ++i) {
        const glm::vec2 p = a + (b - a) * (static_cast<float>(i) / static_cast<float>(samples));
        const glm::ivec2 c = CellOf(p);
        if (Blocked(c.x, c.y))
            return false;
    }
    return true;
}

std::vector<glm::vec2> NavGrid::FindPath(glm::vec2 from, glm::vec2 to) const {
    std::vector<glm::vec2> out;
    if (empty())
        return out;
    const glm::ivec2 start = NearestFree(CellOf(from));
    const glm::ivec2 wanted = CellOf(to);
    const glm::ivec2 goal = NearestFree(wanted);
    if (start.x < 0 || goal.x < 0)
        return out;
    // The path may end on `to` itself only if its cell is free and it was not clamped in from
    // outside.
    const bool exact = goal == wanted && Contains(to);

    const size_t n = blocked_.size();
    constexpr float kInf = std::numeric_limits<float>::max();
    std::vector<float> g(n, kInf);
    std::vector<int> parent(n, -1);
    std::vector<unsigned char> closed(n, 0);
    // Cost over open ground: an offset of (5, 2) gives 3 + 2 * 1.414 = 5.83. It does not
    // overestimate, so the path is shortest once goal is taken from the queue.
    auto h = [&](glm::ivec2 c) {
        const glm::ivec2 d = glm::abs(c - goal);
        const int lo = std::min(d.x, d.y), hi = std::max(d.x, d.y);
        return static_cast<float>(hi - lo) + 1.41421356f * static_cast<float>(lo);
    };
    using Node = std::pair<float, int>;
    std::priority_queue<Node, std::vector<Node>, std::greater<>> open;
    const int s = Index(start.x, start.y);
    g[static_cast<size_t>(s)] = 0;
    open.push({h(start), s});
    int best = s;
    float bestH = h(start);
    bool reached = false;
    while (!open.empty()) {
        const int cur = open.top().second;
        open.pop();
        // A cell is pushed again whenever a cheaper way to it is found; its older entries are
        // dropped here.
        if (closed[static_cast<size_t>(cur)])
            continue;
        closed[static_cast<size_t>(cur)] = 1;
        const glm::ivec2 c(cur % width_, cur / width_);
        // The closed cell closest to goal becomes the path's end if the queue runs dry first.
        if (const float hc = h(c); hc < bestH) {
            bestH = hc;
            best = cur;
        }
        if (c == goal) {
            reached = true;
            best = cur;
            break;
        }
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy)
                    continue;
                const glm::ivec2 nb = c + glm::ivec2(dx, dy);
                if (Blocked(nb.x, nb.y))
                    continue;
                // No squeezing diagonally past a blocked corner.
                if (dx && dy && (Blocked(c.x + dx, c.y) || Blocked(c.x, c.y + dy)))
                    continue;
                const int ni = Index(nb.x, nb.y);
                const float ng = g[static_cast<size_t>(cur)] + ((dx && dy) ? 1.41421356f : 1.0f);
                if (ng >= g[static_cast<size_t>(ni)])
                    continue;
                g[static_cast<size_t>(ni)] = ng;
                parent[static_cast<size_t>(ni)] = cur;
                open.push({ng + h(nb), ni});
            }
        }
    }
    std::vector<glm::vec2> cells;
    for (int i = best; i != -1; i = parent[static_cast<size_t>(i)])
        cells.push_back(CenterOf({i % width_, i / width_}));
    std::reverse(cells.begin(), cells.end());
    if (reached && exact)
        cells.back() = to;
    // Pull the path straight from each kept corner as far as the line stays free.
    glm::vec2 anchor = from;
    size_t i = 0;
    if (!cells.empty() && glm::length(cells.front() - from) < cell_ * 0.5f && cells.size() > 1)
        i = 1;
    while (i < cells.size()) {
        // Falling back to i guarantees progress: if no later cell is in clear line, the next one
        // is kept as a corner.
        size_t far = i;
        for (size_t j = cells.size(); j-- > i + 1;) {
            if (LineClear(anchor, cells[j])) {
                far = j;
                break;
            }
        }
        out.push_back(cells[far]);
        anchor = cells[far];
        i = far + 1;
    }
    return out;
}

} // namespace engine
