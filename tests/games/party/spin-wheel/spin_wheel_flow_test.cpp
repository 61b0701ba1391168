// A whole spin in the real template on the simulated clock: start, spin, result,
// reset or next, the exits, and seeded random touches.
#include "spin_wheel_fixture.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

#include <random>

namespace wheel_test {
namespace {

class SpinWheelFlow : public WheelWorld {
protected:
    SPW_ResultSpinWheelPanel* Result() const { return controller->resultSpinWheel.get(); }
    SPW_ResetSpinWheelPanel* Reset() const { return controller->resetSpinWheel.get(); }
    engine::Rigidbody2D* Body() const { return wheel->spinBody.get(); }

    // From the start button to the result panel taking taps; the spin's facts.
    struct Spin {
        double pressed = 0, spinStarted = 0, chosen = 0, shown = 0;
        float restAngle = 0;
        float peakSpeed = 0;
    };
    Spin SpinToResult() {
        Spin s;
        s.pressed = world().clock().time;
        Tap(editor->startSpinButton.get());
        EXPECT_TRUE(RunUntil([&] { return wheel->isSpinning; }, 5.0f));
        s.spinStarted = world().clock().time;
        EXPECT_TRUE(RunUntil(
            [&] {
                s.peakSpeed = std::max(s.peakSpeed, std::abs(Body()->angularVelocity()));
                return wheel->isCalculatingResult;
            },
            60.0f));
        s.chosen = world().clock().time;
        s.restAngle = Body()->rotation();
        EXPECT_TRUE(RunUntil([&] { return Shown(Result()) && Result()->canvasGroup->interactable; },
                             10.0f));
        s.shown = world().clock().time;
        return s;
    }
};

TEST_F(SpinWheelFlow, AWholeSpinNamesTheLabelAtTheTopAndHoldsTheWheelStill) {
    const Labels labels{"Red", "Gold", "Lime", "Blue"};
    Open(labels);
    const Spin s = SpinToResult();

    // The wheel: one coloured segment per label, each the sector of its share.
    const auto& segments = controller->setupSpinWheel->segments();
    ASSERT_EQ(segments.size(), 4u);
    std::vector<glm::vec4> colours;
    for (const auto& seg : segments) {
        EXPECT_EQ(seg->GetComponent<engine::MeshFilter>()->mesh->positions,
                  SPW_SetupSpinWheel::SegmentMesh(static_cast<int>(colours.size()), 4,
                                                  controller->setupSpinWheel->radius)
                      .positions);
        colours.push_back(seg->GetComponent<engine::MeshRenderer>()->material.color);
    }
    EXPECT_NE(colours[0], colours[1]);

    // It turned for real: 2 s after the press, fast for 5 s, then slowing.
    EXPECT_NEAR(s.spinStarted - s.pressed, 1.2 + SPW_SpinWheelController::kStartDelay, 0.2);
    EXPECT_GT(s.peakSpeed, 300.0f);
    EXPECT_GT(s.chosen - s.spinStarted, wheel->spinFastDuration)
        << "the speed rule waited for the torque";
    EXPECT_FLOAT_EQ(wheel->maxAngular, Body()->angularDrag());

    // The label under the pointer, the wheel unmoved by the hold, the panel after it.
    const int index = SPW_SpinWheel::ResultIndex(s.restAngle, 4);
    EXPECT_EQ(wheel->lastIndex(), index);
    EXPECT_EQ(Result()->resultText->text, labels[static_cast<size_t>(index)]);
    EXPECT_NEAR(Body()->rotation(), s.restAngle, 0.01f);
    EXPECT_GE(s.shown - s.chosen, wheel->spinEndDuration);
    EXPECT_FALSE(wheel->isSpinning);
    EXPECT_FALSE(Shown(editor));
}

TEST_F(SpinWheelFlow, ResetReturnsToTheEditorWithTheLabelsTypedBefore) {
    Open({"Cat", "Dog"});
    Type(1, "Owl");
    SpinToResult();
    Tap(Result()->closeButton.get());
    ASSERT_TRUE(
        RunUntil([&] { return Shown(Reset()) && Reset()->canvasGroup->interactable; }, 3.0f));
    EXPECT_FALSE(Shown(Result()));
    const size_t before = ads.Interstitials().size();
    Tap(Reset()->resetButton.get());
    ASSERT_TRUE(RunUntil([&] { return Shown(editor); }, 3.0f));
    EXPECT_FALSE(Shown(Reset()));
    ASSERT_EQ(ads.Interstitials().size(), before + 1);
    EXPECT_EQ(ads.Interstitials().back(), "ResetGame");
    CloseAds();
    ASSERT_EQ(editor->itemResults.size(), 2u);
    EXPECT_EQ(Row(1)->inputField->text(), "Owl");

    // A second spin from the same labels works as the first.
    Run(2.5f);
    const Spin again = SpinToResult();
    EXPECT_EQ(Result()->resultText->text,
              (Labels{"Cat",
                      "Owl"})[static_cast<size_t>(SPW_SpinWheel::ResultIndex(again.restAngle, 2))]);
    EXPECT_EQ(controller->setupSpinWheel->segments().size(), 2u) << "the old segments went";
}

TEST_F(SpinWheelFlow, NextMovesOnToTheNextDeciderTool) {
    Open({"Cat", "Dog"});
    SpinToResult();
    Tap(Result()->closeButton.get());
    ASSERT_TRUE(
        RunUntil([&] { return Shown(Reset()) && Reset()->canvasGroup->interactable; }, 3.0f));
    Tap(Reset()->nextButton.get());
    ASSERT_TRUE(RunUntil([&] { return manager->currentMode->idPrefab != 89; }, 3.0f));
    const int next = manager->currentMode->idPrefab;
    EXPECT_TRUE(next == 87 || next == 88 || next == 91) << next;
    EXPECT_EQ(ads.Interstitials().back(), "SpinWheel");
}

TEST_F(SpinWheelFlow, BackLeavesForTheSpinWheelSectionFromEveryPanel) {
    struct Case {
        const char* panel;
        int spins;
    };
    for (const Case& c : {Case{"editor", 0}, Case{"result", 1}}) {
        SCOPED_TRACE(c.panel);
        rec.events.clear();
        Open({"Cat", "Dog"});
        engine::ui::Button* back = editor->backButton.get();
        if (c.spins) {
            SpinToResult();
            back = Result()->backButton.get();
        }
        Tap(back);
        EXPECT_TRUE(Saw("home"));
        world().DestroyImmediate(game);
        Run(0.2f);
        CloseAds();
    }
}

// Seeded random taps and drags over the whole screen for a minute: whatever they
// hit (rows, add, start, clear, panels, back), nothing logs an error.
TEST_F(SpinWheelFlow, SeededRandomTouchesLogNoError) {
    Open({"Cat", "Dog", "Owl"});
    log().Clear();
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> x(0, 1080), y(0, 1920);
    int finger = 500;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (frame % 7 == 0) {
            const glm::vec2 at{x(rng), y(rng)};
            world().input().Push({finger, engine::PointerEvent::Down, at});
            world().Frame(kFrame);
            world().input().Push({finger, engine::PointerEvent::Move, at + glm::vec2(8, -5)});
            world().Frame(kFrame);
            world().input().Push({finger++, engine::PointerEvent::Up, at + glm::vec2(8, -5)});
        }
        if (auto* field = engine::ui::InputField::Focused(); field && frame % 11 == 0)
            field->Insert(frame % 2 ? "ab" : "\xF0\x9F\x98\x80");
        if (frame % 90 == 0)
            ads.CloseShown();
        world().Frame(kFrame);
    }
    // The shell itself logs an error when Next leaves a tool outside the decider
    // rotation (this one is); that line is the shell's, not the wheel's.
    for (const auto& line : log().lines()) {
        if (line.text != "ID kh\u00f4ng t\u1ed3n t\u1ea1i trong m\u1ea3ng!") {
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        }
    }
}

} // namespace
} // namespace wheel_test
