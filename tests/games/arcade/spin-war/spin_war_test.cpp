// Spin war on its real template: who wins at the target, the bot's chase square,
// the shrink, falls off the stage scoring for the other side, the respawn, the
// clash, the revive and its power, the record, and whole matches to a result.
#include "games/arcade/whole_matches.h"
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/arcade/spin-war/register.h"
#include "games/arcade/spin-war/spin_war.h"
#include "games/arcade/spin-war/spin_war_config.h"

#include "services/revive/string_popup_revival_bot_mode.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace spin_war_test {
namespace {

using spin_war::Outcome;

// ---- rules ---------------------------------------------------------------------

TEST(SpinWarRules, RedIsExaminedFirstAtTheTarget) {
    struct Row {
        int red, blue, max;
        Outcome want;
    };
    const Row rows[] = {
        {4, 4, 4, Outcome::RedWins}, {4, 0, 4, Outcome::RedWins}, {3, 4, 4, Outcome::BlueWins},
        {3, 3, 4, Outcome::None},    {2, 2, 2, Outcome::RedWins}, {1, 2, 2, Outcome::BlueWins},
        {1, 1, 2, Outcome::None},    {0, 0, 2, Outcome::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.red) + "/" + std::to_string(r.blue) + " of " +
                     std::to_string(r.max));
        EXPECT_EQ(spin_war::Decide(r.red, r.blue, r.max), r.want);
    }
}

// The bot chases only while red is inside its level's square; outside it the
// chase adds nothing (the centring alone holds it).
TEST(SpinWarRules, TheBotChasesOnlyInsideItsLevelsSquare) {
    struct Row {
        int botState;
        float range;
    };
    const Row rows[] = {{0, 0.75f}, {1, 1.25f}, {2, 1.75f}, {7, 0.75f}, {-1, 0.75f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.botState);
        const float range = spin_war::ChaseRange(spin_war::LevelIndex(r.botState));
        EXPECT_FLOAT_EQ(range, r.range);
        const glm::vec3 own{0.0f, 0.3f, 1.0f};
        for (const glm::vec3 target :
             {glm::vec3(range - 0.01f, 0.3f, 0.0f), glm::vec3(0.0f, 0.3f, -(range - 0.01f))})
            EXPECT_GT(glm::length(spin_war::Chase(own, target, range, 1.0f)), 0.0f);
        for (const glm::vec3 target :
             {glm::vec3(range + 0.01f, 0.3f, 0.0f), glm::vec3(0.2f, 0.3f, -(range + 0.01f))})
            EXPECT_EQ(spin_war::Chase(own, target, range, 1.0f), glm::vec3(0.0f));
    }
}

TEST(SpinWarRules, PowerScalesTheCentringAndTheChase) {
    const glm::vec3 p{1.6f, 0.0f, -0.8f};
    const auto near = [](glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-6f; };
    EXPECT_TRUE(near(spin_war::Centring(p, 1.0f), -p * 0.125f));
    EXPECT_TRUE(near(spin_war::Centring(p, 1.5f), -p * 0.125f * 1.5f));
    const glm::vec3 t{0.5f, 0.0f, 0.5f};
    EXPECT_TRUE(
        near(spin_war::Chase(p, t, 1.75f, 1.5f), spin_war::Chase(p, t, 1.75f, 1.0f) * 1.5f));
}

// The shrink of a fallen top stops at zero: the flat axes never turn negative,
// and the one that does not change is left alone.
TEST(SpinWarRules, TheShrinkStopsAtZeroScale) {
    struct Row {
        float step;
        int steps; // until done
    };
    for (const Row& r : {Row{0.01f, 100}, Row{0.3f, 4}, Row{2.0f, 1}}) {
        SCOPED_TRACE(r.step);
        glm::vec3 s(1.0f);
        int n = 0;
        for (bool done = false; !done && n < 1000; ++n) {
            const spin_war::Shrunk next = spin_war::ShrinkStep(s, {-r.step, -r.step, 0.0f}, {});
            s = next.scale;
            done = next.done;
            ASSERT_GE(s.x, 0.0f);
            ASSERT_GE(s.y, 0.0f);
        }
        EXPECT_NEAR(n, r.steps, 1);
        EXPECT_EQ(s, glm::vec3(0.0f, 0.0f, 1.0f));
    }
}

