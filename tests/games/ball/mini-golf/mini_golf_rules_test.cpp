// The rules that decide a mini-golf match: when the course changes, when the ad
// pause holds the game, which scores win, the capped scores, the bot's turns,
// the revive, and a record without courses.
#include "mini_golf_fixture.h"

#include "engine/assets/record_reader.h"
#include "engine/ui/selectable.h"

#include <nlohmann/json.hpp>

namespace mini_golf_test {
namespace {

class MiniGolfRules : public MiniGolfWorld {
protected:
    // The shot of the side on turn ends without a point: the turn passes.
    void ShotEnds() {
        controller->OnChangePlayerTurn.Invoke(
            MiniGolfGameController::GetOtherPlayer(controller->PlayerTurn));
        Frames(0.1f);
        PressContinue();
        Frames(1.0f);
    }
};

TEST_F(MiniGolfRules, TheCourseChangesAfterEverySecondShotAndWrapsToTheFirst) {
    SetAdsCustom(1);
    Play(true);
    const int courses = static_cast<int>(controller->Pista.size());
    ASSERT_GE(courses, 2);
    Frames(1.0f);
    EXPECT_EQ(controller->GetIndexPistaCurrent(), 0);
    EXPECT_TRUE(controller->GetCurrentPista()->ActivePista);
    for (int shots = 1; shots <= 2 * courses + 2; ++shots) {
        ShotEnds();
        SCOPED_TRACE("after shot " + std::to_string(shots));
        const int expected = (shots / 2) % courses;
        EXPECT_EQ(controller->GetIndexPistaCurrent(), expected);
        for (int i = 0; i < courses; ++i)
            EXPECT_EQ(controller->Pista[static_cast<std::size_t>(i)]->ActivePista, i == expected);
    }
}

class MiniGolfAdPause : public MiniGolfRules, public ::testing::WithParamInterface<int> {};

TEST_P(MiniGolfAdPause, OnlyAdsCustomZeroPausesTheCourseChangeUntilContinue) {
    const bool pauses = GetParam() == 0;
    SetAdsCustom(GetParam());
    Play(true);
    Frames(1.0f);
    controller->OnChangePlayerTurn.Invoke(GamePlayer::P1);
    Frames(0.5f);
    EXPECT_FALSE(controller->pauseShowing()); // one shot on this course: no change yet
    controller->OnChangePlayerTurn.Invoke(GamePlayer::P2);
    Frames(0.1f);
    EXPECT_EQ(controller->pauseShowing(), pauses);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), pauses ? 0.01f : 1.0f);
    EXPECT_EQ(controller->ButtonContinue->object().activeSelf(), pauses);
    if (!pauses)
        return;
    const auto before = ads.Interstitials().size();
    EXPECT_TRUE(PressContinue());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(controller->ButtonContinue->object().activeSelf());
    EXPECT_EQ(ads.Interstitials().size(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(AdsCustom, MiniGolfAdPause, ::testing::Values(0, 1, 2));

struct ScoreCase {
    int red, blue;     // before the point
    GamePlayer scorer; // who holes the shot
    bool pvsP;
    const char* end; // what the shell hears, "" for nothing
    bool offer;      // the bot's win is offered as a revive
};

class MiniGolfScores : public MiniGolfRules, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(MiniGolfScores, ATwoPointLeadWinsAndTheCapEndsTheMatchWithTheHigherScore) {
    const ScoreCase& c = GetParam();
    SetAdsCustom(1);
    Play(c.pvsP);
    controller->redPlayerScore = c.red;
    controller->bluePlayerScore = c.blue;
    controller->UpdateScore(c.scorer, 1);
    const int max = controller->maxScore;
    EXPECT_LE(controller->redPlayerScore, max);
    EXPECT_LE(controller->bluePlayerScore, max);
    if (*c.end)
        EXPECT_EQ(Count(c.end), 1);
    else
        EXPECT_EQ(manager->gameState, GameState::PLAY);
    EXPECT_EQ(!offers.empty(), c.offer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MiniGolfScores,
    ::testing::Values(ScoreCase{1, 0, GamePlayer::P1, true, "end P1", false}, // 2-0 wins
                      ScoreCase{2, 2, GamePlayer::P1, true, "", false},       // 3-2 does not
                      ScoreCase{3, 2, GamePlayer::P1, true, "end P1", false}, // 4-2 wins
                      ScoreCase{0, 1, GamePlayer::P2, true, "end P2", false}, // 0-2 for blue
                      ScoreCase{2, 2, GamePlayer::P2, true, "", false},       // 2-3 does not
                      ScoreCase{0, 1, GamePlayer::P2, false, "", true},       // the bot: offer
                      ScoreCase{1, 0, GamePlayer::P2, false, "", false},      // 1-1
                      // The cap: 9-9 can no longer become a two-point lead.
                      ScoreCase{9, 9, GamePlayer::P1, true, "end P1", false},    // 10-9
                      ScoreCase{9, 9, GamePlayer::P2, true, "end P2", false},    // 9-10
                      ScoreCase{9, 9, GamePlayer::P2, false, "", true},          // the bot at 10
                      ScoreCase{10, 9, GamePlayer::P1, true, "end P1", false})); // stays 10

TEST_F(MiniGolfRules, ScoresStayWithinZeroAndTheCapAndEqualScoresAtTheCapAreADraw) {
    SetAdsCustom(1);
    Play(true);
    controller->UpdateScore(GamePlayer::P1, -3);
    EXPECT_EQ(controller->redPlayerScore, 0);
    controller->redPlayerScore = controller->maxScore;
    controller->bluePlayerScore = controller->maxScore - 1;
    controller->UpdateScore(GamePlayer::P2, 5);
    EXPECT_EQ(controller->bluePlayerScore, controller->maxScore);
    EXPECT_EQ(Count("end Peace"), 1);
}

TEST_F(MiniGolfRules, TheReviveMovesRedUpOneAndTheBotDownTwoAndPlayGoesOn) {
    SetAdsCustom(1);
    Play(false);
    controller->redPlayerScore = 1;
    controller->bluePlayerScore = 2;
    controller->UpdateScore(GamePlayer::P2, 1); // 1-3: the bot leads by two
    ASSERT_EQ(offers.size(), 1u);
    hub->RevivalBotModeCompletedFunc.Invoke();
    EXPECT_EQ(controller->redPlayerScore, 2);
    EXPECT_EQ(controller->bluePlayerScore, 1);
    EXPECT_EQ(manager->gameState, GameState::PLAY);
    ASSERT_GE(scores.size(), 2u);
    EXPECT_EQ(scores[scores.size() - 2].player, GamePlayer::P1);
    EXPECT_EQ(scores.back().score, 1);
}

// The bot is asked 1.5 T after every turn change (1.5 T + 1 s at a course change)
// and shoots only when the turn is blue's; in a two-player match it never shoots.
TEST_F(MiniGolfRules, TheBotShootsOnlyOnItsOwnTurnAndNeverInATwoPlayerMatch) {
    for (bool pvsP : {false, true}) {
        SCOPED_TRACE(pvsP ? "two players" : "bot match");
        SetAdsCustom(1);
        Play(pvsP);
        MiniGolfBot* bot = Bot();
        EXPECT_EQ(bot->enabled(), !pvsP);
        for (GamePlayer turn : {GamePlayer::P1, GamePlayer::P2, GamePlayer::P1, GamePlayer::P2}) {
            const int before = bot->shotsTaken();
            controller->OnChangePlayerTurn.Invoke(turn);
            Frames(4.0f); // past the call delay and the slowest wait
            const bool shoots = !pvsP && turn == GamePlayer::P2;
            EXPECT_EQ(bot->shotsTaken() - before, shoots ? 1 : 0);
            for (int i = 0; i < 900 && Ball()->checking(); ++i)
                world().Frame(kFrame);
        }
        world().Destroy(game);
        world().Frame(kFrame);
    }
}

TEST_F(MiniGolfRules, APullFromTheBallShootsTheOtherWayAndATouchBesideItDoesNot) {
    SetAdsCustom(1);
    Play(true);
    ASSERT_TRUE(WaitForAim());
    MiniGoftBall* ball = Ball();
    const glm::vec2 at{ball->transform().position()};
    // A finger well beside the ball starts no pull.
    world().input().Push({7, engine::PointerEvent::Down, Screen(at + glm::vec2{2.5f, 0.0f})});
    world().Frame(kFrame);
    world().input().Push({7, engine::PointerEvent::Up, Screen(at + glm::vec2{2.5f, 2.0f})});
    world().Frame(kFrame);
    EXPECT_FALSE(ball->checking());
    // A very long pull is held under maxDistance.
    const float side = controller->PlayerTurn == GamePlayer::P1 ? -1.0f : 1.0f;
    Pull({0.0f, side * 40.0f});
    EXPECT_TRUE(ball->checking());
    const float pulled = std::abs(ball->Direction.y);
    EXPECT_LT(pulled, 5.0f);
    EXPECT_GT(pulled, 4.9f);
    Frames(0.1f);
    EXPECT_LT(ball->transform().position().y * side, at.y * side); // away from the pull
}

TEST_F(MiniGolfRules, ARecordWithoutUsableCoursesRefusesTheMatchWithALogLine) {
    const auto bad = nlohmann::json::parse(R"({"courses": [3, "x"], "ballRadius": -1})");
    const MiniGolfConfig c = MiniGolfConfig::FromRecord(engine::RecordReader("MiniGolf", bad));
    EXPECT_TRUE(c.courses.empty());
    EXPECT_FLOAT_EQ(c.ballRadius, MiniGolfConfig{}.ballRadius);
    world().RegisterTemplate("MiniGolfNoCourses", [c](engine::World& w, engine::Object& root) {
        BuildMiniGolf(w, root, c);
    });
    Begin(true, BotState::Easy, true);
    game = world().Instantiate("MiniGolfNoCourses");
    ASSERT_NE(game, nullptr);
    Frames(0.2f);
    ASSERT_NE(MiniGolfGameController::Instance(), nullptr);
    EXPECT_TRUE(MiniGolfGameController::Instance()->refused());
    EXPECT_EQ(Count("end None"), 1);
    // And the authored record holds courses.
    EXPECT_FALSE(MiniGolfConfig::Load().courses.empty());
}

} // namespace
} // namespace mini_golf_test
