// Finger boxing on its authored template: steps of 25 stopping at the borders, a
// punch that cannot restart while it extends, a landed punch pulling both fists
// back, the win test at or over the target, the 30 s clock deciding, scores
// reported only when they change, the bot's steps and first try, the long press,
// the record's refusals and whole matches.
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/reflex/finger-boxing/finger_boxing.h"
#include "games/reflex/finger-boxing/finger_boxing_config.h"
#include "games/reflex/finger-boxing/register.h"

#include "engine/core/object.h"
#include "engine/input/monkey.h"
#include "engine/random/random.h"
#include "engine/ui/make.h"

#include <vector>

namespace {

constexpr int kEntry = 36;
constexpr float kFrame = games_test::kFrame;
using Brimo::FOTC_GameController;
using Res = FOTC_Player::ResType;

class FingerBoxing : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/finger-boxing");
        RegisterFingerBoxing(world());
    }
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = false) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("FingerBoxing");
        ASSERT_NE(game, nullptr);
        ctl = FOTC_GameController::Instance();
        ASSERT_NE(ctl, nullptr);
        red = ctl->P1.get();
        blue = ctl->P2.get();
        ASSERT_NE(red, nullptr);
        ASSERT_NE(blue, nullptr);
    }
    void PastTheCount() {
        ASSERT_TRUE(RunUntil([&] { return manager->gameState == GameState::PLAY; }, 6.0f));
    }
    // A punch waited out to the end of its recoil.
    void Punch(FOTC_Player* p, Res fist = Res::leftFist) {
        p->ShowResult(fist);
        Frames(0.35f);
    }
    FOTC_Buttons* Button(const FOTC_Player* p, Res res) {
        for (FOTC_Buttons* b : game->GetComponentsInChildren<FOTC_Buttons>(true))
            if (b->player.get() == p && b->resType == res)
                return b;
        return nullptr;
    }
    engine::Object* game = nullptr;
    FOTC_GameController* ctl = nullptr;
    FOTC_Player* red = nullptr;
    FOTC_Player* blue = nullptr;
};

// Steps of 25, each boxer's right as he sees it, never past the borders.
TEST_F(FingerBoxing, StepsOf25StopAtTheBorders) {
    Play(true);
    PastTheCount();
    red->border = blue->border = 300.0f; // the table's borders
    struct Case {
        bool blueSide;
        Res res;
        int presses;
        float target;
    };
    for (const Case& c : {Case{false, Res::right, 1, 25.0f}, Case{false, Res::right, 30, 300.0f},
                          Case{false, Res::left, 40, -300.0f}, Case{true, Res::right, 2, -50.0f},
                          Case{true, Res::left, 30, 300.0f}}) {
        SCOPED_TRACE(std::to_string(c.blueSide) + "/" + std::to_string(c.presses));
        FOTC_Player* p = c.blueSide ? blue : red;
        p->targetX = 0.0f;
        FOTC_Buttons* b = Button(p, c.res);
        ASSERT_NE(b, nullptr);
        for (int i = 0; i < c.presses; ++i)
            b->OnButtonClick();
        EXPECT_FLOAT_EQ(p->targetX, c.target);
        Frames(1.0f);
        EXPECT_NEAR(p->x, c.target, 0.5f) << "the boxer follows his target";
    }
}

// A fist cannot punch again until its extension is over; a punch that lands
// scores once and pulls both of the puncher's fists back at once.
TEST_F(FingerBoxing, APunchRunsOutBeforeTheNextAndALandedOnePullsBothFistsBack) {
    Play(true);
    PastTheCount();
    red->targetX = red->x = red->border; // apart: nothing lands
    blue->targetX = blue->x = -blue->border;
    FOTC_Hands* left = red->HandLeft.get();
    left->ChangesHandWidth(FOTC_Hands::kPunchSeconds);
    Frames(0.1f);
    const float mid = left->height;
    left->ChangesHandWidth(FOTC_Hands::kPunchSeconds); // ignored: still extending
    Frames(0.05f);
    EXPECT_GT(left->height, mid);
    Frames(0.3f);
    EXPECT_FLOAT_EQ(left->height, left->initialSize.y);
    EXPECT_EQ(red->point, 0);

    // Face to face: the left punch lands on blue's head.
    red->targetX = red->x = 0.0f;
    blue->targetX = blue->x = 0.0f;
    red->HandRight->ChangesHandWidth(FOTC_Hands::kPunchSeconds);
    Frames(0.1f);
    red->HandLeft->ChangesHandWidth(FOTC_Hands::kPunchSeconds);
    ASSERT_TRUE(RunUntil([&] { return red->point > 0; }, 0.3f));
    EXPECT_EQ(red->point, 1);
    EXPECT_EQ(Reported(GamePlayer::P1), 1);
    EXPECT_FALSE(red->HandLeft->Punching());
    EXPECT_FALSE(red->HandRight->Punching()) << "the other fist goes on punching";
    Frames(0.3f);
    EXPECT_EQ(red->point, 1) << "one punch scored twice";
    EXPECT_FLOAT_EQ(red->HandRight->height, red->HandRight->initialSize.y);
}

