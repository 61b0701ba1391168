/*
 * Runs the path finder over small grids and checks the routes it returns, mostly point by point.
 * Use sizes the grid and installs an overlap callback that answers from the blocked set, so a test
 * changes the obstacles by editing that set between queries. Route asks for a path around the wall
 * tags, and Expect builds the wanted list of start point, cell centres and end point. Call Use
 * before the first query, since it also sets the step and the probe radius.
 */
#include "foundation/quov/quov_grid_a_star_finding.h"

#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::vector<std::string> kWalls = {"Wall", "Building"};

// A grid of unit cells from the origin whose blocked cells are a set that the
// test changes between queries, as moving obstacles would.
class GridFinder : public ::testing::Test {
protected:
    void Use(int maxX, int maxY) {
        finder.step = 1.0f;
        finder.radius = 0.3f;
        // Both are counts, one past the last index: Use(5, 1) gives columns 0 to 4 in a single
        // row.
        finder.maxX = maxX;
        finder.maxY = maxY;
        finder.overlap = [this](glm::vec2 center, float radius, std::span<const std::string> tags) {
            ++probes;
            EXPECT_FLOAT_EQ(radius, 0.3f);
            const bool wallTag = std::find(tags.begin(), tags.end(), "Wall") != tags.end();
            // Column and row can be read straight from the centre because the step is 1 and the
            // origin is zero. Under a shifted origin the pairs in blocked would no longer name the
            // grid's cells.
            const std::pair<int, int> cell{static_cast<int>(std::lround(center.x)),
                                           static_cast<int>(std::lround(center.y))};
            return wallTag && blocked.count(cell) > 0;
        };
    }
    std::vector<glm::vec3> Route(glm::vec3 start, glm::vec3 end) {
        return finder.FindMovePath(start, end, kWalls);
    }
    static std::vector<glm::vec3> Expect(glm::vec3 start, std::vector<std::pair<int, int>> cells,
                                         glm::vec3 end) {
        std::vector<glm::vec3> route{start};
        for (auto [x, y] : cells)
            route.emplace_back(x, y, 0.0f);
        route.push_back(end);
        return route;
    }

    QuovGridAStarFinding finder;
    std::set<std::pair<int, int>> blocked;
    // Adds up over the queries of a test; Use does not reset it.
    int probes = 0;
};

TEST_F(GridFinder, StraightRouteListsStartCellsBeforeTheEndAndEndPoint) {
    Use(5, 1);
    const glm::vec3 start(0.1f, 0.2f, 0.0f), end(3.0f, 0.0f, 0.0f);
    // The start rounds to cell (0, 0), which is listed after the exact start point. The goal's
    // cell (3, 0) is not listed, as the end point stands in for it.
    EXPECT_EQ(Route(start, end), Expect(start, {{0, 0}, {1, 0}, {2, 0}}, end));
    // One probe for each of the 5 x 1 cells, including column 4 beyond the goal.
    EXPECT_EQ(probes, 5);
    for (int x = 0; x < 5; ++x) {
        SCOPED_TRACE(x);
        // The goal's cell is marked as path too, although the route leaves it out.
        EXPECT_EQ(finder.Cell(x, 0)->isPath, x <= 3);
    }
    EXPECT_EQ(finder.Cell(2, 0)->key(), "2,0");
}

TEST_F(GridFinder, SameCellGivesJustTheTwoPoints) {
    Use(3, 3);
    const glm::vec3 start(1.2f, 0.9f, 0.0f), end(0.8f, 1.3f, 0.0f);
    EXPECT_EQ(Route(start, end), Expect(start, {}, end));
}

// Equal routes: the earlier neighbour (x + 1 first) and the earlier open cell win,
// and an equal score from a later predecessor takes the cell over: the route to
// (2, 2) turns through (0, 1) and (1, 1), not along the first row.
TEST_F(GridFinder, TiesFollowNeighbourOrderAndLaterEqualPredecessors) {
    Use(2, 2);
    glm::vec3 start(0, 0, 0), end(1, 1, 0);
    EXPECT_EQ(Route(start, end), Expect(start, {{0, 0}, {1, 0}}, end));
    Use(3, 3);
    end = glm::vec3(2, 2, 0);
    EXPECT_EQ(Route(start, end), Expect(start, {{0, 0}, {0, 1}, {1, 1}, {2, 1}}, end));
}

TEST_F(GridFinder, BlockedGoalEndsAtTheFreeNeighbourThenTheEndPoint) {
    Use(4, 1);
    blocked = {{3, 0}};
    const glm::vec3 start(0, 0, 0), end(3, 0, 0);
    // The same points as for a free goal: only the blocked cell's flags below show the difference.
    EXPECT_EQ(Route(start, end), Expect(start, {{0, 0}, {1, 0}, {2, 0}}, end));
    EXPECT_FALSE(finder.Cell(3, 0)->isActive);
    EXPECT_TRUE(finder.Cell(3, 0)->isPath);
}

