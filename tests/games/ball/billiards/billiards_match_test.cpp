// Whole matches on the real template: a scripted player against the bot to a
// result, the bot's aim by list order, and the authored rack's refusals.
#include "billiards_fixture.h"

#include "engine/assets/record_reader.h"
#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <string>

namespace billiards_test {
namespace {

// Plays billiards matches on the fixture's table and checks the records a rack is built from. The
// fixture's Begin waits out the count and finds the rules, cue ball and bot. Shots then come from
// pointer pulls or from the bot, while balls are dropped by placing them on a pocket. The record
// tests need no match: they feed JSON to BilliardsConfig and look at its refusal text and at the
// log.
class BilliardsGame : public BilliardsMatch {};

// Red pulls straight back from its first ball on the table (the eight when none
// is left) whenever it may shoot; the bot shoots every turn it gets.
TEST_F(BilliardsGame, AgainstTheBotToAResultWithEveryBotTurnShooting) {
    Begin(false, BotState::Hard);
    int redShots = 0, botTurns = 0, botShots = 0;
    // These two follow the bot's present spell at the table: one says it has been counted, the
    // other that a shot was seen in it.
    bool botTurn = false, botShot = false;
    const bool ended = RunUntil(
        [&] {
            if (!results.empty())
                return true;
            if (rules->CurrentPlayerBall == Ball::BlueBall) {
                // Counted once, when the table has settled. The flag is cleared only when the turn
                // leaves blue, so several shots in a row by the bot make one counted turn.
                if (!botTurn && Settled()) {
                    botTurn = true;
                    botShot = false;
                    ++botTurns;
                }
                // Settled needs canTouch to be true, so seeing it false after the turn was counted
                // means that the cue ball has been shot.
                if (botTurn && !botShot && !cue->canTouch) {
                    botShot = true;
                    ++botShots;
                }
                return false;
            }
            botTurn = false;
            if (!Settled() || !cue->selectionEnabled())
                return false;
            OtherBallBida* aim = OnTable(Ball::RedBall);
            if (!aim)
                aim = OnTable(Ball::EightBall);
            const glm::vec2 at(cue->transform().position());
            const glm::vec2 to(aim->transform().position());
            // The finger goes 3 units to the far side of the cue ball from the target. With the
            // cue ball at (0, 0) and the target at (4, 0) it is let go at (-3, 0), and the shot
            // goes the opposite way.
            Pull(at - glm::normalize(to - at) * 3.0f);
            // Adds 1 when the pull launched the cue ball. A pull that did not take leaves canTouch
            // true, and the next step tries again.
            redShots += !cue->canTouch;
            return false;
        },
        1800.0f);
    ASSERT_TRUE(ended) << "red " << rules->redPlayerScore << " blue " << rules->bluePlayerScore;
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0] == GamePlayer::P1 || results[0] == GamePlayer::P2);
    EXPECT_GE(redShots, 1);
    EXPECT_GE(botTurns, 1);
    // One turn of slack: the match can end before the shot of the last counted turn is seen,
    // because a result is checked first.
    EXPECT_GE(botShots, botTurns - 1) << "a bot turn passed without a shot";
    for (const auto& line : log().lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The bot's targets are blue's balls in rack order with the eight last; it aims
// at the first one on the table, and at the eight once seven are down, falling
// back to the list's last entry when the eight's index has run past the list.
TEST_F(BilliardsGame, TheBotAimsByListOrderAndFindsTheEightAtTheEnd) {
    Begin(false);
    // Seven blue balls and the eight, which puts the eight at index 7.
    ASSERT_EQ(bot->TargetBalls.size(), 8u);
    ASSERT_EQ(bot->OtherBalls.size(), 7u);
    EXPECT_EQ(bot->eightBall, 7);
    EXPECT_EQ(bot->TargetBalls.back()->Ball, Ball::EightBall);
    for (const auto& h : bot->OtherBalls)
        EXPECT_EQ(h->Ball, Ball::RedBall);
    OtherBallBida* first = bot->TargetBalls[0].get();
    EXPECT_EQ(bot->Candidate(), 0);
    EXPECT_EQ(bot->Target(bot->Candidate()), first);

    // Blue's balls drop one by one; the eight stays.
    for (int down = 1; down <= 7; ++down) {
        OtherBallBida* b = OnTable(Ball::BlueBall);
        ASSERT_NE(b, nullptr);
        // The remainder spreads the drops over the six pockets: 1 to 5, then 0, then 1 again for
        // the seventh ball.
        b->transform().setPosition({Pocket(down % 6), 0.0f});
        ASSERT_TRUE(RunUntil([&] { return b->isInHole; }, 1.0f));
        EXPECT_EQ(bot->Balls, down);
    }
    // Dropped balls leave the list but the eight's index stays at 7. With one entry left, Target
    // must not use that index directly and gives the last entry.
    ASSERT_EQ(bot->TargetBalls.size(), 1u);
    EXPECT_EQ(bot->Candidate(), 7);
    EXPECT_EQ(bot->Target(bot->Candidate()), OnTable(Ball::EightBall));
    EXPECT_EQ(bot->OtherBalls.size(), 7u);
}

TEST(BilliardsConfigRecord, ARackThatCannotGiveAMatchIsRefused) {
    // Echo is a setting of the whole log, so it is turned back on at the end of the test.
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    // Writes a rack as JSON, ten balls to a row, 1.3 apart across and 1.4 between rows. The
    // twelfth ball has placed = 11, so x = -6 + 1 * 1.3 = -4.7 and y = 1 * 1.4, since 11 / 10 is
    // cut to 1 first.
    auto rack = [](int reds, int blues, int eights, const char* extra = "") {
        std::string s = R"({"rack": [)";
        int placed = 0;
        auto add = [&](const char* kind, int n) {
            for (int i = 0; i < n; ++i, ++placed)
                s += std::string(R"({"kind": ")") + kind + R"(", "at": [)" +
                     std::to_string(-6 + placed % 10 * 1.3) + ", " +
                     std::to_string(placed / 10 * 1.4) + "]},";
        };
        add("red", reds);
        add("blue", blues);
        add("eight", eights);
        s += extra;
        // Each ball is written with a comma after it, and JSON does not allow one before the
        // closing bracket.
        if (s.back() == ',')
            s.pop_back();
        return s + "]}";
    };
    struct Case {
        const char* name;
        std::string json;
        bool refused;
    };
    // The cases with an extra ball have 15 entries but one that cannot be used. They are refused
    // because the count is taken of the balls that remain, which leaves six red.
    const std::vector<Case> cases = {
        {"the shipped counts", rack(7, 7, 1), false},
        {"no ball at all", R"({"rack": []})", true},
        {"no eight ball", rack(7, 7, 0), true},
        {"two eight balls", rack(7, 7, 2), true},
        {"six red balls", rack(6, 7, 1), true},
        {"a ball off the cloth leaves six", rack(6, 7, 1, R"({"kind": "red", "at": [0, 40]})"),
         true},
        {"a ball of no kind leaves six", rack(6, 7, 1, R"({"kind": "green", "at": [0, 0]})"), true},
        {"more balls than needed", rack(8, 9, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto config = BilliardsConfig::FromRecord(
            engine::RecordReader("Billiards", nlohmann::json::parse(c.json)));
        // An empty refusal means that the rack was accepted, hence the negation.
        EXPECT_EQ(config.refusal.empty(), !c.refused) << config.refusal;
        if (!c.refused) {
            EXPECT_FALSE(config.rack.empty());
        }
    }
    // A rack that is not a list keeps the shipped one.
    EXPECT_TRUE(BilliardsConfig::FromRecord(
                    engine::RecordReader("Billiards", nlohmann::json::parse(R"({"rack": 3})")))
                    .refusal.empty());
    engine::Log::SetEcho(true);
}

TEST_F(BilliardsGame, TheShippedRecordLoadsWithoutAWarningAndOddValuesKeepTheirDefaults) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    const BilliardsConfig shipped = BilliardsConfig::Load();
    EXPECT_TRUE(shipped.refusal.empty());
    // 7 red, 7 blue and the eight.
    EXPECT_EQ(shipped.rack.size(), 15u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    const BilliardsConfig defaults;
    const auto odd = BilliardsConfig::FromRecord(engine::RecordReader(
        "Billiards",
        nlohmann::json::parse(R"({"speed": -1, "ballBounce": 2, "cueStart": [0, 90]})")));
    EXPECT_EQ(odd.speed, defaults.speed);
    EXPECT_EQ(odd.ballBounce, defaults.ballBounce);
    EXPECT_EQ(odd.cueStart, defaults.cueStart);
    EXPECT_TRUE(odd.refusal.empty());
    // One warning for each odd value. The shipped record added none to the same capture, so all
    // three come from this one.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    engine::Log::SetEcho(true);
}

TEST_F(BilliardsGame, ARefusedRackEndsTheMatchWithoutAResult) {
    // Registered under a name of its own, so the real template set up by the fixture stays as it
    // is.
    world().RegisterTemplate("RefusedBilliards", [](engine::World& w, engine::Object& root) {
        BilliardsConfig c;
        c.rack.clear();
        // The reason comes from the same check that judges a real rack, here given an empty one.
        c.refusal = BilliardsConfig::RackFault(c.rack);
        BuildBilliards(w, root, c);
    });
    Settings(kEntry, false);
    ASSERT_NE(Arrive("RefusedBilliards"), nullptr);
    world().Frame(games_test::kFrame);
    // None still tells the shell that the match is over, without naming a winner.
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::None});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Billiards: the game does not start"));
    // The refusal has to come before the table is built, so there are no rules left running.
    EXPECT_EQ(world().FindObjectOfType<Brimo::BidaController>(), nullptr);
}

} // namespace
} // namespace billiards_test
