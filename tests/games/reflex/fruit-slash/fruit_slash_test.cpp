// Fruit slash on its authored template: the first blade on a fruit scores, a bomb
// stuns, players re-arm after the item's animation, the item cycle's timing, the
// target and the single end, the bots by level, and the record's refusals.
#include "games/match_fixture.h"

#include "games/reflex/fruit-slash/fruit_slash.h"
#include "games/reflex/fruit-slash/fruit_slash_config.h"
#include "games/reflex/fruit-slash/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/input/monkey.h"
#include "engine/random/random.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kEntry = 30;
constexpr float kFrame = games_test::kFrame;
using Brimo::FDManager;

class FruitSlash : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/fruit-slash");
        RegisterFruitSlash(world());
    }
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("FruitDuelSlash");
        ASSERT_NE(game, nullptr);
        fd = game->GetComponentInChildren<FDManager>();
        items = game->GetComponentInChildren<FDFruitManager>();
        red = game->Find("PlayerRed")->GetComponent<FDPlayer>();
        blue = game->Find("PlayerBlue")->GetComponent<FDPlayer>();
        ASSERT_TRUE(fd && items && red && blue);
        ASSERT_TRUE(RunUntil([&] { return fd->IsPlaying; }, 6.0f));
    }
    int IndexOf(bool bomb) const {
        for (std::size_t i = 0; i < items->fruits.size(); ++i)
            if (!items->fruits[i]->IsFruit() == bomb)
                return static_cast<int>(i);
        return -1;
    }
    // Puts an item of that kind out as the cycle would, with the next change far off.
    void Put(bool bomb) {
        RunUntil([&] { return items->CanChangeFruit; }, 2.0f);
        items->StopChangeFruit();
        if (FDFruit* f = items->Current())
            f->Hide();
        items->current = IndexOf(bomb);
        items->Current()->ResetFruit();
        items->Current()->Show();
        items->currentPlayer = nullptr;
        fd->firstPlayer = nullptr;
        items->Restart(1000.0f);
    }
    void Armed() {
        ASSERT_TRUE(RunUntil([&] { return red->canSlash && blue->canSlash; }, 3.0f));
    }

    engine::Object* game = nullptr;
    FDManager* fd = nullptr;
    FDFruitManager* items = nullptr;
    FDPlayer* red = nullptr;
    FDPlayer* blue = nullptr;
};

