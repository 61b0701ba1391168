/*
 * Tests the manager that interrupts play with an interstitial after a fixed period, preceded by a
 * short notice. BreakRig runs one frame to start it and then clears the recorded calls, so counts
 * begin at zero. The manager shares flags with the ad facade: UseBreakAds and Testing decide
 * whether it counts and shows, and canShowBreakAd is false while a break ad is up.
 */
#include "services/ads/break_ads_manager.h"

#include "support.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

using platform::AdFormat;
using svctest::ServicesRig;

namespace {

struct BreakRig : ServicesRig {
    Jurn_BreakAdsManager* breaks = nullptr;
    BreakRig() : ServicesRig(/*fill=*/true) {
        breaks = world.CreateObject("BreakAds")->AddComponent<Jurn_BreakAdsManager>();
        Frames(1);
        sdk.ClearCalls();
    }
    // A panel that does not exist yet counts as no notice.
    bool NoticeUp() const { return breaks->panelBreakAds && breaks->panelBreakAds->activeSelf(); }
};

TEST(BreakAds, NoticeThenABreakAdEvery45ScaledSeconds) {
    BreakRig rig;
    ASSERT_EQ(rig.breaks->INTERSTITIAL_BREAK_INTERVAL, 45);
    const auto ordinarySpacing = rig.ads->lastTimeShowInter;
    int frames = 0;
    // The limit of 3600 frames is 60 s, so a notice that never comes ends the loop and fails the
    // check below instead of hanging.
    while (!rig.NoticeUp() && frames < 60 * 60) {
        rig.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 45 * 60, 2) << "the notice comes after 45 s";
    EXPECT_EQ(rig.Shows("interstitial"), 0);
    // The two steps straddle the end of the notice: 1.45 s is too early, 1.55 s is past it.
    rig.Seconds(1.45);
    EXPECT_EQ(rig.Shows("interstitial"), 0) << "1.5 s of notice first";
    rig.Seconds(0.1);
    EXPECT_FALSE(rig.NoticeUp());
    ASSERT_EQ(rig.Shows("interstitial break"), 1);
    EXPECT_FALSE(rig.ads->canShowBreakAd);

    // While the break ad is on screen the timer stands still.
    rig.Seconds(100);
    EXPECT_EQ(rig.Shows("interstitial"), 1);
    EXPECT_FLOAT_EQ(rig.breaks->interstitialBreakTimer, 0.0f);
    rig.sdk.FinishShow(false);
    rig.Frames(1);
    EXPECT_TRUE(rig.ads->canShowBreakAd);
    EXPECT_EQ(rig.analytics.EventNames(), std::vector<std::string>{"break_Interstitial"});

    // The timer restarts from zero once the ad closes: 45 s plus 1.5 s of notice is 46.5 s, just
    // under this step.
    rig.Seconds(46.6);
    EXPECT_EQ(rig.Shows("interstitial break"), 2);
    EXPECT_EQ(rig.ads->lastTimeShowInter, ordinarySpacing)
        << "break ads leave the ordinary spacing alone";
}

TEST(BreakAds, TimerFollowsTheTimeScale) {
    struct Case {
        float scale;
        double realSeconds;
        float expectedTimer;
    };
    // The timer adds scaled time, so 100 real seconds at 0.01 count as 1. All three results stay
    // below 45, hence no notice.
    for (Case c : {Case{0.0f, 300.0, 0.0f}, Case{0.01f, 100.0, 1.0f}, Case{1.0f, 30.0, 30.0f}}) {
        SCOPED_TRACE(c.scale);
        BreakRig rig;
        engine::Time::setTimeScale(c.scale);
        rig.Seconds(c.realSeconds);
        EXPECT_NEAR(rig.breaks->interstitialBreakTimer, c.expectedTimer, 0.05f);
        EXPECT_FALSE(rig.NoticeUp());
        EXPECT_EQ(rig.Shows("interstitial"), 0);
    }
}

TEST(BreakAds, WithoutAnAdEachPeriodShowsOnlyTheNoticeAndRestarts) {
    BreakRig rig;
    rig.sdk.fill = false;
    // Turning fill off affects new loads; an ad that is already loaded has to be dropped as well.
    rig.sdk.SetLoaded(AdFormat::Interstitial, false);
    int notices = 0;
    bool was = false;
    // The second notice is due by about 91.5 s, two periods plus the first notice, so 95 s holds
    // exactly two.
    for (int f = 0; f < 60 * 95; ++f) {
        rig.Frames(1);
        if (rig.NoticeUp() && !was)
            ++notices;
        was = rig.NoticeUp();
    }
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(rig.Shows("interstitial"), 0);
    EXPECT_TRUE(rig.ads->canShowBreakAd);
}

TEST(BreakAds, StopsWhenBreakAdsAreOffOrInTestMode) {
    for (bool testing : {false, true}) {
        BreakRig rig;
        // The first pass switches break ads off. The second leaves them on in test mode, where the
        // timer still runs but no ad is shown.
        rig.ads->UseBreakAds = testing;
        rig.ads->Testing = testing;
        rig.Seconds(50);
        EXPECT_EQ(rig.Shows("interstitial"), 0);
        EXPECT_EQ(rig.breaks->interstitialBreakTimer > 1.0f, testing)
            << "with break ads off the timer does not count";
    }
}

TEST(BreakAds, PeriodComesFromTheRemoteConfigurationAndOddValuesFallBack) {
    for (int remote : {30, 0, -5}) {
        SCOPED_TRACE(remote);
        ServicesRig rig;
        // Set before the manager exists, because it takes its period over during start-up.
        rig.firebase->interstitial_break_interval = remote;
        engine::LogCapture log;
        auto* breaks = rig.world.CreateObject("BreakAds")->AddComponent<Jurn_BreakAdsManager>();
        rig.Frames(1);
        EXPECT_EQ(breaks->INTERSTITIAL_BREAK_INTERVAL, remote > 0 ? remote : 45);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "not positive"), remote <= 0);
    }
}

} // namespace
