// The rink's record: bad values keep their defaults with a line, never a crash.
#include "games/arcade/frozen-beaks/frozen_beaks_config.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

TEST(FrozenBeaksConfig, BadValuesKeepTheirDefaultsWithALine) {
    const FrozenBeaksConfig d;
    struct Case {
        const char* json;
        bool logged;
        std::function<bool(const FrozenBeaksConfig&)> holds;
    };
    const Case cases[] = {
        {R"({"speedFlying": 9})", false, [](const auto& c) { return c.speedFlying == 9.0f; }},
        {R"({"speedFlying": -1})", true,
         [&](const auto& c) { return c.speedFlying == d.speedFlying; }},
        // A penguin coming back behind its own edge would stand in the wall.
        {R"({"edgeY": 14.0})", true, [&](const auto& c) { return c.edgeY == d.edgeY; }},
        {R"({"startY": 13.0})", true, [&](const auto& c) { return c.startY == d.startY; }},
        // A bad hole is left out, the good ones stay.
        {R"({"holes": [{"at": [1, 2], "radius": 1}, {"at": [3]}, 7]})", true,
         [](const auto& c) { return c.holes.size() == 1 && c.holes[0] == glm::vec3(1, 2, 1); }},
        {R"({"holes": []})", false, [](const auto& c) { return c.holes.empty(); }},
        {R"({"holes": "none"})", true, [&](const auto& c) { return c.holes == d.holes; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.json);
        engine::LogCapture log;
        const FrozenBeaksConfig c = FrozenBeaksConfig::FromRecord(
            engine::RecordReader("FrozenBeaks", nlohmann::json::parse(k.json)));
        EXPECT_TRUE(k.holds(c));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error) > 0,
                  k.logged);
    }
}

} // namespace
