// Whack-a-mole on its authored template: the pace and stay-up tables, a hit needing
// a fresh touch on a risen mole once per pop, the point going to the bandana's
// colour, the timers of a pop, the target with red looked at first, the revive
// offer holding the match, the bot's colour, the stop at the end, the record's
// refusals and whole matches.
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/common/portrait.h"
#include "games/common/touch_points.h"
#include "games/reflex/whack-a-mole/register.h"
#include "games/reflex/whack-a-mole/whack_a_mole.h"
#include "games/reflex/whack-a-mole/whack_a_mole_config.h"

#include "engine/core/object.h"
#include "engine/input/monkey.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kEntry = 33;
constexpr float kFrame = games_test::kFrame;
using Brimo::WAMSystem;
using Mole = WAMBucaTalpa::BucaPlayer;

class WhackAMole : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/whack-a-mole");
        RegisterWhackAMole(world());
    }
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("WhackAMole");
        ASSERT_NE(game, nullptr);
        sys = WAMSystem::Instance();
        ASSERT_NE(sys, nullptr);
        camera = game->GetComponentInChildren<engine::Camera>();
        ASSERT_NE(camera, nullptr);
    }
    // Past the count and the start's wait: moles pop. `spawnerHoles` leaves the
    // spawner only the first holes, so a test's own moles are not raised under it.
    void Started(std::size_t spawnerHoles = 12) {
        moles = sys->WAMBucaTalpaArray;
        ASSERT_TRUE(RunUntil([&] { return sys->CountOver() && sys->TimePlaying >= 1.0f; }, 8.0f));
        sys->WAMBucaTalpaArray.resize(std::min(spawnerHoles, moles.size()));
    }
    // A mole raised now in `colour`.
    WAMBucaTalpa* Raise(Mole colour, int index = 4) {
        WAMBucaTalpa* m = moles[static_cast<std::size_t>(index)].get();
        EXPECT_NE(m, nullptr);
        if (!m)
            return nullptr;
        if (!m->IsShowed)
            m->AnimShow();
        m->SetBucaPlayer(colour);
        return m;
    }
    glm::vec2 ScreenOfMole(const WAMBucaTalpa* m) {
        return games::ScreenOf(camera, &m->GetComponentInChildren<WAMTouch>()->object());
    }
    std::vector<engine::Handle<WAMBucaTalpa>> moles;
    engine::Object* game = nullptr;
    WAMSystem* sys = nullptr;
    engine::Camera* camera = nullptr;
};

TEST(WhackAMoleRules, PaceStayUpAndBotWaitFollowTheTimeOfPlay) {
    struct Case {
        float timePlaying, pace, stayUp;
    };
    for (const Case& c :
         {Case{1, 1.0f, 3.0f}, Case{9.9f, 1.0f, 3.0f}, Case{10, 0.5f, 2.0f}, Case{19, 0.5f, 2.0f},
          Case{20, 0.25f, 1.5f}, Case{30, 0.25f, 1.0f}, Case{40, 0.25f, 0.8f},
          Case{49, 0.25f, 0.8f}, Case{50, 0.25f, 0.5f}, Case{500, 0.25f, 0.5f}}) {
        SCOPED_TRACE(c.timePlaying);
        EXPECT_FLOAT_EQ(WAMSystem::SpawnPace(c.timePlaying), c.pace);
        EXPECT_FLOAT_EQ(WAMSystem::StayUp(c.timePlaying), c.stayUp);
    }
    for (const auto& [difficulty, wait] : std::array<std::pair<float, float>, 4>{
             {{0.0f, 1.0f}, {1.0f, 0.5f}, {2.0f, 0.15f}, {7.0f, 0.15f}}}) {
        SCOPED_TRACE(difficulty);
        EXPECT_FLOAT_EQ(WAMBot::Wait(difficulty), wait);
    }
}

