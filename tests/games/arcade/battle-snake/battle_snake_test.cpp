// Battle snake: the rules of its numbers (stored level held to 1..20 and its wrap,
// cube colours and sizes, the head held inside the field on both axes, follows by
// the clock), the twenty authored levels and the refused ones, and the real
// template played headless: a level to its win with the guns alone and to its loss
// steered into a cube by the stick, growth every 10 cubes, Play again, Revive, the
// stored level and parts read again on the next visit, a missing level falling back
// to level 1, guns that fire by the clock and groups that walk in their level's space.
#include "games/match_fixture.h"

#include "games/arcade/battle-snake/battle_snake_config.h"
#include "games/arcade/battle-snake/battle_snake_cubes_guns.h"
#include "games/arcade/battle-snake/battle_snake_game.h"
#include "games/arcade/battle-snake/battle_snake_snake.h"
#include "games/arcade/battle-snake/register.h"

#include "engine/assets/record_reader.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using battle_snake::kLevelKey;
using battle_snake::kPartsKey;

// ---- rules ---------------------------------------------------------------------------

TEST(BattleSnakeRules, TheStoredLevelIsHeldToTheRangeAndWrapsAfterTheLast) {
    // Pairs of stored and played level. Values under the range rise to 1, as 0 and -5 do, and
    // values over it fall to 20, as 21 and 9999 do.
    const std::vector<std::pair<int, int>> clamp{{1, 1},  {7, 7},   {20, 20},  {0, 1},
                                                 {-5, 1}, {21, 20}, {9999, 20}};
    for (const auto& [stored, played] : clamp) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(battle_snake::ClampLevel(stored), played);
    }
    // Pairs of the level just played and the one that follows it; 20 has no successor and wraps to
    // 1.
    const std::vector<std::pair<int, int>> next{{1, 2}, {19, 20}, {20, 1}};
    for (const auto& [now, after] : next) {
        SCOPED_TRACE(now);
        EXPECT_EQ(battle_snake::NextLevel(now), after);
    }
    // The record name has no extension. WriteLevel further down builds the same path with .json
    // added, so the two must stay in step.
    EXPECT_EQ(battle_snake::LevelRecordName(7), "BattleSnake/Levels/Level7");
}

