// The bot's avoidance of the dead tooth, and the bite as the one way a match ends.
#include "cd_fixture.h"

#include "engine/assets/record_reader.h"
#include "engine/random/random.h"

#include "shell/panels/in_game_panel.h"
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace cd_test {
namespace {

TEST(CDBot, EachLevelThrowsBackItsBudgetOfDeadDrawsThenKeepsTheNext) {
    const struct { int level, budget; } rows[] = {{0, 6}, {1, 9}, {2, 12}};
    for (const auto& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        int budget = Brimo::CDController::BudgetFor(row.level);
        EXPECT_EQ(budget, row.budget);
        // Only the dead tooth left: every draw is dead, so the pick spends it all.
        engine::Rng rng(7);
        EXPECT_EQ(Brimo::CDController::PickTooth(1, 0, budget, rng), 0);
        EXPECT_EQ(budget, 0);
        EXPECT_EQ(Brimo::CDController::PickTooth(1, 0, budget, rng), 0);
        EXPECT_EQ(budget, 0) << "never refilled, never below zero";
    }
}

// One safe tooth and the dead one: even odds per draw, so a bot with no budget
// bites half the time and one with a unit left only on two dead draws running.
TEST(CDBot, OddsWithOneSafeToothLeft) {
    const struct {
        int budget;
        double bite;
    } rows[] = {{0, 0.5}, {1, 0.25}, {12, 0.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE("budget " + std::to_string(row.budget));
        engine::Rng rng(42);
        const int trials = 8000;
        int bites = 0;
        for (int i = 0; i < trials; ++i) {
            int budget = row.budget;
            bites += Brimo::CDController::PickTooth(2, 1, budget, rng) == 1;
        }
        EXPECT_NEAR(static_cast<double>(bites) / trials, row.bite, 0.02);
    }
}

class CDMatch : public CrocMatch {};

TEST_F(CDMatch, TheBotsBudgetFollowsTheLevel) {
    const struct {
        BotState level;
        int budget;
    } rows[] = {{BotState::Easy, 6}, {BotState::Normal, 9}, {BotState::Hard, 12}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.level));
        Begin(false, row.level);
        EXPECT_TRUE(ctl->com);
        EXPECT_EQ(ctl->change, row.budget);
        world().Destroy(ctl->object().parent());
        world().Frame(games_test::kFrame);
    }
}

// With any authored number of lives the bite ends the match for the biter's
// opponent, and nothing pressed after it changes that.
TEST_F(CDMatch, TheBiteEndsTheMatchWhateverTheLivesAndLocksTheTeeth) {
    for (int lives : {0, 3, 10}) {
        for (bool redBites : {true, false}) {
            SCOPED_TRACE("lives " + std::to_string(lives) + (redBites ? " red" : " blue"));
            config.winScore = lives;
            results.clear();
            Begin(true);
            if (!redBites) {
                Press(*Safe());
                ASSERT_TRUE(WaitForPress());
                ASSERT_EQ(ctl->gamePlayer, GamePlayer::P2);
            }
            CDTooth* dead = Dead();
            ASSERT_NE(dead, nullptr);
            Press(*dead);
            EXPECT_EQ(ctl->Biter(), redBites ? GamePlayer::P1 : GamePlayer::P2);
            if (CDTooth* other = Safe())
                Press(*other);
            ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 3.0f));
            Run(1.0f);
            EXPECT_EQ(results, std::vector<GamePlayer>{redBites ? GamePlayer::P2 : GamePlayer::P1});
            if (CDTooth* other = Safe()) {
                EXPECT_FALSE(other->isClick) << "no press after the bite";
            }
            world().Destroy(ctl->object().parent());
            world().Frame(games_test::kFrame);
        }
    }
}

// The touch joins the countdown's listeners rather than replacing them, and on
// destroy takes away its own handler only.
TEST_F(CDMatch, TheCountdownHandlerIsAddedAndRemovedAlone) {
    int outside = 0;
    manager->OnEndCountdown.Add([&] { ++outside; });
    const std::size_t before = manager->OnEndCountdown.Count();
    Settings(1, true, BotState::Easy, false);
    engine::Object* game = Arrive("CrocodileDentist");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(manager->OnEndCountdown.Count(), before + 1);
    world().Destroy(game);
    world().Frame(games_test::kFrame);
    EXPECT_EQ(manager->OnEndCountdown.Count(), before);
    manager->OnEndCountdown.Invoke();
    EXPECT_EQ(outside, 1);

    Begin(true);
    EXPECT_TRUE(touch->countdownOver);
    EXPECT_EQ(outside, 2) << "the other listener heard this count too";
}

