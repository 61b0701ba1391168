// Piranha rush on the authored template: health on the bar never below zero, the
// decision with red tested first, the revive to the match's own full health and
// its offer after every loss, the start delay, the river's bounds, the bot not
// drifting with the current, the left edge, the record, whole matches.
#include "games/arcade/whole_matches.h"
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/arcade/piranha-rush/piranha_config.h"
#include "games/arcade/piranha-rush/piranha_rush.h"
#include "games/arcade/piranha-rush/register.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/rigidbody2d.h"

#include <string>
#include <vector>

namespace piranha_test {
namespace {

TEST(PiranhaRules, HealthStopsAtZeroAndTheRiverKeepsItsBounds) {
    struct Hit {
        int health, hit, left;
    };
    // A hit larger than the health left gives zero, not a negative number: 3 - 5 ends at 0. A fish
    // already at 0 stays there.
    for (const Hit& h : {Hit{20, 1, 19}, Hit{1, 1, 0}, Hit{0, 1, 0}, Hit{3, 5, 0}}) {
        SCOPED_TRACE(std::to_string(h.health) + " - " + std::to_string(h.hit));
        EXPECT_EQ(piranha::AfterHit(h.health, h.hit), h.left);
    }
    struct Bound {
        float x, kept;
    };
    // The river is not symmetric: x is kept from -7 to 8. Values on a bound or between the two
    // come back unchanged, so 9 becomes 8 while 8 stays 8.
    for (const Bound& b : {Bound{9.0f, 8.0f}, Bound{-8.0f, -7.0f}, Bound{0.5f, 0.5f},
                           Bound{8.0f, 8.0f}, Bound{-7.0f, -7.0f}}) {
        SCOPED_TRACE(b.x);
        EXPECT_FLOAT_EQ(piranha::LimitX(b.x), b.kept);
    }
}

class PiranhaWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/piranha-rush");
        RegisterPiranhaRush(world());
        // The record is loaded inside the lambda, so it is read each time the template is built,
        // after the game's assets have been added above.
        world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
            BuildPiranhaRush(w, root, PiranhaConfig::Load());
        });
    }
    // Returns with the match still in its start delay. Tests that need swimming fish use PlayOn
    // instead.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(1, pvsP, level, reduce);
        game = Arrive("PiranhaRush");
        ASSERT_NE(game, nullptr);
        ctl = game->GetComponentInChildren<Brimo::PiranhaRushController>();
        ASSERT_NE(ctl, nullptr);
    }
    // Through the start delay: the fish swim.
    void PlayOn(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Play(pvsP, level, reduce);
        // The delay ends somewhere between 1.3 and 1.7 seconds, as the first world test below
        // checks; a longer delay in the game needs a longer wait here.
        Frames(1.6f);
    }
    // Looks the fish up by name in the current match, so a pointer from it must not be kept across
    // Leave.
    engine::Object* Fish(bool red) {
        return game->Find(red ? piranha::kRedFish : piranha::kBlueFish);
    }
    // Takes the health off one point at a time, so a test can stop one hit short of zero and then
    // give the deciding hit by itself.
    void Hits(bool red, int n) {
        for (int i = 0; i < n; ++i)
            ctl->UpdateScore(red, 1);
    }
    // Invokes the hub's callback for a completed revive. The time scale is set back to 1 by hand
    // so that a changed scale cannot carry over into the frames that follow.
    void Revive() {
        hub->RevivalBotModeCompletedFunc.Invoke();
        engine::Time::setTimeScale(1.0f);
    }

    // Both pointers belong to the match that is running. Play sets them anew, and after Leave they
    // must not be used until it has.
    engine::Object* game = nullptr;
    Brimo::PiranhaRushController* ctl = nullptr;
};

TEST_F(PiranhaWorld, BothFishStartAtTheMatchsHealthAfterTheStartDelay) {
    // The second pass again expects no scores before the delay is over, so reports from the first
    // match must not linger.
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "shorter" : "full");
        Play(true, BotState::Easy, reduce);
        const int full = reduce ? 10 : 20;
        EXPECT_EQ(ctl->redHealth, full);
        EXPECT_EQ(ctl->blueHealth, full);
        EXPECT_FALSE(ctl->CanvasJoystick->activeInHierarchy());
        EXPECT_FALSE(Fish(true)->GetComponent<PiranhaRushPlayer>()->isPlaying);
        Frames(1.3f);
        EXPECT_TRUE(scores.empty());
        // 1.3 + 0.4 makes 1.7 seconds since the start. Within this last stretch the health is
        // first reported, the joysticks appear and the fish begin to play.
        Frames(0.4f);
        EXPECT_EQ(Reported(GamePlayer::P1, -1), full);
        EXPECT_EQ(Reported(GamePlayer::P2, -1), full);
        EXPECT_TRUE(ctl->CanvasJoystick->activeInHierarchy());
        EXPECT_TRUE(Fish(true)->GetComponent<PiranhaRushPlayer>()->isPlaying);
        Leave(game);
    }
}

