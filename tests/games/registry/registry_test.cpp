// The registry against the catalogue: what a player can pick is what is built, and
// no two games claim one template or one record.
#include "games/registry.h"

#include "engine/assets/records.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "shell/mode_game_sheet.h"
#include "shell/part_prefabs.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The check runs both ways. Each active sheet's idPrefab is resolved through the ModeGames prefabs
// to a template name, which must have a registry row. Then each template named by a row must be
// opened by exactly one active catalogue id.
TEST(GameRegistry, EveryActiveCatalogueRowHasATemplateAndEveryTemplateAnActiveRow) {
    const auto set = SerializableSet::Load("catalogue/SerializableSet");
    const auto modes = Brimo::Data::Scriptable::PartPrefabs::Load("catalogue/ModeGames");
    ASSERT_TRUE(set && modes);
    engine::World world;
    engine::LogCapture log;
    games::RegisterAll(world);
    // RegisterAll reports a refused row through the log, so the captured log has to be read as
    // well as the templates.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "game registry"));

    std::set<std::string> rowTemplates;
    for (const games::GameRow& row : games::Rows()) {
        rowTemplates.insert(std::string(row.templateName));
        EXPECT_TRUE(world.HasTemplate(row.templateName)) << row.templateName;
    }
    // Template name -> the active catalogue ids that open it.
    std::map<std::string, std::vector<int>> active;
    for (const ModeGameSheet& sheet : set->ModeGames) {
        // Inactive rows may name a template that is not built, so they are left out of both
        // directions.
        if (!sheet.isActive)
            continue;
        SCOPED_TRACE(sheet.name);
        const std::string ref = modes->AssetReferenceAt(sheet.idPrefab);
        EXPECT_FALSE(ref.empty()) << "an active row names no template";
        EXPECT_TRUE(rowTemplates.count(ref)) << ref << " has no registry row";
        // EXPECT lets the loop go on after a failure, so an empty or unknown name is stored here
        // too. That does no harm, as the loop below looks up registered names alone.
        active[ref].push_back(sheet.idPrefab);
    }
    for (const std::string& t : rowTemplates) {
        // ASSERT ends the test at the first template nobody opens. With EXPECT, active[t] on the
        // next line would insert an empty list and report a second, misleading failure.
        ASSERT_TRUE(active.count(t)) << t << " is registered but no active row opens it";
        EXPECT_EQ(active[t].size(), 1u) << t << " is opened by several active rows";
    }
}

TEST(GameRegistry, EachRecordLivesInExactlyOneAssetRoot) {
    for (const games::GameRow& row : games::Rows()) {
        // A row may have no record. Without this skip the search would be for a file called just
        // ".json".
        if (row.record.empty())
            continue;
        SCOPED_TRACE(std::string(row.record));
        int holders = 0;
        // Existence is tested on disk, root by root, because a normal load would not show that a
        // second root holds the same name. A count of 0 fails as well: the row then names a record
        // that no root has.
        for (const auto& root : engine::Assets::Roots())
            if (std::filesystem::exists(root / (std::string(row.record) + ".json")))
                ++holders;
        EXPECT_EQ(holders, 1) << "a record found in two roots hides one of them";
    }
}

// Counts runs of the register functions below; each case sets it back to 0 before calling
// RegisterRows.
int g_calls = 0;
// Registers two templates in one call, so two rows can share it.
void RegisterA(engine::World& w) {
    ++g_calls;
    w.RegisterTemplate("A", [](engine::World&, engine::Object&) {});
    w.RegisterTemplate("A2", [](engine::World&, engine::Object&) {});
}
void RegisterB(engine::World& w) {
    ++g_calls;
    w.RegisterTemplate("B", [](engine::World&, engine::Object&) {});
}
void RegisterNothing(engine::World&) {
    ++g_calls;
}

TEST(GameRegistry, DuplicatesAndEmptyRowsAreRefusedAndLogged) {
    struct Case {
        const char* name;
        std::vector<games::GameRow> rows;
        int registered;
        int calls;
        const char* error; // nullptr: none
    };
    // Rows A and A2 share one function, so 2 rows count as registered after 1 call. A row refused
    // for its names is turned away before its function runs, which is why RegisterB adds no call
    // in the duplicate cases. RegisterNothing has to run before its failure can be seen, hence 0
    // registered but 1 call.
    const std::vector<Case> cases = {
        {"shared function runs once",
         {{"A", "a", &RegisterA}, {"A2", "", &RegisterA}},
         2,
         1,
         nullptr},
        {"duplicate template",
         {{"A", "a", &RegisterA}, {"A", "b", &RegisterB}},
         1,
         1,
         "row 'A' names a template an earlier row named"},
        {"duplicate record",
         {{"A", "rec", &RegisterA}, {"B", "rec", &RegisterB}},
         1,
         1,
         "row 'B' names the record 'rec' an earlier row named"},
        {"template the world holds",
         {{"Shell", "", &RegisterB}},
         0,
         0,
         "row 'Shell' names a template the world already holds"},
        {"function registers nothing",
         {{"C", "c", &RegisterNothing}},
         0,
         1,
         "row 'C': its register function registers no such template"},
        {"no function", {{"D", "d", nullptr}}, 0, 0, "row 'D' has no template name"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine::World world;
        // The tag marks objects built by this first "Shell", so the end of the case can tell
        // whether a later registration replaced it.
        const engine::Template shell{
            "Shell", [](engine::World&, engine::Object& root) { root.setTag("shell"); }};
        world.RegisterTemplate(shell.name, shell.build);
        g_calls = 0;
        engine::LogCapture log;
        EXPECT_EQ(games::RegisterRows(world, k.rows), k.registered);
        EXPECT_EQ(g_calls, k.calls);
        if (k.error)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, k.error));
        else
            EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "game registry"));
        // The first registration stands.
        engine::Object* o = world.Instantiate("Shell");
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->CompareTag("shell"));
    }
}

} // namespace