TEST_F(GridFinder, ObstaclesAreProbedAnewAtEveryQuery) {
    Use(3, 2);
    const glm::vec3 start(0, 0, 0), end(2, 0, 0);
    EXPECT_EQ(Route(start, end), Expect(start, {{0, 0}, {1, 0}}, end));
    blocked = {{1, 0}};
    // Steps go along rows and columns only, so passing (1, 0) takes the whole second row.
    EXPECT_EQ(Route(start, end), Expect(start, {{0, 0}, {0, 1}, {1, 1}, {2, 1}}, end));
    // Two queries over 3 x 2 cells make 12 probes, so nothing is kept from the first one.
    EXPECT_EQ(probes, 12);
    // Tags that name no obstacle leave every cell free.
    const std::vector<std::string> other = {"Player"};
    EXPECT_EQ(finder.FindMovePath(start, end, other), Expect(start, {{0, 0}, {1, 0}}, end));
}

TEST_F(GridFinder, WalledInStartHasNoRouteButABlockedStartStillLeaves) {
    Use(3, 3);
    // These are the four side neighbours of the centre. The corners stay free, so a diagonal step
    // would find a way out and fail the test.
    blocked = {{2, 1}, {1, 2}, {1, 0}, {0, 1}};
    EXPECT_TRUE(Route({1, 1, 0}, {0, 0, 0}).empty());
    Use(3, 1);
    blocked = {{0, 0}};
    const glm::vec3 start(0, 0, 0), end(2, 0, 0);
    EXPECT_EQ(Route(start, end), Expect(start, {{0, 0}, {1, 0}}, end));
}

// Points become cells by rounding halves to even; one past the last cell, or more
// than half a step below the origin, is outside.
TEST_F(GridFinder, PointsRoundHalvesToEvenAndOutsidePointsGiveNoRoute) {
    Use(4, 4);
    finder.origin = glm::vec3(10.0f, 20.0f, 5.0f);
    struct Case {
        float x, y;
        bool inside;
        int column, row;
    };
    // 0.5 goes to column 0, while 1.5 and 2.5 both go to 2. 3.5 goes to 4, past the last index 3,
    // and -0.6 goes to -1.
    const Case cases[] = {
        {0.5f, 0.0f, true, 0, 0},  {1.5f, 0.0f, true, 2, 0},   {2.5f, 1.5f, true, 2, 2},
        {-0.5f, 0.0f, true, 0, 0}, {-0.6f, 0.0f, false, 0, 0}, {3.5f, 0.0f, false, 0, 0},
        {0.0f, 4.0f, false, 0, 0}, {3.4f, 3.4f, true, 3, 3},
    };
    const glm::vec3 far(13.0f, 23.0f, 5.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        const glm::vec3 start(10.0f + c.x, 20.0f + c.y, 5.0f);
        const auto route = finder.FindMovePath(start, far, kWalls);
        if (!c.inside) {
            EXPECT_TRUE(route.empty());
            // An outside point must fail as the goal as well as the start.
            EXPECT_TRUE(finder.FindMovePath(far, start, kWalls).empty());
            continue;
        }
        ASSERT_GE(route.size(), 2u);
        EXPECT_EQ(route.front(), start);
        // A start of (3.4, 3.4) shares the goal's cell (3, 3), so no centre is listed between the
        // two points.
        if (c.column == 3 && c.row == 3) {
            EXPECT_EQ(route.size(), 2u);
        } else {
            // The second point is the centre of the start's cell, which shows how the start was
            // rounded.
            EXPECT_EQ(route[1], glm::vec3(10.0f + c.column, 20.0f + c.row, 5.0f));
        }
        EXPECT_EQ(route.back(), far);
    }
}

TEST_F(GridFinder, BadSettingsGiveNoRouteAndALogLine) {
    Use(3, 3);
    engine::LogCapture log;
    finder.step = 0.0f;
    EXPECT_TRUE(Route({0, 0, 0}, {1, 1, 0}).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "step"));
    finder.step = 1.0f;
    finder.maxX = 0;
    EXPECT_TRUE(Route({0, 0, 0}, {0, 0, 0}).empty());
    finder.maxX = 3;
    finder.overlap = nullptr;
    // A missing overlap test is no error: the route still comes back as start, cell (0, 0) and
    // end, with a warning in the log.
    EXPECT_EQ(Route({0, 0, 0}, {1, 0, 0}).size(), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no overlap test"));
}

} // namespace
