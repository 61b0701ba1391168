// The catalogue: filling it, the lookups that pick the next game, and the authored
// record the game ships with.
#include "shell_fixture.h"

#include "shell/part_prefabs.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace shell_test {
namespace {

// Builds a row that every draw may pick unless a flag is cleared. `Bot` also decides whether the
// two-player lookups accept the row, as the random draws below show.
ModeGameSheet Entry(int id, bool active = true, bool bot = true) {
    ModeGameSheet m;
    m.idPrefab = id;
    m.name = "Game " + std::to_string(id);
    m.isActive = active;
    m.Bot = bot;
    return m;
}

// The catalogue is shared by the whole process and Deserialize adds to what is there, so it is
// emptied first. Without that, rows of an earlier fill would stay eligible.
void Fill(std::vector<ModeGameSheet> rows) {
    Deserializer::Release();
    SerializableSet set;
    set.ModeGames = std::move(rows);
    Deserializer::Deserialize(set);
}

// Turns a missing entry into -1, an id no row here uses, so a null draw shows up as a wrong id
// instead of crashing the test.
int IdOf(const ModeGameSheet::Ptr& p) {
    return p ? p->idPrefab : -1;
}

class Catalogue : public ShellEnv {};

// Of the ids 1, 2, 1, 3 the second 1 is dropped with an error, and 3 still gets in after it.
TEST_F(Catalogue, ADuplicateIdIsSkippedAndTheFillGoesOn) {
    Fill({Entry(1), Entry(2), Entry(1), Entry(3)});
    std::vector<int> ids;
    for (const auto& e : ModeGameSheet::GetDictionary())
        ids.push_back(e->idPrefab);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "id 1"));
    // A second fill (a second home visit) adds nothing twice.
    SerializableSet again;
    again.ModeGames = {Entry(2), Entry(4)};
    // The result counts the rows really added: id 2 is already present and 4 is new, so it is 1
    // and the catalogue grows from three to four.
    EXPECT_EQ(Deserializer::Deserialize(again), 1);
    EXPECT_EQ(ModeGameSheet::GetDictionary().size(), 4u);
}

TEST_F(Catalogue, AnUnknownIdIsALoggedMiss) {
    Fill({Entry(1)});
    EXPECT_EQ(ModeGameSheet::Get(42), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "42"));
}

TEST_F(Catalogue, RandomDrawsReachEveryEligibleEntryAndNothingElse) {
    // Gaps and ids above the entry count: every eligible one must come up.
    Fill({Entry(1), Entry(3, false), Entry(7, true, false), Entry(40), Entry(94)});
    std::set<int> any, twoPlayer;
    // With even draws the chance of missing one of four entries in 400 tries is about 4 x
    // 0.75^400, which is nothing in practice. A null draw would add -1 to the set and fail the
    // comparison.
    for (int i = 0; i < 400; ++i) {
        any.insert(IdOf(ModeGameSheet::GetRandomMode()));
        twoPlayer.insert(IdOf(ModeGameSheet::GetRandomMode2player()));
    }
    EXPECT_EQ(any, (std::set<int>{1, 7, 40, 94}));
    EXPECT_EQ(twoPlayer, (std::set<int>{1, 40, 94}));
}

TEST_F(Catalogue, RandomDrawsWithNothingEligibleEndWithALoggedMiss) {
    Fill({Entry(1, false), Entry(2, true, false)});
    EXPECT_EQ(ModeGameSheet::GetRandomMode2player(), nullptr);
    Fill({Entry(1, false)});
    EXPECT_EQ(ModeGameSheet::GetRandomMode(), nullptr);
    Fill({});
    EXPECT_EQ(ModeGameSheet::GetRandomMode(), nullptr);
    // Each of the three failed draws logs exactly one error, for no row at all as well as for rows
    // that are all ruled out.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 3);
}

