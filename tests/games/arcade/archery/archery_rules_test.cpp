// The rules that decide an archery match, on the real template with scripted
// fingers: points per ball, the round's close, the release that calls a shot off,
// the end at the target, the revive, and the mended corners (a revive on the
// round's last ball, an arrow that leaves the field, a zero-scale burst, the bot
// holding fire while hits are off, an empty layout list).
#include "archery_fixture.h"

#include "games/arcade/archery/archery_effect.h"

#include "engine/log/log.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include "engine/assets/record_reader.h"

#include <nlohmann/json.hpp>

namespace archery_test {
namespace {

class ArcheryRules : public ArcheryWorld {};

TEST_F(ArcheryRules, AnArrowScoresEveryBallItPassesAndTwoArrowsThroughTheSameBallsScoreOnce) {
    Play(true);
    RedShootsUp();
    RedShootsUp(); // right behind the first, through the same three balls
    Run(0.6f);
    EXPECT_EQ(controller->_scoreP1, 3);
    EXPECT_EQ(Reported(GamePlayer::P1), 3);
    EXPECT_EQ(controller->_scoreP2, 0);
    EXPECT_EQ(Red()->arrowCount, 1);
    EXPECT_EQ(controller->ballCounts, 3);
    // The missed ball keeps the round open.
    EXPECT_TRUE(controller->IsAllowHit());
    for (const ScoreReport& s : scores)
        EXPECT_EQ(s.type, NotiForInterAds::ScoreNotiType::NoScore);
}

TEST_F(ArcheryRules, TheRoundClosesOnlyWhenTheSecondBowRunsOutAndContinueStartsTheNext) {
    Play(true);
    for (int i = 0; i < 3; ++i)
        RedShootsUp();
    Run(0.5f);
    // The first bow out swings back; the other still shoots.
    EXPECT_EQ(controller->non_Arrow, 1);
    EXPECT_TRUE(Red()->reseted);
    EXPECT_TRUE(controller->IsAllowHit());
    for (int i = 0; i < 3; ++i)
        BlueShootsDown();
    Run(0.3f);
    EXPECT_EQ(controller->non_Arrow, 2);
    EXPECT_FALSE(controller->IsAllowHit());
    EXPECT_FALSE(controller->continueShowing());
    Run(0.6f);
    ASSERT_TRUE(controller->continueShowing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), ArcheryController::kBreakTimeScale);
    // Taps in the break do nothing.
    RedShootsUp();
    EXPECT_EQ(Red()->arrowCount, 0);

    ASSERT_TRUE(PressContinue());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(ads.Interstitials().size(), 1u);
    Run(0.5f);
    EXPECT_TRUE(controller->IsAllowHit());
    EXPECT_EQ(Red()->arrowCount, 3);
    EXPECT_EQ(Blue()->arrowCount, 3);
    EXPECT_EQ(controller->ballCounts, 0);
    EXPECT_EQ(controller->_scoreP1, 3); // scores persist over rounds
}

TEST_F(ArcheryRules, EveryBallHitClosesTheRoundAtOnceWithArrowsLeft) {
    Play(true);
    ArcheryTarget* layout = Layout();
    ASSERT_NE(layout, nullptr);
    controller->CheckEndRound(*Blue()); // as after a shot
    for (auto& ball : layout->balls)
        Blue()->BallEffect(*ball.get());
    Run(0.1f);
    EXPECT_EQ(controller->_scoreP2, 4);
    EXPECT_FALSE(controller->IsAllowHit());
    EXPECT_EQ(Red()->arrowCount, 3);
    Run(0.7f);
    EXPECT_TRUE(controller->continueShowing());
}

struct TargetCase {
    bool reduce;
    bool pvsP;
    bool redScores;
    const char* expected; // "end P1", "end P2" or "offer"
};

TEST_F(ArcheryRules, TheFirstSideAtTheTargetDecidesTheMatch) {
    const TargetCase cases[] = {
        {false, true, true, "end P1"},  {true, true, true, "end P1"},
        {false, true, false, "end P2"}, {true, true, false, "end P2"},
        {false, false, true, "end P1"}, {true, false, false, "offer"},
        {false, false, false, "offer"},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + (c.reduce ? " short" : " long") +
                     (c.pvsP ? " pvp" : " bot"));
        rec.events.clear();
        offers.clear();
        Play(c.pvsP, BotState::Easy, c.reduce);
        const int target = c.reduce ? 35 : 70;
        EXPECT_EQ(controller->maxScore, target);
        Archery* bow = c.redScores ? Red() : (c.pvsP ? static_cast<Archery*>(Blue()) : Bot());
        (c.redScores ? controller->_scoreP1 : controller->_scoreP2) = target - 2;
        controller->CheckEndRound(*bow); // as after a shot
        // One below the target decides nothing.
        bow->BallEffect(*Layout()->balls[0].get());
        Run(0.5f);
        EXPECT_TRUE(rec.events.empty() && offers.empty());
        // The round's last ball reaches the target: no continue button, the result.
        controller->ballCounts = controller->ballTargetCounts - 1;
        bow->BallEffect(*Layout()->balls[1].get());
        Run(0.2f);
        EXPECT_TRUE(rec.events.empty() && offers.empty()) << "decided before 0.33 s";
        Run(0.5f);
        EXPECT_FALSE(controller->continueShowing());
        if (std::string(c.expected) == "offer") {
            EXPECT_EQ(offers, std::vector<std::string>{StringPopupRevivalBotMode::ReviveSamePoint});
            EXPECT_EQ(Count("end P2"), 0);
        } else {
            EXPECT_EQ(Count(c.expected), 1);
        }
        world().Destroy(game);
        engine::Time::setTimeScale(1.0f);
        manager->gameState = GameState::START;
        Run(0.1f);
    }
}