// The point goes to the bandana's colour, whoever taps; a finger resting on the
// mole, a second tap on the same pop or a tap on a mole in its hole adds nothing.
TEST_F(WhackAMole, AFreshTouchOnARisenMoleScoresItsColourOncePerPop) {
    Play(true);
    Started(1);
    WAMBucaTalpa* blueMole = Raise(Mole::Player2, 1); // in red's half
    ASSERT_NE(blueMole, nullptr);
    const glm::vec2 at = ScreenOfMole(blueMole);
    ASSERT_FALSE(games::InTopHalf(at));
    const int finger = NextFinger();
    world().input().Push({finger, engine::PointerEvent::Down, at}); // held on it
    Frames(0.5f);
    EXPECT_EQ(sys->P2Score, 1);
    EXPECT_EQ(sys->P1Score, 0);
    EXPECT_EQ(Reported(GamePlayer::P2), 1);
    TapAt(at);
    Frames(0.3f);
    EXPECT_EQ(sys->P2Score, 1) << "a second hit on one pop";
    world().input().Push({finger, engine::PointerEvent::Up, at});

    // A finger already down when the mole rises does not hit it.
    WAMBucaTalpa* redMole = moles[10].get();
    ASSERT_TRUE(redMole != nullptr && !redMole->IsShowed);
    const glm::vec2 top = ScreenOfMole(redMole);
    const int rest = NextFinger();
    world().input().Push({rest, engine::PointerEvent::Down, top});
    Frames(0.2f);
    Raise(Mole::Player1, 10);
    Frames(0.5f);
    EXPECT_EQ(sys->P1Score, 0);
    world().input().Push({rest, engine::PointerEvent::Up, top});
    world().Frame(kFrame);
    TapAt(top);
    Frames(0.3f);
    EXPECT_EQ(sys->P1Score, 1);

    // A mole down in its hole cannot be hit.
    WAMBucaTalpa* down = moles[7].get();
    ASSERT_FALSE(down->IsShowed);
    const int p1 = sys->P1Score, p2 = sys->P2Score;
    TapAt(ScreenOfMole(down));
    Frames(0.3f);
    EXPECT_EQ(sys->P1Score + sys->P2Score, p1 + p2);
}

// A pop stays up for its stay-up time, a hit one for at most 3 s more, and the
// point comes on a timer; a timer of an earlier pop never hides a later one.
TEST_F(WhackAMole, PopsHidesAndPointsRunOnTimers) {
    Play(true);
    Started(1);
    sys->TimePlaying = 41.0f; // stays up 0.8 s
    WAMBucaTalpa* m = Raise(Mole::Player1);
    Frames(0.7f);
    EXPECT_TRUE(m->IsShowed);
    Frames(0.2f);
    EXPECT_FALSE(m->IsShowed);

    sys->TimePlaying = 41.0f;
    m = Raise(Mole::Player1);
    ASSERT_TRUE(m->OnDectectBuca());
    EXPECT_EQ(sys->P1Score, 0) << "the point waits for its timer";
    Frames(0.3f);
    EXPECT_EQ(sys->P1Score, 1);
    Frames(0.6f);
    EXPECT_FALSE(m->IsShowed) << "the stay-up timer hides a hit mole too";
    Frames(1.6f);
    // Raised again for 3 s; the first pop's hit timer, due now, must not cut it.
    sys->TimePlaying = 1.0f;
    Raise(Mole::Player2);
    Frames(0.8f);
    EXPECT_TRUE(m->IsShowed);
    EXPECT_FALSE(m->HitThisPop());
    EXPECT_EQ(sys->P1Score + sys->P2Score, 1);
}

TEST_F(WhackAMole, TheSpawnerQuickensWithTheTimeOfPlay) {
    Play(true);
    Started();
    const int early = sys->pops;
    Frames(7.0f); // play time under 10: one pop a second at most
    EXPECT_LE(sys->pops - early, 8);
    EXPECT_GE(sys->pops - early, 4);
    ASSERT_TRUE(RunUntil([&] { return sys->TimePlaying >= 21.0f; }, 20.0f));
    const int late = sys->pops;
    Frames(3.0f); // a draw every 0.25 s, 0.35 s when the hole is up
    EXPECT_GE(sys->pops - late, 6);
}

