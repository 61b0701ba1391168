// The template's record: bad values keep their defaults with a line, unplayable
// levels are left out, and a record with no playable level is refused.
#include "template/level_config.h"

#include "games/record_cases.h"

namespace {

using Brimo::GameMode;
using Brimo::LevelTemplateConfig;
using Case = games_test::RecordCase<LevelTemplateConfig>;

// Each row gives the record's text, a piece of the log line it should cause, whether the whole
// record is refused, and a check on what was read. The last four rows are refused, so they have no
// check: an empty list, a list whose only level is unplayable, no list at all, and an array in
// place of the object.
TEST(LevelTemplateRecord, BadValuesAndUnplayableLevelsAreLeftOutWithALine) {
    const Case cases[] = {
        {R"({"levels": [{"goal": "Fire"}]})", "", false,
         [](const LevelTemplateConfig& c) {
             return c.levels.size() == 1 && c.levels[0].goal == GameMode::Fire &&
                    c.fadeDuration == 1.0f;
         }},
        {R"({"fadeDuration": -2, "levels": [{"goal": "Pipe", "valves": [[1, 1]]}]})",
         "'fadeDuration'", false,
         [](const LevelTemplateConfig& c) {
             // The negative duration falls back to 1.0, while the level beside it is still read.
             return c.fadeDuration == 1.0f && c.levels[0].goal == GameMode::Pipe;
         }},
        {R"({"levels": [{"goal": "Lava"}, {"goal": "Kill", "crew": [[0, 1]]}]})", "'goal'", false,
         [](const LevelTemplateConfig& c) {
             // An unknown goal keeps the default goal, Fire.
             return c.levels.size() == 2 && c.levels[0].goal == GameMode::Fire &&
                    c.levels[1].goal == GameMode::Kill;
         }},
        {R"({"levels": [{"goal": "Key", "keys": [[0, 0]]}, {"goal": "Main"}, 3,
                        {"goal": "Fire", "fires": [[1, 1]]}]})",
         "needs one key and one chest", false,
         [](const LevelTemplateConfig& c) {
             // Four entries go in and one comes out: a Key level without a chest, a Main level
             // without crew and a bare number are dropped.
             return c.levels.size() == 1 && c.levels[0].fires.size() == 1;
         }},
        {R"({"levels": []})", "", true, nullptr},
        {R"({"levels": [{"goal": "Main"}]})", "", true, nullptr},
        {R"({"fadeDuration": 2})", "", true, nullptr},
        {R"([1, 2])", "", true, nullptr},
    };
    games_test::CheckRecordCases<LevelTemplateConfig>("LevelTemplate", cases);
}

} // namespace