TEST_F(FingerBoxing, TheWinnerIsAtOrOverTheTargetOrAheadWhenTheClockEnds) {
    struct Case {
        int p1, p2;
        bool clockOver;
        GamePlayer winner;
    };
    Play(true);
    PastTheCount();
    const int t = ctl->WinScore;
    ASSERT_EQ(t, 10);
    // Checked without the clock first; the clock's cases follow from a run-out clock.
    for (const Case& c : {Case{t, 0, false, GamePlayer::P1}, Case{t + 1, 3, false, GamePlayer::P1},
                          Case{0, t, false, GamePlayer::P2}, Case{2, t + 2, false, GamePlayer::P2},
                          Case{t - 1, t - 1, false, GamePlayer::None}}) {
        SCOPED_TRACE(std::to_string(c.p1) + ":" + std::to_string(c.p2));
        red->point = c.p1;
        blue->point = c.p2;
        EXPECT_EQ(ctl->CheckWinnerOfGame(), c.winner);
    }
    red->point = blue->point = 0;
    Leave(game);
    for (const Case& c : {Case{3, 3, true, GamePlayer::Peace}, Case{4, 3, true, GamePlayer::P1},
                          Case{0, 1, true, GamePlayer::P2}}) {
        SCOPED_TRACE(std::to_string(c.p1) + ":" + std::to_string(c.p2) + " at the clock");
        Play(true, BotState::Easy, true);
        PastTheCount();
        EXPECT_EQ(ctl->WinScore, 5);
        red->point = c.p1;
        blue->point = c.p2;
        Frames(29.8f);
        EXPECT_TRUE(results.empty());
        EXPECT_FALSE(ctl->ClockOver()) << "the clock runs 30 s";
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 0.5f));
        EXPECT_EQ(results[0], c.winner);
        EXPECT_TRUE(ctl->ClockOver());
        Leave(game);
    }
}

// The clock shows the seconds it has left and hides at 0; scores are reported
// when they change, not every frame.
TEST_F(FingerBoxing, TheClockShowsItsTimeAndScoresAreReportedOnChange) {
    Play(true);
    PastTheCount();
    engine::ui::Text* clock = ctl->myText.get();
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->object().activeSelf());
    Frames(10.5f);
    EXPECT_EQ(clock->text, "20");
    EXPECT_EQ(scores.size(), 0u) << "nothing changed, yet scores were reported";
}

TEST_F(FingerBoxing, NoWinDuringTheCount) {
    Play(true);
    red->point = ctl->WinScore;
    Frames(1.0f);
    ASSERT_NE(manager->gameState, GameState::PLAY);
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 6.0f));
    EXPECT_EQ(results[0], GamePlayer::P1);
    // After the end nothing moves.
    Button(red, Res::right)->OnButtonClick();
    const float x = red->x;
    Frames(1.0f);
    EXPECT_FLOAT_EQ(red->x, x);
}

TEST_F(FingerBoxing, TheBotStepsTowardsRedButKeepsItsDistance) {
    Play(false);
    auto* bot = ctl->Computer.get();
    ASSERT_NE(bot, nullptr);
    ASSERT_EQ(ctl->P2.get(), bot);
    bot->border = 300.0f; // the table's border
    struct Case {
        float x, p, target, expected;
    };
    for (const Case& c : {Case{0, 0, 0, 85}, Case{250, 250, 250, 300}, Case{-200, 100, -200, -165},
                          Case{200, -100, 200, 165}, Case{-100, 0, -100, -85}, Case{50, 0, 50, 50},
                          Case{-60, 0, -10, -10}}) {
        SCOPED_TRACE(std::to_string(c.x) + " vs " + std::to_string(c.p));
        bot->x = c.x;
        bot->targetX = c.target;
        red->x = c.p;
        bot->ChangesComPos();
        EXPECT_FLOAT_EQ(bot->targetX, c.expected);
    }
}