// The target, 30 or 15; red is looked at first; blue's win over the bot opens the
// offer, which holds the match until a revive clears blue alone.
TEST_F(WhackAMole, TheTargetDecidesRedFirstAndTheOfferHoldsTheMatch) {
    struct Case {
        bool pvsP, reduce;
        int target;
    };
    for (const Case& c : {Case{true, false, 30}, Case{true, true, 15}, Case{false, false, 30}}) {
        SCOPED_TRACE(std::to_string(c.pvsP) + std::to_string(c.reduce));
        Play(c.pvsP, BotState::Easy, c.reduce);
        Started();
        EXPECT_EQ(sys->maxScore, c.target);
        sys->P1Score = c.target - 1;
        sys->P2Score = c.target - 1;
        sys->OnCheckScore(true);
        if (c.pvsP) {
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0], GamePlayer::P2);
        } else {
            EXPECT_TRUE(results.empty());
            ASSERT_EQ(offers.size(), 1u);
            const int pops = sys->pops;
            sys->OnCheckScore(false); // held: no point, no win
            Frames(2.0f);
            EXPECT_EQ(sys->P1Score, c.target - 1);
            EXPECT_EQ(sys->pops, pops) << "the spawner goes on behind the offer";
            ASSERT_NE(Popup(), nullptr);
            Popup()->OnRevivalSuccess();
            world().Frame(kFrame);
            EXPECT_EQ(sys->P2Score, 0);
            EXPECT_EQ(sys->P1Score, c.target - 1);
            EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
            sys->P2Score = c.target;
            sys->OnCheckScore(false); // both at the target: red first
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0], GamePlayer::P1);
        }
        // After the end nothing pops or scores.
        const int pops = sys->pops;
        const int p1 = sys->P1Score;
        sys->OnCheckScore(false);
        Frames(2.0f);
        EXPECT_EQ(sys->pops, pops);
        EXPECT_EQ(sys->P1Score, p1);
        EXPECT_EQ(results.size(), 1u);
        Leave(game);
    }
}

TEST_F(WhackAMole, NothingIsWonBeforeTheCountEnds) {
    Play(true);
    sys->StartGame();
    sys->P1Score = sys->maxScore - 1;
    sys->OnCheckScore(false);
    ASSERT_FALSE(sys->CountOver());
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 8.0f));
    EXPECT_EQ(results[0], GamePlayer::P1);
}

// The bot hits blue moles only, at every level.
TEST_F(WhackAMole, TheBotHitsBlueMolesOnly) {
    for (BotState level : {BotState::Easy, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level);
        Started();
        Frames(25.0f);
        EXPECT_EQ(sys->P1Score, 0);
        EXPECT_GT(sys->P2Score, 0);
        Leave(game);
    }
}

TEST(WhackAMoleRecord, ABrokenRecordKeepsDefaultsOrRefusesToStart) {
    using Case = games_test::RecordCase<WhackAMoleConfig>;
    const Case cases[] = {
        {R"({"cameraSize": 9})", "", false,
         [](const WhackAMoleConfig& c) { return c.cameraSize == 9.0f && c.holes.size() == 12; }},
        {R"({"cameraSize": -1})", "cameraSize", false,
         [](const WhackAMoleConfig& c) { return c.cameraSize == 8.0f; }},
        {R"({"holes": []})", "holes", true, nullptr},
        {R"({"holes": "many"})", "holes", true, nullptr},
        {R"([1, 2])", "", true, nullptr},
    };
    games_test::CheckRecordCases<WhackAMoleConfig>("WhackAMole", cases);
}

// Whole matches: the bot against random fingers at each level and seed, and two
// sets of random fingers.
TEST_F(WhackAMole, MatchesAgainstRandomFingersPlayToAResult) {
    const std::vector<engine::ScreenRect> red{engine::ScreenRect{{0, 0}, {1080, 960}}};
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::to_string(static_cast<int>(level)) + "/" + std::to_string(seed));
            engine::Random::SeedAll(static_cast<std::uint64_t>(seed));
            Play(false, level);
            engine::Monkey monkey(seed, red);
            PlayOut(600.0f, [&](long) { monkey.Step(world().input(), kFrame); });
            ASSERT_EQ(results.size(), 1u);
            EXPECT_NE(results[0], GamePlayer::Peace);
            Leave(game);
        }
    }
    Play(true);
    engine::Monkey monkey(4, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
    PlayOut(900.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], GamePlayer::Peace);
}

} // namespace
