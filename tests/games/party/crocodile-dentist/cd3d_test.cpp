// The 3D crocodile dentist: who begins, the bot's draws, touch on the bot's turn,
// the result taken at the press, and bot matches to their end.
#include "games/party/shared/turn_duel_fixture.h"

#include "games/party/crocodile-dentist/cd3d_config.h"
#include "games/party/crocodile-dentist/crodile_dentist.h"
#include "games/party/crocodile-dentist/register.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"

namespace cd3d_test {
namespace {

using Brimo::CrodileDentistSystem;

class Croc3D : public duel_test::TurnDuelMatch<CrodileDentistSystem> {
protected:
    void SetUp() override {
        TurnDuelMatch::SetUp();
        AddGameAssets("games/party/crocodile-dentist");
        world().RegisterTemplate("CrocodileDentist3D", [](engine::World& w, engine::Object& r) {
            BuildCrocodileDentist3D(w, r, CrocodileDentist3DConfig{});
        });
    }
    void Begin(bool pvsP, BotState level = BotState::Easy) {
        BeginDuel("CrocodileDentist3D", pvsP, level);
    }
    TeethTrigger* Tooth(bool dead) const {
        for (const auto& t : system->TeethTriggers)
            if (t->IsDead == dead)
                return t.get();
        return nullptr;
    }
    void Touch(const TeethTrigger& t) { TapOn(t); }
};

// Two people always begin with red; against the bot each side begins about half
// the matches.
TEST_F(Croc3D, WhoBeginsOverSeededMatches) {
    int botFirst = 0;
    const int matches = 40;
    for (int i = 0; i < matches; ++i) {
        engine::Random::SeedAll(100 + i);
        Begin(false);
        botFirst += !system->IsRedPlayer;
    }
    EXPECT_GT(botFirst, matches / 4);
    EXPECT_LT(botFirst, matches * 3 / 4);
    for (int i = 0; i < 5; ++i) {
        engine::Random::SeedAll(200 + i);
        Begin(true);
        EXPECT_TRUE(system->IsRedPlayer);
    }
}

// Three teeth left, one dead: Easy bites a third of the time, Normal a ninth and
// Hard only when all three draws hit it (1/27).
TEST(Croc3DBot, OddsOnTheDeadToothByLevel) {
    const struct {
        int difficulty;
        double bite;
    } rows[] = {{1, 1.0 / 3}, {2, 1.0 / 9}, {3, 1.0 / 27}};
    for (const auto& row : rows) {
        SCOPED_TRACE("difficulty " + std::to_string(row.difficulty));
        engine::Rng rng(5);
        const int trials = 30000;
        int bites = 0;
        for (int i = 0; i < trials; ++i)
            bites += TurnDuelBot::Pick(3, 1, row.difficulty, false, rng) == 1;
        EXPECT_NEAR(static_cast<double>(bites) / trials, row.bite, 0.01);
    }
    engine::Rng rng(5);
    EXPECT_EQ(TurnDuelBot::Pick(3, 1, 0, false, rng), 0) << "an unknown level takes the first";
    EXPECT_EQ(TurnDuelBot::LevelOf(0), 1);
    EXPECT_EQ(TurnDuelBot::LevelOf(2), 3);
    EXPECT_EQ(TurnDuelBot::LevelOf(7), 0);
}

// Red's touch during the bot's turn presses nothing, whatever the gate says.
TEST_F(Croc3D, NoTouchDuringTheBotsTurn) {
    BeginWithFirst("CrocodileDentist3D", false, BotState::Easy);
    ASSERT_FALSE(system->IsRedPlayer);
    const size_t before = system->TeethTriggers.size();
    system->CanTouch = true; // as the banner leaves it after its second
    Touch(*Tooth(false));
    Touch(*Tooth(true));
    EXPECT_EQ(system->TeethTriggers.size(), before);
    EXPECT_FALSE(system->Decided());
}

// A slowed game (a notice, the revive popup) drops presses; the bot's turn waits
// for full time and then presses rather than being lost.
TEST_F(Croc3D, TheBotWaitsOutASlowedGameAndStillPresses) {
    BeginWithFirst("CrocodileDentist3D", false, BotState::Easy);
    ASSERT_FALSE(system->IsRedPlayer);
    const size_t before = system->TeethTriggers.size();
    Run(1.4f);
    engine::Time::setTimeScale(0.01f);
    Run(12.0f); // past the bot's 1.5 s in slowed time
    EXPECT_EQ(system->TeethTriggers.size(), before);
    engine::Time::setTimeScale(1.0f);
    Run(0.1f);
    EXPECT_EQ(system->TeethTriggers.size(), before - 1);
}

// The winner is taken when the dead tooth is pressed: the opponent of the
// presser, and no touch after it counts, even with the gate opened again.
TEST_F(Croc3D, TheResultIsTakenAtThePressAndInputLocks) {
    for (bool redPresses : {true, false}) {
        SCOPED_TRACE(redPresses ? "red presses" : "blue presses");
        Begin(true);
        ASSERT_TRUE(WaitForPeople());
        if (!redPresses) {
            Touch(*Tooth(false));
            ASSERT_TRUE(RunUntil([&] { return !system->IsRedPlayer; }, 2.0f));
            ASSERT_TRUE(WaitForPeople());
        }
        Touch(*Tooth(true));
        ASSERT_TRUE(system->Decided());
        const GamePlayer winner = redPresses ? GamePlayer::P2 : GamePlayer::P1;
        EXPECT_EQ(system->Winner(), winner);
        system->CanTouch = true;
        const size_t left = system->TeethTriggers.size();
        Touch(*Tooth(false));
        EXPECT_EQ(system->TeethTriggers.size(), left);
        system->ChangePlayer(); // a late turn change does not move the result
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 3.0f));
        EXPECT_EQ(results, std::vector<GamePlayer>{winner});
    }
}

TEST_F(Croc3D, BotMatchesEndAtEachLevelAndSeed) {
    PlayBotMatches(
        "CrocodileDentist3D", [&]() -> const auto& { return system->TeethTriggers; });
}

} // namespace
} // namespace cd3d_test
