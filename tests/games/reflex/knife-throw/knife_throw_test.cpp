// Knife throw: what a knife meets on the rim, the record's bad input, and the
// match on its authored template: seven knives a round, a knife on a knife, the
// target, the idle thrower, knives still flying at the round's end, the touch
// lock, the bot's pace, the revive and matches played to a result.
#include "games/match_fixture.h"

#include "games/reflex/knife-throw/knife_throw.h"
#include "games/reflex/knife-throw/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <set>

namespace {

constexpr int kEntry = 37;
constexpr float kFrame = games_test::kFrame;
using Brimo::KTBoardController;
using Meet = KTBoardController::Meet;
using Mark = KTBoardController::Mark;
using Phase = KTBoardController::Phase;

// ---- the rim -------------------------------------------------------------------

struct MeetCase {
    const char* what;
    float at;
    std::vector<float> stuck;
    std::vector<float> boxes;
    Meet meet;
};

TEST(KnifeThrowRim, WhatStandsAtTheAngleDecidesAndAStuckKnifeComesFirst) {
    const std::vector<MeetCase> cases{
        {"bare wood", 40.0f, {}, {}, Meet::Table},
        {"next to a knife, outside the gap", 40.0f, {52.0f}, {}, Meet::Table},
        {"inside the gap", 40.0f, {49.0f}, {}, Meet::Knife},
        {"across the zero line", 359.0f, {4.0f}, {}, Meet::Knife},
        {"a negative angle", -90.0f, {268.0f}, {}, Meet::Knife},
        {"an obstacle", 100.0f, {}, {95.0f}, Meet::Box},
        {"beside an obstacle", 100.0f, {}, {80.0f}, Meet::Table},
        {"a knife on an obstacle's arc", 100.0f, {102.0f}, {98.0f}, Meet::Knife},
    };
    for (const MeetCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KTBoardController::MeetAt(c.at, c.stuck, c.boxes, 11.0f, 9.0f), c.meet);
    }
}

// ---- the record -------------------------------------------------------------------

TEST(KnifeThrowRecord, BadBoardsAndPacesKeepTheDefaultsWithALine) {
    struct Case {
        const char* json;
        const char* logged;
        std::size_t boards;
    };
    const Case cases[] = {
        {R"({"boards": []})", "holds no usable board", 1},
        {R"({"boards": [3, "x"]})", "holds no usable board", 1},
        {R"({"boards": [{"radius": 1.0}, 7]})", "is not a board", 1},
        {R"({"boards": [{"radius": 1.0}, {"obstacles": [10, 20]}]})", "", 2},
        {R"({"boards": "many"})", "boards", 1},
        {R"({"botSeconds": [1, 2]})", "Easy, Normal and Hard", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        const KnifeThrowConfig got = KnifeThrowConfig::FromRecord(
            engine::RecordReader("KnifeThrow", nlohmann::json::parse(c.json)));
        EXPECT_EQ(got.boards.size(), c.boards);
        EXPECT_EQ(got.botSeconds, (std::array<float, 3>{1.5f, 1.0f, 0.5f}));
        if (*c.logged)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

// ---- the match ----------------------------------------------------------------------

class KnifeThrow : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/knife-throw");
        RegisterKnifeThrow(world());
    }
    // Rule tests play on the first authored board alone (it has no obstacle);
    // `authored` plays the whole set.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true,
              bool authored = false) {
        Settings(kEntry, pvsP, level, reduce);
        KnifeThrowConfig c = KnifeThrowConfig::Load();
        ASSERT_TRUE(c.boards.front().obstacles.empty());
        c.boards.resize(1);
        world().RegisterTemplate("KnifeThrowPlain", [c](engine::World& w, engine::Object& root) {
            BuildKnifeThrow(w, root, c);
        });
        game = Arrive(authored ? "KnifeThrow" : "KnifeThrowPlain");
        ASSERT_NE(game, nullptr);
        kt = game->GetComponent<KTBoardController>();
        ASSERT_NE(kt, nullptr);
    }
    // The first board in place and its round open.
    void ToARound() {
        ASSERT_TRUE(RunUntil([&] { return kt->phase() == Phase::Play; }, 8.0f));
        Frames(0.3f); // the board has finished sliding in
    }
    // A knife of `red` thrown at board angle `at`, run until it is decided.
    void ThrowAt(bool red, float at) {
        kt->AimBoard(red, at);
        kt->OnDetectKnife(red);
        ASSERT_TRUE(RunUntil([&] { return kt->flying() == 0; }, 1.0f));
        Frames(0.3f); // a bounced knife is gone
    }
    void Tap(bool red) { TapAt({540.0f, red ? 400.0f : 1500.0f}); }
    // Board angles 12.5 degrees apart, red's and blue's in turn: none meets another.
    static float Angle(bool red, int i) {
        return (red ? 0.0f : 12.5f) + 25.0f * static_cast<float>(i);
    }
    // The other side throws the rest of its round onto a stuck knife, and the next
    // round opens.
    void FinishRoundWithMisses(bool red) {
        const int round = kt->round();
        // The last of them ends the round, which clears both counts.
        for (int k = kt->player(red).CountThrow; k < 7; ++k) {
            ASSERT_FALSE(kt->stuckAngles().empty());
            ThrowAt(red, kt->stuckAngles()[0]);
        }
        ASSERT_TRUE(RunUntil([&] { return kt->round() == round + 1; }, 4.0f));
        Frames(0.3f);
    }
    void End() { Leave(game); }

    engine::Object* game = nullptr;
    KTBoardController* kt = nullptr;
};

