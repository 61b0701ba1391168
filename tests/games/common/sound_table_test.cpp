// The game sound table: which rows it takes, what it says about the ones it
// refuses, and that both players get every field of a row.
#include "games/common/sound_table.h"

#include "shell/sound.h"

#include "foundation/quov/quov_sound_management.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using games::SoundRow;
using games::SoundTable;

// Feeds rows into the sound table and checks which survive, in what order and with what warnings.
// Rows arrive by Add, by the constructor or from a JSON record, and leave as two lists, one for
// the shell's player and one for the Quov player. A bad row given directly is dropped alone,
// whereas a record with an incomplete row is refused as a whole.
std::vector<std::string> Names(const SoundTable& t) {
    std::vector<std::string> out;
    for (const SoundRow& r : t.rows())
        out.push_back(r.name);
    return out;
}

TEST(SoundTable, RefusesEmptyRepeatedAndUnknownNamesWithALogLine) {
    const struct {
        const char* what;
        std::vector<std::string> limit;
        std::vector<SoundRow> rows;
        std::vector<std::string> kept;
        const char* log; // nullptr: nothing is logged
    } cases[] = {
        {"plain rows", {}, {{"Hit", "hit"}, {"Goal", "goal"}}, {"Hit", "Goal"}, nullptr},
        {"no name", {}, {{"", "hit"}, {"Goal", "goal"}}, {"Goal"}, "a sound without a name"},
        {"twice", {}, {{"Hit", "hit"}, {"Hit", "pop"}}, {"Hit"}, "sound 'Hit' is listed twice"},
        {"known names",
         {"Move", "Bomb"},
         {{"Move", "swoosh"}, {"Bomb", "boom"}},
         {"Move", "Bomb"},
         nullptr},
        {"unknown name",
         {"Move", "Bomb"},
         {{"Move", "swoosh"}, {"Bmob", "boom"}},
         {"Move"},
         "sound 'Bmob' is not one the game plays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        SoundTable table("Game");
        // An empty list in a case means that no limit is set at all. The limit has to be in place
        // before the rows are added, since Add is where an unknown name is turned away.
        if (!c.limit.empty())
            table.LimitTo(c.limit);
        for (const SoundRow& r : c.rows)
            table.Add(r);
        EXPECT_EQ(Names(table), c.kept);
        if (c.log) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("Game: ") + c.log));
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        }
    }
}

// Rows passed to the constructor follow the same rule for repeats as Add, and the later row
// changes nothing in the one already kept.
TEST(SoundTable, TheFirstRowOfANameKeepsItsClipAndVolume) {
    engine::LogCapture log;
    const SoundTable table("Game", {{"Kick", "whoosh", 0.8f}, {"Kick", "hit_soft", 0.5f}});
    ASSERT_EQ(table.rows().size(), 1u);
    EXPECT_EQ(table.rows()[0].clip, "whoosh");
    EXPECT_FLOAT_EQ(table.rows()[0].volume, 0.8f);
}

TEST(SoundTable, BothPlayersGetEveryFieldOfARow) {
    // The first row sets all its fields to unusual values so that a dropped one shows up. The
    // second leaves the flags out and must come through with both off.
    const SoundTable table("Game", {{"Engine", "hum", 0.3f, 0.8f, true, true}, {"Hit", "hit"}});
    const std::vector<Brimo::Sound> shell = table.ShellSounds();
    const std::vector<QuovSound> quov = table.QuovSounds();
    ASSERT_EQ(shell.size(), 2u);
    ASSERT_EQ(quov.size(), 2u);
    EXPECT_EQ(shell[0].name, "Engine");
    EXPECT_EQ(shell[0].clip, "hum");
    EXPECT_FLOAT_EQ(shell[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(shell[0].pitch, 0.8f);
    EXPECT_TRUE(shell[0].loop);
    EXPECT_TRUE(shell[0].playOnAwake);
    EXPECT_FALSE(shell[1].loop || shell[1].playOnAwake);
    EXPECT_EQ(quov[0].name, "Engine");
    EXPECT_FLOAT_EQ(quov[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(quov[0].pitch, 0.8f);
    EXPECT_TRUE(quov[0].loop);
    EXPECT_TRUE(quov[0].playAwake);
    EXPECT_EQ(quov[1].name, "Hit");
}

// A record's list is taken whole or not at all, so a game never plays half a table.
TEST(SoundTable, ARecordsSoundListIsTakenWholeOrRefused) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    std::vector<SoundRow> rows{{"Keep", "pop"}};
    const auto read = [&](const char* text) {
        return games::ReadSoundRows(engine::RecordReader("Game", nlohmann::json::parse(text)),
                                    rows);
    };
    // A is complete but B has no clip, so neither is taken and the caller's earlier row stays.
    EXPECT_FALSE(read(R"({"sounds": [{"name": "A", "clip": "pop"}, {"name": "B"}]})"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Keep");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without a name and a clip"));
    // An accepted list replaces the old rows, so Keep is gone and two remain. A volume of 3 does
    // not refuse the list: that field alone falls back to 1.
    EXPECT_TRUE(read(R"({"sounds": [{"name": "A", "clip": "pop", "volume": 0.5, "pitch": 2,
        "loop": true}, {"name": "B", "clip": "coin", "volume": 3}]})"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].volume, 0.5f);
    EXPECT_EQ(rows[0].pitch, 2.0f);
    EXPECT_TRUE(rows[0].loop);
    EXPECT_EQ(rows[1].volume, 1.0f) << "an unusable volume keeps its default";
    engine::Log::SetEcho(true);
}

} // namespace