TEST(BattleSnakeRules, ACubeTakesItsColourByStrengthWithinTheList) {
    struct Case {
        int score, colours, index;
    };
    // The index is the tens of the score less one, held between 0 and the last colour: 29 gives 2
    // - 1 = 1, and 100 gives 9 with ten colours but 3 with four. Scores under 20, negative ones
    // included, give 0. An empty list has no valid index and gives -1.
    const std::vector<Case> cases{{15, 10, 0},  {19, 10, 0}, {20, 10, 1},  {29, 10, 1},
                                  {100, 10, 9}, {100, 4, 3}, {250, 10, 9}, {1, 10, 0},
                                  {-40, 10, 0}, {50, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(battle_snake::MaterialIndex(c.score, c.colours), c.index);
    }
    // The scale grows by a hundredth for each point: 1 + 50 / 100 = 1.5, and 1 + 15 / 100 = 1.15.
    EXPECT_FLOAT_EQ(battle_snake::CubeScale(50), 1.5f);
    EXPECT_FLOAT_EQ(battle_snake::CubeScale(15), 1.15f);
}

TEST(BattleSnakeRules, TheHeadStaysInsideTheFieldOnBothAxes) {
    // The bounds are flat: x holds the world x, and y holds the world z.
    const glm::vec2 lo{-5.0f, -8.0f}, hi{5.0f, 8.0f};
    struct Case {
        const char* name;
        glm::vec3 head;
        glm::vec2 stick;
        glm::vec3 after;
    };
    // One second at speed 2.
    const std::vector<Case> cases{
        {"inside, diagonal", {0, 0.5f, 0}, {1, 1}, {2, 0.5f, 2}},
        {"at the x bound pushing out, with z", {5, 0.5f, 0}, {1, 1}, {5, 0.5f, 2}},
        {"at the x bound pushing out and z past its bound", {5, 0.5f, 7}, {1, 1}, {5, 0.5f, 8}},
        {"into the corner", {4.5f, 0.5f, -7.5f}, {1, -1}, {5, 0.5f, -8}},
        {"straight down is down, never flipped", {0, 0.5f, 0}, {0, -0.01f}, {0, 0.5f, -0.02f}},
        {"straight down a long step", {0, 0.5f, 0}, {0, -1}, {0, 0.5f, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each axis is stepped and held by itself, so a head against one wall still slides along
        // it. From x 5, z 7 with stick (1, 1), two units of travel would give x 7, z 9, and the
        // bounds bring that to 5 and 8. The stick is not normalised, so a push of -0.01 moves only
        // 0.02, and the height stays as it was.
        const glm::vec3 got = battle_snake::StepHead(c.head, c.stick, 2.0f, 1.0f, lo, hi);
        EXPECT_NEAR(got.x, c.after.x, 1e-5f);
        EXPECT_NEAR(got.y, c.after.y, 1e-5f);
        EXPECT_NEAR(got.z, c.after.z, 1e-5f);
    }
}

TEST(BattleSnakeRules, FollowingClosesTheSameShareHoweverTheTimeIsCut) {
    for (float rate : {3.0f, 10.0f, 20.0f}) {
        SCOPED_TRACE(rate);
        // Follow gives the share of the remaining distance closed in one step. If a half step
        // closes 0.1 and leaves 0.9, two of them leave 0.81, so the whole step has to close 0.19.
        // A share simply proportional to time would close 0.2 and make the motion depend on the
        // frame rate.
        const float whole = battle_snake::Follow(rate, 1.0f / 30.0f);
        const float half = battle_snake::Follow(rate, 1.0f / 60.0f);
        // Two half steps leave the same remainder as one whole step.
        EXPECT_NEAR((1 - half) * (1 - half), 1 - whole, 1e-6f);
    }
    // No time passed means no movement, and even a huge rate over a long step must stop at the
    // target instead of shooting past it.
    EXPECT_FLOAT_EQ(battle_snake::Follow(5.0f, 0.0f), 0.0f);
    EXPECT_LE(battle_snake::Follow(1e6f, 1.0f), 1.0f);
}

// ---- levels --------------------------------------------------------------------------

class BattleSnakeLevels : public ::testing::Test {
protected:
    void SetUp() override {
        // Reads the authored records straight from the source tree, with no world or template
        // involved.
        engine::Assets::SetRoots(
            {std::filesystem::path(TWINFOLD_SOURCE_DIR) / "games/arcade/battle-snake/assets"});
    }
    // The roots are static and outlive the fixture, so they are put back or later tests would read
    // from this folder.
    void TearDown() override { engine::Assets::ResetRoots(); }
};

TEST_F(BattleSnakeLevels, EveryLevelFromOneToTwentyIsReadFromItsRecord) {
    engine::LogCapture log;
    for (int n = battle_snake::kMinLevel; n <= battle_snake::kMaxLevel; ++n) {
        SCOPED_TRACE(n);
        std::string why;
        const std::optional<BattleSnakeLevelData> level = battle_snake::LoadLevel(n, why);
        ASSERT_TRUE(level.has_value()) << why;
        EXPECT_GT(level->CubeCount(), 0);
        for (const auto& c : level->cubes)
            EXPECT_GE(c.score, 1);
    }
    // The capture spans all twenty loads, and the count is read before level 21 is asked for, so
    // that refusal has no part in it.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    std::string why;
    // LoadLevel refuses a number past the range instead of holding it to 20; holding is the work
    // of ClampLevel.
    EXPECT_FALSE(battle_snake::LoadLevel(21, why).has_value());
}

TEST(BattleSnakeLevelRecord, ALevelThatCouldNotBeWonIsRefused) {
    struct Case {
        const char* json;
        bool taken;
        int cubes;
    };
    // A cube with a score under 1 refuses the whole level, also when it stands inside a group, and
    // so does a level with no cubes at all. An entry that is not a cube record, like the 7, is
    // passed over and the rest still count. The number at the end is what CubeCount must give,
    // cubes in groups included.
    const std::vector<Case> cases{
        {R"({"cubes": [{"at": [1, 2], "score": 3}]})", true, 1},
        {R"({"cubes": [{"at": [1, 2], "score": 0}]})", false, 0},
        {R"({"cubes": [{"at": [1, 2], "score": -4}]})", false, 0},
        {R"({"groups": [{"at": [0, 0], "cubes": [{"at": [0, 0], "score": 0}]}]})", false, 0},
        {R"({"groups": [{"at": [0, 0], "cubes": [{"at": [0, 0], "score": 2}]}]})", true, 1},
        {R"({"cubes": []})", false, 0},
        {R"({"obstacles": [{"at": [0, 0], "size": [1, 1]}]})", false, 0},
        {R"({"cubes": 5})", false, 0},
        {R"({"cubes": [7, {"at": [0, 1], "score": 2}]})", true, 1},
        {R"([1, 2])", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        std::string why;
        const auto level = BattleSnakeLevelData::FromRecord(
            engine::RecordReader("Level", nlohmann::json::parse(c.json)), why);
        // A refusal must also fill in a reason, because the caller has nothing else to report.
        EXPECT_EQ(level.has_value(), c.taken);
        if (level)
            EXPECT_EQ(level->CubeCount(), c.cubes);
        else
            EXPECT_FALSE(why.empty());
    }
}

TEST(BattleSnakeConfigRecord, UnusableNumbersKeepTheirDefaults) {
    struct Case {
        const char* json;
        const char* logged;
        std::function<bool(const BattleSnakeConfig&)> holds;
    };
    // The reference for the lambdas below: a refused value must equal what a freshly made config
    // holds.
    const BattleSnakeConfig d;
    // The second field is the key the warning must name, in quotes, and an empty one means that
    // nothing may be logged. Values that belong together are judged together: a field too narrow
    // on x puts both corners back to their defaults, and a range whose low end is above its high
    // end is refused.
    const std::vector<Case> cases{
        {R"({"moveSpeed": 4})", "", [](const auto& c) { return c.moveSpeed == 4.0f; }},
        {R"({"moveSpeed": -1})", "'moveSpeed'",
         [&](const auto& c) { return c.moveSpeed == d.moveSpeed; }},
        {R"({"fieldMin": [0, 0], "fieldMax": [2, 30]})", "'fieldMin'",
         [&](const auto& c) { return c.fieldMin == d.fieldMin && c.fieldMax == d.fieldMax; }},
        {R"({"headStart": [40, 0]})", "'headStart'",
         [&](const auto& c) { return c.headStart == d.headStart; }},
        {R"({"gunTurn": [200, 100]})", "'gunTurn'",
         [&](const auto& c) { return c.gunTurn == d.gunTurn; }},
        {R"({"groupMinRange": 8, "groupMaxRange": 2})", "'groupMinRange'",
         [&](const auto& c) { return c.groupMinRange == d.groupMinRange; }},
        {R"({"cubeColours": []})", "'cubeColours'",
         [&](const auto& c) { return c.cubeColours.size() == d.cubeColours.size(); }},
        {R"({"wallHeight": 0.5})", "'wallHeight'",
         [&](const auto& c) { return c.wallHeight == d.wallHeight; }},
        {R"({"growEvery": 0})", "'growEvery'", [](const auto& c) { return c.growEvery == 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        const BattleSnakeConfig got = BattleSnakeConfig::FromRecord(
            engine::RecordReader("BattleSnake", nlohmann::json::parse(c.json)));
        EXPECT_TRUE(c.holds(got));
        // Looks at the first character, so an empty string takes the branch that expects a quiet
        // log.
        if (*c.logged)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

// ---- on the real template ------------------------------------------------------------

class BattleSnake : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        // The assets and the template have to be in place before Begin, which arrives at the
        // template by its name.
        AddGameAssets("games/arcade/battle-snake");
        RegisterBattleSnake(world());
        // An interstitial is ready from the start, so the one asked for at a game over can open
        // and be closed by CloseAds.
        ads.sdk.SetLoaded(platform::AdFormat::Interstitial, true);
    }

    // Entry 2 is the catalogue's one-player entry.
    void Begin() {
        Settings(2, false);
        // Cleared first, so a failed arrival cannot leave the handle of an earlier visit for the
        // assertion below to accept.
        game = engine::Handle<engine::Object>();
        if (engine::Object* o = Arrive("BattleSnake"))
            game = o->handle();
        ASSERT_TRUE(game.get());
        // The panels go by number throughout these tests: 0 is the start panel, 1 is shown during
        // play, 2 is the game over and 3 is the win. The UI controller is checked for null as
        // well, since the wait may begin before it exists.
        ASSERT_TRUE(RunUntil([&] { return Ui() && Ui()->ShownPanel() == 0; }, 1.0f));
    }
    // These accessors look the instances up on each call and keep nothing, so they stay right in
    // tests that leave and arrive several times.
    static BattleSnakeGameController* Game() { return BattleSnakeGameController::Instance(); }
    static BattleSnakeUIController* Ui() { return BattleSnakeUIController::Instance(); }
    static BattleSnakeLevelController* Levels() { return BattleSnakeLevelController::Instance(); }
    static BattleSnake_Snake* Snake() { return Game() ? Game()->Snake.get() : nullptr; }
    // Needs a running game: unlike Snake, which gives null without one, this goes straight through
    // the level controller.
    static BattleSnakeLevelItem* Level() { return Levels()->currentLevel.get(); }
    static int Stored(const char* key, int none = -99) {
        // The default of -99 is a value no test stores, so a key that was never written cannot
        // pass for a stored 0.
        return engine::Prefs::Shared().GetInt(key, none);
    }
    static std::string StartLabel() {
        engine::ui::Text* t = Ui()->TextLevelInStart.get();
        return t ? t->text : "";
    }
    // Plays on until the panel shows, the stick resting.
    bool UntilPanel(int panel, float seconds) {
        return RunUntil([&] { return Ui()->ShownPanel() == panel; }, seconds);
    }
    // Holds the stick pushed `dir` (screen pixels from where the finger came down).
    void HoldStick(glm::vec2 dir, float seconds, int finger = 7) {
        const glm::vec2 at{540.0f, 700.0f};
        world().input().Push({finger, engine::PointerEvent::Down, at});
        // The finger's first position is the stick's centre, so the Down gets a frame of its own
        // before the Move gives the direction.
        world().Frame(games_test::kFrame);
        world().input().Push({finger, engine::PointerEvent::Move, at + dir});
        Frames(seconds);
        world().input().Push({finger, engine::PointerEvent::Up, at + dir});
        world().Frame(games_test::kFrame);
    }
    // The standing cube nearest to `head`, or null.
    static BattleSnake_Cube* NearestCube(glm::vec3 head) {
        BattleSnake_Cube* near = nullptr;
        float best = 1e9f;
        // A handle whose cube has been destroyed gives null and is skipped. With equal distances
        // the strict comparison keeps the earlier cube in the list.
        for (const auto& h : Level()->cubes)
            if (BattleSnake_Cube* c = h.get())
                if (const float d = glm::distance(c->transform().position(), head); d < best) {
                    best = d;
                    near = c;
                }
        return near;
    }
    // Steers the head through the nearest cube and on past it, then back through the
    // nearest again, until the game is over.
    bool SteerIntoCubes(float seconds) {
        const glm::vec2 at{540.0f, 700.0f};
        const int finger = 9;
        world().input().Push({finger, engine::PointerEvent::Down, at});
        world().Frame(games_test::kFrame);
        // A handle and not a pointer, because the guns keep firing and may destroy the target
        // between two frames. It then reads as null and the next nearest cube is picked.
        engine::Handle<BattleSnake_Cube> target;
        glm::vec2 dir{0.0f, 1.0f};
        // Negative means that the head is still heading for a target; from 0 up the run past it is
        // being timed.
        float beyond = -1.0f; // seconds left of running on past the target
        const bool over = RunUntil(
            [&] {
                if (Ui()->ShownPanel() == 2)
                    return true;
                BattleSnake_Snake* s = Snake();
                BattleSnakeLevelItem* level = Level();
                if (!s || !level)
                    return false;
                const glm::vec3 head = s->snakeHead.get()->transform().position();
                if (beyond >= 0.0f) {
                    // The direction is left alone while this runs down, so the head carries on in
                    // a straight line through the place where the cube stood.
                    beyond -= games_test::kFrame;
                } else {
                    if (!target.get())
                        if (BattleSnake_Cube* c = NearestCube(head))
                            target = c->handleAs<BattleSnake_Cube>();
                    if (const BattleSnake_Cube* c = target.get()) {
                        const glm::vec3 p = c->transform().position();
                        const glm::vec2 d{p.x - head.x, p.z - head.z};
                        // Within 0.6 units the target counts as reached. It is let go and the run
                        // of 0.4 seconds begins; aiming on at such a short distance would make the
                        // direction swing about, and normalising a zero distance would give no
                        // direction at all.
                        if (glm::length(d) < 0.6f) {
                            beyond = 0.4f;
                            target = {};
                        } else {
                            dir = glm::normalize(d);
                        }
                    }
                }
                // Sent again on each check, also while running on, so the stick stays fully pushed
                // in the latest direction.
                world().input().Push({finger, engine::PointerEvent::Move, at + dir * 150.0f});
                return false;
            },
            seconds);
        world().input().Push({finger, engine::PointerEvent::Up, at});
        world().Frame(games_test::kFrame);
        return over;
    }
    // A simple pilot: the head stands a few units short of the nearest cube, with
    // a clear view of it and its body trailing away; true once a panel ends play.
    bool AutoSteer(float seconds) {
        const glm::vec2 at{540.0f, 700.0f};
        const int finger = 11;
        bool down = false;
        const bool over = RunUntil(
            [&] {
                if (Ui()->ShownPanel() == 2 || Ui()->ShownPanel() == 3)
                    return true;
                const glm::vec3 head = Snake()->snakeHead.get()->transform().position();
                const BattleSnake_Cube* near = NearestCube(head);
                // Stays zero when no cube is standing, which leads into the branch below that
                // lifts the finger and lets the head rest.
                glm::vec2 d{0.0f};
                if (near) {
                    // The place to stand is four units before the cube on z: for a cube at z 6 the
                    // head goes to z 2.
                    const glm::vec3 p = near->transform().position() + glm::vec3(0, 0, -4);
                    d = {p.x - head.x, p.z - head.z};
                }
                // Close enough to stop. Lifting the finger ends the push, and the margin of 0.5
                // keeps the pilot from going back and forth over the exact spot. It also means
                // that the normalised distance further down is never zero.
                if (glm::length(d) < 0.5f) {
                    if (down)
                        world().input().Push({finger, engine::PointerEvent::Up, at});
                    down = false;
                } else if (!down) {
                    // Only the Down is sent in this step; the Move with the direction follows at
                    // the next one.
                    world().input().Push({finger, engine::PointerEvent::Down, at});
                    down = true;
                } else {
                    world().input().Push(
                        {finger, engine::PointerEvent::Move, at + glm::normalize(d) * 150.0f});
                }
                return false;
            },
            seconds);
        // The run may end while the head is resting with the finger already up, so the Up is sent
        // only for a finger still down.
        if (down)
            world().input().Push({finger, engine::PointerEvent::Up, at});
        world().Frame(games_test::kFrame);
        return over;
    }
    void Press(const engine::Handle<engine::ui::Button>& b) {
        ASSERT_TRUE(b.get());
        // Calls the button's handler directly, with no touch on the screen, so it works whether or
        // not the button's panel is showing. The frame after it lets the consequences settle.
        b.get()->onClick.Invoke();
        world().Frame(games_test::kFrame);
    }
    // The numbers the standing cubes show.
    static std::vector<int> Numbers() {
        std::vector<int> out;
        for (const auto& h : Level()->cubes)
            if (const BattleSnake_Cube* c = h.get())
                out.push_back(c->currentScore);
        return out;
    }
    void WriteLevel(int n, const std::string& json) {
        // Writes into the test's own assets, under the name the game asks for. It has to run
        // before the game arrives, as the level is read then.
        const auto path =
            assets_ / "BattleSnake" / "Levels" / ("Level" + std::to_string(n) + ".json");
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything reads it.
        std::ofstream(path) << json;
    }

    // A handle, so it reads as null once the visit's object is destroyed; Leave takes it to end
    // the visit.
    engine::Handle<engine::Object> game;
};

TEST_F(BattleSnake, AFirstVisitPlaysLevelOneWithThreePartsInPlay) {
    Begin();
    EXPECT_EQ(manager->gameState, GameState::PLAY);
    EXPECT_EQ(StartLabel(), "Let's play level 1");
    // Nothing is stored yet, and a first visit then gets three parts.
    EXPECT_EQ(Snake()->parts(), 3);
    EXPECT_EQ(BattleSnake_Snake::PartsCount(), 3);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->level, 1);
    // Nothing moves or fires before Start.
    Frames(1.0f);
    EXPECT_EQ(Game()->stateGame, StateGame::Pause);
    for (const int n : Numbers())
        EXPECT_GT(n, 0);
    EXPECT_TRUE(results.empty());
}

TEST_F(BattleSnake, TheGunsWinLevelOneAndNextLevelNeedsStartAgain) {
    Begin();
    // Counted before Start, because destroyed cubes drop out of the list.
    const int cubes = static_cast<int>(Level()->cubes.size());
    Press(Ui()->ButtonStart);
    EXPECT_EQ(Ui()->ShownPanel(), 1);
    // The stick is never touched here, so the guns have to clear the level from where the snake
    // stands.
    ASSERT_TRUE(UntilPanel(3, 120.0f)) << Level()->cubes.size() << " cubes left";
    EXPECT_EQ(Game()->stateGame, StateGame::Pause);
    // Each destroyed cube counts one and every tenth sets the count back to 0, so 23 cubes would
    // leave 3.
    EXPECT_EQ(Snake()->currentShootingCount, cubes % 10);
    // Read after the win, so it includes what the snake grew in this level; that length must carry
    // over to the next.
    const int parts = Snake()->parts();
    Press(Ui()->ButtonNextLevel);
    EXPECT_EQ(Stored(kLevelKey), 2);
    EXPECT_EQ(Ui()->ShownPanel(), 0);
    EXPECT_EQ(StartLabel(), "Let's play level 2");
    Frames(0.5f);
    EXPECT_EQ(Level()->level, 2);
    EXPECT_EQ(Snake()->parts(), parts);
    EXPECT_EQ(Game()->stateGame, StateGame::Pause);
    // The match is never ended by the game itself.
    EXPECT_TRUE(results.empty());
}

TEST_F(BattleSnake, NextLevelAfterTheTwentiethGoesBackToTheFirst) {
    // Stored before Begin, because the level is read on arrival.
    engine::Prefs::Shared().SetInt(kLevelKey, 20);
    Begin();
    EXPECT_EQ(StartLabel(), "Let's play level 20");
    // Called directly, so the wrap is checked without playing the twentieth level to its end.
    Levels()->LoadNextLevel();
    EXPECT_EQ(Stored(kLevelKey), 1);
}

TEST_F(BattleSnake, SteeredIntoACubeThePartsGoOneByOneAndTheLastEndsTheRun) {
    // A level of strong cubes, so the guns do not clear it first.
    engine::Prefs::Shared().SetInt(kLevelKey, 12);
    Begin();
    Press(Ui()->ButtonStart);
    ASSERT_TRUE(SteerIntoCubes(60.0f));
    EXPECT_EQ(Snake()->parts(), 0);
    EXPECT_EQ(Stored(kPartsKey), 0);
    EXPECT_EQ(Game()->stateGame, StateGame::Pause);
    // Nothing moves on the panel: the head stays where the run ended.
    const glm::vec3 head = Snake()->snakeHead.get()->transform().position();
    // A full push to the right that would move the head if play were still on.
    HoldStick({150.0f, 0.0f}, 0.5f);
    // Compared exactly, since even the smallest step would mean that the stick is still being
    // obeyed.
    EXPECT_EQ(Snake()->snakeHead.get()->transform().position(), head);
    EXPECT_TRUE(results.empty());
}

TEST_F(BattleSnake, OnePartLeftAndOneTouchIsGameOverAtOnce) {
    engine::Prefs::Shared().SetInt(kPartsKey, 1);
    Begin();
    EXPECT_EQ(Snake()->parts(), 1);
    Press(Ui()->ButtonStart);
    // Takes the count from 1 to 0. The panel is checked with no frame in between, so the game over
    // has to happen inside this call.
    Snake()->RemoveLastBodyPart();
    EXPECT_EQ(Ui()->ShownPanel(), 2);
    EXPECT_EQ(Game()->stateGame, StateGame::Pause);
    // Further touches in that step find the game no longer playing.
    Snake()->AddBodyPart();
    Frames(0.2f);
    // The one part is the part just added, 1 - 1 + 1, and the frames after it take nothing away.
    EXPECT_EQ(Snake()->parts(), 1);
}

TEST_F(BattleSnake, EveryTenthDestroyedCubeAddsAPartAndTheCountCarriesOn) {
    Begin();
    BattleSnake_Snake* s = Snake();
    struct Step {
        int destroyed, parts;
    };
    // The first number is the running total of cubes and not the number added in the step: from 10
    // to 19 only nine more are reported, and the length stays at 4.
    const std::vector<Step> steps{{1, 3}, {9, 3}, {10, 4}, {19, 4}, {20, 5}};
    int done = 0;
    for (const Step& st : steps) {
        SCOPED_TRACE(st.destroyed);
        // Carries on from the earlier step's total, which is why the counter lives outside both
        // loops.
        for (; done < st.destroyed; ++done)
            s->AddBodyPartWhenShooting();
        EXPECT_EQ(s->parts(), st.parts);
        EXPECT_EQ(BattleSnake_Snake::PartsCount(), st.parts);
    }
    // Into the next level: the count of 20 restarted at 0, three more count on.
    for (int i = 0; i < 3; ++i)
        s->AddBodyPartWhenShooting();
    // The change of level is made by hand: load the level, put the snake back, then raise the
    // setup event. None of the three may clear the growth count or the length.
    Levels()->LoadNextLevel();
    s->ResetSnakeToDefaultPos();
    Game()->OnSetupGame.Invoke();
    world().Frame(games_test::kFrame);
    // 23 cubes in all: two tens became parts, 3 + 2 = 5, and three are left over.
    EXPECT_EQ(s->currentShootingCount, 3);
    EXPECT_EQ(s->parts(), 5);
}

TEST_F(BattleSnake, ACubeReportsItsDestructionOnceAndHitsAfterZeroChangeNothing) {
    Begin();
    BattleSnake_Cube* cube = Level()->cubes.front().get();
    ASSERT_NE(cube, nullptr);
    const int left = static_cast<int>(Level()->cubes.size());
    const int start = cube->currentScore;
    // Stops one hit short: a cube of 5 takes four hits and stands at 1, still in the list.
    for (int i = 0; i < start - 1; ++i)
        cube->HitCube();
    EXPECT_EQ(cube->currentScore, 1);
    EXPECT_EQ(static_cast<int>(Level()->cubes.size()), left);
    cube->HitCube();
    // No frame runs between these two hits, so the second lands on a cube already at zero. It must
    // not be taken out or counted a second time.
    cube->HitCube();
    EXPECT_EQ(static_cast<int>(Level()->cubes.size()), left - 1);
    EXPECT_EQ(Snake()->currentShootingCount, 1);
}

TEST_F(BattleSnake, PlayAgainAfterAGameOverOnLevelSevenStartsLevelOneWithTwoParts) {
    engine::Prefs::Shared().SetInt(kLevelKey, 7);
    Begin();
    EXPECT_EQ(StartLabel(), "Let's play level 7");
    Press(Ui()->ButtonStart);
    // Works down from whatever length the visit began with, and the last removal opens the
    // game-over panel.
    while (Snake()->parts() > 0)
        Snake()->RemoveLastBodyPart();
    ASSERT_EQ(Ui()->ShownPanel(), 2);
    Press(Ui()->ButtonPlayAgain);
    EXPECT_EQ(Stored(kLevelKey), 1);
    // A new run begins with two parts, one fewer than the three of a first visit.
    EXPECT_EQ(Stored(kPartsKey), 2);
    EXPECT_EQ(Snake()->parts(), 2);
    EXPECT_EQ(Ui()->ShownPanel(), 0);
    EXPECT_EQ(StartLabel(), "Let's play level 1");
    Frames(0.2f);
    EXPECT_EQ(Level()->level, 1);
    EXPECT_EQ(Game()->stateGame, StateGame::Pause);
}

TEST_F(BattleSnake, ReviveKeepsTheLevelAndItsCubesAndStartsByItself) {
    engine::Prefs::Shared().SetInt(kLevelKey, 7);
    Begin();
    Press(Ui()->ButtonStart);
    // Some cubes struck before the run ends.
    for (const auto& h : Level()->cubes)
        if (BattleSnake_Cube* c = h.get())
            if (c->currentScore > 2)
                c->HitCube();
    // Only cubes above 2 were struck, and by one point each, so the strikes destroyed none and the
    // later comparison by index still pairs the same cubes.
    const std::vector<int> before = Numbers();
    while (Snake()->parts() > 0)
        Snake()->RemoveLastBodyPart();
    world().Frame(games_test::kFrame);
    ASSERT_EQ(Ui()->ShownPanel(), 2);
    CloseAds(); // the game-over interstitial
    Press(Ui()->ButtonRevive);
    EXPECT_EQ(Snake()->parts(), 0); // nothing until the video is watched
    // Closing the video is what earns the revival; pressing the button only asked for it.
    CloseAds();
    Frames(0.1f);
    EXPECT_EQ(Snake()->parts(), 2);
    EXPECT_EQ(Stored(kPartsKey), 2);
    // The parts are back while the game is still paused. Play then resumes within a second with no
    // press on Start.
    EXPECT_EQ(Game()->stateGame, StateGame::Pause);
    ASSERT_TRUE(UntilPanel(1, 1.0f));
    EXPECT_EQ(Game()->stateGame, StateGame::Playing);
    EXPECT_EQ(Level()->level, 7);
    EXPECT_EQ(Stored(kLevelKey), 7);
    const std::vector<int> after = Numbers();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_LE(after[i], before[i]);
    // A second watched video after play has resumed revives nothing.
    Ui()->Revive();
    // Still 2 and not 4: Revive does nothing while the game is being played.
    EXPECT_EQ(Snake()->parts(), 2);
}

TEST_F(BattleSnake, LeavingKeepsTheLevelAndPartsForTheNextVisit) {
    struct Case {
        const char* name;
        int level, parts;
        int playedLevel, playedParts;
    };
    // The first two numbers are what is stored and the last two what the visit must play. A stored
    // length of 0, left behind by a game over, begins again with three parts; a level outside 1 to
    // 20 goes to the nearer end; an oversized length is cut to kMostParts.
    const std::vector<Case> cases{
        {"in the middle of level 4", 4, 5, 4, 5},
        {"left at the game-over panel", 6, 0, 6, 3},
        {"a stored level past the last", 25, 2, 20, 2},
        {"a stored level below the first", -3, 2, 1, 2},
        {"a stored length beyond any field", 3, 5000, 3, battle_snake::kMostParts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::Shared().SetInt(kLevelKey, c.level);
        engine::Prefs::Shared().SetInt(kPartsKey, c.parts);
        Begin();
        EXPECT_EQ(Level()->level, c.playedLevel);
        // The corrected level is written back, so a stored 25 reads as 20 from here on.
        EXPECT_EQ(Stored(kLevelKey), c.playedLevel);
        EXPECT_EQ(Snake()->parts(), c.playedParts);
        // Every cube of the level stands with its full number.
        for (const auto& h : Level()->cubes)
            EXPECT_EQ(h.get()->currentScore, h.get()->MaxScore);
        // Each case needs a visit of its own, because the stored values take effect on arrival.
        Leave(game);
    }
}

TEST_F(BattleSnake, AnUnplayableStoredLevelIsLoggedAndLevelOneIsPlayed) {
    // Two ways to be unplayable: level 5 is well formed but holds a cube that cannot be won, and
    // level 6 has text where its list of cubes should be.
    WriteLevel(5, R"({"cubes": [{"at": [0, 4], "score": 0}]})");
    WriteLevel(6, R"({"cubes": "none"})");
    for (int stored : {5, 6}) {
        SCOPED_TRACE(stored);
        engine::Prefs::Shared().SetInt(kLevelKey, stored);
        // Emptied so that the warning looked for below comes from this arrival and not from the
        // round before.
        log().Clear();
        Begin();
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "level " + std::to_string(stored)));
        EXPECT_EQ(Level()->level, 1);
        EXPECT_EQ(Stored(kLevelKey), 1);
        EXPECT_FALSE(Level()->cubes.empty());
        EXPECT_TRUE(results.empty());
        Leave(game);
    }
}

TEST_F(BattleSnake, WithoutAPlayableFirstLevelTheGameRefusesToStart) {
    // Level 1 is what the game falls back on, so spoiling it leaves nothing to play.
    WriteLevel(1, R"({"cubes": []})");
    Settings(2, false);
    // Begin is not used here, as it waits for a start panel that this visit never shows.
    engine::Object* o = Arrive("BattleSnake");
    ASSERT_NE(o, nullptr);
    Frames(0.2f);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "BattleSnake"));
    // Exactly one result, with no winner, so the refusal ends the match instead of leaving it
    // hanging.
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::None});
    EXPECT_EQ(BattleSnakeGameController::Instance(), nullptr);
}