TEST_F(ArcheryRules, AReleaseNearTheBowCallsTheShotOff) {
    struct Release {
        float y;
        bool shoots;
    };
    // The red bow stands at y = -6.6.
    const Release releases[] = {{-7.1f, false}, {-7.8f, false}, {-7.9f, true}, {-8.6f, true}};
    for (const Release& r : releases) {
        SCOPED_TRACE(r.y);
        Play(true);
        Drag({0.0f, r.y}, {0.0f, r.y});
        Run(0.1f);
        EXPECT_EQ(Red()->arrowCount, r.shoots ? 2 : 3);
        ASSERT_NE(Red()->arrow2.get(), nullptr);
        EXPECT_FALSE(Red()->arrow2->flying());
        world().Destroy(game);
        Run(0.1f);
    }
    // A release on the rival's half neither shoots nor keeps the finger.
    Play(true);
    Drag({0.0f, -8.6f}, {0.0f, 3.0f});
    EXPECT_EQ(Red()->arrowCount, 3);
    EXPECT_EQ(Red()->touchID, -1);
    RedShootsUp();
    EXPECT_EQ(Red()->arrowCount, 2);
}

TEST_F(ArcheryRules, AFingerTurnsTheBowUpToFiftyDegreesEachSideMirroredForBlue) {
    Play(true);
    const std::pair<float, float> cases[] = {
        {0.0f, 0.0f}, {-1.0f, -20.0f}, {-2.5f, -50.0f}, {-4.0f, -50.0f}, {3.0f, 50.0f}};
    for (auto [x, degrees] : cases) {
        SCOPED_TRACE(x);
        Red()->Rotate({x, -8.0f, 0.0f});
        Blue()->Rotate({x, 8.0f, 0.0f});
        auto z = [](Archery* b) {
            float a = b->transform().localEulerAngles().z;
            return a > 180.0f ? a - 360.0f : a;
        };
        EXPECT_NEAR(z(Red()), degrees, 1e-3);
        EXPECT_NEAR(z(Blue()), -degrees, 1e-3);
    }
}

TEST_F(ArcheryRules, AReviveSetsOnlyTheBotsScoreBackToZero) {
    Play(false);
    controller->_scoreP1 = 12;
    controller->_scoreP2 = 69;
    Bot()->BallEffect(*Layout()->balls[0].get());
    Run(0.6f);
    // A further bot point while the offer is open raises no second one.
    Bot()->BallEffect(*Layout()->balls[1].get());
    Run(0.6f);
    ASSERT_EQ(offers.size(), 1u);
    hub->RevivalBotModeCompletedFunc.Invoke();
    engine::Time::setTimeScale(1.0f);
    EXPECT_EQ(controller->_scoreP2, 0);
    EXPECT_EQ(controller->_scoreP1, 12);
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back().player, GamePlayer::P2);
    EXPECT_EQ(scores.back().score, 0);
    EXPECT_EQ(scores.back().type, NotiForInterAds::ScoreNotiType::HasScore);
    EXPECT_TRUE(controller->IsAllowHit()); // the round goes on
}

TEST_F(ArcheryRules, AReviveAfterTheBotTookTheRoundsLastBallLeadsToTheNextRound) {
    Play(false);
    controller->_scoreP2 = 69;
    controller->ballCounts = controller->ballTargetCounts - 1;
    Bot()->BallEffect(*Layout()->balls[0].get());
    Run(1.2f);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_FALSE(controller->IsAllowHit());
    EXPECT_FALSE(controller->continueShowing());
    hub->RevivalBotModeCompletedFunc.Invoke();
    engine::Time::setTimeScale(1.0f);
    Run(1.0f);
    ASSERT_TRUE(controller->continueShowing());
    ASSERT_TRUE(PressContinue());
    Run(0.5f);
    EXPECT_TRUE(controller->IsAllowHit());
    EXPECT_EQ(Red()->arrowCount, 3);
}

TEST_F(ArcheryRules, ArrowsThatLeaveTheFieldStillCloseTheRound) {
    Play(true);
    // No wall stops them: each arrow must end its flight past the field's edge.
    for (engine::Object* o : world().FindGameObjectsWithTag(ArcheryArrow::kWallTag))
        o->GetComponent<engine::Collider2D>()->setEnabled(false);
    for (int i = 0; i < 3; ++i) {
        RedShootsUp();
        BlueShootsDown();
    }
    Run(1.5f);
    EXPECT_EQ(controller->non_Arrow, 2);
    EXPECT_TRUE(controller->continueShowing());
}

