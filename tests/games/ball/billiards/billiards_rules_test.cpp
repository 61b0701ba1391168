// The rules that decide a billiards match, on the real template: the balance of
// a shot that keeps or passes the turn, the eight-ball verdict, the scores' range,
// the cue ball's return from a pocket and the zero-strength tap.
#include "billiards_fixture.h"

#include "engine/input/monkey_target.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"

#include <optional>
#include <string>
#include <vector>

namespace billiards_test {
namespace {

class BilliardsRules : public BilliardsMatch {
protected:
    // A gentle shot by `shooter` whose first contact is `first`, during which the
    // `potted` balls (and the cue ball, if asked) drop; runs until it is decided.
    void Shot(Ball shooter, std::optional<Ball> first, const std::vector<Ball>& potted,
              bool cueDrops) {
        rules->CurrentPlayerBall = shooter;
        cue->AddForceToBall(0.0f, 0.3f);
        world().Frame(games_test::kFrame);
        if (first)
            rules->CheckBall(*first);
        int pocket = 0;
        for (Ball kind : potted) {
            OtherBallBida* b = OnTable(kind);
            ASSERT_NE(b, nullptr);
            b->transform().setPosition({Pocket(pocket++ % 5), 0.0f});
            world().Frame(games_test::kFrame);
        }
        if (cueDrops)
            cue->transform().setPosition({Pocket(5), 0.0f});
        RunUntil([] { return false; }, 1.0f);
        ASSERT_TRUE(RunUntil([&] { return Settled(); }, 10.0f));
        RunUntil([] { return false; }, 0.5f);
    }
};

struct BalanceCase {
    const char* name;
    Ball shooter;
    std::optional<Ball> first;
    std::vector<Ball> potted;
    bool cueDrops;
    bool keeps;
};

constexpr Ball R = Ball::RedBall, B = Ball::BlueBall, E = Ball::EightBall;

TEST_F(BilliardsRules, AShotKeepsTheTurnOnlyWhenItsBalanceStaysAboveZero) {
    const std::vector<BalanceCase> cases = {
        {"nothing touched, nothing potted", R, std::nullopt, {}, false, false},
        {"own ball touched, nothing potted", R, R, {}, false, false},
        {"own ball potted", R, R, {R}, false, true},
        {"two own balls potted", R, R, {R, R}, false, true},
        {"own ball and the cue ball potted", R, R, {R}, true, false},
        {"two own balls after a wrong first contact", R, B, {R, R}, false, false},
        {"the eight touched first, nothing potted", R, E, {}, false, false},
        {"own and opponent's ball potted", R, R, {R, B}, false, false},
        {"only the opponent's ball potted", R, R, {B}, false, false},
        {"the cue ball alone in a pocket", R, R, {}, true, false},
        {"blue pots its own ball", B, B, {B}, false, true},
        {"blue after a wrong first contact", B, R, {B}, false, false},
        {"blue pots a red ball", B, B, {R}, false, false},
        {"blue pots nothing", B, std::nullopt, {}, false, false},
    };
    for (const BalanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Begin(true);
        Shot(c.shooter, c.first, c.potted, c.cueDrops);
        const Ball other = c.shooter == R ? B : R;
        EXPECT_EQ(rules->CurrentPlayerBall, c.keeps ? c.shooter : other);
        EXPECT_EQ(rules->changePlayerValue, 0);
        if (c.keeps) {
            EXPECT_TRUE(turns.empty());
        } else {
            ASSERT_FALSE(turns.empty());
            EXPECT_EQ(turns.back(), other == R ? GamePlayer::P1 : GamePlayer::P2);
        }
        // A ball counts for its owner whoever potted it.
        int reds = 0, blues = 0;
        for (Ball b : c.potted)
            (b == R ? reds : blues) += 1;
        EXPECT_EQ(Reported(GamePlayer::P1), reds);
        EXPECT_EQ(Reported(GamePlayer::P2), blues);
        EXPECT_TRUE(results.empty());
        End();
    }
}

struct VerdictCase {
    Ball shooter;
    int ownDown;
    bool eightTouchedFirst;
    GamePlayer winner;
};

TEST_F(BilliardsRules, TheEightBallWinsForTheShooterOnlyWithSevenOwnBallsDown) {
    const std::vector<VerdictCase> cases = {
        {R, 7, false, GamePlayer::P1},
        {R, 6, false, GamePlayer::P2},
        {B, 7, false, GamePlayer::P2},
        {B, 6, false, GamePlayer::P1},
        {R, 0, false, GamePlayer::P2},
        {B, 8, false, GamePlayer::P2},
        // A first contact with the eight is a foul, but the verdict alone decides.
        {R, 7, true, GamePlayer::P1},
        {B, 7, true, GamePlayer::P2},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.shooter)) + " with " +
                     std::to_string(c.ownDown) + (c.eightTouchedFirst ? ", eight first" : ""));
        Begin(false);
        rules->CurrentPlayerBall = c.shooter;
        (c.shooter == R ? rules->redPlayerScore : rules->bluePlayerScore) = c.ownDown;
        if (c.eightTouchedFirst)
            rules->CheckBall(E);
        OnTable(E)->transform().setPosition({Pocket(2), 0.0f});
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 2.0f));
        EXPECT_EQ(results, std::vector<GamePlayer>{c.winner});
        End();
    }
}

