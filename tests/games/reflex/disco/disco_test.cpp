// Disco on its authored template: catches, empty presses and misses (with the
// floor at 0 and the fruit), the zone forgetting a note that left, the clock
// deciding and a revive restarting it, the target, the bot's looks in game time,
// and whole matches.
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/reflex/disco/disco.h"
#include "games/reflex/disco/disco_config.h"
#include "games/reflex/disco/register.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/monkey.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/world_text.h"
#include "services/revive/string_popup_revival_bot_mode.h"

namespace {

constexpr int kEntry = 34;
constexpr float kFrame = games_test::kFrame;
using Brimo::DiscoController;

// Starts the authored game and plays its left red lane by hand. Most tests have the spawners
// stopped, so the notes on the floor are just the ones that NoteIn() places and scores can be
// predicted exactly.
class Disco : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/disco");
        RegisterDisco(world());
    }
    // `notes` keeps the spawners running, for whole matches. Otherwise their routines are stopped
    // as soon as the game has arrived.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true, bool notes = false) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("Disco");
        ASSERT_NE(game, nullptr);
        dc = DiscoController::Instance();
        ASSERT_NE(dc, nullptr);
        if (!notes)
            for (DiscoSpawn* s : world().FindObjectsOfType<DiscoSpawn>())
                s->StopAllRoutines();
        red = game->Find("LaneRedLeft")->GetComponent<DiscoPlayer>();
        ASSERT_NE(red, nullptr);
    }
    void PastCountdown() {
        // The clock starts when the opening count ends, which makes it the sign that play has
        // begun.
        ASSERT_TRUE(RunUntil([&] { return dc->clockRunning(); }, 6.0f));
    }
    // A note of the lane's colour put into its zone, on its way out.
    engine::Object* NoteIn(DiscoPlayer* lane) {
        // The note takes the lane's colour. One frame is run after placing it so that the zone can
        // notice it before a press.
        engine::Object* note =
            world().Instantiate(lane->isRedPlayer ? "DiscoNoteRed" : "DiscoNoteBlue", game);
        note->transform().setPosition({lane->zoneCentre, 0.0f});
        world().Frame(kFrame);
        return note;
    }
    void PressAndStep(DiscoPlayer* lane) {
        lane->Press();
        // Gives the press a few frames to take effect before the test reads scores and walls.
        Frames(0.05f);
    }
    // Counts the shown walls directly under the named object; children with other names are
    // skipped.
    int Walls(const char* punish) {
        int shown = 0;
        for (engine::Object* wall : game->Find(punish)->children())
            if (wall->name() == "Wall" && wall->activeSelf())
                ++shown;
        return shown;
    }

    engine::Object* game = nullptr;
    DiscoController* dc = nullptr;
    DiscoPlayer* red = nullptr;
};

TEST_F(Disco, ACatchScoresAnEmptyPressAndAMissCostOneNeverBelowZeroAndThrowFruit) {
    Play(true);
    PastCountdown();
    PressAndStep(red); // empty, at 0: stays 0, fruit still thrown
    EXPECT_EQ(dc->redScore, 0);
    EXPECT_EQ(red->punished, 1);
    EXPECT_EQ(Walls("PunishRed"), 3);
    for (int i = 1; i <= 3; ++i) {
        engine::Object* note = NoteIn(red);
        PressAndStep(red);
        // A caught note is switched off, not just scored, so it cannot later run past the limit
        // and count as a miss.
        EXPECT_FALSE(note->activeSelf());
        EXPECT_EQ(dc->redScore, i);
    }
    EXPECT_EQ(red->caught, 3);
    // A note left to run past the limit is a miss.
    NoteIn(red);
    // One second carries the note out of its zone and past the limit, taking the score from 3 to
    // 2.
    Frames(1.0f);
    EXPECT_EQ(dc->redScore, 2);
    EXPECT_EQ(red->punished, 2);
    // The zone forgets the note that left: a press now is empty and punished.
    PressAndStep(red);
    // If the zone still held the lost note, this press would be a catch and the score would rise
    // to 3, not drop to 1.
    EXPECT_EQ(dc->redScore, 1);
    EXPECT_EQ(red->punished, 3);
    EXPECT_EQ(Reported(GamePlayer::P1), 1);
    EXPECT_EQ(dc->blueScore, 0);
}