TEST_F(ArcheryRules, ABurstOnAZeroScaleEffectStaysFinite) {
    Play(true);
    ArcheryEffect* fx = controller->EffectHit.get();
    ASSERT_NE(fx, nullptr);
    fx->transform().setLocalScale(glm::vec3(0.0f, 1.0f, 1.0f));
    fx->ShowEffect(1.0f, 2.0f);
    const glm::vec3 p = fx->transform().localPosition();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "x scale is zero"));
}

TEST_F(ArcheryRules, TheBotHoldsItsFireWhileHitsAreNotAllowed) {
    Play(false, BotState::Hard);
    Bot()->timeBot = 0.0f;
    controller->stateHit = ArcheryController::StateHit::DonAllowHit;
    Run(4.0f);
    EXPECT_EQ(Bot()->arrowCount, 3);
    controller->stateHit = ArcheryController::StateHit::AllowHit;
    Run(8.0f);
    EXPECT_LT(Bot()->arrowCount, 3);
}

// A sliding layout keeps going from round to round, so its balls end up off the
// field where no arrow reaches them: they count as gone and the round closes.
TEST_F(ArcheryRules, BallsThatSlideOffTheFieldCountAsGoneOnTheRealTemplate) {
    Play(false, BotState::Hard, false, "Archery");
    ASSERT_NE(Layout(), nullptr);
    EXPECT_TRUE(controller->IsAllowHit());
    Layout()->transform().setPosition({40.0f, 0.0f, 0.0f});
    Run(1.0f);
    EXPECT_FALSE(controller->IsAllowHit());
    EXPECT_TRUE(controller->continueShowing());
    EXPECT_EQ(controller->_scoreP1 + controller->_scoreP2, 0);
}

// An aim that never meets a ball (here: nothing on its layers) must not keep the
// bot's arrows for good; it shoots after a while and its round can close.
TEST_F(ArcheryRules, TheBotShootsWhenItsAimFindsNoBallForAWhile) {
    Play(false, BotState::Hard, false, "Archery");
    Bot()->layerMask = 0;
    const float cycle = 0.5f + Bot()->timeBot + ArcheryBot::kAimGiveUp;
    Run(cycle - 1.5f);
    EXPECT_EQ(Bot()->arrowCount, 3);
    Run(3.0f);
    EXPECT_EQ(Bot()->arrowCount, 2);
}

TEST_F(ArcheryRules, BotCooldownFollowsTheLevel) {
    const std::pair<int, float> levels[] = {{0, 4.0f}, {1, 3.0f}, {2, 2.0f}, {7, 4.0f}};
    for (auto [level, seconds] : levels)
        EXPECT_FLOAT_EQ(ArcheryBot::CooldownFor(level), seconds) << level;
}

TEST_F(ArcheryRules, WithoutALayoutTheMatchRefusesToStart) {
    // Catalogue row 1 opens an archery field whose layout list is empty.
    world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
        ArcheryConfig c;
        c.layouts.clear();
        BuildArchery(w, root, c);
    });
    Start(1, true);
    for (int i = 0; i < 60 * 8 && !Saw("end None"); ++i)
        world().Frame(kFrame);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no target layouts"));
    EXPECT_TRUE(Saw("end None"));
    EXPECT_EQ(world().FindObjectOfType<ArcheryController>(true), nullptr);
    EXPECT_TRUE(ReportLines("match-end").empty() ||
                ReportLines("match-end")[0].find("winner=None") != std::string::npos);
}

TEST(ArcheryConfigRecord, UnusableLayoutListsAreEmptiedWithALogLine) {
    engine::LogCapture capture;
    const char* records[] = {
        R"({"layouts": "many"})",
        R"({"layouts": []})",
        R"({"layouts": [{"balls": []}, {"kind": "Spiral", "balls": [[0, 0]]}, 5]})",
    };
    for (const char* r : records) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(
            ArcheryConfig::FromRecord(engine::RecordReader("Archery", nlohmann::json::parse(r)))
                .layouts.empty());
    }
    const ArcheryConfig c = ArcheryConfig::FromRecord(engine::RecordReader(
        "Archery",
        nlohmann::json::parse(
            R"({"effectIndex": 0, "arrowSpeed": -3, "layouts": [{"kind": "RotateCircle", "speed": 30,
            "balls": [[1, 2], "x", [3, 4]]}]})")));
    ASSERT_EQ(c.layouts.size(), 1u);
    EXPECT_EQ(c.layouts[0].balls.size(), 2u);
    EXPECT_GE(c.effectIndex, 1);
    EXPECT_FLOAT_EQ(c.arrowSpeed, ArcheryConfig{}.arrowSpeed);
    EXPECT_GT(capture.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ArcheryRules, TheAuthoredRecordLoadsWhole) {
    const ArcheryConfig c = ArcheryConfig::Load();
    EXPECT_GE(c.layouts.size(), 3u);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "Archery"));
}

} // namespace
} // namespace archery_test
