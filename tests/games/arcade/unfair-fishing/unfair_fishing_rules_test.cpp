// The fishing rules on the quiet pond: swipe reach, reeling, drags, shakes,
// catches, lost interest, the jellyfish limit, the bot's cluster levels, the score
// clamp and the revive, and the record's checks.
#include "unfair_fishing_fixture.h"

#include "engine/assets/record_reader.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"

#include <nlohmann/json.hpp>

namespace fishing_test {
namespace {

class FishingRules : public FishingWorld {};

TEST(FishingThrow, SwipeReachAndTheUnequalHooks) {
    // The two sides mirror each other about y = 0: each hook starts 6.6 units from the middle and
    // lands at most 5.2 units beyond it.
    const glm::vec3 redStart{0, -6.6f, 0}, redHead{0, 5.2f, 0};
    const glm::vec3 blueStart{0, 6.6f, 0}, blueHead{0, -5.2f, 0};
    struct Case {
        GamePlayer side;
        float dx, dy;
        glm::vec3 target;
        float margin;
    };
    // Whether a throw is short or full goes by a fifth of dy: 20.5 gives 4.1 and is full, 2.0
    // gives 0.4 and stays at the start. A full throw ends on the head point itself, so its
    // sideways 3 is dropped. In between, red's dy of 10 flies 5 units and blue's only 1.
    const Case cases[] = {
        {GamePlayer::P1, 3, 20.5f, redHead, 0.25f}, // beyond 4 units: full
        {GamePlayer::P1, 3, 2.0f, redStart, 0.0f},  // 0.4 units: lands here
        {GamePlayer::P1, 10, 10.0f, redStart + glm::vec3(0.2f, 5.0f, 0), 0.25f},
        {GamePlayer::P2, 3, -20.5f, blueHead, 0.25f},
        {GamePlayer::P2, 3, -2.0f, blueStart, 0.0f},
        // The same swipe flies a fifth as far for blue.
        {GamePlayer::P2, 10, -10.0f, blueStart + glm::vec3(0.2f, -1.0f, 0), 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.side) << " " << c.dy);
        // Copies, because ThrowTarget writes back through its arguments and the rows are const.
        // The margin starts at -1, which no row expects, so a path that forgot to set it would
        // fail.
        float dx = c.dx, margin = -1;
        const bool red = c.side == GamePlayer::P1;
        const glm::vec3 t = UnfairFishingAmo::ThrowTarget(
            c.side, red ? redStart : blueStart, red ? redHead : blueHead, dx, c.dy, margin);
        EXPECT_NEAR(t.x, c.target.x, 1e-4f);
        EXPECT_NEAR(t.y, c.target.y, 1e-4f);
        EXPECT_FLOAT_EQ(margin, c.margin);
    }
    // Ties the two sides' factors together: whoever tunes one has to change the other, or decide
    // anew how unequal the hooks should be.
    EXPECT_FLOAT_EQ(UnfairFishingAmo::kBlueReachFactor * 5, UnfairFishingAmo::kRedReachFactor);
    EXPECT_FLOAT_EQ(UnfairFishingAmo::kBlueDriftFactor * 2, UnfairFishingAmo::kRedDriftFactor);
}

TEST_F(FishingRules, AReelSnapsOntoTheHomeLineWithinHalfAUnit) {
    Play(true);
    UnfairFishingAmo& hook = Hook(Red());
    UnfairFishingTriggerTouchable& zone = Zone(Red());
    const float home = zone.initialPositionAmo.y;
    struct Case {
        float above;
        bool home;
    };
    // One start inside the half unit and one outside it: 0.45 snaps home and goes idle, 0.8 only
    // moves one step closer.
    for (const Case c : {Case{0.45f, true}, Case{0.8f, false}}) {
        SCOPED_TRACE(c.above);
        hook.transform().setPosition({0.0f, home + c.above, 0.0f});
        // Puts the hook in the water without a throw. It is set on each pass because the first one
        // leaves the hook idle.
        hook.amoState = State::CATCHING;
        // The zone is called directly, so one call stands for one frame of reeling and the step
        // can be measured exactly.
        zone.OnTouchUpdate({0.0f, home, 0.0f});
        EXPECT_EQ(hook.GetAmoState() == State::IDLE, c.home);
        if (!c.home) { // 5 units a second toward the home line
            EXPECT_NEAR(hook.transform().position().y, home + c.above - 5.0f * kFrame, 1e-3f);
        }
    }
}

TEST_F(FishingRules, AReleaseOffTheZoneEndsTheDrag) {
    Play(true);
    UnfairFishingTriggerTouchable& zone = Zone(Red());
    // Red's zone takes this press at y -3, while y 3 lies outside it. The finger is therefore
    // released where the zone is no longer under it, and the drag has to end all the same.
    world().input().Push({1, engine::PointerEvent::Down, Screen({0.0f, -3.0f})});
    world().Frame(kFrame);
    ASSERT_TRUE(zone.isDraging);
    world().input().Push({1, engine::PointerEvent::Move, Screen({0.0f, 3.0f})});
    world().Frame(kFrame);
    world().input().Push({1, engine::PointerEvent::Up, Screen({0.0f, 3.0f})});
    world().Frame(kFrame);
    EXPECT_FALSE(zone.isDraging);
    EXPECT_EQ(Hook(Red()).GetAmoState(), State::IDLE); // nothing thrown
    // A later finger only moving over the zone no longer aims the hook.
    const float x = Hook(Red()).transform().position().x;
    // The second finger lands outside the zone, so it starts no drag of its own, and then moves to
    // x = 3 inside it. A drag left over from the first finger would pull the hook along.
    world().input().Push({2, engine::PointerEvent::Down, Screen({0.0f, 3.0f})});
    world().Frame(kFrame);
    for (int i = 0; i < 10; ++i) {
        world().input().Push({2, engine::PointerEvent::Move, Screen({3.0f, -3.0f})});
        world().Frame(kFrame);
    }
    EXPECT_FLOAT_EQ(Hook(Red()).transform().position().x, x);
}

TEST_F(FishingRules, ARedSwipeUpThrowsAndLandsTheHook) {
    Play(true);
    world().input().Push({1, engine::PointerEvent::Down, Screen({0.0f, -8.0f})});
    world().Frame(kFrame);
    // Eleven moves, one each frame, from -7.5 to -2.5. Steps of 0.5 are exact in a float, so the
    // last one is not lost to rounding.
    for (float y = -7.5f; y <= -2.5f; y += 0.5f) {
        world().input().Push({1, engine::PointerEvent::Move, Screen({0.0f, y})});
        world().Frame(kFrame);
    }
    world().input().Push({1, engine::PointerEvent::Up, Screen({0.0f, -2.5f})});
    world().Frame(kFrame);
    EXPECT_EQ(Hook(Red()).GetAmoState(), State::THROWING);
    Run(1.0f);
    EXPECT_EQ(Hook(Red()).GetAmoState(), State::CATCHING);
    // A long swipe aims at the head point, y 5.2. The tolerance of 0.3 leaves room for the 0.25
    // margin of such a throw.
    EXPECT_NEAR(Hook(Red()).transform().position().y, 5.2f, 0.3f);
}

TEST_F(FishingRules, AShakeRestoresItsStateOnlyWhenNoThrowCameMeanwhile) {
    Play(true);
    UnfairFishingAmo& hook = Hook(Red());
    for (const bool throwMeanwhile : {false, true}) {
        SCOPED_TRACE(throwMeanwhile);
        // Lets whatever the previous pass started run out before the state is set by hand.
        Run(2.0f);
        hook.amoState = State::IDLE;
        hook.OnShaking();
        EXPECT_EQ(hook.GetAmoState(), State::SHAKING);
        Run(0.2f);
        // Thrown 0.2 s into the shake, with a swipe far beyond full reach. When the shake ends it
        // must notice this and leave the state alone; putting back the idle it found at its start
        // would lose the throw.
        if (throwMeanwhile)
            hook.ThrowAmo(0.0f, 100.0f);
        // By now 1.8 s have passed since the shake began, enough for both the shake and the flight
        // to be over.
        Run(1.6f);
        EXPECT_EQ(hook.GetAmoState(), throwMeanwhile ? State::CATCHING : State::IDLE);
        // The second pass ends with the hook out in the water, so state and place are both put
        // back by hand.
        hook.amoState = State::IDLE;
        hook.transform().setPosition(Zone(Red()).initialPositionAmo);
    }
}

TEST_F(FishingRules, AFishIsCaughtOnceAndCreditsTheNetsOwner) {
    Play(true);
    // Two contacts with blue's net while the fish is pulled in: one point, for blue.
    UnfairFishing_Fish* fish = DropFish({0.0f, 2.0f}, true);
    Hook(Red()).amoState = State::CATCHING;
    // The fish belongs to red's hook but touches blue's net. The point has to follow the net, so
    // this would show a catch credited through the hook.
    fish->unfairFishingAmo = Red().Amo; // it followed red's hook
    auto* net = Blue().Rete->GetComponent<engine::Collider2D>();
    fish->Touched(*net);
    // No frame passes between the two contacts, so the second comes while the first catch is still
    // under way and must not start another.
    fish->Touched(*net);
    // The point is given when the catch finishes, not at the contact, hence the wait.
    Run(1.0f);
    EXPECT_EQ(controller->bluePlayerScore, 1);
    EXPECT_EQ(controller->redPlayerScore, 0);
    EXPECT_EQ(Reported(GamePlayer::P2), 1);
}

TEST_F(FishingRules, AFishGoneDuringItsCatchScoresNothing) {
    Play(true);
    UnfairFishing_Fish* fish = DropFish({0.0f, -3.0f}, true);
    fish->CatchFish(GamePlayer::P1);
    // Stops in the middle of the catch. The fish is then destroyed, and what is left of the catch
    // has to cope with its absence.
    Run(0.2f);
    world().Destroy(&fish->object());
    Run(1.0f);
    EXPECT_EQ(controller->redPlayerScore, 0);
    // Play cleared this list, so an empty one means that no score was reported, not even an
    // unchanged 0.
    EXPECT_TRUE(scores.empty());
}

TEST_F(FishingRules, AFollowingFishLosesInterestAfterTenSeconds) {
    Play(true);
    UnfairFishingAmo& hook = Hook(Red());
    hook.transform().setPosition({0.0f, -4.0f, 0.0f});
    hook.amoState = State::CATCHING;
    UnfairFishing_Fish* fish = DropFish({-2.0f, 3.0f}, false, 180.0f);
    fish->unfairFishingAmo = Red().Amo;
    // Just short of ten seconds: the fish still follows, and its timer has run on without a
    // restart.
    Run(9.8f);
    EXPECT_TRUE(fish->unfairFishingAmo);
    EXPECT_GT(fish->currentTimeRefresh, 9.5f);
    Run(0.22f);
    // The hook is still in the water, so the fish may take to it again at once. A new follow with
    // a fresh timer is allowed; only the old one running on fails.
    EXPECT_FALSE(fish->unfairFishingAmo && fish->currentTimeRefresh > 1.0f);
    EXPECT_LT(fish->currentTimeRefresh, 0.3f);
}

TEST_F(FishingRules, OneJellyfishAtATimeAndAStillOneDoesNotBlockTheNext) {
    Play(true);
    // So many draws give a jellyfish ample chance to come, and a second one ample chance to break
    // the limit.
    for (int i = 0; i < 200; ++i)
        spawner->Spawn();
    EXPECT_EQ(game->GetComponentsInChildren<UnfairFishing_Medusa>().size(), 1u);
    UnfairFishing_Medusa* m = spawner->medusa();
    ASSERT_NE(m, nullptr);
    // It never strokes again: it is taken out after its lifetime.
    m->GetComponent<UnfairFishingMedusaSwim>()->setEnabled(false);
    Run(spawner->medusaLifetime + 0.5f);
    EXPECT_EQ(spawner->medusa(), nullptr);
    // The pointer and the flag both have to be cleared, or the spawner would still count a
    // jellyfish that is gone. The loop after this shows that another one can come.
    EXPECT_FALSE(spawner->hasSpawnedmedusa);
    for (int i = 0; i < 200 && !spawner->medusa(); ++i)
        spawner->Spawn();
    EXPECT_NE(spawner->medusa(), nullptr);
}

TEST_F(FishingRules, TheBotThrowsOnlyAtAClusterItsLevelWants) {
    struct Case {
        BotState level;
        int fish;
        bool throws;
    };
    // Easy throws at a single fish, Normal wants two and Hard three. Normal and Hard are tried one
    // fish below their number and exactly at it.
    const Case cases[] = {
        {BotState::Easy, 1, true},  {BotState::Normal, 1, false}, {BotState::Normal, 2, true},
        {BotState::Hard, 2, false}, {BotState::Hard, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.level) << " " << c.fish);
        Play(false, c.level);
        // Places the fish around the middle at x 0, -0.3 and 0.3, close enough to count as one
        // cluster. They are still, so the cluster does not drift apart before the bot looks.
        for (int i = 0; i < c.fish; ++i)
            DropFish({0.3f * static_cast<float>(i % 2 ? -(i + 1) / 2 : i / 2), 0.0f}, true);
        Run(0.3f);
        EXPECT_EQ(Hook(Blue()).GetAmoState() != State::IDLE, c.throws);
        // Ends this match before the next row starts one, so its fish cannot add to the next
        // cluster.
        Leave(game->handle());
    }
}

