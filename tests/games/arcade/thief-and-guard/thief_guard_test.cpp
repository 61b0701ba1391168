// Thief and guard: the decision, speeds, item cap and spawn bag as tables, the
// authored record, and matches on the real template: a catch ending its phase
// once, the scared thief, the item cap, and bot matches at every level played to
// a result.
#include "games/match_fixture.h"

#include "games/arcade/thief-and-guard/register.h"
#include "games/arcade/thief-and-guard/thief_guard_config.h"
#include "games/arcade/thief-and-guard/thief_guard_game.h"
#include "games/arcade/thief-and-guard/thief_guard_rules.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/monkey.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/random/random.h"

#include <nlohmann/json.hpp>

#include <set>

namespace {

using thief_guard::Decision;

// The roles swap after each phase, so only after an even one has each player been the thief
// equally often. A lead of 9:1 after phase 5 therefore stays open, while a single point is enough
// after phase 8.
TEST(ThiefGuardRules, DecidedOnlyAfterAnEvenPhaseFromTheFourthWithUnequalPoints) {
    const struct {
        int phase, red, blue;
        Decision d;
    } rows[] = {{1, 5, 0, Decision::Open}, {2, 5, 0, Decision::Open}, {3, 5, 0, Decision::Open},
                {4, 3, 3, Decision::Open}, {4, 4, 3, Decision::P1},   {4, 3, 4, Decision::P2},
                {5, 9, 1, Decision::Open}, {6, 2, 2, Decision::Open}, {6, 2, 7, Decision::P2},
                {8, 0, 1, Decision::P2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.phase << " " << r.red << ":" << r.blue);
        EXPECT_EQ(thief_guard::AfterPhase(r.phase, r.red, r.blue), r.d);
    }
}

TEST(ThiefGuardRules, SpeedsValuesAndTheItemCap) {
    // The arguments are thief, then scared. Being scared means nothing to a guard, and a scared
    // thief at 9 is still faster than the guard at 7.5.
    EXPECT_FLOAT_EQ(thief_guard::Speed(false, false), 7.5f);
    EXPECT_FLOAT_EQ(thief_guard::Speed(false, true), 7.5f);
    EXPECT_FLOAT_EQ(thief_guard::Speed(true, false), 15.0f);
    EXPECT_FLOAT_EQ(thief_guard::Speed(true, true), 9.0f);
    EXPECT_EQ(thief_guard::ItemValue(true), 3);
    EXPECT_EQ(thief_guard::ItemValue(false), 1);
    // The limit itself still counts as a dollar, so the comparison in IsDollar has to include
    // 0.15.
    EXPECT_TRUE(thief_guard::IsDollar(0.15f));
    EXPECT_FALSE(thief_guard::IsDollar(0.16f));
    // The argument is the number of items that have already come: with 8 the ninth may follow,
    // with 9 the tenth is refused.
    EXPECT_TRUE(thief_guard::MaySpawn(8));
    EXPECT_FALSE(thief_guard::MaySpawn(9));
}

// Every point comes once per cycle, a new cycle starts by itself, and an empty
// bag never loops looking for a free point.
TEST(ThiefGuardRules, TheSpawnBagGivesEveryPointOncePerCycle) {
    // The fixed seed makes a failure repeatable. The three bags share this generator, so a change
    // in how many numbers one of them draws also changes the order the next one gives.
    engine::Rng rng(7);
    for (int count : {1, 4, 10}) {
        SCOPED_TRACE(count);
        // One bag serves all three cycles and nothing refills it from outside, so cycles two and
        // three show that it starts again by itself.
        thief_guard::SpawnBag bag(count);
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::set<int> seen;
            for (int i = 0; i < count; ++i)
                seen.insert(bag.Next(rng));
            // A set drops repeats, so a full size means no point came twice. Together with the
            // smallest and largest value this leaves just the numbers 0 to count - 1: for 4
            // points, four different values from 0 to 3.
            EXPECT_EQ(static_cast<int>(seen.size()), count);
            EXPECT_EQ(*seen.begin(), 0);
            EXPECT_EQ(*seen.rbegin(), count - 1);
        }
    }
    thief_guard::SpawnBag empty(0);
    // -1 is not an index. A caller has to test for it before it looks up a point.
    EXPECT_EQ(empty.Next(rng), -1);
}

