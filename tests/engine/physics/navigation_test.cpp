// Grid paths and walking agents on a 3D floor and a 2D field.
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/nav_grid.h"
#include "engine/physics3d/nav_mesh_agent.h"
#include "engine/physics3d/physics3d.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The walk starts at `from`, so the leg to the first path point counts even though a path need not
// contain its own start. `from` is a by-value copy that serves as the previous point, and an empty
// path gives 0.
float PathLength(glm::vec2 from, const std::vector<glm::vec2>& path) {
    float d = 0;
    for (glm::vec2 p : path) {
        d += glm::length(p - from);
        from = p;
    }
    return d;
}

TEST(NavGrid, PathsGoAroundWallsWithoutCuttingCorners) {
    // 10 x 10 cells of 1; a wall at x = 5 from y = 0 to 8 leaves a gap at the top.
    NavGrid g({0, 0}, 1, 10, 10);
    // Stopping at y 8 leaves cell (5, 9) as the one open cell in the wall's column, so each route
    // has to climb to it.
    for (int y = 0; y <= 8; ++y)
        g.SetBlocked(5, y, true);
    const glm::vec2 from(1.5f, 1.5f), to(8.5f, 1.5f);
    auto path = g.FindPath(from, to);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), to);
    // Every leg is tested, the one from the start point included, so a shortcut across a blocked
    // cell fails at the leg that makes it.
    glm::vec2 at = from;
    for (glm::vec2 p : path) {
        EXPECT_TRUE(g.LineClear(at, p)) << p.x << "," << p.y;
        at = p;
    }
    // Up to the gap at y 9 and down again: about 2 * 7.6 + 1.
    EXPECT_GT(PathLength(from, path), 14.0f);
    // The straight line is only 7 long, so the lower bound proves the detour and the upper one
    // rejects a wandering route.
    EXPECT_LT(PathLength(from, path), 19.0f);

    // A diagonal squeeze between two blocked corners is refused.
    NavGrid d({0, 0}, 1, 3, 3);
    // The two blocked cells touch at the point (1, 1), so the start cell (0, 0) could only be left
    // diagonally between them.
    d.SetBlocked(1, 0, true);
    d.SetBlocked(0, 1, true);
    auto squeeze = d.FindPath({0.5f, 0.5f}, {2.5f, 2.5f});
    EXPECT_TRUE(squeeze.empty() || squeeze.back() != glm::vec2(2.5f, 2.5f));
}

TEST(NavGrid, BlockedOrWalledOffGoalsEndAsCloseAsTheyCan) {
    NavGrid g({0, 0}, 1, 10, 10);
    // Row y 6 and column x 6 close off cells 7 to 9 on both axes, together with the grid's edge.
    // The goal cell (8, 8) is itself free but cannot be reached.
    for (int x = 6; x <= 9; ++x)
        g.SetBlocked(x, 6, true);
    for (int y = 6; y <= 9; ++y)
        g.SetBlocked(6, y, true);
    auto path = g.FindPath({1.5f, 1.5f}, {8.5f, 8.5f}); // inside the walled corner
    ASSERT_FALSE(path.empty());
    const glm::vec2 end = path.back();
    EXPECT_TRUE(end.x < 6 || end.y < 6);                       // outside the enclosure
    // The centre of cell (8, 5), just outside the wall, is 3 away from the goal, so 3.2 leaves
    // little slack.
    EXPECT_LT(glm::length(end - glm::vec2(8.5f, 8.5f)), 3.2f); // next to its wall
    LogCapture logs;
    NavGrid bad({0, 0}, -1, 10, 10);
    EXPECT_TRUE(bad.empty());
    EXPECT_TRUE(bad.FindPath({0, 0}, {1, 1}).empty());
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "NavGrid"));
}

