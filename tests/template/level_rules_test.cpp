// The level controller's rule tables on a bare controller: the win per goal
// kind, a goal met before the start, a second end, the chest without its key and
// the kill-streak badges; the panel stack's back action; the hero's stops.
#include "level_fixture.h"

#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/random/random.h"

#include <set>

namespace level_test {
namespace {

using Brimo::GameController;
using Brimo::GameMode;

// These tests drive a controller that stands alone in an empty scene, so goals, kills and time
// come only from the calls a test makes and the frames it runs.
class ControllerRules : public LevelWorld {
protected:
    // Each call replaces the world, so a controller returned earlier is gone and its pointer must
    // not be used again. The fields are set before the controller's first frame, and the durations
    // are cut to 0.1 s to keep the countdown short.
    GameController* Make(GameMode mode, float limit = 0.5f) {
        world_.emplace();
        world_->MakeCurrent();
        world_->AddScene("Level_0", [](engine::World&) {});
        world_->LoadScene(0);
        world_->Frame(kFrame);
        auto* c = world().CreateObject("GameController")->AddComponent<GameController>();
        c->gameMode = mode;
        c->limitedTime = limit;
        c->countDownDuration = 0.1f;
        c->fadeDuration = 0.1f;
        world().Frame(kFrame);
        return c;
    }
    // The limit starts to count only once the countdown is over, so tests wait here before they
    // measure time. The function returns void because ASSERT_TRUE leaves it with a plain return.
    void Begin(GameController& c) {
        c.StartGame();
        ASSERT_TRUE(RunUntil([&] { return c.TimerStarted(); }, 1));
    }
};

// Reaching the limit wins Fire, Key and Pipe, and wins Kill only if no crew is left. Main has no
// win by time, and with no crew at all it has no win either.
TEST_F(ControllerRules, WinTablePerGoalKind) {
    struct Case {
        const char* name;
        GameMode mode;
        int crew, killed, fires, putOut;
        bool key, chest, water, timeUp;
        bool won;
    } cases[] = {
        {"Main: all crew down", GameMode::Main, 2, 2, 0, 0, false, false, false, false, true},
        {"Main: one left", GameMode::Main, 2, 1, 0, 0, false, false, false, false, false},
        {"Main: no crew, no win", GameMode::Main, 0, 0, 0, 0, false, false, false, true, false},
        {"Kill: all crew down", GameMode::Kill, 3, 3, 0, 0, false, false, false, false, true},
        {"Kill: crew left at the limit", GameMode::Kill, 3, 2, 0, 0, false, false, false, true,
         false},
        {"Kill: no crew, at the limit", GameMode::Kill, 0, 0, 0, 0, false, false, false, true,
         true},
        {"Kill: no crew, before the limit", GameMode::Kill, 0, 0, 0, 0, false, false, false, false,
         false},
        {"Fire: all out", GameMode::Fire, 0, 0, 2, 2, false, false, false, false, true},
        {"Fire: one burning", GameMode::Fire, 0, 0, 2, 1, false, false, false, false, false},
        {"Fire: one burning at the limit", GameMode::Fire, 0, 0, 2, 1, false, false, false, true,
         true},
        {"Key: chest opened", GameMode::Key, 0, 0, 0, 0, true, true, false, false, true},
        {"Key: chest without key", GameMode::Key, 0, 0, 0, 0, false, true, false, false, false},
        {"Key: at the limit", GameMode::Key, 0, 0, 0, 0, false, false, false, true, true},
        {"Pipe: water diverted", GameMode::Pipe, 0, 0, 0, 0, false, false, true, false, true},
        {"Pipe: nothing yet", GameMode::Pipe, 0, 0, 0, 0, false, false, false, false, false},
        {"Pipe: at the limit", GameMode::Pipe, 0, 0, 0, 0, false, false, false, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameController* c = Make(k.mode);
        // The totals must be in place before play begins: a Fire level with no fires counts as won
        // as soon as it starts, so setting them later would spoil the rows that expect no win.
        c->SetCrew(k.crew);
        c->SetFires(k.fires);
        Begin(*c);
        for (int i = 0; i < k.killed; ++i)
            c->CrewMateKilled();
        for (int i = 0; i < k.putOut; ++i)
            c->FirePutOut();
        if (k.key)
            c->AcquireKey();
        if (k.chest)
            c->OpenChest();
        if (k.water)
            c->DivertWater();
        // With the limit at 0.5 s, a row that needs the time to be up runs 0.7 s, and the others
        // run 0.1 s, well short of it.
        Run(k.timeUp ? c->limitedTime + 0.2f : 0.1f);
        EXPECT_EQ(c->Won(), k.won);
        // A game that is not won is still going on in every row, even when the limit has passed
        // with crew left. Running out of time does not lose the level.
        EXPECT_EQ(c->GameEnded(), k.won);
    }
}

TEST_F(ControllerRules, AGoalMetBeforeTheStartWaitsForPlay) {
    GameController* c = Make(GameMode::Fire); // no fires at all
    Run(0.5f);
    EXPECT_FALSE(c->GameEnded()) << "won before the start tap";
    Begin(*c);
    world().Frame(kFrame);
    EXPECT_TRUE(c->Won());
}

// One crew mate is left alive so that the goal stays unmet, and the run lasts twice the 0.5 s
// limit. The timer must not have moved from zero.
TEST_F(ControllerRules, MainLevelsNeverCountTheLimit) {
    GameController* c = Make(GameMode::Main);
    c->SetCrew(1);
    Begin(*c);
    Run(1.0f);
    EXPECT_EQ(c->LimitedTimer(), 0.0f);
    EXPECT_FALSE(c->GameEnded());
}

// The limit of 100 seconds keeps time from ending the game. PostStartGame is called between the
// two ends; the second one must raise no further OnEndGame, leave Ingame false and keep the result
// of the first.
TEST_F(ControllerRules, ASecondEndOnlyLeavesPlay) {
    for (bool winFirst : {true, false}) {
        SCOPED_TRACE(winFirst ? "win, then lose" : "lose, then win");
        GameController* c = Make(GameMode::Pipe, 100);
        int ends = 0;
        c->OnEndGame.Add([&] { ++ends; });
        Begin(*c);
        winFirst ? c->WinGame() : c->LoseGame();
        c->PostStartGame();
        winFirst ? c->LoseGame() : c->WinGame();
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(c->Ingame());
        EXPECT_EQ(c->Won(), winFirst);
    }
}

TEST_F(ControllerRules, EveryStreakBadgeCanComeUpAndStreaksEndAfterTheWindow) {
    struct Case {
        std::vector<std::string> singles;
        std::set<std::string> seen;
    } cases[] = {{{"A"}, {"A"}}, {{"A", "B", "C"}, {"A", "B", "C"}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.singles.size());
        GameController* c = Make(GameMode::Kill, 100);
        c->singleStreaks = k.singles;
        c->doubleStreak = "double";
        c->multiKill = "multi";
        c->SetCrew(50);
        // A fixed seed makes the picks the same on each run, so 60 draws either show every badge
        // or fail every time.
        engine::Random::SeedAll(3);
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) {
            c->OnEnemyKillByPlayer.Invoke();
            c->CrewMateKilled();
            seen.insert(c->GetKillStreakSprite());
            // Waiting just past the window brings the streak back to 0, so each kill in this loop
            // is the first of a new streak and draws from the single badges.
            Run(c->killStreakTime + 0.1f); // the streak ends
            EXPECT_EQ(c->CurrentKillStreak(), 0);
        }
        // The sets are compared as a whole: a badge that never comes up fails the test, and so
        // does one that is not in the list.
        EXPECT_EQ(seen, k.seen);
        c->OnEnemyKillByPlayer.Invoke();
        c->CrewMateKilled();
        c->CrewMateKilled();
        // No time passes between these kills, so they form one streak: the second gives the double
        // badge and the third the multi badge. CrewMateKilled alone moves it on, since the event
        // was raised only once.
        EXPECT_EQ(c->GetKillStreakSprite(), "double");
        c->CrewMateKilled();
        EXPECT_EQ(c->GetKillStreakSprite(), "multi");
    }
}

// ---- the panel stack

class StackRules : public LevelWorld {
protected:
    // The base SetUp has to run first because it loads the record that OpenLevel builds from. The
    // tests then begin in play with an empty stack.
    void SetUp() override {
        LevelWorld::SetUp();
        OpenLevel(0);
        StartPlay();
    }
    // A missing panel is reported by name, but the function still returns null, since EXPECT does
    // not stop the test.
    engine::Object* Panel(std::string_view name) {
        engine::Object* p = stack()->FindPanel(name);
        EXPECT_NE(p, nullptr) << name;
        return p;
    }
};

// An unknown name is refused as well: it logs an error and leaves the stack at its size of 1.
TEST_F(StackRules, OpeningAPanelTwicePushesItOnce) {
    stack()->OpenPanel("Pause");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Time::setTimeScale(0.5f); // a second OnPush would freeze again
    stack()->OpenPanel("Pause");
    EXPECT_EQ(stack()->StackSize(), 1u);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    stack()->OpenPanel("NoSuchPanel");
    EXPECT_EQ(stack()->StackSize(), 1u);
    EXPECT_EQ(stack()->FindPanel("NoSuchPanel"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Can't find NoSuchPanel panel"));
}

TEST_F(StackRules, BackSkipsHiddenPanelsKeepsTheChestAndClearLeavesPanels) {
    engine::Object* chest = Panel("ChestScene");
    engine::Object* weapon = Panel("WeaponRandom");
    stack()->OpenPanel("ChestScene");
    stack()->OpenPanel("WeaponRandom");
    weapon->SetActive(false); // hidden by other means
    stack()->Back();
    EXPECT_TRUE(chest->activeSelf()) << "the chest stays on screen";
    // One Back has cleared both entries: the hidden weapon panel was passed over and the chest
    // taken off the stack, yet the chest remains visible and is still the current panel.
    EXPECT_EQ(stack()->StackSize(), 0u);
    EXPECT_EQ(stack()->CurrentPanel(), chest);
    stack()->OpenPanel("WeaponRandom");
    // ClearStack forgets the panels without hiding them, so the weapon panel is still active while
    // there is no current one.
    stack()->ClearStack();
    EXPECT_EQ(stack()->StackSize(), 0u);
    EXPECT_EQ(stack()->CurrentPanel(), nullptr);
    EXPECT_TRUE(weapon->activeSelf());
}

// ---- the hero

TEST_F(LevelWorld, HeroIgnoresInputUntilStartedAndStopsAtOnce) {
    OpenLevel(0);
    Brimo::MovementController* m = movement();
    const glm::vec3 start = hero()->transform().position();
    m->SetMoveMentAxis(1, 0);
    Run(0.5f);
    EXPECT_EQ(m->Axes(), glm::vec2(0.0f));
    EXPECT_NEAR(glm::length(hero()->transform().position() - start), 0.0f, 1e-4f);

    // The axes have to be set again after the start, because the earlier call was dropped and not
    // kept for later.
    m->StartGame();
    m->SetMoveMentAxis(1, 0);
    Run(1.0f);
    const glm::vec3 moved = hero()->transform().position();
    // speed 10 at the 0.02 s step: 5 units a second.
    EXPECT_NEAR(moved.x - start.x, 5.0f, 0.3f);
    m->Stop();
    m->SetMoveMentAxis(0, 1); // ignored while stopped
    // Stop keeps the last accepted axes, here (1, 0), and that is why Resume moves the hero on
    // without new input.
    EXPECT_EQ(m->Axes(), glm::vec2(1.0f, 0.0f));
    m->Resume();
    Run(0.2f);
    EXPECT_GT(hero()->transform().position().x, moved.x) << "resumes with the axes it had";
    m->SetMoveMentAxis(0, 0);
    const glm::vec3 facing = hero()->transform().rotation() * glm::vec3(0, 0, 1);
    // A physics step is 0.02 s and a frame about 0.0167 s, so a single frame may pass without a
    // step. Two frames cover at least one, and the resting position is taken after it.
    Frames(2);
    const glm::vec3 still = hero()->transform().position();
    Run(0.3f);
    EXPECT_NEAR(glm::length(hero()->transform().position() - still), 0.0f, 1e-3f);
    // Both vectors have length 1, so a dot product near 1 means the hero still faces the way it
    // did when the stick went to zero.
    EXPECT_NEAR(glm::dot(hero()->transform().rotation() * glm::vec3(0, 0, 1), facing), 1.0f, 1e-4f);
    // Immobile is stronger than Stop: Resume does not lift it, and the new axes are ignored.
    m->Immobile();
    m->Resume();
    m->SetMoveMentAxis(1, 0);
    EXPECT_EQ(m->Axes(), glm::vec2(0.0f));
}

TEST_F(LevelWorld, HeroFollowsTheStickOncePlayBegins) {
    OpenLevel(0);
    Stick({0.0f, 1.0f});
    Run(0.5f);
    ReleaseStick();
    EXPECT_EQ(movement()->Axes(), glm::vec2(0.0f)) << "moved before play";
    StartPlay();
    const float z = hero()->transform().position().z;
    Stick({0.0f, 1.0f});
    Run(0.5f);
    // Half a second at about 5 units a second is some 2.5 units, so asking for more than 1 leaves
    // room for a slow start. Pushing the stick up the screen moves the hero towards positive z.
    EXPECT_GT(hero()->transform().position().z, z + 1.0f);
    EXPECT_FALSE(Shown("TutorialUI")) << "the first move hides the tutorial";
    ReleaseStick();
}

} // namespace
} // namespace level_test