TEST_F(BattleSnake, GunsTurnAndFireByTheClockWhateverTheFrameRate) {
    Begin();
    Press(Ui()->ButtonStart);
    BattleSnake_Gun* gun = Snake()->snakeHead.get()->GetComponentInChildren<BattleSnake_Gun>();
    ASSERT_NE(gun, nullptr);
    std::vector<int> shots;
    std::vector<float> turned;
    // The same half second cut two ways, into 30 frames and into 10. A gun that counted frames
    // would fire and turn three times as much in the first run.
    for (float dt : {1.0f / 60.0f, 1.0f / 20.0f}) {
        SCOPED_TRACE(dt);
        const int before = gun->shots;
        const glm::quat from = gun->transform().localRotation();
        // Rounded, because the division in floats can land just under the whole number and a plain
        // cast would then lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(0.5f / dt)); ++i)
            world().Frame(dt);
        shots.push_back(gun->shots - before);
        // The angle of the rotation that leads from the old direction to the new one, so it does
        // not matter where the gun was pointing when the run began.
        turned.push_back(
            glm::degrees(glm::angle(gun->transform().localRotation() * glm::inverse(from))));
    }
    // Half a second at either rate: the same shots and the same turn.
    EXPECT_NEAR(shots[0], shots[1], 1);
    EXPECT_NEAR(shots[0], 0.5f / gun->delayShootDefault, 1.5f);
    EXPECT_NEAR(turned[0], turned[1], 1.0f);
    // The speed is in degrees per second, so half of it is the turn expected here.
    EXPECT_NEAR(turned[0], gun->speedRotate * 0.5f, 1.0f);
}