TEST_F(Catalogue, NextForTwoPlayersSkipsWhatTwoPlayersCannotPlayAndWraps) {
    // Id 94 is active with `Bot` set, and the random two-player draw accepts it, yet this lookup
    // passes it over: 9 leads to 12 and 12 wraps to 2.
    Fill({Entry(2), Entry(5, false), Entry(6, true, false), Entry(9), Entry(87, true, false),
          Entry(94), Entry(12)});
    struct Case {
        int from;
        int want;
    };
    // The starting id need not be playable or even present. The inactive 5 goes on to 9, while 0
    // and 200, which have no row, both give 2.
    for (Case c : {Case{2, 9}, Case{9, 12}, Case{12, 2}, Case{0, 2}, Case{5, 9}, Case{200, 2}}) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(IdOf(ModeGameSheet::GetNextMode2Player(c.from)), c.want);
    }
    // The search may come all the way round to its start, but only if the start can itself be
    // played; the next fill has no such row and gives null.
    Fill({Entry(3), Entry(4, false)});
    EXPECT_EQ(IdOf(ModeGameSheet::GetNextMode2Player(3)), 3) << "the only duel comes again";
    Fill({Entry(4, false), Entry(87, true, false)});
    EXPECT_EQ(ModeGameSheet::GetNextMode2Player(4), nullptr);
}

TEST_F(Catalogue, TheToolRotationFollowsItsOrderAndSkipsToolsThatCannotStart) {
    // Every tool here has `Bot` off, so the rotation must not ask for it. From 88 the next is 91:
    // 90 is inactive, and 89 is active but has no place in the rotation.
    Fill({Entry(87, true, false), Entry(88, true, false), Entry(89, true, false),
          Entry(91, true, false), Entry(90, false, false)});
    struct Case {
        int from;
        int want;
    };
    for (Case c : {Case{87, 88}, Case{88, 91}, Case{90, 91}, Case{91, 87}}) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(IdOf(ModeGameSheet::GetRandomModeSpinWheel(c.from)), c.want);
    }
    // A start outside the rotation has no successor, so the tool is drawn at random from those
    // that can start. Neither 89 itself nor the inactive 90 may come up.
    std::set<int> fromOutside;
    for (int i = 0; i < 200; ++i)
        fromOutside.insert(IdOf(ModeGameSheet::GetRandomModeSpinWheel(89)));
    EXPECT_EQ(fromOutside, (std::set<int>{87, 88, 91}));

    Fill({Entry(87, true, false), Entry(88, false, false)});
    EXPECT_EQ(IdOf(ModeGameSheet::GetRandomModeSpinWheel(87)), 87) << "the only tool again";
    // 89 is active but lies outside the rotation, so being the only row does not make it a result.
    Fill({Entry(89, true, false)});
    EXPECT_EQ(ModeGameSheet::GetRandomModeSpinWheel(89), nullptr);
}

TEST_F(Catalogue, RowsAreReadLenientlyAndBadOnesAreLogged) {
    // A row without a usable integer id is dropped with an error: the text id, the bare 7 and the
    // row with no id make three. A bad field in a kept row gives a warning and its default: name,
    // isActive, layout and color make four.
    const auto set = SerializableSet::FromJson(nlohmann::json::parse(R"({"ModeGames":[
        {"idPrefab":1,"name":"Fine","layout":"SpinWheel","color":[1,2,3,4],"Bot":false},
        {"idPrefab":"2","name":"Text id"},
        7,
        {"name":"No id"},
        {"idPrefab":3,"name":5,"isActive":"yes","layout":"Sideways","color":"red","goldReward":12}
    ]})"));
    ASSERT_EQ(set.ModeGames.size(), 2u);
    const ModeGameSheet& fine = set.ModeGames[0];
    EXPECT_EQ(fine.layout, InGameLayout::SpinWheel);
    EXPECT_EQ(fine.color, glm::u8vec4(1, 2, 3, 4));
    EXPECT_FALSE(fine.Bot);
    const ModeGameSheet& odd = set.ModeGames[1];
    EXPECT_EQ(odd.idPrefab, 3);
    EXPECT_EQ(odd.name, "");
    EXPECT_TRUE(odd.isActive);
    EXPECT_EQ(odd.layout, InGameLayout::Center);
    EXPECT_EQ(odd.goldReward, 12);
    // An absent field takes its default silently; the four warnings are all accounted for by the
    // fields of the wrong kind.
    EXPECT_EQ(odd.ScoreToShowAdsInterstitial, 1);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 3);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 4);
    // Comes after the log counts, so whatever this call logs cannot change them.
    EXPECT_TRUE(SerializableSet::FromJson(nlohmann::json::parse("[1,2]")).ModeGames.empty());
}