TEST_F(KnifeThrow, SevenKnivesARoundThenANewBoardAndFreshIndicators) {
    Play(true);
    ToARound();
    for (bool red : {true, false})
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            ThrowAt(red, Angle(red, i));
            // Blue's seventh ends the round, which clears both counts.
            EXPECT_EQ(kt->player(red).CountThrow, !red && i == 6 ? 0 : i + 1);
            EXPECT_EQ(kt->player(red).marks[static_cast<std::size_t>(i)], Mark::Success);
        }
    // An eighth knife is refused.
    Tap(true);
    EXPECT_EQ(kt->flying(), 0);
    EXPECT_EQ(kt->player(true).PlayerScore, 7);
    const int round = kt->round();
    ASSERT_TRUE(RunUntil([&] { return kt->round() == round + 1; }, 4.0f));
    EXPECT_EQ(kt->phase(), Phase::Play);
    EXPECT_TRUE(kt->stuckAngles().empty());
    for (bool red : {true, false}) {
        EXPECT_EQ(kt->player(red).CountThrow, 0);
        EXPECT_EQ(kt->player(red).PlayerScore, 7); // points carry over
        for (Mark m : kt->player(red).marks)
            EXPECT_EQ(m, Mark::Default);
    }
    EXPECT_EQ(Reported(GamePlayer::P1), 7);
    EXPECT_EQ(Reported(GamePlayer::P2), 7);
    End();
}

TEST_F(KnifeThrow, AKnifeOnAKnifeFailsAndBouncesOff) {
    Play(true);
    ToARound();
    ThrowAt(true, 60.0f);
    ASSERT_EQ(kt->stuckAngles().size(), 1u);
    // Blue comes from the other side at almost the same board angle.
    ThrowAt(false, 64.0f);
    EXPECT_EQ(kt->player(false).marks[0], Mark::Fail);
    EXPECT_EQ(kt->player(false).PlayerScore, 0);
    EXPECT_EQ(kt->stuckAngles().size(), 1u);
    ThrowAt(true, 55.0f);
    EXPECT_EQ(kt->player(true).marks[1], Mark::Fail);
    EXPECT_EQ(kt->player(true).PlayerScore, 1);
    End();
}

