// The authored record: the shipped one reads cleanly, bad values keep their
// defaults with a log line.
#include "games/arcade/snakes/snakes_config.h"

#include "engine/assets/record_reader.h"
#include "engine/assets/records.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Guards against the record and the defaults in code drifting apart in the fields compared below.
TEST(SnakesConfig, TheShippedRecordMatchesTheDefaults) {
    engine::Assets::ResetRoots();
    // Has to exist before Load, or warnings raised while reading would be missed.
    engine::LogCapture log;
    const SnakesConfig c = SnakesConfig::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "the shipped record reads cleanly";
    const SnakesConfig d;
    EXPECT_EQ(c.arenaHalfSize, d.arenaHalfSize);
    EXPECT_EQ(c.redStart, d.redStart);
    EXPECT_EQ(c.blueStart, d.blueStart);
    EXPECT_EQ(c.pooledParts, d.pooledParts);
    EXPECT_EQ(c.useRevivalBotMode, d.useRevivalBotMode);
}

// Each row spoils one field. The first is the control: a valid 0.6 must raise no warning.
TEST(SnakesConfig, BadValuesKeepTheirDefaultsAndSayWhy) {
    struct Case {
        const char* record;
        const char* logged; // empty: taken without a word
    };
    // One zero side is enough to refuse the arena size, and a pool needs at least 1 part.
    const Case cases[] = {
        {R"({"headRadius": 0.6})", ""},
        {R"({"headRadius": "big"})", "'headRadius'"},
        {R"({"arenaHalfSize": [0, 5]})", "'arenaHalfSize'"},
        {R"({"pooledParts": 0})", "'pooledParts'"},
        {R"({"redHeading": [0, 0]})", "'redHeading' has no direction"},
        {R"({"floorColour": [300, 0, 0]})", "'floorColour'"},
    };
    const SnakesConfig d;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // A new capture for each row keeps one row's warning from counting in the next.
        engine::LogCapture log;
        const SnakesConfig got = SnakesConfig::FromRecord(
            engine::RecordReader("Snakes", nlohmann::json::parse(c.record)));
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        }
        // These hold for good and bad rows alike, so later code may rely on them.
        EXPECT_GT(got.headRadius, 0.0f);
        EXPECT_GT(got.arenaHalfSize.x, 0.0f);
        EXPECT_GE(got.pooledParts, 1);
        // A heading of [0, 0] cannot be normalised, so the default (0, 1) stays, which already has
        // length 1.
        EXPECT_FLOAT_EQ(glm::length(got.redHeading), 1.0f);
    }
    EXPECT_EQ(d.redHeading, glm::vec2(0, 1));
}

} // namespace
