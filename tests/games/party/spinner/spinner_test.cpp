/*
 * Checks the spinner tool first as a bare snapping rule on tabled angles, then as the real
 * template driven by simulated fingers. The tests that play open a game, which sets the shared
 * pointers, and then push pointer events with a frame after each. The speed at release decides
 * between a spin and a dead stop; a spin comes to rest on a sector mark, counts one result and
 * shows its label until Restart. The label record is also loaded by itself to check its length
 * rule.
 */
#include "games/match_fixture.h"
#include "games/party/tool_monkey.h"

#include "games/party/spinner/register.h"
#include "games/party/spinner/spinner_config.h"
#include "games/party/spinner/ui_spin.h"

#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/graphic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using games_test::kFrame;

// Twelve sectors put a mark every 30 degrees. Counter-clockwise takes the next mark above, even
// from a mark (30 gives 60); clockwise takes the mark at or below (30 stays, 29.9 gives 0). Angles
// are first brought into one turn, so -15 clockwise acts as 345 and gives 330, label 11. The mark
// may be 360, but its label wraps to 0.
TEST(SpinnerSnap, EndsOnTheNextMarkInItsDirection) {
    struct Case {
        float degrees;
        bool clockWise;
        float mark;
        int label;
    };
    const Case cases[] = {
        {0, false, 30, 1},    {0, true, 0, 0},         {15, true, 0, 0},     {15, false, 30, 1},
        {29.9f, true, 0, 0},  {30, true, 30, 1},       {30, false, 60, 2},   {345, false, 360, 0},
        {345, true, 330, 11}, {359.5f, false, 360, 0}, {-15, true, 330, 11}, {-15, false, 360, 0},
        {725, true, 0, 0},    {185, false, 210, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.degrees) + (k.clockWise ? " cw" : " ccw"));
        const UISpin::Snap s = UISpin::SnapOf(k.degrees, k.clockWise, 12);
        EXPECT_FLOAT_EQ(s.degrees, k.mark);
        EXPECT_EQ(s.index, k.label);
    }
}

class SpinnerWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/party/spinner");
        RegisterSpinner(world());
    }
    void Open() {
        Settings(89, false, BotState::Easy, false, GameState::HOME);
        game = Arrive("Spinner");
        ASSERT_NE(game, nullptr);
        spin = game->GetComponentInChildren<UISpin>();
        ASSERT_NE(spin, nullptr);
    }
    float Speed() const { return spin->spinBody->angularVelocity(); }

    // A finger put down at `from`, moved by `step` each frame for `frames` frames
    // and lifted where it is.
    void Drag(glm::vec2 from, glm::vec2 step, int frames) {
        // A new finger for each drag, so its events are not taken for those of an earlier touch.
        const int id = NextFinger();
        glm::vec2 at = from;
        world().input().Push({id, engine::PointerEvent::Down, at});
        world().Frame(kFrame);
        for (int i = 0; i < frames; ++i) {
            at += step;
            world().input().Push({id, engine::PointerEvent::Move, at});
            world().Frame(kFrame);
        }
        world().input().Push({id, engine::PointerEvent::Up, at});
        world().Frame(kFrame);
    }
    // The first press only takes its point; the drag after it turns the spinner.
    void Flick(glm::vec2 step, glm::vec2 from = {540, 1100}) {
        TapAt(from);
        Drag(from, step, 8);
    }

    // Both point into the game opened last. Once a test destroys that game, they must not be used
    // until Open has run again.
    engine::Object* game = nullptr;
    UISpin* spin = nullptr;
};

TEST_F(SpinnerWorld, AFlickSpinsSnapsToAMarkAndShowsItsLabel) {
    Open();
    Flick({40, 0});
    ASSERT_TRUE(spin->isSpinning);
    ASSERT_TRUE(RunUntil([&] { return spin->results() == 1; }, 30.0f));
    const float z = spin->spinBody->rotation();
    const float mark = std::round(z / 30.0f) * 30.0f;
    EXPECT_NEAR(z, mark, 0.01f) << "it rests on a sector mark";
    // Adding 120, ten whole turns of 12 marks, keeps the remainder positive after clockwise turns:
    // a mark of -90 gives -3, then 117, then index 9. The last % 12 turns a 12 reached by rounding
    // back into 0.
    const int index = static_cast<int>(std::lround(std::fmod(mark / 30.0f + 120.0f, 12.0f))) % 12;
    EXPECT_EQ(spin->shown(), spin->spinResults[static_cast<std::size_t>(index)]);
    EXPECT_TRUE(spin->spinResult->activeInHierarchy());
    Run(1.0f);
    EXPECT_NEAR(spin->spinBody->rotation(), z, 0.01f) << "no new spin before Restart";
}

// Only the size of the movement matters, not its sign: left and down compares 40 with twice 5 and
// is horizontal.
TEST_F(SpinnerWorld, AFlickIsHorizontalOnlyWhenItsSidewaysMovementIsTheLarger) {
    struct Case {
        const char* what;
        glm::vec2 step;
        bool horizontal;
    };
    // The vertical movement counts twice: 30 across and 20 up is vertical.
    for (const Case& k :
         {Case{"across", {40, 0}, true}, Case{"up", {0, 40}, false},
          Case{"across, a little up", {30, 10}, true},
          Case{"across and doubled up", {30, 20}, false}, Case{"left and down", {-40, -5}, true}}) {
        SCOPED_TRACE(k.what);
        Open();
        Flick(k.step);
        EXPECT_EQ(spin->horizontal, k.horizontal);
        world().Destroy(game);
        world().Frame(kFrame);
    }
}