TEST_F(KnifeThrow, AnObstacleFailsAKnifeAndEveryAuthoredBoardComesUp) {
    Play(true, BotState::Easy, false, true);
    std::set<int> seen;
    // Each side sticks one knife a round at most: the rest meet it.
    for (int r = 0; r < 18 && seen.size() < kt->config.boards.size(); ++r) {
        SCOPED_TRACE(r);
        ToARound();
        seen.insert(kt->boardIndex());
        const auto& obstacles =
            kt->config.boards[static_cast<std::size_t>(kt->boardIndex())].obstacles;
        if (!obstacles.empty()) {
            const int before = kt->player(true).PlayerScore;
            ThrowAt(true, obstacles.front() + 3.0f);
            EXPECT_EQ(kt->player(true).marks[0], Mark::Fail);
            EXPECT_EQ(kt->player(true).PlayerScore, before);
        }
        for (bool red : {true, false}) {
            kt->AimBoard(red, red ? 200.0f : 20.0f);
            while (kt->player(red).CountThrow < 7)
                kt->OnDetectKnife(red);
            ASSERT_TRUE(RunUntil([&] { return kt->flying() == 0; }, 1.0f));
        }
        const int round = kt->round();
        ASSERT_TRUE(RunUntil([&] { return kt->round() == round + 1; }, 6.0f));
        ASSERT_TRUE(results.empty());
    }
    EXPECT_EQ(seen.size(), kt->config.boards.size());
    End();
}

TEST_F(KnifeThrow, TheTargetIsTwentyOrTenAndEndsTheMatchOnce) {
    struct Case {
        bool reduce;
        bool red;
        int target;
    };
    for (const Case& c : {Case{true, true, 10}, Case{false, true, 20}, Case{true, false, 10}}) {
        SCOPED_TRACE(c.target);
        Play(true, BotState::Easy, c.reduce);
        EXPECT_EQ(kt->player(true).maxScore, c.target);
        ToARound();
        for (int scored = 0; scored < c.target; ++scored) {
            EXPECT_TRUE(results.empty());
            if (kt->player(c.red).CountThrow == 7)
                FinishRoundWithMisses(!c.red);
            ThrowAt(c.red, Angle(c.red, kt->player(c.red).CountThrow));
        }
        EXPECT_EQ(kt->player(!c.red).PlayerScore, 0);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.red ? GamePlayer::P1 : GamePlayer::P2);
        EXPECT_FALSE(kt->hasBoard());
        // Nothing is thrown or counted after the end.
        kt->OnDetectKnife(!c.red);
        Frames(1.0f);
        EXPECT_EQ(kt->flying(), 0);
        EXPECT_EQ(results.size(), 1u);
        End();
    }
}

TEST_F(KnifeThrow, APlayerWhoStopsThrowingLosesHisKnivesAndTheRoundGoesOn) {
    Play(true);
    ToARound();
    ThrowAt(false, Angle(false, 0));
    for (int i = 0; i < 7; ++i)
        ThrowAt(true, Angle(true, i));
    const int round = kt->round();
    Frames(5.0f); // within the wait blue may still throw
    EXPECT_EQ(kt->round(), round);
    EXPECT_EQ(kt->player(false).CountThrow, 1);
    ASSERT_TRUE(RunUntil([&] { return kt->phase() != Phase::Play; }, 2.0f));
    EXPECT_EQ(kt->player(false).marks[0], Mark::Success);
    for (std::size_t i = 1; i < 7; ++i)
        EXPECT_EQ(kt->player(false).marks[i], Mark::Fail);
    EXPECT_EQ(kt->player(false).PlayerScore, 1);
    ASSERT_TRUE(RunUntil([&] { return kt->round() == round + 1; }, 4.0f));
    End();
}

TEST_F(KnifeThrow, KnivesInFlightCountOnTheirOwnIndicatorsAndHoldTheRoundsEnd) {
    Play(true);
    ToARound();
    for (int i = 0; i < 6; ++i)
        ThrowAt(false, Angle(false, i));
    for (int i = 0; i < 5; ++i)
        ThrowAt(true, Angle(true, i));
    // Red's last two and blue's last leave in one frame: three in flight together,
    // red's meeting the board at 160 and blue's at 340, both clear of the others.
    kt->AimBoard(true, 160.0f);
    kt->OnDetectKnife(true);
    kt->OnDetectKnife(true);
    kt->OnDetectKnife(false);
    EXPECT_EQ(kt->player(true).CountThrow, 7);
    EXPECT_EQ(kt->player(false).CountThrow, 7);
    EXPECT_EQ(kt->flying(), 3);
    const int round = kt->round();
    world().Frame(kFrame);
    EXPECT_EQ(kt->phase(), Phase::Play); // not while they fly
    ASSERT_TRUE(RunUntil([&] { return kt->flying() == 0; }, 1.0f));
    EXPECT_EQ(kt->player(true).marks[5], Mark::Success);
    EXPECT_EQ(kt->player(true).marks[6], Mark::Fail); // the second met the first
    EXPECT_EQ(kt->player(false).marks[6], Mark::Success);
    ASSERT_TRUE(RunUntil([&] { return kt->round() == round + 1; }, 4.0f));
    End();
}

