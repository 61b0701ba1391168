// The penguin duel's decisions without a scene: the state changes on the stick,
// the facing angles, the corner test and rebound, the spawner rate and the break.
#include "games/arcade/frozen-beaks/frozen_beaks_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace frozen_beaks {
namespace {

using S = PinguinoState;

TEST(FrozenBeaksRules, TheStickMovesThePenguinThroughItsStates) {
    struct Case {
        S from;
        bool down; // a touch (else a release)
        glm::vec2 stick;
        S to;
    };
    const glm::vec2 still{0, 0}, pushed{0.4f, -0.2f};
    const Case cases[] = {
        {S::Flying, true, still, S::Idle},      // a touch stops a slide
        {S::Walking, true, pushed, S::Walking}, // and nothing else
        {S::Falling, true, still, S::Falling},
        {S::MovingToStarting, true, still, S::MovingToStarting},
        {S::Walking, false, pushed, S::Flying}, // a release after a drag slides
        {S::Walking, false, still, S::Idle},
        {S::Flying, false, still, S::Idle},
        {S::Falling, false, still, S::Idle}, // a still release ends the fall's control early
        {S::Falling, false, pushed, S::Falling},
        {S::Idle, false, pushed, S::Idle},
        {S::MovingToStarting, false, still, S::MovingToStarting}, // the walk back ignores it
        {S::MovingToStarting, false, pushed, S::MovingToStarting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << static_cast<int>(c.from) << " down " << c.down
                                        << " stick " << c.stick.x);
        EXPECT_EQ(c.down ? OnStickDown(c.from) : OnStickUp(c.from, c.stick), c.to);
    }
}

TEST(FrozenBeaksRules, FacingPointsRedAlongItsUpAndBlueAgainstIt) {
    struct Case {
        glm::vec2 dir;
        bool red;
        float z;
    };
    const Case cases[] = {{{0, 1}, true, 0},   {{-1, 0}, true, 90}, {{1, 0}, true, -90},
                          {{0, -1}, false, 0}, {{1, 0}, false, 90}, {{-1, 0}, false, -90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir.x << "," << c.dir.y << " red " << c.red);
        EXPECT_NEAR(FacingAngle(c.dir, c.red), c.z, 1e-3f);
        // The angle depends on the direction only, not on how far it reaches.
        EXPECT_NEAR(FacingAngle(c.dir * 37.0f, c.red), c.z, 1e-3f);
    }
    EXPECT_FLOAT_EQ(TurnToward(170.0f, -170.0f, 5.0f), 175.0f); // the short way round
    EXPECT_FLOAT_EQ(TurnToward(10.0f, 12.0f, 5.0f), 12.0f);
}

TEST(FrozenBeaksRules, CornersAreWithinHalfAUnitOfASideAndAnEnd) {
    const RinkLimits l;
    struct Case {
        glm::vec2 p;
        bool corner;
    };
    const Case cases[] = {{{7.0f, 13.7f}, true},  {{-7.0f, 13.7f}, true}, {{-7.0f, -13.7f}, true},
                          {{7.0f, -13.7f}, true}, {{7.5f, 0.0f}, false},  {{0.0f, 13.9f}, false},
                          {{6.7f, 13.7f}, false}, {{7.0f, 13.4f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(NearCorner(c.p, l, 0.5f), c.corner);
    }
}

TEST(FrozenBeaksRules, AReboundMirrorsOnTheWallsOwnNormalAndTurnsBackInACorner) {
    const float s = std::sqrt(0.5f);
    struct Case {
        const char* name;
        glm::vec2 u, normal;
        bool corner, zAtZero;
        glm::vec2 out;
    };
    const Case cases[] = {
        // A side wall sends the slide back across the rink, not up or down it.
        {"right wall", {s, s}, {-1, 0}, false, false, {-s, s}},
        {"left wall", {-s, -s}, {1, 0}, false, false, {s, -s}},
        {"top wall", {s, s}, {0, -1}, false, false, {s, -s}},
        {"bottom wall", {-s, -s}, {0, 1}, false, false, {-s, s}},
        {"corner", {s, s}, {-1, 0}, true, false, {-s, -s}},
        {"straight at the wall", {0, 1}, {0, -1}, false, true, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec2 r = Rebound(c.u, c.normal, c.u, c.corner, c.zAtZero);
        EXPECT_NEAR(r.x, c.out.x, 1e-4f);
        EXPECT_NEAR(r.y, c.out.y, 1e-4f);
    }
}

TEST(FrozenBeaksRules, FishComeFasterTheLongerThePlay) {
    struct Case {
        int time, fish;
    };
    const Case cases[] = {{2, 1}, {24, 1}, {26, 2}, {60, 2}, {62, 3}, {400, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(FishPerTick(c.time), c.fish);
    }
}

TEST(FrozenBeaksRules, TheHalfwayCountIsHalfTheTargetRoundedDown) {
    EXPECT_EQ(HalfwayCount(30), 15);
    EXPECT_EQ(HalfwayCount(15), 7);
}

} // namespace
} // namespace frozen_beaks