TEST_F(FruitSlash, TheFirstBladeOnAFruitScoresAndBothReArmOnlyAfterTheCut) {
    struct Case {
        const char* name;
        bool redFirst;
    };
    for (const Case& c : {Case{"red first", true}, Case{"blue first", false}}) {
        SCOPED_TRACE(c.name);
        Play(true);
        Armed();
        Put(false);
        FDPlayer* first = c.redFirst ? red : blue;
        FDPlayer* second = c.redFirst ? blue : red;
        first->Touch();
        world().Frame(kFrame);
        world().Frame(kFrame);
        second->Touch();
        ASSERT_TRUE(RunUntil([&] { return items->Current()->isCut; }, 0.5f));
        RunUntil([] { return false; }, 0.3f); // the second blade has passed too
        EXPECT_EQ(c.redFirst ? fd->redPlayerScore : fd->bluePlayerScore, 1);
        EXPECT_EQ(c.redFirst ? fd->bluePlayerScore : fd->redPlayerScore, 0);
        EXPECT_EQ(fd->firstPlayer, first);
        // The cut lasts 1 s from the first blade: nobody is armed before it ends.
        RunUntil([] { return false; }, 0.5f);
        EXPECT_FALSE(first->canSlash);
        EXPECT_FALSE(second->canSlash);
        Armed();
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(FruitSlash, ATapDuringTheMotionIsLostAndABombStunsWithoutScoring) {
    Play(true);
    Armed();
    Put(true);
    red->Touch();
    EXPECT_EQ(red->motion, FDPlayer::Motion::Fail);
    RunUntil([] { return false; }, 0.3f);
    const float swing = red->SwingTime();
    red->Touch(); // still failing
    world().Frame(kFrame);
    EXPECT_GT(red->SwingTime(), swing);
    EXPECT_EQ(fd->redPlayerScore, 0);
    EXPECT_TRUE(items->Current()->isCut);
    // The stun lasts the failure animation, then the side is armed again.
    EXPECT_FALSE(red->canSlash);
    ASSERT_TRUE(RunUntil([&] { return red->canSlash; }, 1.0f));
    EXPECT_EQ(fd->redPlayerScore + fd->bluePlayerScore, 0);
}

TEST_F(FruitSlash, AfterABombTheNextItemComesOneSecondAfterItsTurnThenEveryTwo) {
    Play(true);
    Armed();
    Put(true);
    const int bomb = items->current;
    red->Touch();
    // Reach 0.1 s, turn 0.1 s, then 1 s.
    EXPECT_FALSE(RunUntil([&] { return items->current != bomb; }, 1.1f));
    ASSERT_TRUE(RunUntil([&] { return items->current != bomb; }, 0.2f));
    const int next = items->current;
    EXPECT_FALSE(RunUntil([&] { return items->current != next; }, 1.9f));
    EXPECT_TRUE(RunUntil([&] { return items->current != next; }, 0.2f));
}

TEST_F(FruitSlash, SlashingTheSameBombAgainDoesNotKeepItOnTheTable) {
    Play(true);
    Armed();
    Put(true);
    const int bomb = items->current;
    items->StopChangeFruit();
    items->Restart(2.0f);
    red->Touch();
    // Red slashes again as soon as he is armed; the bomb still goes 1 s after
    // the first turn.
    const bool gone = RunUntil(
        [&] {
            red->Touch();
            return items->current != bomb;
        },
        1.3f);
    EXPECT_TRUE(gone);
}

TEST_F(FruitSlash, ASlashedFruitStaysUntilItsCutEndsThenTheNextComesAtOnce) {
    Play(true);
    Armed();
    // Wait for a fresh fruit from the cycle itself, and slash it late.
    int seen = items->current;
    ASSERT_TRUE(RunUntil(
        [&] {
            const bool fresh = items->current != seen;
            seen = items->current;
            return fresh && items->Current()->IsFruit();
        },
        30.0f));
    const int fruit = items->current;
    RunUntil([] { return false; }, 1.8f);
    red->Touch();
    // The 2 s pass, the cut (0.1 + 1 s) holds the fruit.
    EXPECT_FALSE(RunUntil([&] { return items->current != fruit; }, 1.05f));
    EXPECT_TRUE(RunUntil([&] { return items->current != fruit; }, 0.15f));
    EXPECT_NE(items->current, fruit); // never the same item twice
}

TEST_F(FruitSlash, TheTargetEndsTheMatchOnceAndEverythingStops) {
    struct Case {
        bool reduce;
        int target;
        bool redWins;
    };
    for (const Case& c : {Case{true, 5, true}, Case{false, 10, false}, Case{true, 5, false}}) {
        SCOPED_TRACE(c.redWins ? "red" : "blue");
        results.clear();
        Play(c.redWins, BotState::Easy, c.reduce); // blue wins against the bot
        EXPECT_EQ(fd->maxScore, c.target);
        FDPlayer* winner = c.redWins ? red : blue;
        winner->takesTouches = true; // scripted taps for the bot's side too
        blue->StopBot();
        for (int point = 0; point < c.target; ++point) {
            ASSERT_TRUE(RunUntil([&] { return winner->canSlash; }, 3.0f));
            Put(false);
            winner->OnClicked();
            // The winning blade ends the match instead of cutting.
            ASSERT_TRUE(
                RunUntil([&] { return items->Current()->isCut || !results.empty(); }, 0.5f));
        }
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.redWins ? GamePlayer::P1 : GamePlayer::P2);
        EXPECT_TRUE(offers.empty()); // no revive
        EXPECT_FALSE(fd->IsPlaying);
        // Nothing moves or scores after the end.
        const int current = items->current;
        winner->OnClicked();
        RunUntil([] { return false; }, 5.0f);
        EXPECT_EQ(items->current, current);
        EXPECT_EQ(results.size(), 1u);
        EXPECT_EQ(Reported(c.redWins ? GamePlayer::P1 : GamePlayer::P2), c.target);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

// Each level's bot against a red side that never taps wins; a bomb put before
// it is slashed by the easy and normal bots and left alone by the hard one.
TEST_F(FruitSlash, EachLevelsBotPlaysToItsWinAndOnlyTheHardOneAvoidsBombs) {
    struct Case {
        BotState level;
        bool hitsBombs;
    };
    for (const Case& c :
         {Case{BotState::Easy, true}, Case{BotState::Normal, true}, Case{BotState::Hard, false}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        results.clear();
        engine::Random::SeedAll(2);
        Play(false, c.level);
        Armed();
        Put(true);
        items->botCanSlash = true; // as if a fruit had just gone
        const bool hit = RunUntil([&] { return blue->motion == FDPlayer::Motion::Fail; }, 1.5f);
        EXPECT_EQ(hit, c.hitsBombs);
        items->StopChangeFruit();
        items->Restart(0.0f);
        PlayOut(300.0f, [](long) {});
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], GamePlayer::P2);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(FruitSlash, RandomFingersOnBothSidesPlayToAResultAndTheSameSeedRepeats) {
    std::vector<std::vector<int>> runs;
    for (int run = 0; run < 2; ++run) {
        results.clear();
        scores.clear();
        engine::Random::SeedAll(3);
        Play(true);
        engine::Monkey monkey(3, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
        PlayOut(900.0f, [&](long) { monkey.Step(world().input(), kFrame); });
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0], GamePlayer::Peace);
        runs.push_back({fd->redPlayerScore, fd->bluePlayerScore, static_cast<int>(scores.size())});
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(FruitSlashRecord, AnUnplayableItemListOrTimelineKeepsTheDefaults) {
    const FruitSlashConfig d;
    struct Case {
        const char* json;
        std::size_t items;
        float reachAt;
    };
    for (const Case& c : {
             Case{R"({"items": [0]})", d.items.size(), d.reachAt},
             Case{R"({"items": [1, 1, 1]})", d.items.size(), d.reachAt},
             Case{R"({"items": []})", d.items.size(), d.reachAt},
             Case{R"({"items": [0, 1]})", 2u, d.reachAt},
             Case{R"({"reachAt": 0.5, "leaveAt": 0.2})", d.items.size(), d.reachAt},
             Case{R"({"reachAt": 0.05})", d.items.size(), 0.05f},
         }) {
        SCOPED_TRACE(c.json);
        const FruitSlashConfig got = FruitSlashConfig::FromRecord(
            engine::RecordReader("FruitDuelSlash", nlohmann::json::parse(c.json)));
        EXPECT_EQ(got.items.size(), c.items);
        EXPECT_FLOAT_EQ(got.reachAt, c.reachAt);
    }
}

} // namespace
