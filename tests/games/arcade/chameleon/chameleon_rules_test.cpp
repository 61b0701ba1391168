// The match's arithmetic: licks per turn, points, the turn-end decision and reset,
// lick zones, the tongue's curve and the eyes' angle.
#include "games/arcade/chameleon/chameleon_config.h"
#include "games/arcade/chameleon/chameleon_rules.h"

#include "engine/assets/record_reader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using chameleon::Decision;

TEST(ChameleonRules, LicksFollowThePointsBetweenOneAndFive) {
    const struct { int points, licks; } rows[] = {{-1, 1}, {0, 1}, {1, 1}, {3, 3}, {5, 5}, {8, 5}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.points);
        EXPECT_EQ(chameleon::LickCount(r.points), r.licks);
    }
}

TEST(ChameleonRules, OnlyATurnWithACatchDecidesAndRedIsTestedFirst) {
    const struct {
        bool caught;
        int red, blue;
        Decision decision;
        bool reset;
    } rows[] = {
        {false, 0, 3, Decision::Undecided, false}, // a player at 0 waits for a catch
        {false, 3, 0, Decision::Undecided, false},
        {false, 0, 0, Decision::Undecided, true}, // both out without a catch: restart
        {true, 3, 0, Decision::RedWins, false},
        {true, 0, 3, Decision::RedLoses, false},
        {true, 0, 0, Decision::RedLoses, false}, // both out with a catch: red loses
        {true, 2, 2, Decision::Undecided, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.caught << " " << r.red << " " << r.blue);
        EXPECT_EQ(chameleon::Decide(r.caught, r.red, r.blue), r.decision);
        EXPECT_EQ(chameleon::NeedsReset(r.caught, r.red, r.blue), r.reset);
    }
}

// The restart gives 5, but in the short match (maximum 4) a later report would
// clamp the fifth point away: the restart stays at the maximum.
TEST(ChameleonRules, TheRestartNeverExceedsTheMatchMaximum) {
    for (int maxPoint : {8, 4}) {
        SCOPED_TRACE(maxPoint);
        const int reset = chameleon::ResetPoints(maxPoint);
        EXPECT_EQ(reset, std::min(5, maxPoint));
        EXPECT_EQ(chameleon::AddPoints(reset, 0, maxPoint), reset); // a catch keeps them
        EXPECT_EQ(chameleon::AddPoints(reset, -1, maxPoint), reset - 1);
    }
    EXPECT_EQ(chameleon::AddPoints(0, -1, 8), 0);
    EXPECT_EQ(chameleon::AddPoints(8, 0, 8), 8);
}

TEST(ChameleonRules, AZoneIsItsAuthoredNumberOrItsNamesLastDigitElseTheDefault) {
    const struct {
        int authored;
        const char* name;
        int fallback, zone;
    } rows[] = {
        {1, "Box2", 0, 1},       {-1, "LickZone_2", 0, 2}, {-1, "Box0", 2, 0}, {5, "Box7", 2, 2},
        {-1, "Libellula", 0, 0}, {-1, "Box9", 1, 1},       {-1, "Box/", 2, 2}, {-1, "", 2, 2},
        {3, "Zone", 9, 2},       {-1, "Zone-", -4, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.authored << " " << r.name);
        const int z = chameleon::ZoneOf(r.authored, r.name, r.fallback);
        EXPECT_EQ(z, r.zone);
    }
}

TEST(ChameleonRules, TheTongueBendsToTheSideItPointsAndItsCurveMeetsBothEnds) {
    EXPECT_FLOAT_EQ(chameleon::LickAngle({0, 0}, {0, 5}), 0.0f);
    EXPECT_NEAR(chameleon::LickAngle({0, 0}, {-3, 0}), 90.0f, 1e-3f);
    EXPECT_NEAR(chameleon::LickAngle({0, 0}, {3, 0}), -90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(chameleon::Bend({-2, -1, 0}, 10.0f).x, 2.0f);
    EXPECT_FLOAT_EQ(chameleon::Bend({2, -1, 0}, -10.0f).x, -2.0f);
    EXPECT_FLOAT_EQ(chameleon::Bend({2, -1, 0}, -10.0f).y, -1.0f);
    const glm::vec3 p0{0, 0, 3}, p1{1, 2, 0}, p2{3, 2, 0}, p3{4, 0, 1};
    EXPECT_EQ(chameleon::Bezier(0.0f, p0, p1, p2, p3), glm::vec3(0, 0, 0));
    EXPECT_EQ(chameleon::Bezier(1.0f, p0, p1, p2, p3), glm::vec3(4, 0, 0));
    EXPECT_NEAR(chameleon::Bezier(0.5f, p0, p1, p2, p3).y, 1.5f, 1e-5f);
}

// The eyes turn by degrees per radian: a look straight up is 0, along a diagonal 45
// off, where 50 to the radian would be several degrees out.
TEST(ChameleonRules, TheEyesLookAlongTheDirectionInTrueDegrees) {
    const struct {
        glm::vec2 dir;
        float angle;
    } rows[] = {{{0, 1}, 0.0f}, {{1, 1}, -45.0f}, {{-1, 1}, 45.0f}, {{0, -1}, -180.0f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.dir.x << "," << r.dir.y);
        EXPECT_NEAR(chameleon::EyeAngle(r.dir), r.angle, 0.05f);
    }
}

// The bot reads its lists by level, so each must hold one value per level.
TEST(ChameleonConfigRead, PerLevelListsOfTheWrongLengthKeepTheDefaults) {
    const ChameleonConfig d;
    const ChameleonConfig short_ = ChameleonConfig::FromRecord(engine::RecordReader(
        "Chameleon", nlohmann::json{{"winRate", {0.9, 0.9}}, {"timeToMove", {1, 1, 1, 1}}}));
    EXPECT_EQ(short_.winRate, d.winRate);
    EXPECT_EQ(short_.timeToMove, d.timeToMove);
    const ChameleonConfig good = ChameleonConfig::FromRecord(engine::RecordReader(
        "Chameleon", nlohmann::json{{"winRate", {0.1, 0.2, 0.3}}, {"zones", {{{"at", {0, 0}}}}}}));
    EXPECT_FLOAT_EQ(good.winRate[2], 0.3f);
    EXPECT_EQ(good.zones.size(), d.zones.size()); // the broken zone is left out
}

} // namespace
