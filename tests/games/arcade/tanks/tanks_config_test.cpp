// The authored record: good values are taken, bad ones keep their defaults with a
// log line, and a missing or broken record still gives a playable arena.
#include "games/arcade/tanks/tanks_config.h"

#include "engine/assets/records.h"
#include "engine/log/log.h"

#include "engine/assets/record_reader.h"
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

TEST(TanksConfig, TheShippedRecordMatchesTheDefaults) {
    // The roots are shared by the whole process and another test may have pointed them at its own
    // folder, so they are reset before the shipped record is read.
    engine::Assets::ResetRoots();
    engine::LogCapture log;
    const TanksConfig c = TanksConfig::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "the shipped record reads cleanly";
    const TanksConfig d;
    EXPECT_EQ(c.arenaHalfSize, d.arenaHalfSize);
    // Only the number of blocks is compared, so a block moved or resized in the record does not
    // fail here.
    EXPECT_EQ(c.blocks.size(), d.blocks.size());
    EXPECT_EQ(c.useRevivalBotMode, d.useRevivalBotMode);
    EXPECT_EQ(c.engineClip, d.engineClip);
}

TEST(TanksConfig, BadValuesKeepTheirDefaultsAndSayWhy) {
    struct Case {
        const char* name;
        const char* record;
        const char* logged; // nullptr: taken without a word
    };
    // Most rows break a rule about a single field. The muzzle row breaks one between fields: 0.3
    // is a positive number, but the muzzle has to lie beyond hullRadius plus shellRadius, so the
    // value is turned down.
    const Case cases[] = {
        {"a good value is taken", R"({"tankMass": 20})", nullptr},
        {"text for a number", R"({"tankMass": "heavy"})", "'tankMass' is not a number"},
        {"a zero size", R"({"arenaHalfSize": [0, 5]})", "'arenaHalfSize' must be above zero"},
        {"a colour channel out of range", R"({"wallColour": [256, 0, 0]})", "'wallColour'"},
        {"a muzzle inside the hull", R"({"muzzleDistance": 0.3})", "'muzzleDistance' lies inside"},
        {"not an object", R"([1, 2])", "not an object"},
        {"an empty sound name", R"({"hitClip": ""})", "'hitClip' is not a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        const TanksConfig got =
            TanksConfig::FromRecord(engine::RecordReader("Tanks", json::parse(c.record)));
        const TanksConfig d;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
            EXPECT_EQ(got.tankMass, 20.0f);
        }
        // These checks run for every row, good or bad: whatever the record holds, the arena has a
        // width, shells start outside the hull and the hit sound has a name.
        EXPECT_GT(got.arenaHalfSize.x, 0.0f);
        EXPECT_GT(got.muzzleDistance, got.hullRadius + got.shellRadius);
        EXPECT_FALSE(got.hitClip.empty());
        EXPECT_EQ(got.wallColour, d.wallColour);
    }
}

TEST(TanksConfig, BrokenBlocksAreLeftOutOneByOneAndNoneIsAnOpenArena) {
    engine::LogCapture log;
    // Of the five entries, the short center, the bare 7 and the negative size are dropped with one
    // warning each. The first and the last remain, so blocks[1] is the one sized 2 by 0.5.
    const TanksConfig some = TanksConfig::FromRecord(engine::RecordReader(
        "Tanks", json::parse(
                     R"({"blocks": [{"center": [1, 1], "size": [1, 1]}, {"center": [1]}, 7,
                       {"center": [0, 0], "size": [-1, 1]}, {"center": [-1, -1], "size": [2, 0.5]}]})")));
    ASSERT_EQ(some.blocks.size(), 2u);
    EXPECT_EQ(some.blocks[1].size, glm::vec2(2.0f, 0.5f));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);

    // An empty list is a valid choice and replaces the default blocks. A value of the wrong type,
    // such as {} below, is not a list at all, so the defaults stay.
    const TanksConfig none =
        TanksConfig::FromRecord(engine::RecordReader("Tanks", json::parse(R"({"blocks": []})")));
    EXPECT_TRUE(none.blocks.empty());
    const TanksConfig wrong =
        TanksConfig::FromRecord(engine::RecordReader("Tanks", json::parse(R"({"blocks": {}})")));
    EXPECT_EQ(wrong.blocks.size(), TanksConfig{}.blocks.size());
}

} // namespace