TEST_F(Disco, AFruitShowLastsASecondHidesEveryWallAndASecondMissDoesNotRestartIt) {
    Play(true);
    PastCountdown();
    // Starts above zero so that both punished presses show in the score: 5, then 4, then 3.
    dc->UpdateScore(true, 5);
    auto* punish = game->Find("PunishRed")->GetComponent<DiscoPunish>();
    PressAndStep(red);
    Frames(0.5f);
    PressAndStep(red); // costs a point, same show
    EXPECT_EQ(dc->redScore, 3);
    EXPECT_EQ(punish->shows, 1);
    // About 1.1 seconds have passed since the first press and 0.55 since the second. A restarted
    // show would still have its walls up here.
    Frames(0.5f);
    EXPECT_EQ(Walls("PunishRed"), 0);
    EXPECT_FALSE(punish->isPunish);
    PressAndStep(red);
    // With the first show over, a new miss may start another, so the count goes to 2.
    EXPECT_EQ(punish->shows, 2);
}

TEST_F(Disco, TheClockDecidesByTheHigherScoreAndBluesLeadOverTheBotIsARevive) {
    struct Case {
        bool pvsP;
        int red, blue;
        GamePlayer winner; // None: the revive offer
    };
    // Equal scores draw and the higher one wins, except that blue leading over the bot brings a
    // revive offer and no result.
    const Case cases[] = {{true, 4, 4, GamePlayer::Peace},
                          {true, 5, 3, GamePlayer::P1},
                          {true, 2, 6, GamePlayer::P2},
                          {false, 2, 6, GamePlayer::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.red << ":" << c.blue << " pvp " << c.pvsP);
        Play(c.pvsP);
        EXPECT_EQ(dc->timeOut, 180);
        EXPECT_EQ(game->Find("ClockRed")->GetComponent<engine::WorldText>()->text, "03:00");
        PastCountdown();
        dc->UpdateScore(true, c.red);
        dc->UpdateScore(false, c.blue);
        // Shortens the wait: the clock ticks once a second, so after 2.5 seconds it has gone from
        // 3 to 1, and the further second takes it to 0.
        dc->timeOut = 3;
        Frames(2.5f);
        EXPECT_TRUE(results.empty());
        EXPECT_EQ(game->Find("ClockBlue")->GetComponent<engine::WorldText>()->text, "00:01");
        Frames(1.0f);
        if (c.winner == GamePlayer::None) {
            ASSERT_EQ(offers.size(), 1u);
            EXPECT_TRUE(results.empty());
        } else {
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0], c.winner);
            Frames(3.0f); // a decided match stops the clock
            // A clock that kept ticking after the result would have gone below zero by now.
            EXPECT_EQ(dc->timeOut, 0);
        }
        Leave(game);
    }
}

TEST_F(Disco, AReviveClearsBlueAndRestartsTheWholeClockAfterANewCount) {
    Play(false, BotState::Hard);
    PastCountdown();
    dc->UpdateScore(true, 3);
    dc->UpdateScore(false, 9);
    // One tick from the end, so 1.2 seconds are enough to run the clock out with blue ahead.
    dc->timeOut = 1;
    Frames(1.2f);
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    EXPECT_EQ(dc->blueScore, 0);
    EXPECT_EQ(dc->redScore, 3);
    EXPECT_EQ(dc->timeOut, 180);
    // The clock is full again but stands still until the new count is over, so the player loses no
    // time to it.
    EXPECT_FALSE(dc->clockRunning());
    ASSERT_TRUE(RunUntil([&] { return dc->clockRunning(); }, 3.5f));
    // Just over two seconds lets two ticks pass, 180 to 178, with a small margin so the second is
    // not missed by a frame.
    Frames(2.05f);
    EXPECT_EQ(dc->timeOut, 178);
    EXPECT_TRUE(results.empty());
}

TEST_F(Disco, TheTargetWinsOnlyAfterTheCountBothAtItDrawAndRedIsLookedAtFirst) {
    struct Case {
        int red, blue;
        GamePlayer winner;
    };
    // Once both sides have reached 50 the match is drawn even if one is higher, so 52 to 50 gives
    // Peace.
    for (const Case& c : {Case{50, 50, GamePlayer::Peace}, Case{52, 50, GamePlayer::Peace},
                          Case{50, 10, GamePlayer::P1}, Case{10, 50, GamePlayer::P2}}) {
        SCOPED_TRACE(testing::Message() << c.red << ":" << c.blue);
        Play(true);
        EXPECT_EQ(dc->maxScore, 50);
        // Scores are set while the count is still running, to show that reaching the target is
        // acted on only when play starts.
        dc->UpdateScore(true, c.red);
        dc->UpdateScore(false, c.blue);
        EXPECT_TRUE(results.empty()); // still in the count
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 6.0f));
        EXPECT_FALSE(dc->clockRunning());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.winner);
        Leave(game);
    }
}