// The bot's strength sets its first try (rate / 6.6 s after it starts) and a try
// counts only in play; then it tries every 0.7 s.
TEST_F(FingerBoxing, TheBotTriesFirstAfterItsRateAndThenEvery07Seconds) {
    struct Case {
        BotState level;
        float rate;
    };
    for (const Case& c : {Case{BotState::Easy, 30.0f}, Case{BotState::Normal, 20.0f},
                          Case{BotState::Hard, 13.0f}}) {
        SCOPED_TRACE(c.rate);
        Play(false, c.level);
        FOTC_ComPlayer* bot = ctl->Computer.get();
        EXPECT_FLOAT_EQ(bot->winRate, c.rate);
        float t = 0.0f, playAt = -1.0f;
        std::vector<float> tries;
        while (t < 9.0f) {
            world().Frame(kFrame);
            t += kFrame;
            if (playAt < 0.0f && manager->gameState == GameState::PLAY)
                playAt = t;
            if (bot->tries > static_cast<int>(tries.size()))
                tries.push_back(t);
        }
        ASSERT_GT(playAt, 0.0f);
        ASSERT_GE(tries.size(), 3u);
        float due = c.rate / 6.6f;
        while (due < playAt - kFrame)
            due += FOTC_ComPlayer::kTryEvery;
        EXPECT_NEAR(tries[0], due, 2.5f * kFrame) << "play began at " << playAt;
        EXPECT_NEAR(tries[1] - tries[0], FOTC_ComPlayer::kTryEvery, 1.5f * kFrame);
        EXPECT_NEAR(tries[2] - tries[1], FOTC_ComPlayer::kTryEvery, 1.5f * kFrame);
        Leave(game);
    }
}

TEST_F(FingerBoxing, ALongPressRepeatsEvery005SecondsUntilReleased) {
    Play(true);
    auto* press = game->AddComponent<LongPressButton>();
    int calls = 0;
    press->onLongPress = [&] { ++calls; };
    press->PressDown();
    EXPECT_EQ(calls, 1);
    press->PressDown(); // one repeat at a time
    Frames(0.26f);
    EXPECT_EQ(calls, 6);
    press->PressUp();
    Frames(0.3f);
    EXPECT_EQ(calls, 6);
}

TEST(FingerBoxingRecord, ABrokenRecordKeepsDefaultsOrRefusesToStart) {
    using Case = games_test::RecordCase<FingerBoxingConfig>;
    const Case cases[] = {
        {R"({"border": 200})", "", false,
         [](const FingerBoxingConfig& c) { return c.border == 200.0f; }},
        {R"({"headRadius": -5})", "headRadius", false,
         [](const FingerBoxingConfig& c) { return c.headRadius == 100.0f; }},
        {R"({"boxerY": 800})", "", true, nullptr},
        {R"("ring")", "", true, nullptr},
    };
    games_test::CheckRecordCases<FingerBoxingConfig>("FingerBoxing", cases);
}

// Whole matches: the bot against random fingers at each level and seed, and two
// sets of random fingers.
TEST_F(FingerBoxing, MatchesAgainstRandomFingersPlayToAResult) {
    const std::vector<engine::ScreenRect> redHalf{engine::ScreenRect{{0, 0}, {1080, 960}}};
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::to_string(static_cast<int>(level)) + "/" + std::to_string(seed));
            engine::Random::SeedAll(static_cast<std::uint64_t>(seed));
            Play(false, level);
            engine::Monkey monkey(seed, redHalf);
            PlayOut(60.0f, [&](long) { monkey.Step(world().input(), kFrame); });
            ASSERT_EQ(results.size(), 1u);
            Leave(game);
        }
    }
    Play(true);
    engine::Monkey monkey(5, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
    PlayOut(60.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(results.size(), 1u);
}

} // namespace