TEST_F(BattleSnake, GroupsWalkFromTheirHomeInTheirLevelsSpace) {
    engine::Prefs::Shared().SetInt(kLevelKey, 12);
    Begin();
    // The level stands away from the world's origin.
    Levels()->transform().setPosition({40.0f, 0.0f, -30.0f});
    ASSERT_FALSE(Level()->groups.empty());
    Press(Ui()->ButtonStart);
    for (int step = 0; step < 8; ++step) {
        Frames(0.5f);
        for (const auto& h : Level()->groups) {
            const BattleSnake_CubeContainer* g = h.get();
            ASSERT_NE(g, nullptr);
            // Local, because the level was moved to x 40 and z -30 above. Both this and the home
            // are measured inside the level, so the move must not show in the difference.
            const glm::vec3 p = g->transform().localPosition();
            // A group walks only towards positive x and z from its home, up to its range on each
            // axis; the small margin allows for rounding.
            const glm::vec3 off = p - g->defaultPos;
            EXPECT_GE(off.x, -1e-4f);
            EXPECT_LE(off.x, g->maxRangeMove + 1e-4f);
            EXPECT_GE(off.z, -1e-4f);
            EXPECT_LE(off.z, g->maxRangeMove + 1e-4f);
        }
        // Once play has ended there is nothing more to sample; the positions checked so far still
        // count.
        if (Ui()->ShownPanel() != 1)
            break;
    }
    // A walk that got anywhere: some group has left its home.
    bool moved = false;
    // The range checks would also pass for groups that never stir, so at least one has to be away
    // from home.
    for (const auto& h : Level()->groups)
        moved |= h.get()->transform().localPosition() != h.get()->defaultPos;
    EXPECT_TRUE(moved);
}