// The last hit decides, red first; hits after it still count but never below zero.
TEST_F(PiranhaWorld, TheFishAtZeroLosesAndTheBarNeverShowsBelowZero) {
    struct Case {
        const char* name;
        bool redFirst;
        GamePlayer winner;
    };
    for (const Case& c : {Case{"red runs out", true, GamePlayer::P2},
                          Case{"blue runs out", false, GamePlayer::P1}}) {
        SCOPED_TRACE(c.name);
        PlayOn(true, BotState::Easy, true);
        // The shorter match starts at 10, so nine hits leave each fish at 1 with nothing decided.
        // The next hit on the chosen fish is then the one that ends the match.
        Hits(!c.redFirst, 9);
        Hits(c.redFirst, 9);
        EXPECT_TRUE(results.empty());
        Hits(c.redFirst, 1);
        EXPECT_TRUE(ctl->isEnd);
        EXPECT_FALSE(ctl->CanvasJoystick->activeInHierarchy());
        Hits(c.redFirst, 3);
        // This takes the other fish from 1 to zero as well. With both at zero the winner must
        // still be the one fixed by the deciding hit, and comparing the whole list also rules out
        // a second result.
        Hits(!c.redFirst, 5);
        Frames(0.1f);
        EXPECT_EQ(results, std::vector<GamePlayer>{c.winner});
        for (const games_test::ScoreReport& s : scores)
            EXPECT_GE(s.score, 0);
        EXPECT_EQ(Reported(c.redFirst ? GamePlayer::P1 : GamePlayer::P2, -1), 0);
        Leave(game);
    }
}

// Against the bot red's loss is offered every time; a revive gives the match's own
// full health back (10 in the shorter match) and needs the whole of it lost again.
TEST_F(PiranhaWorld, EveryLossIsOfferedAndAReviveRestoresTheMatchsOwnFullHealth) {
    for (const bool reduce : {true, false}) {
        SCOPED_TRACE(reduce ? "shorter" : "full");
        PlayOn(false, BotState::Normal, reduce);
        const int full = reduce ? 10 : 20;
        // In the shorter match each round gives nine hits with no new offer, then a tenth that
        // raises the count to the round's number. Had the revive given back less than full health,
        // the next round's offer would come too early.
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            Hits(true, full - 1);
            EXPECT_EQ(offers.size(), static_cast<std::size_t>(round - 1));
            Hits(true, 1);
            ASSERT_EQ(offers.size(), static_cast<std::size_t>(round));
            EXPECT_TRUE(ctl->isEnd);
            Revive();
            EXPECT_FALSE(ctl->isEnd);
            EXPECT_EQ(ctl->redHealth, full);
            EXPECT_EQ(Reported(GamePlayer::P1, -1), full);
            EXPECT_TRUE(ctl->CanvasJoystick->activeInHierarchy());
        }
        EXPECT_TRUE(results.empty());
        Leave(game);
    }
}

TEST_F(PiranhaWorld, TheBotsLevelsSetItsProbesAndPush) {
    struct Level {
        BotState state;
        int buffer;
        float ray, rayFish, speed, lerp;
    };
    // Buffer, ray, speed and lerp rise with the level, but the fish ray does not: it is 20 on Easy
    // and 15 on both others.
    const Level kLevels[] = {{BotState::Easy, 8, 20, 20, 2, 0.05f},
                             {BotState::Normal, 14, 22, 15, 2.4f, 0.1f},
                             {BotState::Hard, 18, 24, 15, 3, 0.15f}};
    for (const Level& l : kLevels) {
        SCOPED_TRACE(static_cast<int>(l.state));
        PlayOn(false, l.state);
        auto* bot = Fish(false)->GetComponent<PiranhaRushBot>();
        // The blue fish carries both a bot and a player component. Against the bot only the first
        // may be enabled, and the blue stick is hidden.
        ASSERT_TRUE(bot->enabled());
        EXPECT_FALSE(Fish(false)->GetComponent<PiranhaRushPlayer>()->enabled());
        EXPECT_FALSE(ctl->blueStick->activeInHierarchy());
        EXPECT_EQ(bot->buffer, l.buffer);
        EXPECT_FLOAT_EQ(bot->DistanRay, l.ray);
        EXPECT_FLOAT_EQ(bot->DistanRayFish, l.rayFish);
        EXPECT_FLOAT_EQ(bot->SpeedBot, l.speed);
        EXPECT_FLOAT_EQ(bot->LerpBot, l.lerp);
        Leave(game);
    }
}