TEST(NavMeshAgent, WalksAroundAWallOnAFloorAndStops) {
    World world;
    Object* floor = world.CreateObject("floor");
    floor->AddComponent<PlaneCollider>()->setSize({20, 20});
    Object* wall = world.CreateObject("wall");
    wall->transform().setPosition({0, 1, 0});
    // The wall covers z -6 to 6 on a floor that reaches 10 each way, which leaves a way round at
    // both ends.
    wall->AddComponent<BoxCollider>()->setSize({1, 2, 12});
    Object* walker = world.CreateObject("walker");
    walker->transform().setPosition({-5, 0, 0});
    auto* agent = walker->AddComponent<NavMeshAgent>();
    agent->speed = 4;
    agent->stoppingDistance = 0.25f;
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->partialPath());
    const float first = agent->remainingDistance();
    // The direct distance is 10, so a value above 12 shows that the remaining distance is measured
    // along the path.
    EXPECT_GT(first, 12.0f); // must go round the 12-long wall
    bool touchedWall = false;
    // The cap is 10 seconds of walking, or 40 units at speed 4. An agent that never arrives fails
    // the check below instead of hanging the test.
    for (int i = 0; i < 600 && !agent->arrived(); ++i) {
        world.Frame(1.0f / 60);
        const glm::vec3 p = walker->transform().position();
        // 0.5 is half the wall's thickness and 0.4 the clearance the walker has to keep from its
        // face.
        if (std::abs(p.x) < 0.5f + 0.4f && std::abs(p.z) < 6.0f)
            touchedWall = true;
    }
    EXPECT_TRUE(agent->arrived());
    EXPECT_FALSE(touchedWall);
    const glm::vec3 end = walker->transform().position();
    // The agent halts stoppingDistance short of the goal, not on it.
    EXPECT_NEAR(glm::length(glm::vec2(end.x, end.z) - glm::vec2(5, 0)), 0.25f, 0.05f);
    EXPECT_FLOAT_EQ(end.y, 0);
    world.Frame(1.0f / 60);
    EXPECT_EQ(agent->velocity(), glm::vec3(0)); // standing still now
    EXPECT_EQ(walker->transform().position(), end);
}

TEST(NavMeshAgent, StopWarpAndResetOnA2DField) {
    World world;
    Object* block = world.CreateObject("block");
    block->AddComponent<BoxCollider2D>()->setSize({2, 2});
    Object* car = world.CreateObject("car");
    car->transform().setPosition({-4, 0, 1});
    auto* agent = car->AddComponent<NavMeshAgent>();
    // On the XY plane the agent walks in x and y, and the z of 1 given above has to survive the
    // walk.
    agent->plane = NavPlane::XY;
    agent->radius = 0.3f;
    agent->cellSize = 0.25f;
    agent->areaMin = glm::vec2(-6, -6);
    agent->areaMax = glm::vec2(6, 6);
    agent->SetDestination({4, 0, 0});
    // Stopping must hold the car in place without dropping the destination, since the walk resumes
    // below with no new SetDestination.
    agent->setIsStopped(true);
    for (int i = 0; i < 10; ++i)
        world.Frame(1.0f / 60);
    EXPECT_EQ(car->transform().position(), glm::vec3(-4, 0, 1));
    agent->setIsStopped(false);
    for (int i = 0; i < 30; ++i)
        world.Frame(1.0f / 60);
    EXPECT_GT(car->transform().position().x, -4);
    EXPECT_EQ(car->transform().position().z, 1); // the plane keeps its z
    // Unlike walking, Warp takes the whole position, so z goes from 1 to 0. The destination is
    // kept and the car walks on to it from the new place.
    agent->Warp({0, 4, 0});
    EXPECT_EQ(car->transform().position(), glm::vec3(0, 4, 0));
    EXPECT_TRUE(agent->hasPath());
    for (int i = 0; i < 300 && !agent->arrived(); ++i)
        world.Frame(1.0f / 60);
    EXPECT_TRUE(agent->arrived());
    EXPECT_NEAR(glm::length(glm::vec2(car->transform().position()) - glm::vec2(4, 0)), 0, 1e-3f);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    // The car still stands on its goal here, so arrived() has to depend on having a path and not
    // on position alone.
    EXPECT_FALSE(agent->arrived());
    LogCapture logs;
    EXPECT_FALSE(agent->SetDestination({NAN, 0, 0}));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "destination"));
}

} // namespace
