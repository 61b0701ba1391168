// The tutorial video panel against the scripted player: "Loading..." while it
// waits, the video plays once ready, and 30 s after opening it gives up.
#include "panels_fixture.h"

#include "shell/panels/video_tutorial_panel.h"

namespace shell_test {
namespace {

// Drives the tutorial panel with a scripted video player and plays out the waiting times on the
// test's own clock. The address is handed over before the panel is shown, and the player keeps
// preparing until the test calls FinishPrepare. The panel then plays the video or, 30 s after it
// was opened, settles on the failure text. Closing it stops the player and ends the count.
constexpr const char* kUrl = "https://tutorials.example.org/static/twinfold/tutorial/Sumo.mp4";

class VideoPanelTest : public PanelsWorld {
protected:
    void SetUp() override {
        PanelsWorld::SetUp();
        panel = Find<VideoTutorialPanel>();
        ASSERT_NE(panel, nullptr);
    }
    std::string Status() const { return panel->loadingText->text; }
    bool IndicatorShown() const { return Shown(panel->loading.get()); }

    VideoTutorialPanel* panel = nullptr;
};

TEST_F(VideoPanelTest, TheRivalPanelOpensItAndHandsItTheFoundAddress) {
    EXPECT_FALSE(Shown(panel));
    // The rival panel refers to the panel's object, not to its component, and opens it by that.
    EXPECT_EQ(rival->tutorialPanel.get(), &panel->object());
    ASSERT_TRUE(rival->prepareTutorial);
    rival->prepareTutorial(kUrl);
    // Address, looping and muting are all set by the hand-over, before the panel has been opened.
    EXPECT_EQ(video.Url(), kUrl);
    EXPECT_TRUE(video.Looping());
    EXPECT_TRUE(video.AudioTrackMuted(0));
    rival->OpenTutorial();
    Run(0.1f);
    EXPECT_TRUE(Shown(panel));
    EXPECT_TRUE(video.Preparing());
    EXPECT_EQ(Status(), "Loading...");
    video.FinishPrepare(true);
    Run(0.5f);
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_FALSE(IndicatorShown());
    EXPECT_EQ(video.RenderTarget(), VideoTutorialPanel::kRenderTarget);
    Tap(panel->CloseTutorialBtn.get());
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_EQ(video.RenderTarget(), 0); // the texture is released
}

// Ready at 29 s plays; at 31 s, or never (a failing player), the failure text stays.
TEST_F(VideoPanelTest, GivesUpThirtySecondsAfterOpening) {
    const struct {
        float readyAt; // < 0: the player fails
        bool plays;
    } cases[] = {{1.0f, true}, {29.0f, true}, {31.0f, false}, {-1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readyAt);
        panel->PrepareVideoTutorial(kUrl);
        panel->object().SetActive(true);
        if (c.readyAt < 0) {
            Run(0.5f);
            video.FinishPrepare(false, "cannot open");
            // 0.5 s, 29 s and the 0.5 s after the branch add up to 30 s, when the failure text
            // must be there.
            Run(29.0f);
        } else {
            Run(c.readyAt);
            // The case at 31 s skips this check, as the panel has already given up by then.
            if (c.readyAt < VideoTutorialPanel::kGiveUpSeconds) {
                EXPECT_EQ(Status(), "Loading...");
                EXPECT_TRUE(IndicatorShown());
            }
            video.FinishPrepare(true);
            // Brings these cases to the same 31.5 s after opening: ready at 29 s leaves 2.5 s,
            // ready at 31 s leaves 0.5 s.
            Run(31.5f - c.readyAt);
        }
        Run(0.5f);
        EXPECT_EQ(video.IsPlaying(), c.plays);
        EXPECT_EQ(IndicatorShown(), !c.plays);
        if (!c.plays) {
            EXPECT_EQ(Status(), "Sorry we can not load this video");
        }
        // Five more seconds show that the outcome lasts and that a late video does not start after
        // all.
        Run(5.0f);
        if (!c.plays) {
            EXPECT_FALSE(video.IsPlaying()) << "a video prepared after the give-up never starts";
            EXPECT_EQ(Status(), "Sorry we can not load this video");
        }
        // The same panel serves the next case, so it is closed to let the count start afresh.
        panel->CloseTutorial();
        Run(0.1f);
    }
}

TEST_F(VideoPanelTest, ReopeningCountsThirtySecondsAgainAndWithoutAnAddressItGivesUp) {
    // The rival panel's request failed: the panel got no address at all.
    rival->OpenTutorial();
    Run(20.0f);
    panel->CloseTutorial();
    Run(0.1f);
    rival->OpenTutorial();
    // 40 s have passed since the first opening but 20 s since the second, so the panel must still
    // be waiting.
    Run(20.0f);
    EXPECT_EQ(Status(), "Loading...") << "the count restarts when the panel is opened again";
    // Now 30.5 s since the second opening, just past the limit.
    Run(10.5f);
    EXPECT_EQ(Status(), "Sorry we can not load this video");
    EXPECT_FALSE(video.IsPlaying());
}

} // namespace
} // namespace shell_test