// The current carries a human fish left by its drift; the bot's fish, with its
// push taken away, stays where it is.
TEST_F(PiranhaWorld, TheCurrentCarriesTheRedFishButNotTheBots) {
    PlayOn(false, BotState::Hard);
    auto* bot = Fish(false)->GetComponent<PiranhaRushBot>();
    // With no push of its own, any movement left in the bot's fish would have to come from the
    // current.
    bot->SpeedBot = 0.0f;
    Frames(0.1f); // the pushes already given are spent
    for (bool red : {true, false})
        if (auto* body = Fish(red)->GetComponent<engine::Rigidbody2D>())
            body->setVelocity({0.0f, 0.0f});
    const float drift = Fish(true)->GetComponent<PiranhaRushPlayer>()->moveSpeed;
    const glm::vec3 red0 = Fish(true)->transform().position();
    const glm::vec3 blue0 = Fish(false)->transform().position();
    Frames(1.0f);
    // The drift is a speed per second to the left, so over one second red's x falls by the
    // moveSpeed value itself.
    EXPECT_NEAR(Fish(true)->transform().position().x, red0.x - drift, 0.05f);
    EXPECT_NEAR(Fish(false)->transform().position().x, blue0.x, 1e-3f);
}

// A two-player blue fish drifts like red's, and a fish pushed past a bound is put
// back on it in the same frame.
TEST_F(PiranhaWorld, AFishPastTheRiversBoundsIsPutBackOnThem) {
    PlayOn(true);
    for (const float x : {12.0f, -12.0f}) {
        SCOPED_TRACE(x);
        engine::Object* blue = Fish(false);
        blue->GetComponent<engine::Rigidbody2D>()->setPosition({x, 2.0f});
        // One single frame, because the fish must be back on the bound by the end of it: 12 comes
        // back as 8 and -12 as -7.
        world().Frame(games_test::kFrame);
        EXPECT_FLOAT_EQ(blue->transform().position().x, x > 0 ? 8.0f : -7.0f);
    }
}

// The left edge costs the fish that reaches it one health, by its name.
TEST_F(PiranhaWorld, TheLeftEdgeCostsTheFishThatReachesItOne) {
    PlayOn(true);
    engine::Object* red = Fish(true);
    // This x is the river's own left bound, so the limit does not move the fish away before the
    // edge can act. Over the 0.2 seconds it must cost one point, from 20 to 19, not one per frame.
    red->GetComponent<engine::Rigidbody2D>()->setPosition({-7.0f, -6.0f});
    Frames(0.2f);
    EXPECT_EQ(ctl->redHealth, 19);
    EXPECT_EQ(ctl->blueHealth, 20);
}

// ---- the authored record ----------------------------------------------------------

TEST(PiranhaConfigRecord, AnEmptyListRefusesAndOddValuesKeepTheirDefaults) {
    using Case = games_test::RecordCase<PiranhaConfig>;
    // A default record gives the expected value for the last case, so the test does not repeat the
    // number.
    const PiranhaConfig d;
    // An empty list of barriers or spawners refuses the record, while smaller mistakes are only
    // named and worked around. The entry 3 is dropped and its valid neighbour kept, and a minimum
    // of 5 above a maximum of 2 falls back to the default minimum.
    const Case cases[] = {
        {R"({"barriers": []})", "barrier", true, nullptr},
        {R"({"spawners": []})", "spawner", true, nullptr},
        {R"({"barriers": [{"size": [1, 1], "hazard": false}]})", "", false,
         [](const PiranhaConfig& c) { return c.barriers.size() == 1 && !c.barriers[0].hazard; }},
        {R"({"barriers": [3, {"size": [1, 1]}]})", "barriers", false,
         [](const PiranhaConfig& c) { return c.barriers.size() == 1; }},
        {R"({"spawnTimeMin": 5, "spawnTimeMax": 2})", "spawnTimeMin", false,
         [&](const PiranhaConfig& c) { return c.spawnTimeMin == d.spawnTimeMin; }},
    };
    games_test::CheckRecordCases<PiranhaConfig>("PiranhaRush", cases);
}

TEST_F(PiranhaWorld, TheShippedRecordLoadsClean) {
    // The capture has to exist before Load runs, or warnings from the load would not be counted.
    engine::LogCapture log;
    const PiranhaConfig c = PiranhaConfig::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_TRUE(c.refusal.empty());
}

// ---- whole matches ----------------------------------------------------------------

using PiranhaBotMatch = arcade_test::WholeMatchAtLevel<PiranhaWorld>;

// Either side may win; what matters is that random play against the bot ends the match exactly
// once.
TEST_P(PiranhaBotMatch, TheBotAgainstMonkeyFingersReachesAResult) {
    BotAgainstFingers(GetParam());
    EXPECT_EQ(Ends(), 1);
}

// Runs the match above once for each entry of the shared level list.
INSTANTIATE_TEST_SUITE_P(Levels, PiranhaBotMatch, arcade_test::kLevels);

using PiranhaMatch = arcade_test::WholeMatch<PiranhaWorld>;

TEST_F(PiranhaMatch, TwoPlayersWithMonkeyFingersReachAResult) {
    FriendsWithFingers(3);
    // An ASSERT, since the lack of offers below says little about a match that never ended.
    ASSERT_EQ(Ends(), 1);
    EXPECT_TRUE(offers.empty());
}

} // namespace
} // namespace piranha_test