TEST_F(Disco, BotLanesLookInGameTimeAtTheirLevelsPaceAndNeverPressAtNothing) {
    struct Case {
        BotState level;
        float lookMin, lookMax;
    };
    for (const Case& c : {Case{BotState::Easy, 0.22f, 0.26f}, Case{BotState::Normal, 0.14f, 0.16f},
                          Case{BotState::Hard, 0.02f, 0.06f}}) {
        SCOPED_TRACE(c.lookMin);
        Play(false, c.level);
        auto* bot = game->Find("BotBlueLeft")->GetComponent<DiscoBot>();
        ASSERT_TRUE(bot->object().activeSelf());
        // Against the bot, the player's blue lane is switched off and the bot's lane stands in its
        // place.
        EXPECT_FALSE(game->Find("LaneBlueLeft")->activeSelf());
        EXPECT_FLOAT_EQ(bot->timeRayCastMin, c.lookMin);
        EXPECT_FLOAT_EQ(bot->timeRayCastMax, c.lookMax);
        const int before = bot->looks;
        Frames(3.0f);
        const int looks = bot->looks - before;
        // The slowest and quickest pace bound the number of looks, with 2 to spare for the ends.
        // For Easy, 3 / 0.26 gives 11 and 3 / 0.22 gives 13, so 9 to 15 looks pass.
        EXPECT_GE(looks, static_cast<int>(3.0f / c.lookMax) - 2);
        EXPECT_LE(looks, static_cast<int>(3.0f / c.lookMin) + 2);
        EXPECT_EQ(bot->punished, 0); // nothing came: nothing pressed
        // In slowed time it looks no faster than the game runs.
        engine::Time::setTimeScale(0.01f);
        const int slowed = bot->looks;
        // Two seconds at a scale of 0.01 are 0.02 seconds of game time, room for one look even at
        // the quickest pace.
        Frames(2.0f);
        EXPECT_LE(bot->looks - slowed, 1);
        // The time scale is static, so it is put back before the catch below and the next case.
        engine::Time::setTimeScale(1.0f);
        // A note held in its zone is caught.
        NoteIn(bot)->GetComponent<engine::Rigidbody2D>()->setVelocity({0.0f, 0.0f});
        // The note has been stopped, so it stays in reach, and half a second is longer than the
        // slowest wait between looks, 0.26.
        ASSERT_TRUE(RunUntil([&] { return bot->caught == 1; }, 0.5f));
        EXPECT_EQ(dc->blueScore, 1);
        Leave(game);
    }
}

TEST_F(Disco, MatchesEndWithAResultByTheTargetOrTheClock) {
    for (BotState level : {BotState::Easy, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level, true, true);
        engine::Monkey monkey(2, {engine::ScreenRect{{0, 0}, {1080, 960}}});
        MonkeyPlay(monkey, 400.0f, true);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], GamePlayer::P2);
        // The world's input goes on into the next match, so fingers still down are lifted before
        // leaving.
        monkey.ReleaseAll(world().input());
        Leave(game);
    }
    Play(true, BotState::Easy, true, true);
    engine::Monkey monkey(
        4, {engine::ScreenRect{{0, 0}, {1080, 960}}, engine::ScreenRect{{0, 960}, {1080, 1920}}});
    // The clock allows 180 seconds, so 200 leaves room for the opening count and the match must
    // end by then.
    MonkeyPlay(monkey, 200.0f, false);
    ASSERT_EQ(results.size(), 1u);
}

TEST(DiscoRecord, BadTablesKeepTheDefaults) {
    using Config = DiscoConfig;
    // A bad value is dropped by itself with a warning naming its key, and the game still starts. A
    // range given backwards, [2, 1], leaves the lower bound at 0.6, and a zero clock stays at 180.
    const games_test::RecordCase<Config> cases[] = {
        {R"({"noteSpeed": 6})", "", false, [](const Config& c) { return c.noteSpeed == 6.0f; }},
        {R"({"spawnEvery": [2, 1]})", "'spawnEvery'", false,
         [](const Config& c) { return c.spawnEvery.x == 0.6f; }},
        {R"({"limitY": 4})", "'limitY'", false, [](const Config& c) { return c.limitY == 6.4f; }},
        {R"({"clockSeconds": 0})", "'clockSeconds'", false,
         [](const Config& c) { return c.clockSeconds == 180; }},
    };
    games_test::CheckRecordCases<Config>("Disco", cases);
}

} // namespace