// Valid JSON of another shape leaves no game playable: the record is refused by
// name instead of being read as an empty list.
TEST_F(Catalogue, RecordsOfAnotherShapeAreRefusedByName) {
    WriteFile(assets_ / "catalogue" / "Other.json", R"({"games":[{"id":1}]})");
    // Well-formed JSON nested 100,000 arrays deep. A reader that recurses once per level could run
    // out of stack, so the refusal has to come before any such descent.
    WriteFile(assets_ / "catalogue" / "Deep.json",
              "{\"ModeGames\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
    for (const char* name : {"catalogue/Other", "catalogue/Deep"}) {
        SCOPED_TRACE(name);
        log().Clear();
        EXPECT_FALSE(SerializableSet::Load(name));
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, name));
        // Both loaders report the same name, so the log is cleared between them; otherwise the
        // first one's error would satisfy the second check.
        log().Clear();
        EXPECT_FALSE(Brimo::Data::Scriptable::PartPrefabs::Load(name));
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, name));
    }
}

// ---- the shipped catalogue ---------------------------------------------------------

class ShippedCatalogue : public ::testing::Test {
protected:
    // Uses the default asset roots, so the shipped records are read and not a test's own. `log` is
    // a member, built before SetUp runs, and therefore catches what the two loads report.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Assets::ResetRoots();
        set = SerializableSet::Load("catalogue/SerializableSet");
        modes = Brimo::Data::Scriptable::PartPrefabs::Load("catalogue/ModeGames");
    }
    void TearDown() override { engine::Log::SetEcho(true); }
    engine::LogCapture log;
    // Empty when the load was refused, so a test must assert both records before it dereferences
    // them.
    std::optional<SerializableSet> set;
    std::optional<Brimo::Data::Scriptable::PartPrefabs> modes;
};

TEST_F(ShippedCatalogue, HoldsEveryGameAndToolWithItsTemplateAtItsId) {
    ASSERT_TRUE(set);
    ASSERT_TRUE(modes);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "SerializableSet"));
    EXPECT_GE(set->ModeGames.size(), 80u);
    // Holds pointers into `set->ModeGames`, which must not be changed while the map is in use.
    std::map<int, const ModeGameSheet*> byId;
    std::set<std::string> names, templates;
    for (const auto& m : set->ModeGames) {
        SCOPED_TRACE(m.Title());
        EXPECT_TRUE(byId.emplace(m.idPrefab, &m).second) << "duplicate id";
        EXPECT_TRUE(names.insert(m.name).second) << "duplicate name";
        EXPECT_FALSE(m.name.empty());
        EXPECT_FALSE(m.describe.empty());
        EXPECT_FALSE(m.kind.empty());
        // The template list is indexed by `idPrefab`, not by the row's position in the catalogue,
        // so a changed id needs its template moved along with it.
        const std::string ref = modes->AssetReferenceAt(m.idPrefab);
        EXPECT_FALSE(ref.empty()) << "no template at its id";
        EXPECT_TRUE(templates.insert(ref).second) << "template shared with another row";
        if (ModeGameSheet::IsDeciderTool(m.idPrefab)) {
            EXPECT_FALSE(m.Bot);
            EXPECT_EQ(m.layout, InGameLayout::SpinWheel);
        }
    }
    for (int id : {76, 87, 88, 89, 90, 91, 94})
        EXPECT_TRUE(byId.count(id)) << id;
    EXPECT_EQ(byId.at(76)->name, "Sliding Puzzle");
    // Positions without a row name no template.
    for (int i = 0; i < static_cast<int>(modes->PartPrefabsMode.size()); ++i) {
        if (!byId.count(i)) {
            EXPECT_TRUE(modes->AssetReferenceAt(i).empty()) << i;
        }
    }
}

} // namespace
} // namespace shell_test