// ---- the template ----------------------------------------------------------------

class SpinWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/spin-war");
        RegisterSpinWar(world());
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildSpinWar(w, root, SpinWarConfig::Load());
        });
    }
    // Through the count: both tops may move.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("SpinWar");
        ASSERT_NE(game, nullptr);
        ctl = game->GetComponentInChildren<Brimo::SpinWarController>();
        ASSERT_NE(ctl, nullptr);
        Frames(0.1f); // the side not in play leaves the blue top
        red = Top(spin_war::kRedName);
        blue = Top("BeyBladeBLU");
        ASSERT_TRUE(red && blue);
        ASSERT_TRUE(RunUntil([&] { return red->isStart && blue->isStart; }, 3.0f));
    }
    SpinWarTop* Top(const std::string& name) const {
        for (SpinWarTop* t : game->GetComponentsInChildren<SpinWarTop>())
            if (t->object().name() == name)
                return t;
        return nullptr;
    }
    // Puts a top beyond the stage's rim, at rest, and lets the step see it leave.
    void PushOff(SpinWarTop& top) {
        top.rb->setPosition({SpinWarConfig().stageRadius + 1.0f, 0.3f, 0.0f});
        top.rb->setVelocity(glm::vec3(0.0f));
        Frames(0.1f);
    }
    void BackOnStage(SpinWarTop& top) {
        ASSERT_TRUE(RunUntil([&] { return !top.isOutStage; }, 2.5f));
        Frames(0.1f);
    }
    // Keeps the notices from slowing the clock between falls.
    void CloseNotices() { engine::Time::setTimeScale(1.0f); }

    engine::Object* game = nullptr;
    Brimo::SpinWarController* ctl = nullptr;
    SpinWarTop* red = nullptr;
    SpinWarTop* blue = nullptr;
};

// Each fall gives the other side one point; four falls (two in the shorter match)
// end the match, and a fall after the end still reports the target, not more.
TEST_F(SpinWorld, FallsScoreForTheOtherSideUpToTheTarget) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter" : "full");
        Play(true, BotState::Easy, reduce);
        const int target = reduce ? 2 : 4;
        EXPECT_EQ(ctl->maxScore, target);
        for (int fall = 1; fall <= target; ++fall) {
            PushOff(*blue);
            CloseNotices();
            EXPECT_TRUE(blue->isOutStage);
            EXPECT_EQ(ctl->redPlayerScore, fall);
            EXPECT_EQ(Reported(GamePlayer::P1), fall);
            EXPECT_EQ(ctl->bluePlayerScore, 0);
            if (fall < target) {
                EXPECT_TRUE(results.empty());
                BackOnStage(*blue);
            }
        }
        EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
        BackOnStage(*blue);
        PushOff(*blue);
        EXPECT_EQ(Reported(GamePlayer::P1), target);
        EXPECT_EQ(results.size(), 1u);
        Leave(game);
    }
}