TEST_F(KnifeThrow, TheTouchLockEndsEvenWhenTheKnifeBouncedAway) {
    Play(true);
    ToARound();
    ThrowAt(true, 100.0f);
    kt->AimBoard(true, 100.0f);
    Tap(true);
    EXPECT_TRUE(kt->player(true)._isTouched);
    ASSERT_TRUE(RunUntil([&] { return kt->flying() == 0; }, 1.0f));
    Frames(0.5f); // the knife bounced off and is gone
    EXPECT_EQ(kt->player(true).marks[1], Mark::Fail);
    EXPECT_FALSE(kt->player(true)._isTouched);
    Tap(true);
    EXPECT_EQ(kt->player(true).CountThrow, 3);
    End();
}

TEST_F(KnifeThrow, TapsAreReadOnlyOnTheirOwnHalfAndNotWhileTimeCrawls) {
    Play(true);
    ToARound();
    Tap(false);
    Frames(0.3f);
    EXPECT_EQ(kt->player(false).CountThrow, 1);
    EXPECT_EQ(kt->player(true).CountThrow, 0);
    engine::Time::setTimeScale(0.01f);
    Tap(true);
    Frames(0.3f);
    engine::Time::setTimeScale(1.0f);
    EXPECT_EQ(kt->player(true).CountThrow, 0);
    End();
}

struct Pace {
    BotState level;
    int knives; // thrown in the 3.2 s after its 3 s wake
};
class KnifeThrowBot : public KnifeThrow, public ::testing::WithParamInterface<Pace> {};

TEST_P(KnifeThrowBot, TheBotWakesThreeSecondsLateAndThrowsAtItsLevelsPace) {
    const Pace p = GetParam();
    Play(false, p.level);
    ASSERT_TRUE(RunUntil([&] { return kt->botOn(); }, 8.0f));
    Frames(2.9f);
    EXPECT_EQ(kt->player(false).CountThrow, 0);
    Frames(3.3f);
    EXPECT_EQ(kt->player(false).CountThrow, p.knives);
    // Blue's half is the bot's: taps there throw nothing.
    Tap(false);
    EXPECT_EQ(kt->player(false).CountThrow, p.knives);
    End();
}

INSTANTIATE_TEST_SUITE_P(Levels, KnifeThrowBot,
                         ::testing::Values(Pace{BotState::Easy, 3}, Pace{BotState::Normal, 4},
                                           Pace{BotState::Hard, 7},
                                           Pace{static_cast<BotState>(9), 3}));

TEST_F(KnifeThrow, TheBotsWinIsOfferedNothingScoresUnderItAndAReviveClearsBlue) {
    Play(false, BotState::Hard);
    ASSERT_TRUE(RunUntil([&] { return !offers.empty() || !results.empty(); }, 400.0f));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(results.empty());
    const int red = kt->player(true).PlayerScore;
    const int blue = kt->player(false).PlayerScore;
    EXPECT_GE(blue, 10);
    Tap(true);
    Frames(5.0f);
    EXPECT_EQ(kt->player(true).PlayerScore, red);
    EXPECT_EQ(kt->player(false).PlayerScore, blue);
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    world().Frame(kFrame);
    EXPECT_EQ(kt->player(false).PlayerScore, 0);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    EXPECT_EQ(kt->player(true).PlayerScore, red);
    End();
}

TEST_F(KnifeThrow, MatchesAgainstRandomFingersPlayToOneResult) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level, true, true);
        engine::Monkey monkey(5, {engine::ScreenRect{{0, 0}, {1080, 959}}});
        MonkeyPlay(monkey, 600.0f, true);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0], GamePlayer::Peace);
        End();
    }
    Play(true, BotState::Easy, true, true);
    engine::Monkey monkey(8, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
    MonkeyPlay(monkey, 900.0f, false);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], GamePlayer::Peace);
    End();
}

} // namespace
