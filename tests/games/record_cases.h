#pragma once
// The table a game's record test walks: a record text, the warning its reading
// logs (empty: none, unless it is refused), whether the config refuses to start,
// and what the config then holds. Config is a game's config with FromRecord and a
// `refusal` text.
#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <span>

namespace games_test {

template <class Config> struct RecordCase {
    const char* json;
    const char* logged;
    bool refused;
    std::function<bool(const Config&)> holds;
};

template <class Config>
void CheckRecordCases(const char* record, std::span<const RecordCase<Config>> cases) {
    for (const RecordCase<Config>& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        const Config got =
            Config::FromRecord(engine::RecordReader(record, nlohmann::json::parse(c.json)));
        EXPECT_EQ(!got.refusal.empty(), c.refused);
        if (c.holds) {
            EXPECT_TRUE(c.holds(got));
        }
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
        } else if (!c.refused) {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        }
    }
}

} // namespace games_test
