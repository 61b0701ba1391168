// Small parts of the level screens: the progress bar's fill and count, the
// fly-to-meter icon, and the pause that coming back to the game opens.
#include "level_fixture.h"

#include "template/fly_to_meter.h"

#include "engine/ui/make.h"

namespace level_test {
namespace {

// Gives each test a fresh world holding just an empty canvas; the pause test further down uses
// LevelWorld directly because it opens a level.
class ScreenParts : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        world_.emplace();
        world_->MakeCurrent();
        canvasObj = &engine::ui::MakeCanvas(world(), "Canvas")->object();
    }
    engine::Object* canvasObj = nullptr;
};

TEST_F(ScreenParts, ProgressBarFillsAndCountsWholePercentsThenCallsBack) {
    engine::ui::Image* fill = engine::ui::MakeImage(*canvasObj, "Fill");
    engine::ui::Text* label = engine::ui::MakeText(*canvasObj, "Percent", "");
    auto* bar = canvasObj->AddComponent<UI::Utils::ProgressBar>();
    bar->filler = fill->handleAs<engine::ui::Image>();
    bar->textPercent = label->handleAs<engine::ui::Text>();
    int called = 0;
    // The start value is picked so that rounding shows: 0.101 x 100 is 10.1, which ceil takes to
    // 11, while rounding down or to nearest would give 10.
    bar->DoProgress(0.101f, 0.5f, 10.0f, " %", [&] { ++called; });
    // Checked before any frame runs, so DoProgress itself must set the starting fill.
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.101f);
    world().Frame(kFrame);
    EXPECT_EQ(label->text, "11 %") << "counts from ceil(from x 100)";
    // Slightly longer than the 10 second run, so the end values and the single callback are both
    // due by now.
    Run(10.1f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
    EXPECT_EQ(label->text, "50 %");
    EXPECT_EQ(called, 1);
}

TEST_F(ScreenParts, AFlyingIconEndsHiddenAndTheMeterPulsesBack) {
    engine::ui::Image* meter = engine::ui::MakeImage(*canvasObj, "Meter");
    engine::ui::RectOf(meter->object()).anchoredPosition = {300.0f, 800.0f};
    engine::ui::Image* icon = engine::ui::MakeImage(*canvasObj, "Icon");
    auto* fly = icon->object().AddComponent<Brimo::FlyToMeter>();
    fly->endScale = glm::vec3(1.5f);
    fly->duration = 0.2f;
    fly->index = 3;
    world().Frame(kFrame);
    fly->SetTarget(meter);
    fly->StartTween();
    Run(0.2f);
    EXPECT_TRUE(icon->object().activeSelf()) << "still bursting";
    // Starts at the meter's resting scale and keeps the largest value seen per frame, since the
    // pulse is over by the end of the loop and the final scale alone would not show it.
    float peak = 1.0f;
    for (int i = 0; i < 60; ++i) {
        world().Frame(kFrame);
        peak = std::max(peak, meter->transform().localScale().x);
    }
    EXPECT_FALSE(icon->object().activeSelf());
    EXPECT_GT(peak, 1.3f);
    EXPECT_NEAR(meter->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(LevelWorld, ComingBackToTheGameInPlayOpensPause) {
    OpenLevel(0);
    world().SendApplicationPause(false);
    world().Frame(kFrame);
    EXPECT_FALSE(Shown("Pause")) << "not in play on the home screen";
    StartPlay();
    // Leaving the game must not open the pause by itself; only the return, sent with false, does.
    world().SendApplicationPause(true);
    world().Frame(kFrame);
    EXPECT_FALSE(Shown("Pause"));
    world().SendApplicationPause(false);
    world().Frame(kFrame);
    EXPECT_TRUE(Shown("Pause"));
    // Opening the pause must also stop scaled game time.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

} // namespace
} // namespace level_test
