/*
 * Drives the ad facade through a rig that holds a scripted ads SDK, recorded analytics and
 * controllable clocks. A test sets what is loaded, asks for an ad, runs frames, ends the show
 * through the SDK and then checks callbacks, popups, events and the SDK's call list. The rig moves
 * time in two ways: Wall advances the clock that spaces the ads, while Seconds runs frames and
 * does not count towards that spacing. Rewarded requests are covered by a table, the other formats
 * by single tests.
 */
#include "support.h"

#include "engine/core/time.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

using platform::AdFormat;
using svctest::ServicesRig;

namespace {

TEST(AdAssignment, InterstitialsAreSpacedInWallClockTimeWhenBreakAdsAreOff) {
    ServicesRig rig;
    ASSERT_TRUE(rig.firebase->isFirebaseReady);
    // The wall times below are chosen around this value, so a different default has to stop the
    // test here instead of failing later in a confusing place.
    ASSERT_EQ(rig.ads->ad_interval, 120) << "the remote default reached the facade";
    rig.ads->UseBreakAds = false;

    rig.ads->ShowInterstitial("Mini Golf", 10);
    EXPECT_EQ(rig.Shows("interstitial"), 0) << "the first one waits a whole interval after start";
    // Half a second short of the interval; the further second below brings the total to 120.5,
    // just past it.
    rig.Wall(119.5);
    rig.ads->ShowInterstitial("Mini Golf", 10);
    EXPECT_EQ(rig.Shows("interstitial"), 0);

    rig.Wall(1.0);
    rig.ads->ShowInterstitial("Mini Golf", 10);
    ASSERT_EQ(rig.Shows("interstitial MiniGolf"), 1) << "shown with the blanks removed";
    EXPECT_TRUE(rig.ads->isWatchingInterstitial);
    rig.Frames(1);
    // Ends the show without a reward. The watching flag is read only after another frame has let
    // the facade handle the close.
    rig.sdk.FinishShow(false);
    rig.Frames(1);
    EXPECT_FALSE(rig.ads->isWatchingInterstitial);

    // Spacing counts wall-clock time: frames and time scale do not matter.
    engine::Time::setTimeScale(0.0f);
    // If these 200 s counted, the next request would be far beyond the interval and would show.
    // With only the 60 s of wall time after them it is dropped.
    rig.Seconds(200);
    engine::Time::setTimeScale(1.0f);
    rig.Wall(60);
    rig.ads->ShowInterstitial("SpinWheel", 10);
    EXPECT_EQ(rig.Shows("interstitial"), 1) << "dropped inside the interval, not deferred";
    rig.Wall(61);
    // 60 + 61 = 121 s since the last ad, so this request passes. It has to be made anew, since the
    // dropped one was not kept for later.
    rig.ads->ShowInterstitial("SpinWheel", 10);
    EXPECT_EQ(rig.Shows("interstitial SpinWheel"), 1);
    EXPECT_TRUE(rig.analytics.Events().empty()) << "ordinary interstitials send no event";
}

TEST(AdAssignment, BreakModeAndTestModeNeverShowAnOrdinaryInterstitial) {
    for (bool testing : {false, true}) {
        SCOPED_TRACE(testing ? "test mode" : "break-ad mode");
        ServicesRig rig;
        rig.ads->Testing = testing;
        rig.ads->UseBreakAds = !testing;
        // Long past the interval, so spacing cannot be the reason that nothing shows.
        rig.Wall(10000);
        rig.ads->ShowInterstitial("Mini Golf", 10);
        rig.Frames(2);
        EXPECT_EQ(rig.Shows("interstitial"), 0);
        EXPECT_FALSE(rig.ads->isWatchingInterstitial);
    }
}

// One rewarded request, from the ad that is loaded to what the caller and the
// player see.
struct RewardedCase {
    const char* name;
    bool rewardedLoaded;
    bool interstitialLoaded;
    bool insideInterval;
    bool testing;
    // How the scripted SDK ends the request. Only the first two put an ad on screen that the test
    // then has to close; NoShow means that the SDK is not asked to show anything.
    enum Outcome { Earn, CloseWithoutReward, ShowFails, NoShow } outcome;
    double secondsOnScreen; // before the player closes it
    const char* where;
    // Expected.
    int completes;
    // May be 0 together with 0 completes: when nothing is loaded, the player gets the popup but
    // neither callback runs.
    int fails;
    bool errorPopup;
    const char* event; // "" for none
    const char* shown; // SDK show call prefix, "" for none
};

class Rewarded : public ::testing::TestWithParam<RewardedCase> {};

TEST_P(Rewarded, EndsAsThePlayerSeesIt) {
    const RewardedCase& c = GetParam();
    // Without automatic fill the loads bring nothing, so the two SetLoaded calls below alone
    // decide which formats are available.
    ServicesRig rig(/*fill=*/false);
    rig.ads->Testing = c.testing;
    // One second past the 120 s interval. Cases inside the interval skip this and stay at the
    // start time.
    if (!c.insideInterval)
        rig.Wall(121);
    rig.sdk.SetLoaded(AdFormat::Rewarded, c.rewardedLoaded);
    rig.sdk.SetLoaded(AdFormat::Interstitial, c.interstitialLoaded);
    // Has to be set before the request, because the show is attempted as part of it.
    rig.sdk.fail_show = c.outcome == RewardedCase::ShowFails;

    int completes = 0, fails = 0;
    rig.ads->ShowRewardedVideo([&] { ++completes; }, [&] { ++fails; }, c.where, 0);
    // Gives the show a frame to start, so that FinishShow below has something to end.
    rig.Frames(1);
    if (c.outcome == RewardedCase::Earn || c.outcome == RewardedCase::CloseWithoutReward) {
        // Time on screen runs through frames here, and it decides whether a close without a reward
        // still counts as watched.
        rig.Seconds(c.secondsOnScreen);
        ASSERT_TRUE(rig.sdk.FinishShow(c.outcome == RewardedCase::Earn));
    }
    rig.Frames(2);

    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(fails, c.fails);
    EXPECT_EQ(rig.errorPopup->IsShowing(), c.errorPopup);
    if (c.errorPopup) {
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the ad-error popup stops time";
    }
    std::vector<std::string> events;
    if (*c.event)
        events.push_back(c.event);
    EXPECT_EQ(rig.analytics.EventNames(), events);
    // An empty prefix matches every show call, so this bounds the total to one or none; the check
    // after it then pins down which ad it was.
    EXPECT_EQ(rig.Shows(""), *c.shown ? 1 : 0);
    if (*c.shown) {
        EXPECT_EQ(rig.Shows(c.shown), 1);
    }
    EXPECT_FALSE(rig.ads->AnyAdsIsWatching());
}

// Blanks are stripped on the way out, so this placement appears as "PremiumGame:MiniGolf" in the
// SDK call and, with _Rewarded or _Interstitial appended, in the event.
constexpr const char* kPremium = "PremiumGame: Mini Golf";

// With the default threshold of 20 s, closing after 5 or 19 s fails with the popup, while 25 s
// completes but sends no event. An interstitial stands in when no rewarded ad is loaded. Inside
// the interval the request fails even with both loaded, and test mode completes without any ad or
// wait.
INSTANTIATE_TEST_SUITE_P(
    AdAssignment, Rewarded,
    ::testing::Values(
        RewardedCase{"Watched", true, true, false, false, RewardedCase::Earn, 30, kPremium, 1, 0,
                     false, "PremiumGame:MiniGolf_Rewarded", "rewarded PremiumGame:MiniGolf"},
        RewardedCase{"WatchedWithoutPlacementSendsNoEvent", true, false, false, false,
                     RewardedCase::Earn, 30, "", 1, 0, false, "", "rewarded"},
        RewardedCase{"ClosedAfter5s", true, false, false, false, RewardedCase::CloseWithoutReward,
                     5, kPremium, 0, 1, true, "", "rewarded"},
        RewardedCase{"ClosedAfter19s", true, false, false, false, RewardedCase::CloseWithoutReward,
                     19, kPremium, 0, 1, true, "", "rewarded"},
        RewardedCase{"ClosedAfter25sCountsAsWatched", true, false, false, false,
                     RewardedCase::CloseWithoutReward, 25, kPremium, 1, 0, false, "", "rewarded"},
        RewardedCase{"FailsToShow", true, false, false, false, RewardedCase::ShowFails, 0, kPremium,
                     0, 1, true, "", "rewarded"},
        RewardedCase{"OnlyAnInterstitialLoaded", false, true, false, false, RewardedCase::Earn, 3,
                     kPremium, 1, 0, false, "PremiumGame:MiniGolf_Interstitial",
                     "interstitial PremiumGame:MiniGolf"},
        RewardedCase{"NothingLoaded", false, false, false, false, RewardedCase::NoShow, 0, kPremium,
                     0, 0, true, "", ""},
        RewardedCase{"InsideTheIntervalSaysSoAndFails", true, true, true, false,
                     RewardedCase::NoShow, 0, kPremium, 0, 1, true, "", ""},
        RewardedCase{"TestModeCompletesAtOnce", false, false, true, true, RewardedCase::NoShow, 0,
                     kPremium, 1, 0, false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdAssignment, RewardedLeniencyIsANamedPolicy) {
    RewardedFailurePolicy policy;
    // The threshold is inclusive: 19.99 s is too short, exactly 20 s is enough.
    EXPECT_FALSE(policy.CountsAsWatched(19.99));
    EXPECT_TRUE(policy.CountsAsWatched(20.0));
    policy.countsAsWatchedAfterSeconds = 1e9; // a strict build: only a reward counts
    ServicesRig rig(false);
    rig.ads->rewardedFailurePolicy = policy;
    rig.Wall(121);
    rig.sdk.SetLoaded(AdFormat::Rewarded, true);
    int completes = 0, fails = 0;
    rig.ads->ShowRewardedVideo([&] { ++completes; }, [&] { ++fails; }, "home", 0);
    // Three times the default threshold, so the close below would count as watched if the facade
    // ignored the policy it was given.
    rig.Seconds(60);
    rig.sdk.FinishShow(false);
    rig.Frames(1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(fails, 1);
}

TEST(AdAssignment, SecondTapWhileAVideoStartsIsTheSameRequest) {
    ServicesRig rig(false);
    rig.Wall(121);
    rig.sdk.SetLoaded(AdFormat::Rewarded, true);
    int completes = 0, fails = 0;
    rig.ads->ShowRewardedVideo([&] { ++completes; }, [&] { ++fails; }, "home", 0);
    // Made before any frame has run, while the first request is still starting. It must neither
    // open the popup nor call its own failure callback, and the single reward must complete only
    // once.
    rig.ads->ShowRewardedVideo([&] { ++completes; }, [&] { ++fails; }, "home", 0);
    rig.Frames(1);
    EXPECT_FALSE(rig.errorPopup->IsShowing());
    rig.sdk.FinishShow(true);
    rig.Frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(rig.Shows("rewarded"), 1);
}

TEST(AdAssignment, NoAdvertisingEventBeforeTheRemoteConfigurationIsActive) {
    ServicesRig rig(false);
    // Holds back events only. The reward is still granted, so a missing remote configuration costs
    // the player nothing.
    rig.firebase->isFirebaseReady = false;
    rig.Wall(121);
    rig.sdk.SetLoaded(AdFormat::Rewarded, true);
    int completes = 0;
    // No failure callback is given; the request succeeds, so none is needed here.
    rig.ads->ShowRewardedVideo([&] { ++completes; }, nullptr, "home", 0);
    rig.Frames(1);
    rig.sdk.FinishShow(true);
    rig.Frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(rig.analytics.Events().empty());
}

TEST(AdAssignment, AppOpenAdOnlyOnARealReturnToTheApp) {
    ServicesRig rig;
    ASSERT_TRUE(rig.sdk.IsLoaded(AdFormat::AppOpen)) << "the facade loads the formats itself";
    rig.world.SendApplicationFocus(false);
    EXPECT_EQ(rig.Shows("app_open"), 0) << "losing focus does nothing";
    // No wall time has passed since the start, so the ad interval does not apply to this format.
    rig.world.SendApplicationFocus(true);
    ASSERT_EQ(rig.Shows("app_open"), 1);
    rig.Frames(1);
    // Closing a full-screen ad returns focus to the app, which looks like the player coming back.
    // Without telling the two apart, each app-open ad would trigger the next.
    rig.sdk.FinishShow(false); // closes and gives focus back
    rig.Frames(3);
    EXPECT_EQ(rig.Shows("app_open"), 1) << "no app-open ad after an app-open ad";

    rig.ads->UseBreakAds = false;
    rig.Wall(121);
    rig.ads->ShowInterstitial("Mini Golf", 10);
    ASSERT_EQ(rig.Shows("interstitial"), 1);
    rig.Frames(1);
    rig.sdk.FinishShow(false);
    rig.Frames(3);
    EXPECT_EQ(rig.Shows("app_open"), 1) << "no app-open ad after closing an interstitial";

    rig.world.SendApplicationFocus(false);
    // A loss and a return of focus with no ad in between is a real return, even directly after the
    // interstitial has closed.
    rig.world.SendApplicationFocus(true);
    EXPECT_EQ(rig.Shows("app_open"), 2) << "the player came back to the app";
}

TEST(AdAssignment, LoadsFromTheAdsRecordAndRetriesAFailedLoadLater) {
    ServicesRig rig(/*fill=*/false);
    using svctest::CountPrefix;
    EXPECT_EQ(CountPrefix(rig.sdk.Calls(), "Load interstitial inter-unit"), 1);
    EXPECT_EQ(CountPrefix(rig.sdk.Calls(), "Load rewarded reward-unit"), 1);
    EXPECT_EQ(CountPrefix(rig.sdk.Calls(), "Load app_open open-unit"), 1);
    // One second before the retry is due at the earliest, so the count must still be the single
    // first attempt.
    rig.Seconds(29);
    EXPECT_EQ(CountPrefix(rig.sdk.Calls(), "Load interstitial"), 1);
    // Switched on before the retry, so the second load succeeds. It falls between 29 and 31 s,
    // since the two steps add up to 31.
    rig.sdk.fill = true;
    rig.Seconds(2);
    EXPECT_EQ(CountPrefix(rig.sdk.Calls(), "Load interstitial"), 2);
    EXPECT_TRUE(rig.ads->IsInterstitialAdReady());
}

TEST(AdAssignment, ALaterCopyLeavesTheFirstAsTheInstance) {
    ServicesRig rig;
    engine::Object* second = rig.world.CreateObject("Second");
    second->AddComponent<AdAssignment>();
    // The duplicate is removed by the time a frame has run, so the lookups follow after it.
    rig.Frames(1);
    EXPECT_EQ(AdAssignment::Instance(), rig.ads);
    EXPECT_EQ(rig.world.Find("Second"), nullptr) << "the duplicate's object is gone";
}

TEST(AdAssignment, AnEmptyAdsRecordRequestsNothingAndSaysSo) {
    ServicesRig rig;
    engine::LogCapture log;
    // A separate SDK with an empty call list, so the loads that the rig made during its own setup
    // do not disturb the counts.
    platform::ScriptedAdsSdk sdk;
    rig.ads->Configure(&sdk, &rig.analytics, Tools::ConfigureAds{});
    sdk.Initialize({}, nullptr);
    rig.Frames(3);
    // The prefix also covers LoadInline, so this rules out banner requests as well as the
    // full-screen formats.
    EXPECT_EQ(svctest::CountPrefix(sdk.Calls(), "Load"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no interstitial unit id"));
    rig.ads->ShowBaseBanner();
    EXPECT_EQ(svctest::CountPrefix(sdk.Calls(), "LoadInline"), 0);
    // Points the facade back to the rig's SDK before the local one goes out of scope. The rig was
    // declared first and is destroyed last, so it would otherwise be left with a pointer to a dead
    // object.
    rig.ads->Configure(&rig.sdk, &rig.analytics, svctest::TestAdsConfig());
}

TEST(AdAssignment, BaseBannerShowsAndHidesTheRecordsUnit) {
    ServicesRig rig;
    rig.ads->ShowBaseBanner();
    rig.Frames(1);
    EXPECT_EQ(svctest::CountPrefix(rig.sdk.Calls(), "LoadInline banner banner-unit"), 1);
    rig.ads->HideBaseBanner();
    // The second show finds the view already loaded and only makes it visible, which is why the
    // counts below are one hide, one show and still one load.
    rig.ads->ShowBaseBanner();
    EXPECT_EQ(svctest::CountPrefix(rig.sdk.Calls(), "HideInline banner-unit"), 1);
    EXPECT_EQ(svctest::CountPrefix(rig.sdk.Calls(), "ShowInline banner-unit"), 1)
        << "the loaded view is shown again, not requested again";
    EXPECT_EQ(svctest::CountPrefix(rig.sdk.Calls(), "LoadInline"), 1);
}

} // namespace