TEST_F(FishingRules, ScoresStayWithinTheTargetAndARevivesResetsOnlyTheBot) {
    Play(false, BotState::Hard, true);
    controller->UpdateScore(GamePlayer::P1, 4);
    // 4 - 9 would be -5, and the score stops at 0.
    controller->UpdateScore(GamePlayer::P1, -9);
    EXPECT_EQ(controller->redPlayerScore, 0);
    controller->UpdateScore(GamePlayer::P1, 3);
    // The 30 is cut to 10, the target of the short match. Reaching it against the bot brings the
    // revive offer in place of a result.
    controller->UpdateScore(GamePlayer::P2, 30);
    EXPECT_EQ(controller->bluePlayerScore, 10);
    EXPECT_EQ(offers.size(), 1u);
    EXPECT_TRUE(results.empty());
    // Only the winning bot goes back to 0. Red keeps its 3 points, and the match stays open.
    controller->RevivalPlayerRed();
    EXPECT_EQ(controller->bluePlayerScore, 0);
    EXPECT_EQ(controller->redPlayerScore, 3);
    EXPECT_TRUE(results.empty());
}

TEST(FishingRecord, BadValuesKeepTheirDefaultsWithALogLine) {
    struct Case {
        const char* json;
        const char* logged;
    };
    // Two rows are wrong in themselves: an empty colour list and a colour of two numbers. The
    // others break a limit or a relation, such as a shortest spawn time of 5 above the longest of
    // 2.
    const Case cases[] = {
        {R"({"fishColours": []})", "fishColours"},
        {R"({"fishColours": [[1, 2]]})", "fishColours"},
        {R"({"timeSpawnMin": 5, "timeSpawn": 2})", "timeSpawnMin"},
        {R"({"spawnX": 9})", "spawnX"},
        {R"({"headReteY": 7})", "headReteY"},
        {R"({"linePoints": 1})", "linePoints"},
    };
    const UnfairFishingConfig d;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture for each row, opened before the record is read, so a warning from an
        // earlier row cannot satisfy this one.
        engine::LogCapture log;
        const UnfairFishingConfig got = UnfairFishingConfig::FromRecord(
            engine::RecordReader("UnfairFishing", nlohmann::json::parse(c.json)));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
        EXPECT_EQ(got.fishColours.size(), d.fishColours.size());
        // These relations are checked after each record, also those that leave the fields alone:
        // whatever was rejected, spawning stays inside the walls, the head line below the home
        // line, and the line has at least three points.
        EXPECT_LE(got.timeSpawnMin, got.timeSpawn);
        EXPECT_LT(got.spawnX, got.wallX);
        EXPECT_LT(got.headReteY, got.homeY);
        EXPECT_GE(got.linePoints, 3);
    }
}

TEST_F(FishingRules, TheAuthoredRecordLoadsWithoutAWarning) {
    // Has to exist before Load, or warnings given while loading would be missed.
    engine::LogCapture log;
    const UnfairFishingConfig c = UnfairFishingConfig::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(c.fishColours.size(), 3u);
}

} // namespace
} // namespace fishing_test
