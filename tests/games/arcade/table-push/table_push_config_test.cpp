// The authored record of table push: bad values keep their defaults with a log
// line; a sound list with nothing to draw from refuses the game, which then ends
// the match without a result instead of starting.
#include "table_push_fixture.h"

#include "games/arcade/table-push/table_push_config.h"

#include "engine/log/log.h"
#include "engine/render/render_system.h"

#include "engine/assets/record_reader.h"

#include <nlohmann/json.hpp>

namespace table_push_test {
namespace {

// Each row parses its record through FromRecord and checks three separate outcomes: whether a
// warning was logged, whether refusal was set, and which value the field ended up with. A refusal
// does not imply a warning, nor a warning a refusal, so a new row must state both flags.
TEST(TablePushConfigRecord, BadValuesKeepTheirDefaultsWithALogLine) {
    // The rows compare against this default-built config instead of written numbers, so changing a
    // default needs no change here. The lambdas capture it by reference, so it has to outlive the
    // loop.
    const TablePushConfig d;
    struct Case {
        const char* record;
        bool logged;
        bool refused;
        std::function<bool(const TablePushConfig&)> holds;
    };
    // The kickSounds rows show where a refusal begins. ["pop", 7, ""] drops two entries with a
    // warning and still plays on "pop". [1, ""] drops both entries, so it warns and refuses. []
    // has nothing to drop, so it refuses without a warning.
    const Case cases[] = {
        {R"({})", false, false, [&](const TablePushConfig& c) { return c.push == d.push; }},
        {R"([1, 2])", true, false,
         [&](const TablePushConfig& c) { return c.winScore == d.winScore; }},
        {R"({"push": 30, "winScore": 5, "useRevivalBotMode": false})", false, false,
         [](const TablePushConfig& c) {
             return c.push == 30.0f && c.winScore == 5 && !c.useRevivalBotMode;
         }},
        {R"({"push": "hard"})", true, false,
         [&](const TablePushConfig& c) { return c.push == d.push; }},
        {R"({"tableMass": 0})", true, false,
         [&](const TablePushConfig& c) { return c.tableMass == d.tableMass; }},
        {R"({"tableHalfSize": [0, 1]})", true, false,
         [&](const TablePushConfig& c) { return c.tableHalfSize == d.tableHalfSize; }},
        {R"({"winScore": 0})", true, false,
         [&](const TablePushConfig& c) { return c.winScore == d.winScore; }},
        {R"({"winScore": 2.5})", true, false,
         [&](const TablePushConfig& c) { return c.winScore == d.winScore; }},
        {R"({"restBend": 90})", true, false,
         [&](const TablePushConfig& c) { return c.restBend == d.restBend; }},
        {R"({"motorSpeed": 1e300})", true, false,
         [&](const TablePushConfig& c) { return c.motorSpeed == d.motorSpeed; }},
        {R"({"floorColor": [10, 20, 300, 255]})", true, false,
         [&](const TablePushConfig& c) { return c.floorColor == d.floorColor; }},
        {R"({"kickSounds": "whoosh"})", true, false,
         [&](const TablePushConfig& c) { return c.kickSounds == d.kickSounds; }},
        {R"({"kickSounds": ["pop", 7, ""]})", true, false,
         [](const TablePushConfig& c) { return c.kickSounds == std::vector<std::string>{"pop"}; }},
        {R"({"kickSounds": []})", false, true, [](const TablePushConfig&) { return true; }},
        {R"({"kickSounds": [1, ""]})", true, true, [](const TablePushConfig&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // Declared inside the loop and before the record is read, so the count below belongs to
        // this row alone.
        engine::LogCapture log;
        const TablePushConfig config = TablePushConfig::FromRecord(
            engine::RecordReader("TablePush", nlohmann::json::parse(c.record)));
        // Only the presence of a warning is compared, so a record with several bad entries may log
        // one line or several.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.logged);
        EXPECT_EQ(!config.refusal.empty(), c.refused);
        EXPECT_TRUE(c.holds(config));
    }
}

class TablePushRecord : public TablePushMatch {};

TEST_F(TablePushRecord, AMissingRecordPlaysOnDefaultsWithALogLine) {
    // Only the test's own folder is searched from here on, and no TablePush record is written to
    // it, so Load has to fall back.
    engine::Assets::SetRoots({assets_});
    const TablePushConfig c = TablePushConfig::Load();
    EXPECT_TRUE(log().Contains("no usable \"TablePush\" record"));
    EXPECT_TRUE(c.refusal.empty());
    EXPECT_EQ(c.winScore, TablePushConfig{}.winScore);
}

TEST_F(TablePushRecord, AnEmptySoundListRefusesToStartAndTheShellGoesHome) {
    // The record has to be on disk before the template is instantiated below, or the game would
    // start from another one.
    shell_test::WriteFile(assets_ / "TablePush.json", R"({"kickSounds": []})");
    manager->PvsP = true;
    manager->gameState = GameState::START;
    manager->modeGameObj = world().Instantiate("TablePush")->handle();
    // 0.2 s is well short of the set-up at 1.5 s, so the refusal must come on arrival and not when
    // the set is built.
    Run(0.2f);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "TablePush: the game does not start"));
    // Exactly one result is expected, and None in it means that neither player is given the win.
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::None});
    EXPECT_EQ(world().FindObjectOfType<TTBController>(true), nullptr);
}

TEST_F(TablePushRecord, TheGameDrawsItsRoomTableAndFiguresThroughOneCamera) {
    BeginPlaying(true);
    engine::RenderSystem& rs = engine::RenderSystem::Install(world());
    ASSERT_TRUE(rs.Screenshot(world(), (root_ / "table_push.png").string()));
    EXPECT_EQ(rs.lastFrame().cameras, 1);
    // Floor boards, zones and lines, the table's parts and two figures' parts.
    EXPECT_GE(rs.lastFrame().renderers2D, 40);
    EXPECT_TRUE(fs::exists(root_ / "table_push.png"));
}

} // namespace
} // namespace table_push_test