// The fallen top shrinks to nothing, never inside out, and comes back 1.75 s
// later at its spawn, full size and at rest, so it does not fly off again.
TEST_F(SpinWorld, ARespawnedTopStartsAtRestAtItsSpawn) {
    Play(true);
    const glm::vec3 spawn = red->defaultPos;
    red->rb->setPosition({SpinWarConfig().stageRadius + 0.4f, 0.3f, 0.0f});
    red->rb->setVelocity({9.0f, 0.0f, 4.0f});
    float smallest = 1.0f;
    // Each frame: the scale never turns inside out; then whether `out` holds.
    const auto watch = [&](bool out) {
        return [&, out] {
            CloseNotices();
            const glm::vec3 s = red->transform().localScale();
            smallest = std::min({smallest, s.x, s.y});
            EXPECT_GE(s.x, 0.0f);
            EXPECT_GE(s.y, 0.0f);
            EXPECT_EQ(s.z, 1.0f);
            return red->isOutStage == out;
        };
    };
    const float start = world().clock().time;
    ASSERT_TRUE(RunUntil(watch(true), 1.0f));
    const float fell = world().clock().time;
    ASSERT_TRUE(RunUntil(watch(false), 3.0f));
    EXPECT_NEAR(world().clock().time - fell, spin_war::kRespawnSeconds, 0.05f);
    EXPECT_GT(fell, start);
    EXPECT_EQ(smallest, 0.0f);
    EXPECT_EQ(red->transform().localScale(), glm::vec3(1.0f));
    EXPECT_LT(glm::distance(red->transform().position(), spawn), 0.05f);
    EXPECT_LT(glm::length(red->rb->velocity()), 0.5f);
    Frames(1.0f);
    EXPECT_FALSE(red->isOutStage);
    EXPECT_EQ(ctl->bluePlayerScore, 1);
}

// Tops that meet are both thrown away from the centre, with one effect a clash;
// a top meeting the stage's floor throws nothing.
TEST_F(SpinWorld, AClashThrowsBothTopsOutwardsWithOneEffect) {
    Play(true);
    SpinWarEffect* fx = game->GetComponentInChildren<SpinWarEffect>();
    ASSERT_NE(fx, nullptr);
    red->isStart = blue->isStart = false; // only the clash moves them
    Frames(1.0f);
    EXPECT_EQ(fx->played, 0) << "resting on the floor is no clash";
    red->rb->setPosition({-0.8f, 0.35f, 0.0f});
    blue->rb->setPosition({0.8f, 0.35f, 0.0f});
    red->rb->setVelocity({3.0f, 0.0f, 0.0f});
    blue->rb->setVelocity({-3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return fx->played > 0; }, 1.0f));
    EXPECT_EQ(fx->played, 1);
    Frames(0.1f);
    EXPECT_LT(red->rb->velocity().x, 0.0f);
    EXPECT_GT(blue->rb->velocity().x, 0.0f);
    const glm::vec3 mid = fx->transform().position();
    EXPECT_LT(std::abs(mid.x), 0.5f);
}

// Against the bot, red's last fall is offered as a revive: the bot stops; after
// the video blue stands at 0, red keeps its points and the bot starts again 3 s
// later with power 1.5, which a second revive does not raise further.
TEST_F(SpinWorld, TheReviveClearsTheBotsPointsAndGivesItPowerOneAndAHalf) {
    Play(false, BotState::Hard, true);
    auto* com = dynamic_cast<SpinWarCom*>(blue);
    ASSERT_NE(com, nullptr);
    EXPECT_FLOAT_EQ(com->range, 1.75f);
    EXPECT_FLOAT_EQ(com->power, 1.0f);
    PushOff(*blue);
    CloseNotices();
    BackOnStage(*blue);
    EXPECT_EQ(ctl->redPlayerScore, 1);
    for (int revive = 1; revive <= 2; ++revive) {
        SCOPED_TRACE(revive);
        // Both keep still at rest, apart, until red's last fall, so the bot cannot
        // fall itself.
        com->isStart = red->isStart = false;
        for (SpinWarTop* t : {red, blue})
            t->rb->setVelocity(glm::vec3(0.0f));
        blue->rb->setPosition({0.0f, 0.35f, 0.0f});
        Frames(0.1f);
        PushOff(*red);
        CloseNotices();
        BackOnStage(*red);
        com->isStart = true;
        PushOff(*red);
        CloseNotices();
        EXPECT_EQ(ctl->bluePlayerScore, 2);
        EXPECT_EQ(offers.size(), static_cast<std::size_t>(revive));
        EXPECT_EQ(offers.back(), StringPopupRevivalBotMode::ReviveWithMorePowerful);
        EXPECT_TRUE(results.empty());
        EXPECT_FALSE(com->isStart);
        hub->RevivalBotModeCompletedFunc.Invoke();
        CloseNotices();
        EXPECT_EQ(ctl->bluePlayerScore, 0);
        EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
        EXPECT_EQ(ctl->redPlayerScore, 1);
        EXPECT_FLOAT_EQ(com->power, 1.5f);
        Frames(2.8f);
        EXPECT_FALSE(com->isStart);
        Frames(0.4f);
        EXPECT_TRUE(com->isStart);
        EXPECT_FLOAT_EQ(com->power, 1.5f);
    }
    EXPECT_TRUE(results.empty());
}