TEST_F(SpinnerWorld, ASlowReleaseStopsItDeadAndForgetsThePoint) {
    Open();
    // 8 units a frame at 60 frames a second is 480 a second, under the 600 needed.
    Flick({8, 0});
    EXPECT_FALSE(spin->isSpinning);
    EXPECT_EQ(Speed(), 0.0f);
    // A zero point stands for no point taken, so the next press starts over instead of measuring
    // from the old place.
    EXPECT_EQ(spin->prevPos, glm::vec2(0.0f));
}

// 900 a second at 60 frames and 450 a second at 30 both move 15 units a frame, yet only the first
// may spin. A threshold on the movement per frame could not tell them apart.
TEST_F(SpinnerWorld, TheFlickThresholdIsPerSecondNotPerFrame) {
    struct Case {
        float fps;
        float unitsPerSecond;
        bool spins;
    };
    // 900 a second is 7.5 a frame at 120 frames; 450 a second is 15 a frame at 30.
    for (const Case& k :
         {Case{60, 900, true}, Case{120, 900, true}, Case{30, 450, false}, Case{60, 450, false}}) {
        SCOPED_TRACE(std::to_string(k.fps) + " fps, " + std::to_string(k.unitsPerSecond));
        Open();
        const float frame = 1.0f / k.fps;
        const int id = NextFinger();
        glm::vec2 at{540, 1100};
        // The same press and drag as in Flick, written out because each frame here must last as
        // long as the case says, not kFrame.
        world().input().Push({id, engine::PointerEvent::Down, at});
        world().Frame(frame);
        world().input().Push({id, engine::PointerEvent::Up, at});
        world().Frame(frame);
        world().input().Push({id, engine::PointerEvent::Down, at});
        world().Frame(frame);
        for (int i = 0; i < 5; ++i) {
            at.x += k.unitsPerSecond * frame;
            world().input().Push({id, engine::PointerEvent::Move, at});
            world().Frame(frame);
        }
        world().input().Push({id, engine::PointerEvent::Up, at});
        world().Frame(frame);
        EXPECT_EQ(spin->isSpinning, k.spins);
        world().Destroy(game);
        world().Frame(kFrame);
    }
}

TEST_F(SpinnerWorld, RestartClearsTheResultAndTheLastPoint) {
    Open();
    Flick({40, 0});
    ASSERT_TRUE(RunUntil([&] { return spin->results() == 1; }, 30.0f));
    TapAt(tool_test::MiddleOf(spin->restartButton.get()));
    EXPECT_FALSE(spin->isSpinning);
    EXPECT_FALSE(spin->spinResult->activeInHierarchy());
    EXPECT_TRUE(spin->spinResultText->text.empty());
    EXPECT_EQ(spin->prevPos, glm::vec2(0.0f)) << "a press after Restart starts a fresh drag";
    // A finger put down far from the last point does not count the jump as a flick.
    TapAt({100, 300});
    // The flick before ended at (860, 1100), so measured from there this press would be a jump of
    // 760 across and 800 up in one step.
    EXPECT_FALSE(spin->isSpinning);
    Flick({-40, 0});
    EXPECT_TRUE(spin->isSpinning);
}

// The spinner has 12 sectors and needs one label for each. A list of 3, 0 or 13 is replaced whole
// by the defaults, neither padded nor cut.
TEST_F(SpinnerWorld, ALabelListOfAnotherLengthIsRefusedAtLoad) {
    struct Case {
        const char* json;
        std::size_t count;
        bool refused;
    };
    for (const Case& k :
         {Case{R"({"labels": ["a", "b", "c"]})", 12, true}, Case{R"({"labels": []})", 12, true},
          Case{R"({"labels": ["a","b","c","d","e","f","g","h","i","j","k","l","m"]})", 12, true},
          Case{R"({"labels": ["a","b","c","d","e","f","g","h","i","j","k","l"]})", 12, false}}) {
        SCOPED_TRACE(k.json);
        shell_test::WriteFile(assets_ / "Spinner.json", k.json);
        log().Clear();
        const SpinnerConfig c = SpinnerConfig::Load();
        EXPECT_EQ(c.labels.size(), k.count);
        // The default list begins with "1" and the written ones with "a", so the first label tells
        // which list was kept.
        EXPECT_EQ(c.labels.front() == "1", k.refused);
        EXPECT_EQ(log().Contains(engine::LogLevel::Warning, "'labels'"), k.refused);
    }
}

TEST_F(SpinnerWorld, MonkeyTouchesForTwoMinutesShowLabelsWithoutAnErrorLine) {
    Open();
    std::set<std::string> shown;
    tool_test::MonkeyRun(world(), 5, 120.0f, [&] {
        if (spin->results() > 0)
            shown.insert(spin->shown());
    });
    // Without at least one finished spin, a run free of errors would prove little.
    EXPECT_FALSE(shown.empty()) << "no label was ever shown";
    EXPECT_EQ(tool_test::Errors(log()), "");
}

} // namespace