TEST_F(BilliardsRules, ASidesScoreStaysWithinZeroAndEight) {
    Begin(true);
    for (int i = 0; i < 10; ++i) {
        rules->UpdateScore(R, true, 1);
        rules->UpdateScore(B, true, 1);
    }
    EXPECT_EQ(Reported(GamePlayer::P1), Brimo::BidaController::kMaxScore);
    EXPECT_EQ(Reported(GamePlayer::P2), Brimo::BidaController::kMaxScore);
    rules->UpdateScore(R, true, -20);
    EXPECT_EQ(rules->redPlayerScore, 0);
    EXPECT_EQ(Reported(GamePlayer::P1, -1), 0);
}

// Each drop shrinks over its own steps: a second drop must not find the count
// of the first one spent and vanish at once.
TEST_F(BilliardsRules, ACueBallPocketedTwiceShrinksEachTimeAndComesBackToItsSpot) {
    Begin(true);
    const glm::vec2 spot(cue->transform().position());
    for (int drop = 0; drop < 2; ++drop) {
        SCOPED_TRACE(drop);
        cue->AddForceToBall(0.0f, 0.3f);
        world().Frame(games_test::kFrame);
        cue->transform().setPosition({Pocket(drop), 0.0f});
        RunUntil([&] { return cue->isInHole; }, 0.5f);
        ASSERT_TRUE(cue->isInHole);
        RunUntil([] { return false; }, 0.3f);
        const float shrinking = cue->transform().localScale().x;
        EXPECT_LT(shrinking, PlayerBallBida::kReturnScale);
        EXPECT_GT(shrinking, 0.5f);
        ASSERT_TRUE(RunUntil([&] { return cue->transform().localScale().x == 0.0f; }, 2.5f));
        ASSERT_TRUE(RunUntil([&] { return !cue->isInHole; }, 3.0f));
        EXPECT_FLOAT_EQ(cue->transform().localScale().x, PlayerBallBida::kReturnScale);
        EXPECT_FLOAT_EQ(cue->transform().localScale().y, PlayerBallBida::kReturnScale);
        EXPECT_EQ(glm::vec2(cue->transform().position()), spot);
        ASSERT_TRUE(RunUntil([&] { return Settled(); }, 3.0f));
    }
}

TEST_F(BilliardsRules, ATapOnTheCueBallIsAShotOfNoStrengthThatPassesTheTurn) {
    Begin(true);
    const glm::vec2 at(cue->transform().position());
    TapAt(Screen(at));
    EXPECT_FALSE(cue->canTouch) << "the tap was no shot";
    ASSERT_TRUE(RunUntil([&] { return rules->CurrentPlayerBall == Ball::BlueBall; }, 1.0f));
    EXPECT_EQ(glm::vec2(cue->transform().position()), at);
    EXPECT_EQ(turns, std::vector<GamePlayer>{GamePlayer::P2});
}

// Against the bot red's finger takes the cue ball only on red's turn; between two
// people either finger shoots on either turn.
TEST_F(BilliardsRules, OnlyATwoPlayerMatchLetsAFingerShootOnBluesTurn) {
    for (const bool pvp : {false, true}) {
        SCOPED_TRACE(pvp ? "two players" : "bot");
        Begin(pvp);
        EXPECT_TRUE(cue->GetComponent<engine::MonkeyTarget>()->enabled());
        TapAt(Screen(glm::vec2(cue->transform().position())));
        ASSERT_TRUE(RunUntil([&] { return rules->CurrentPlayerBall == Ball::BlueBall; }, 1.0f));
        EXPECT_EQ(cue->selectionEnabled(), pvp);
        // Headless fingers are shown the cue ball only while a person may take it.
        world().Frame(games_test::kFrame);
        EXPECT_EQ(cue->GetComponent<engine::MonkeyTarget>()->enabled(), pvp);
        if (pvp) {
            const glm::vec2 at(cue->transform().position());
            Pull(at - glm::vec2(0.0f, 3.0f));
            EXPECT_FALSE(cue->canTouch) << "blue's turn took no finger";
        }
        End();
    }
}

} // namespace
} // namespace billiards_test

namespace billiards_test {
namespace {

// Past 20 units the view stops widening (size 47 at most) while the shot keeps
// growing with the pull; let go, the view eases back.
TEST_F(BilliardsRules, ALongerPullPastTheWidestViewStillShootsHarder) {
    float speeds[2] = {0.0f, 0.0f};
    const float screenY[2] = {300.0f, 100.0f};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Begin(true);
        auto* camera = world().FindObjectOfType<engine::Camera>();
        const glm::vec2 from = Screen(glm::vec2(cue->transform().position()));
        const int id = NextFinger();
        world().input().Push({id, engine::PointerEvent::Down, from});
        world().Frame(games_test::kFrame);
        world().input().Push({id, engine::PointerEvent::Move, {from.x, screenY[i]}});
        RunUntil([] { return false; }, 0.5f);
        EXPECT_TRUE(cue->isTouch);
        EXPECT_FLOAT_EQ(camera->orthographicSize,
                        22.0f + PlayerBallBida::kZoomMaxPull * PlayerBallBida::kZoomPerUnit);
        EXPECT_GT(glm::length(cue->endPoint - cue->startPoint), PlayerBallBida::kZoomMaxPull);
        world().input().Push({id, engine::PointerEvent::Up, {from.x, screenY[i]}});
        world().Frame(games_test::kFrame);
        world().Frame(games_test::kFrame);
        speeds[i] = cue->speed();
        RunUntil([] { return false; }, 2.0f);
        EXPECT_NEAR(camera->orthographicSize, 22.0f, 0.05f);
        End();
    }
    EXPECT_GT(speeds[1], speeds[0] * 1.2f);
}

} // namespace
} // namespace billiards_test