// A bot knocked off during its wait after a revive still starts again: its
// respawn stops only its shrink.
TEST_F(SpinWorld, ABotThatFallsDuringTheReviveWaitStillStarts) {
    Play(false, BotState::Normal, true);
    auto* com = dynamic_cast<SpinWarCom*>(blue);
    ASSERT_NE(com, nullptr);
    red->isStart = com->isStart = false;
    for (int fall = 0; fall < 2; ++fall) {
        PushOff(*red);
        CloseNotices();
        BackOnStage(*red);
    }
    ASSERT_EQ(offers.size(), 1u);
    hub->RevivalBotModeCompletedFunc.Invoke();
    CloseNotices();
    Frames(0.5f);
    PushOff(*com);
    CloseNotices();
    BackOnStage(*com);
    EXPECT_FALSE(com->isStart);
    EXPECT_TRUE(RunUntil([&] { return com->isStart; }, 3.0f));
    EXPECT_FLOAT_EQ(com->power, 1.5f);
}

// A two-player match has no offer: blue at the target wins.
TEST_F(SpinWorld, BlueAtTheTargetWinsATwoPlayerMatch) {
    Play(true, BotState::Easy, true);
    for (int fall = 0; fall < 2; ++fall) {
        PushOff(*red);
        CloseNotices();
        if (fall == 0)
            BackOnStage(*red);
    }
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P2});
}

// ---- the record -------------------------------------------------------------------

TEST(SpinWarConfigRecord, UnplayableTablesRefuseToStart) {
    using Case = games_test::RecordCase<SpinWarConfig>;
    const SpinWarConfig d;
    const Case cases[] = {
        {R"({})", "", false, nullptr},
        {R"({"stageRadius": 3.5, "spawnZ": 2.0})", "", false,
         [](const SpinWarConfig& c) { return c.stageRadius == 3.5f && c.spawnZ == 2.0f; }},
        {R"({"stageRadius": -1})", "stageRadius", false,
         [&](const SpinWarConfig& c) { return c.stageRadius == d.stageRadius; }},
        {R"({"spawnZ": 2.5})", "", true, nullptr},
        {R"({"clangClips": ["hit"]})", "", true, nullptr},
        {R"({"clangClips": []})", "", true, nullptr},
    };
    games_test::CheckRecordCases<SpinWarConfig>("SpinWar", cases);
}

TEST_F(SpinWorld, ARefusedTableEndsTheMatchWithoutAResult) {
    world().RegisterTemplate("SpinWarBroken", [](engine::World& w, engine::Object& root) {
        SpinWarConfig c;
        c.refusal = "the clash needs three clang clips";
        BuildSpinWar(w, root, c);
    });
    Settings(1, false);
    engine::Object* broken = Arrive("SpinWarBroken");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->GetComponentInChildren<Brimo::SpinWarController>(), nullptr);
    Frames(0.1f);
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::None});
}

// ---- whole matches ----------------------------------------------------------------

using SpinBotMatch = arcade_test::WholeMatchAtLevel<SpinWorld>;

TEST_P(SpinBotMatch, TheBotAgainstMonkeyFingersReachesAResult) {
    BotAgainstFingers(GetParam());
    EXPECT_EQ(Ends(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, SpinBotMatch, arcade_test::kLevels);

using SpinMatch = arcade_test::WholeMatch<SpinWorld>;

TEST_F(SpinMatch, TwoPlayersWithMonkeyFingersReachAResult) {
    FriendsWithFingers(3);
    ASSERT_EQ(Ends(), 1);
    EXPECT_TRUE(offers.empty());
}

} // namespace
} // namespace spin_war_test