// A finger slid from one tooth to another moves the outline; the tooth it lifts
// from is the one pressed.
TEST_F(CDMatch, ASlideMovesTheOutlineAndTheLiftPresses) {
    Begin(true);
    std::vector<CDTooth*> safe;
    for (const auto& t : ctl->tooths)
        if (!t->isDead)
            safe.push_back(t.get());
    ASSERT_GE(safe.size(), 2u);
    CDTooth* first = safe[0];
    CDTooth* second = safe[1];
    const engine::Camera* cam = touch->Camera.get();
    auto at = [&](const CDTooth& t) {
        return glm::vec2(cam->WorldToScreenPoint(t.transform().position()));
    };
    auto outlined = [](const CDTooth& t) { return t.object().children().front()->activeSelf(); };
    const int finger = NextFinger();
    world().input().Push({finger, engine::PointerEvent::Down, at(*first)});
    world().Frame(games_test::kFrame);
    EXPECT_TRUE(outlined(*first));
    world().input().Push({finger, engine::PointerEvent::Move, at(*second)});
    world().Frame(games_test::kFrame);
    EXPECT_FALSE(outlined(*first));
    EXPECT_TRUE(outlined(*second));
    world().input().Push({finger, engine::PointerEvent::Up, at(*second)});
    world().Frame(games_test::kFrame);
    EXPECT_FALSE(first->isClick);
    EXPECT_TRUE(second->isClick);
    EXPECT_EQ(ctl->gamePlayer, GamePlayer::P2);
}

// A pause takes touch away; when it ends on a person's turn, touch is back.
TEST_F(CDMatch, TouchComesBackAfterAPauseOnAPersonsTurn) {
    engine::Object* holder = world().CreateObject("Pause");
    auto* pause = Brimo::PauseButtonInGame::Instance();
    if (!pause)
        pause = holder->AddComponent<Brimo::PauseButtonInGame>();
    for (bool pvsP : {true, false}) {
        SCOPED_TRACE(pvsP ? "two people" : "bot");
        Begin(pvsP);
        pause->SetIsPausing(true);
        engine::Time::setTimeScale(0.0f);
        Run(0.5f);
        EXPECT_FALSE(touch->AllowTouch);
        CDTooth* safe = Safe();
        Press(*safe);
        EXPECT_FALSE(safe->isClick) << "no press while paused";
        pause->SetIsPausing(false);
        engine::Time::setTimeScale(1.0f);
        world().Frame(games_test::kFrame);
        EXPECT_TRUE(touch->AllowTouch);
        Press(*safe);
        EXPECT_TRUE(safe->isClick);
        world().Destroy(ctl->object().parent());
        world().Frame(games_test::kFrame);
    }
}

// Red presses a random free tooth whenever it may; every level ends with a result,
// the opponent of the biter.
TEST_F(CDMatch, BotMatchesEndWithTheBitersOpponentAtEachLevel) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("level " + std::to_string(static_cast<int>(level)) + " seed " +
                         std::to_string(seed));
            engine::Random::SeedAll(seed);
            results.clear();
            Begin(false, level);
            engine::Rng pick(seed * 7919 + 13); // apart from the game's own draws
            const bool ended = RunUntil(
                [&] {
                    if (!results.empty())
                        return true;
                    if (ctl->HumanMayPress() && touch->AllowTouch && !ctl->tooths.empty())
                        Press(*ctl->tooths[pick.Index(static_cast<int>(ctl->tooths.size()))]);
                    return false;
                },
                200.0f);
            ASSERT_TRUE(ended);
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0], ctl->Biter() == GamePlayer::P1 ? GamePlayer::P2 : GamePlayer::P1);
            EXPECT_EQ(Reported(GamePlayer::P1, -1), 0) << "the bar shows 0 and 0";
            EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
            world().Destroy(ctl->object().parent());
            world().Frame(games_test::kFrame);
        }
    }
}

TEST(CDConfig, ARowOfFewerThanTwoTeethIsRefused) {
    const auto c = CrocodileDentistConfig::FromRecord(engine::RecordReader(
        "CrocodileDentist",
        nlohmann::json::parse(R"({"toothCount": 1, "winScore": -2, "toothSize": [0, 1]})")));
    const CrocodileDentistConfig d;
    EXPECT_EQ(c.toothCount, d.toothCount);
    EXPECT_EQ(c.winScore, d.winScore);
    EXPECT_EQ(c.toothSize, d.toothSize);
}

} // namespace
} // namespace cd_test