TEST(ThiefGuardConfigRead, EmptyListsTheGameDrawsFromKeepTheDefaults) {
    const ThiefGuardConfig d;
    // The third record holds one proper point and one string. The bad entry gives up the whole
    // list in favour of the defaults; it is not cut down to the one good point.
    for (const nlohmann::json& j : {nlohmann::json{{"spawns", nlohmann::json::array()}},
                                    nlohmann::json{{"waypoints", nlohmann::json::array()}},
                                    nlohmann::json{{"spawns", {{1, 2}, "x"}}}}) {
        SCOPED_TRACE(j.dump());
        const ThiefGuardConfig c =
            ThiefGuardConfig::FromRecord(engine::RecordReader("ThiefAndGuard", j));
        // Each record names only one of the lists, yet both are checked, so a fallback in one may
        // not disturb the other.
        EXPECT_EQ(c.spawns.size(), d.spawns.size());
        EXPECT_EQ(c.waypoints.size(), d.waypoints.size());
    }
}

// A test calls Play first: until then the pointers below are null. They do not own what they point
// to and hold only while that match's objects live.
class ThiefGuardWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        // The base set-up comes first, as the lines after it use its world. The assets and the
        // template must both be registered before Play calls Arrive.
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/thief-and-guard");
        RegisterThiefAndGuard(world());
    }
    // A failed ASSERT in here leaves only this helper, and the calling test runs on. The items
    // pointer is not asserted, so tests that use it check it themselves.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("ThiefAndGuard");
        ASSERT_NE(game, nullptr);
        ctl = game->GetComponentInChildren<Brimo::GATGameController>();
        ASSERT_NE(ctl, nullptr);
        red = ctl->redPlayer.get();
        blue = ctl->bluePlayer.get();
        items = game->GetComponentInChildren<GATItemManager>();
        // Ends about 0.1 s into the first phase, so waits in the tests count from there.
        Frames(1.6f); // play starts 1.5 s after creation
    }
    // Thief and Guard read red's flag at the moment of the call, so after a swap they return the
    // other player. A test that follows one player through a swap has to keep the pointer from
    // before it.
    GATPlayer* Thief() const { return red->isThief ? red : blue; }
    GATPlayer* Guard() const { return red->isThief ? blue : red; }
    engine::Object* game = nullptr;
    Brimo::GATGameController* ctl = nullptr;
    GATPlayer* red = nullptr;
    GATPlayer* blue = nullptr;
    GATItemManager* items = nullptr;
};

TEST_F(ThiefGuardWorld, TheFirstPhaseRunsWithTheAuthoredRoles) {
    Play(true);
    EXPECT_TRUE(ctl->isPlaying);
    EXPECT_EQ(ctl->phasePass, 1);
    EXPECT_TRUE(red->isThief);
    EXPECT_FALSE(blue->isThief);
    // The countdown still shows the full phase, as its first second has not passed yet.
    EXPECT_EQ(ctl->timeCountDowm, 30);
}

// A catch ends the phase once: the timer that would run out during the change
// is stopped, so the next phase is the second and not the third.
TEST_F(ThiefGuardWorld, ACatchEndsThePhaseOnceAndSwapsTheRoles) {
    Play(true);
    Frames(28.8f); // the timer would end the phase 0.3 s after the catch
    GATPlayer* thief = Thief();
    GATPlayer* guard = Guard();
    guard->transform().setPosition(thief->transform().position());
    // Called directly and with no frame since the guard was moved, so the check below sees the
    // effect of this one call and not of a physics contact.
    ctl->Catch();
    EXPECT_FALSE(ctl->isPlaying);
    // Long enough for the change and the start of the next phase, but far from that phase's own
    // end. A phasePass of 3 could only come from the first phase ending twice.
    Frames(3.0f);
    EXPECT_EQ(ctl->phasePass, 2);
    EXPECT_TRUE(ctl->isPlaying);
    EXPECT_FALSE(ctl->isSwap);
    // The two names date from before the swap: the player called guard is the thief now, and the
    // other is back at its starting place.
    EXPECT_TRUE(guard->isThief);
    EXPECT_FALSE(thief->isThief);
    EXPECT_EQ(glm::vec2(thief->transform().position()), thief->initPos);
}

