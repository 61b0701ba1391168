// The snakes rules that need no match: where an edge zone sends a head, and the
// head's history that keeps only what a follower reads.
#include "games/arcade/snakes/snakes_corpo.h"
#include "games/arcade/snakes/snakes_head.h"

#include <gtest/gtest.h>

namespace {

using snakes::Zone;

TEST(SnakesRules, AnEdgeZoneSendsTheHeadToTheMirroredPlaceInsideTheArena) {
    struct Case {
        glm::vec2 at;
        Zone zone;
        glm::vec2 to;
    };
    const Case cases[] = {
        {{13, 5}, Zone::Porta, {-12, 5}}, // left to right, held inside
        {{-11.5f, -7}, Zone::Porta, {11.5f, -7}},
        {{3, 22}, Zone::Box, {-3, -21}}, // through the centre, held inside
        {{-4, -21.5f}, Zone::Box, {4, 21}},
        {{14, 30}, Zone::Porta, {-12, 21}}, // a side zone keeps y, but within the arena
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        const glm::vec2 to = snakes::WrapThroughZone(c.at, c.zone);
        EXPECT_FLOAT_EQ(to.x, c.to.x);
        EXPECT_FLOAT_EQ(to.y, c.to.y);
    }
}

TEST(SnakesRules, TheHistoryKeepsTheNewestEightAndAFollowerReadsSevenStepsBack) {
    struct Case {
        int pushes;
        float followed; // x of entry 7 (the oldest kept when fewer)
    };
    // Entry k of a push sequence 1, 2, 3 ... sits at x = k.
    for (const Case& c : {Case{1, 1}, Case{5, 1}, Case{8, 1}, Case{9, 2}, Case{1000, 993}}) {
        SCOPED_TRACE(c.pushes);
        snakes::PositionRing ring;
        for (int i = 1; i <= c.pushes; ++i)
            ring.Push({static_cast<float>(i), 0});
        EXPECT_LE(ring.size(), snakes::PositionRing::kSize);
        EXPECT_FLOAT_EQ(ring.At(0).x, static_cast<float>(c.pushes)) << "newest first";
        EXPECT_FLOAT_EQ(ring.At(SnakesCorpo::kFollowSteps).x, c.followed);
        EXPECT_FLOAT_EQ(ring.At(100).x, c.followed) << "past the end reads the oldest";
    }
}

TEST(SnakesRules, APartPlacedAnewHasNoPast) {
    snakes::PositionRing ring;
    for (int i = 0; i < 20; ++i)
        ring.Push({static_cast<float>(i), 1});
    ring.Fill({-3, 4});
    for (std::size_t i = 0; i < snakes::PositionRing::kSize; ++i)
        EXPECT_EQ(ring.At(i), glm::vec2(-3, 4)) << i;
    ring.Push({9, 9});
    EXPECT_EQ(ring.At(0), glm::vec2(9, 9));
    EXPECT_EQ(ring.At(7), glm::vec2(-3, 4));
}

} // namespace
