// The pop-up pirate: the fatal sword names the filler's opponent, the Hard bot's
// last-place rule, the result without the jump's report, and bot matches to the end.
#include "games/party/shared/turn_duel_fixture.h"

#include "games/party/pop-up-pirate/popup_pirate.h"
#include "games/party/pop-up-pirate/popup_pirate_config.h"
#include "games/party/pop-up-pirate/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"

#include <nlohmann/json.hpp>

namespace pirate_test {
namespace {

using Brimo::PopupPirateSystem;

class Pirate : public duel_test::TurnDuelMatch<PopupPirateSystem> {
protected:
    void SetUp() override {
        TurnDuelMatch::SetUp();
        AddGameAssets("games/party/pop-up-pirate");
        world().RegisterTemplate("PopUpPirate", [this](engine::World& w, engine::Object& r) {
            BuildPopUpPirate(w, r, config);
        });
    }
    void Begin(bool pvsP, BotState level = BotState::Easy) {
        BeginDuel("PopUpPirate", pvsP, level);
    }
    // A match against the bot where red begins.
    void BeginRedFirst(BotState level = BotState::Easy) {
        BeginWithFirst("PopUpPirate", true, level);
    }

    SwordsTrigger* Slot(bool fatal) const {
        for (const auto& s : system->SwordsTriggers)
            if (s->IsDead == fatal)
                return s.get();
        return nullptr;
    }
    // Keeps only the fatal slot and `safe` others in play.
    void Leave(int safe) {
        auto& list = system->SwordsTriggers;
        std::vector<engine::Handle<SwordsTrigger>> kept;
        for (auto& s : list)
            if (s->IsDead || safe-- > 0)
                kept.push_back(s);
        list = kept;
    }
    void Push(const SwordsTrigger& s) { TapOn(s); }
    int SwordsShown() {
        int n = 0;
        for (SwordsAnim* a : world().FindObjectsOfType<SwordsAnim>())
            n += a->RedSword->activeSelf() || a->BlueSword->activeSelf();
        return n;
    }

    PopUpPirateConfig config;
};

// The player who fills the fatal slot loses, two people or against the bot.
TEST_F(Pirate, TheFatalSwordNamesTheFillersOpponent) {
    const struct {
        bool pvsP, redFills;
        GamePlayer winner;
    } rows[] = {{true, true, GamePlayer::P2}, {true, false, GamePlayer::P1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.redFills ? "red fills" : "blue fills");
        Begin(row.pvsP);
        ASSERT_TRUE(WaitForPeople());
        if (!row.redFills) {
            Push(*Slot(false));
            ASSERT_TRUE(RunUntil([&] { return !system->IsRedPlayer; }, 2.0f));
            ASSERT_TRUE(WaitForPeople());
        }
        Push(*Slot(true));
        ASSERT_TRUE(system->Decided()) << "taken when the slot is filled";
        EXPECT_EQ(system->Winner(), row.winner);
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 5.0f));
        EXPECT_EQ(results, std::vector<GamePlayer>{row.winner});
    }
}

// Red fills the fatal slot against the bot: the bot still pushes one sword during
// the jump, and the result stays P2.
TEST_F(Pirate, TheBotsSwordAfterTheFatalOneChangesNothing) {
    BeginRedFirst(BotState::Hard);
    ASSERT_TRUE(WaitForPeople());
    Push(*Slot(true));
    const size_t left = system->SwordsTriggers.size();
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 5.0f));
    EXPECT_EQ(system->SwordsTriggers.size(), left - 1) << "the bot's extra sword";
    EXPECT_EQ(SwordsShown(), 2);
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P2});
}

// With only the fatal slot left red fills it and the bot, on turn, has no move.
TEST_F(Pirate, TheLastSlotJumpsAndLeavesTheBotNoMove) {
    BeginRedFirst();
    Leave(0);
    ASSERT_TRUE(WaitForPeople());
    Push(*Slot(true));
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 5.0f));
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P2});
    EXPECT_EQ(SwordsShown(), 1);
}

// The match ends when the jump's time is up, even when the pirate's own look
// never reports the end of its jump.
TEST_F(Pirate, TheResultComesWithoutTheJumpsReport) {
    Begin(true);
    ASSERT_TRUE(WaitForPeople());
    world().FindObjectOfType<PopupPirateCharacterAnim>()->object().SetActive(false);
    Push(*Slot(true));
    const float due = SwordsTrigger::kSwordTime + SwordsTrigger::kReopenTime +
                      SwordsTrigger::kJumpDelay + config.jumpTime;
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, due + 0.5f));
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P2});
}

// Hard keeps a fatal first draw at the last place without drawing again; at any
// other place it throws it back (twice at most), Normal once, Easy never.
TEST(PirateBot, HardKeepsAFatalDrawAtTheLastPlace) {
    const struct {
        int difficulty, count, fatal;
        double fatalOdds;
    } rows[] = {
        {3, 4, 3, 1.0 / 4},  // last place: the first draw is kept
        {3, 4, 0, 1.0 / 64}, // elsewhere: three fatal draws running
        {2, 4, 3, 1.0 / 16}, // Normal knows no last-place rule
        {1, 4, 3, 1.0 / 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("difficulty " + std::to_string(row.difficulty) + " fatal at " +
                     std::to_string(row.fatal));
        engine::Rng rng(9);
        const int trials = 40000;
        int fatal = 0;
        for (int i = 0; i < trials; ++i)
            fatal +=
                TurnDuelBot::Pick(row.count, row.fatal, row.difficulty, true, rng) == row.fatal;
        EXPECT_NEAR(static_cast<double>(fatal) / trials, row.fatalOdds, 0.01);
    }
}

TEST_F(Pirate, BotMatchesEndAtEachLevelAndSeed) {
    PlayBotMatches(
        "PopUpPirate", [&]() -> const auto& { return system->SwordsTriggers; });
}

TEST(PirateConfig, FewerThanTwoSlotsAreRefused) {
    const auto c = PopUpPirateConfig::FromRecord(engine::RecordReader(
        "PopUpPirate", nlohmann::json::parse(R"({"slotRows": 1, "slotColumns": 1})")));
    EXPECT_EQ(c.slotRows * c.slotColumns,
              PopUpPirateConfig{}.slotRows * PopUpPirateConfig{}.slotColumns);
}

} // namespace
} // namespace pirate_test