TEST_F(ThiefGuardWorld, EqualPointsPlayOnAndUnequalPointsDecideAtAnEvenPhase) {
    Play(true, BotState::Easy, true);
    EXPECT_EQ(ctl->timeCountDowm, 15);
    for (int phase = 1; phase <= 4; ++phase) {
        SCOPED_TRACE(phase);
        // One shortened phase of 15 s and 2.3 s for the change after it, so each pass of the loop
        // looks at the game once the next phase is on.
        Frames(15.0f + 2.3f);
        EXPECT_EQ(ctl->phasePass, phase + 1);
    }
    EXPECT_TRUE(results.empty()); // 0:0 after phase 4
    // Blue leads from phase 5 on, but an odd phase decides nothing, so the result waits for the
    // end of phase 6. That is about 35 s away, within the 40 s limit.
    ctl->SetScore(false, 2);
    RunUntil([&] { return !results.empty(); }, 40.0f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], GamePlayer::P2);
    // Stays at 6, because a decided match does not move on to another phase.
    EXPECT_EQ(ctl->phasePass, 6);
    EXPECT_TRUE(ctl->isDoneGame);
}

TEST_F(ThiefGuardWorld, AScaredThiefWalksAtNineUntilTheRolesChange) {
    Play(true);
    GATPlayer* thief = Thief();
    thief->SlowMove();
    EXPECT_FLOAT_EQ(thief->CurrentSpeed(), 9.0f);
    thief->ResetSpeed();
    EXPECT_FLOAT_EQ(thief->CurrentSpeed(), 15.0f);
    // Scares the thief again, because ResetSpeed has just cleared it. Without this the last check
    // would hold even if ChangeCharacter cleared nothing.
    thief->SlowMove();
    thief->ChangeCharacter();
    EXPECT_FALSE(thief->isThiefScare);
}

TEST_F(ThiefGuardWorld, NoMoreThanNineItemsComeInOnePhase) {
    Play(true);
    ASSERT_NE(items, nullptr);
    // Faster draws, so many more than nine come due within the first phase; the
    // players stand still away from every spawn point, so none is collected.
    items->spawnDelay = 0.5f;
    // At one draw each half second about forty come due, and the first phase of 30 s is still
    // running, which the next line makes sure of: the cap counts per phase.
    Frames(20.0f);
    ASSERT_EQ(ctl->phasePass, 1);
    EXPECT_EQ(items->itemCount, 9);
    EXPECT_EQ(items->spawnedObjects.size(), 9u);
}

TEST_F(ThiefGuardWorld, TheThiefScoresWhatItCollects) {
    Play(true);
    ASSERT_NE(items, nullptr);
    ASSERT_FALSE(items->spawnedObjects.empty());
    engine::Object* item = items->spawnedObjects.front().get();
    ASSERT_NE(item, nullptr);
    // Read before red gets there, as the item may be gone once it is collected.
    const bool dollar = item->GetComponent<GATItem>()->isDolar;
    // Red is the thief in the first phase, so it is the one that can collect. Its body is moved
    // along with its transform, so that physics does not go on from the old place.
    red->transform().setPosition(item->transform().position());
    if (auto* b = red->rigibody.get())
        b->setPosition(glm::vec2(item->transform().position()));
    Frames(0.6f);
    EXPECT_EQ(ctl->redPlayerPoint, dollar ? 3 : 1);
}

// The parameter is a pair of bot level and seed. Three of each make nine matches.
class ThiefGuardBotMatch : public ThiefGuardWorld,
                           public testing::WithParamInterface<std::tuple<BotState, int>> {};

TEST_P(ThiefGuardBotMatch, RandomFingersAgainstTheBotReachAResult) {
    // Seeded before Play, so that whatever the match draws while it is being built repeats too.
    // The same number seeds the fingers.
    engine::Random::SeedAll(static_cast<std::uint64_t>(std::get<1>(GetParam())));
    Play(false, std::get<0>(GetParam()));
    EXPECT_TRUE(blue->isbot);
    engine::Monkey monkey(std::get<1>(GetParam()), {{{0, 0}, {1080, 959}}});
    // The 900 s is a ceiling, there to stop a match that never gets decided.
    MonkeyPlay(monkey, 900.0f, true);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], GamePlayer::None);
    // These two checks restate the decision rule on a real match: unequal points, and an even
    // phase.
    EXPECT_NE(ctl->redPlayerPoint, ctl->bluePlayerPoint);
    EXPECT_EQ(ctl->phasePass % 2, 0);
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, ThiefGuardBotMatch,
                         testing::Combine(testing::Values(BotState::Easy, BotState::Normal,
                                                          BotState::Hard),
                                          testing::Values(1, 2, 3)));

} // namespace
