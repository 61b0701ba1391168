// The template's scene cycle and screens played through the real scenes: the
// loading label, levels opened by number, a level played to its win with the
// stick, the lose screen's reload, the pause panel on the back key, the store
// link and the level number kept apart from the win tally.
#include "level_fixture.h"

#include "shell/game_data_handler.h"

#include "engine/app/app_info.h"

namespace level_test {
namespace {

using Brimo::LevelProgress;

// The loop samples the label once before each frame and keeps only the changes, for at most 120
// frames, which is two simulated seconds. If the level never opens, `opened` stays at -1 and the
// first assertion fails.
TEST_F(LevelWorld, LoadingCountsTo24ThenTo99AndOpensLevelZeroAt100) {
    Build();
    LevelProgress::Set(0);
    world().LoadScene("Loading");
    world().Frame(kFrame);
    std::vector<std::string> labels;
    double opened = -1, countStarted = -1;
    for (int i = 0; i < 120 && opened < 0; ++i) {
        const std::string label = TextOf("LoadingText");
        if (label != "<none>" && (labels.empty() || labels.back() != label)) {
            labels.push_back(label);
            // The first label above 24 marks the start of the timed count. The -1 in
            // `countStarted` keeps later labels from moving that mark.
            if (countStarted < 0 && label != "0%" && std::stoi(label) > 24)
                countStarted = world().clock().time;
        }
        // The label is read before the frame that may switch scenes, so the last entry in the list
        // is one the loading scene still showed.
        world().Frame(kFrame);
        if (world().activeScene().name == "Level_0")
            opened = world().clock().time;
    }
    ASSERT_GT(opened, 0) << "Level_0 never opened";
    // Four is the least the checks below can work with: two labels from the load, then "99%" and
    // "100%". It also keeps the index `labels.size() - 2` in range.
    ASSERT_GE(labels.size(), 4u);
    // While the scene loads the label stays within 0..24 per cent.
    std::size_t i = 0;
    for (; i < labels.size() && std::stoi(labels[i]) <= 24; ++i)
        EXPECT_EQ(labels[i].back(), '%');
    ASSERT_LT(i, labels.size());
    EXPECT_GT(i, 1u) << "the load showed no progress before the count";
    // Then the count to 99 and "100%" as the level opens, fakeTimeLoad later.
    EXPECT_EQ(labels[labels.size() - 2], "99%");
    EXPECT_EQ(labels.back(), "100%");
    EXPECT_NEAR(opened - countStarted, config.fakeTimeLoad, 0.1);
    world().Frame(kFrame);
    EXPECT_EQ(TextOf("TextLevel"), "Level 1");
}

// The record holds three levels, so 0 to 2 open their own scenes, 3 is the first number past the
// end and 250 is far beyond it. The label on screen is one more than the stored number.
TEST_F(LevelWorld, StoredLevelNumberOpensItsSceneOrFallsBackToLevelZero) {
    struct Case {
        int stored;
        const char* scene;
        const char* label;
        bool warned;
    } cases[] = {{0, "Level_0", "Level 1", false},
                 {1, "Level_1", "Level 2", false},
                 {2, "Level_2", "Level 3", false},
                 {3, "Level_0", "Level 1", true},
                 {250, "Level_0", "Level 1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The log is emptied for each row because `warned` is compared both ways: a warning left
        // from an earlier row would fail a row that expects none.
        log().Clear();
        // OpenLevel builds a world only when there is none, so dropping the old one gives each row
        // freshly registered scenes.
        world_.reset();
        OpenLevel(c.stored);
        EXPECT_EQ(world().activeScene().name, c.scene);
        EXPECT_EQ(TextOf("TextLevel"), c.label);
        EXPECT_EQ(log().Contains(engine::LogLevel::Warning, "no scene named Level_"), c.warned);
        // Falling back also rewrites the stored number: after 250 has opened Level_0, the store
        // reads 0.
        if (c.warned) {
            EXPECT_EQ(LevelProgress::Current(), 0);
        }
    }
}

// Two kinds of bad value are tried under the same key: text where a number belongs, and a number
// below zero. The warning is checked before -4 is stored, so it can only come from the text.
TEST_F(LevelWorld, AStoredValueThatIsNoLevelNumberReadsAsTheFirstLevel) {
    engine::Prefs::Shared().SetString(LevelProgress::kKey, "level two");
    EXPECT_EQ(LevelProgress::Current(), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "holds no level number"));
    engine::Prefs::Shared().SetInt(LevelProgress::kKey, -4);
    EXPECT_EQ(LevelProgress::Current(), 0);
}

// The key level, opened by number, played with the stick: the key, then the
// chest; the win screen keeps its leave button, which opens the next level.
TEST_F(LevelWorld, KeyLevelLoadedByNumberPlaysToItsWinAndLeavesToTheNextLevel) {
    OpenLevel(2);
    ASSERT_EQ(controller()->Mode(), Brimo::GameMode::Key);
    StartPlay();
    EXPECT_TRUE(Shown("Joystick"));
    EXPECT_FALSE(Shown("StartButton"));
    const Brimo::LevelSpec& level = config.levels[2];
    // Round the hazard in the middle: left first, then up to the key.
    ASSERT_TRUE(SteerTo({level.keys[0].x, -1.0f}, 0.3f, 10));
    ASSERT_TRUE(SteerTo(level.keys[0], 0.5f, 10));
    EXPECT_TRUE(controller()->KeyAcquired());
    // Holding the key does not end a Key level by itself; the win comes with the chest.
    EXPECT_FALSE(controller()->GameEnded());
    // The chest stops the hero at the touch distance, so the reach is that radius plus 0.05. A
    // smaller reach might never be met and the steering would run out its 15 seconds.
    ASSERT_TRUE(SteerTo(level.chests[0], config.touchRadius + 0.05f, 15));
    Frames(2);
    EXPECT_TRUE(controller()->ChestOpened());
    EXPECT_TRUE(controller()->Won());
    EXPECT_TRUE(movement()->Stopped());
    // The win screen after winDuration, with its way out.
    ASSERT_TRUE(RunUntil([&] { return Shown("WinScene"); }, config.winDuration + 1));
    EXPECT_FALSE(Shown("GameUI"));
    EXPECT_FALSE(Shown("RaycastBlocker"));
    ASSERT_TRUE(Shown("LeaveButton"));
    Tap("LeaveButton");
    // Leaving level 2 stores 3 at once, although the levels end at 2. The number is put back to 0
    // only when the loading scene finds no Level_3 and opens Level_0 instead.
    EXPECT_EQ(LevelProgress::Current(), 3);
    ASSERT_TRUE(RunUntil([&] { return world().activeScene().name == "Level_0"; }, 5));
    EXPECT_EQ(LevelProgress::Current(), 0) << "past the last level the first one is stored";
}

// Two points are added while the stored level is 0, so the two numbers differ and a mix-up would
// show. `data` is read again after Level_1 has replaced Level_0, so the test relies on the handler
// outliving the scene change.
TEST_F(LevelWorld, TheLevelNumberIsNotTheWinTallyAndAdvancesOnNextLevel) {
    OpenLevel(0);
    Brimo::GameDataHandler* data = Brimo::GameDataHandler::Instance();
    ASSERT_NE(data, nullptr);
    data->AddScore(GamePlayer::P1);
    data->AddScore(GamePlayer::P1);
    EXPECT_EQ(LevelProgress::Current(), 0);
    ASSERT_TRUE(controller()->NextLevel());
    ASSERT_TRUE(RunUntil([&] { return world().activeScene().name == "Level_1"; }, 5));
    EXPECT_EQ(data->scoreP1(), 2);
    world().Frame(kFrame);
    EXPECT_EQ(TextOf("TextLevel"), "Level 2");
}

// The hero is steered into a hazard to lose. The limit timer is read at that moment and again when
// the lose screen appears, and both readings must be equal. The countdown is then sampled once per
// frame, keeping only changes.
TEST_F(LevelWorld, LoseShowsFourToZeroThenReloadsTheSameLevelAfterFourSeconds) {
    OpenLevel(0);
    StartPlay();
    const float limit = controller()->LimitedTimer();
    ASSERT_TRUE(SteerTo(config.levels[0].hazards[0], config.touchRadius + 0.05f, 10));
    ASSERT_TRUE(controller()->GameEnded());
    EXPECT_FALSE(controller()->Won());
    const float atLose = controller()->LimitedTimer();
    EXPECT_GE(atLose, limit);
    ASSERT_TRUE(RunUntil([&] { return Shown("LoseScene"); }, config.loseDuration + 1));
    EXPECT_FLOAT_EQ(controller()->LimitedTimer(), atLose) << "the limit counts while lost";
    std::vector<std::string> shown;
    const double start = world().clock().time;
    double reloaded = -1;
    // Six seconds is only an upper bound. If no reload comes, `reloaded` stays at -1 and the
    // comparison with the offer time fails.
    while (world().clock().time - start < 6) {
        if (Shown("LoseScene")) {
            const std::string t = TextOf("TimerText");
            if (shown.empty() || shown.back() != t)
                shown.push_back(t);
        }
        world().Frame(kFrame);
        // A reload passes through the loading scene, so its appearance ends the timing; the level
        // itself is awaited afterwards.
        if (world().activeScene().name == "Loading") {
            reloaded = world().clock().time - start;
            break;
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_NEAR(reloaded, config.loseOfferTime, 0.1);
    ASSERT_TRUE(RunUntil([&] { return world().activeScene().name == "Level_0"; }, 5));
}

// LoseGame is called directly, so no hazard is needed. The limit stands still until the revive and
// then gains the one second that is run. Tap steps two frames of its own, about 0.033 s, which
// fits in the 0.1 tolerance.
TEST_F(LevelWorld, ReviveBringsTheHeroBackAndTheLimitGoesOnFromWhereItStood) {
    OpenLevel(1);
    StartPlay();
    Run(1.0f);
    controller()->LoseGame();
    ASSERT_TRUE(RunUntil([&] { return Shown("LoseScene"); }, config.loseDuration + 1));
    const float stood = controller()->LimitedTimer();
    Tap("ReviveButton");
    EXPECT_FALSE(Shown("LoseScene"));
    EXPECT_TRUE(Shown("GameUI"));
    EXPECT_FALSE(controller()->GameEnded());
    EXPECT_FALSE(movement()->Stopped());
    Run(1.0f);
    EXPECT_NEAR(controller()->LimitedTimer(), stood + 1.0f, 0.1f);
}

TEST_F(LevelWorld, BackKeyOpensPauseAndClosingItResumesAfterThreeUnscaledSeconds) {
    OpenLevel(0);
    StartPlay();
    Key(engine::KeyCode::Back);
    ASSERT_TRUE(Shown("Pause"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(TextOf("LevelText"), "Level 1");
    const float limit = controller()->LimitedTimer();
    Run(1.0f);
    EXPECT_EQ(controller()->LimitedTimer(), limit) << "the game is frozen";
    Key(engine::KeyCode::Back);
    EXPECT_FALSE(Shown("Pause"));
    ASSERT_TRUE(Shown("CountDownUI"));
    std::vector<std::string> counted;
    double resumed = -1;
    // The wait is measured in unscaled time because the scaled clock stands still while the time
    // scale is 0, and a loop bounded by it would not end.
    const double start = world().clock().unscaledTime;
    while (world().clock().unscaledTime - start < 5) {
        if (Shown("CountDownUI")) {
            const std::string t = TextOf("CountDownUI");
            if (counted.empty() || counted.back() != t)
                counted.push_back(t);
        }
        world().Frame(kFrame);
        // The time scale returning to 1 is taken as the moment play resumes. If it never does,
        // `resumed` stays at -1 and the check for three seconds fails.
        if (engine::Time::timeScale() == 1.0f) {
            resumed = world().clock().unscaledTime - start;
            break;
        }
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_NEAR(resumed, 3.0, 0.1);
    EXPECT_FALSE(Shown("CountDownUI"));
}

// StartPlay is left out on purpose: the same key that pauses a running level must neither open the
// panel nor freeze time before the start tap.
TEST_F(LevelWorld, BackKeyOnTheHomeScreenOpensNothing) {
    OpenLevel(0);
    Key(engine::KeyCode::Back);
    EXPECT_FALSE(Shown("Pause"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelWorld, TheStoreOpensOnlyFromTheRateButton) {
    // The copy has to be added before Build, which registers the scenes from `config`. With three
    // levels in the record it gets index 3.
    config.levels.push_back(config.levels[0]); // a fourth level, Level_3
    std::vector<std::string> opened;
    Build();
    OpenLevel(3);
    ASSERT_EQ(world().activeScene().name, "Level_3");
    // The opener is replaced by one that records each address, so the test sees what would be
    // opened and how often. The second of play without a tap must leave the list empty.
    canvas()->openStore = [&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    };
    Run(1.0f);
    EXPECT_TRUE(opened.empty());
    Tap("RateButton");
    EXPECT_EQ(opened, std::vector<std::string>{config.storeUrl});
}

// The refusal is set after SetUp has checked the real record, so the fixture still starts
// normally. OpenLevel cannot be used here because it asserts that a level opens.
TEST_F(LevelWorld, ALoadThatCannotStartShowsRetryAndQuit) {
    config.levels.clear();
    config.refusal = "LevelTemplate: no playable level";
    Build();
    world().LoadScene("Loading");
    Run(0.5f);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "the scene Level_0 cannot be loaded"));
    auto* loader = world().FindObjectOfType<Duvel_Utils::LevelLoading>();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->Failed());
    ASSERT_TRUE(Shown("RetryButton"));
    ASSERT_TRUE(Shown("QuitButton"));
    Tap("QuitButton");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

// A separate world is built with Level_0 as its only scene, so LoadLevel has no loading scene to
// go to. It returns false and the next frame still finds Level_0 active.
TEST_F(LevelWorld, LeavingALevelWithoutALoadingSceneIsLoggedAndKeepsTheLevel) {
    engine::World w;
    w.MakeCurrent();
    w.AddScene("Level_0", [](engine::World& wr) {
        wr.CreateObject("GameController")->AddComponent<Brimo::GameController>();
    });
    w.LoadScene(0);
    w.Frame(kFrame);
    auto* c = w.FindObjectOfType<Brimo::GameController>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->LoadLevel());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no scene named Loading"));
    w.Frame(kFrame);
    EXPECT_EQ(w.activeScene().name, "Level_0");
    // Reload returns true in this same world, although it has no loading scene.
    EXPECT_TRUE(c->Reload());
}

} // namespace
} // namespace level_test