TEST_F(BattleSnake, TheWallsStopEveryBullet) {
    engine::Prefs::Shared().SetInt(kLevelKey, 12);
    Begin();
    Press(Ui()->ButtonStart);
    const BattleSnakeConfig c;
    // Counts sightings, not bullets, as one bullet may be met in several steps. Without it the
    // test would pass even if no gun ever fired.
    int seen = 0;
    for (int step = 0; step < 30; ++step) {
        Frames(0.1f);
        for (BattleSnake_Bullet* b : world().FindObjectsOfType<BattleSnake_Bullet>()) {
            ++seen;
            // The field's corners are flat, so their y is compared with the bullet's z.
            const glm::vec3 p = b->transform().position();
            // A bullet may reach into the wall by a step, never beyond it.
            EXPECT_GT(p.x, c.fieldMin.x - 1.5f);
            EXPECT_LT(p.x, c.fieldMax.x + 1.5f);
            EXPECT_GT(p.z, c.fieldMin.y - 1.5f);
            EXPECT_LT(p.z, c.fieldMax.y + 1.5f);
        }
    }
    EXPECT_GT(seen, 0);
}

} // namespace

namespace {

TEST_F(BattleSnake, AnAutoSteerWinsEveryAuthoredLevel) {
    for (int n = battle_snake::kMinLevel; n <= battle_snake::kMaxLevel; ++n) {
        SCOPED_TRACE(n);
        engine::Prefs::Shared().SetInt(kLevelKey, n);
        // Reset for each level, because the length is stored and growth in one level would
        // otherwise help in the next.
        engine::Prefs::Shared().SetInt(kPartsKey, 3);
        Begin();
        // Makes sure the authored level itself is played: one that could not be loaded would fall
        // back to level 1 and might still be won.
        ASSERT_EQ(Level()->level, n);
        Press(Ui()->ButtonStart);
        // True only says that a panel ended play, and a loss does that too, so the winning panel
        // is checked separately below.
        EXPECT_TRUE(AutoSteer(300.0f));
        EXPECT_EQ(Ui()->ShownPanel(), 3) << Level()->cubes.size() << " cubes left";
        Leave(game);
    }
}

} // namespace
