/*
 * Drives a simulated ad SDK by hand: calls make requests, Update moves its clock, and the
 * resulting callbacks wait in the engine's main-thread queue until Drain runs them. A recorder
 * turns those callbacks into text lines, so a test can compare both their order and their number.
 * A fixture supplies a fresh SDK in a temporary folder for the load, show and banner tests. The
 * remaining tests cover the settings file, the ads config record and a second SDK whose outcomes
 * the test scripts itself.
 */
#include "engine/core/main_thread.h"
#include "engine/log/log.h"
#include "platform/ads/ads_config.h"
#include "platform/ads/local_ads_sdk.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "support.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

// Every callback of an SDK as a line, in the order they ran.
struct AdRecorder {
    std::vector<std::string> lines;

    // Subscribes to the events of each format and to the two SDK-wide ones. The handlers keep a
    // pointer to this recorder, so it must stay at its address and outlive any callback that still
    // reaches it.
    explicit AdRecorder(AdsSdk& sdk) {
        for (int i = 0; i < kAdFormatCount; ++i) {
            const std::string n = AdFormatName(static_cast<AdFormat>(i));
            auto& e = sdk.Events(static_cast<AdFormat>(i));
            // The format name is copied into the handler, as the loop's own string is gone by the
            // time an event fires.
            auto line = [this, n](const std::string& what) { lines.push_back(n + " " + what); };
            e.loaded.Add([line](const AdInfo&) { line("loaded"); });
            e.failed_to_load.Add([line](const AdInfo&, const AdError& err) {
                line("failed_to_load " + std::to_string(static_cast<int>(err.code)));
            });
            e.shown.Add([line](const AdInfo&) { line("shown"); });
            e.failed_to_show.Add([line](const AdInfo&, const AdError& err) {
                line("failed_to_show " + std::to_string(static_cast<int>(err.code)));
            });
            e.closed.Add([line](const AdInfo&) { line("closed"); });
            e.paid.Add([line](const AdInfo&, const AdValue&) { line("paid"); });
        }
        sdk.reward_earned.Add([this](const AdInfo& info, const AdReward&) {
            lines.push_back(std::string(AdFormatName(info.format)) + " reward");
        });
        sdk.focus_changed.Add(
            [this](bool focus) { lines.push_back(focus ? "focus regained" : "focus lost"); });
    }
    // Hands over the lines and leaves the list empty, so the next check sees just what happened
    // since.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Writes a code as the same number the recorder does, so expected lines match its text.
std::string Code(AdErrorCode c) {
    return std::to_string(static_cast<int>(c));
}

// Owns the folder, the SDK and its recorder. A test may call InitSdk again to start over with
// other options, and init then collects the results of all those starts.
class LocalAds : public ::testing::Test {
public: // the case tables below reach in
    // The queue is static and outlives a test, so callbacks left by an earlier one would otherwise
    // run in this test's first Drain.
    LocalAds() { engine::MainThread::Clear(); }
    void SetUp() override { InitSdk(); }

    // Replacing the SDK before the recorder means the old SDK is gone before the object its
    // handlers point to. The new recorder subscribes before Initialize, and Drain delivers the
    // result. The two flags are consent and test mode, in that order.
    void InitSdk(AdsInitOptions options = {"app-key", true, false}) {
        sdk = std::make_unique<LocalAdsSdk>(dir.path());
        rec = std::make_unique<AdRecorder>(*sdk);
        sdk->Initialize(options, [this](const AdsInitResult& r) { init.push_back(r); });
        engine::MainThread::Drain();
    }
    // Update alone just queues callbacks, so time and delivery are advanced together. Step(0.0)
    // delivers what is waiting without moving the clock.
    void Step(double dt) {
        sdk->Update(dt);
        engine::MainThread::Drain();
    }
    // Loads a full-screen format and lets it fill.
    void LoadReady(AdFormat f) {
        // Advancing by exactly the fill delay is enough to fill. Take then drops the "loaded"
        // line, so a test's expectations start at its own calls.
        sdk->Load(f, "unit");
        Step(sdk->Settings().fill_delay);
        rec->Take();
    }

    tftest::TempDir dir;
    std::unique_ptr<LocalAdsSdk> sdk;
    std::unique_ptr<AdRecorder> rec;
    std::vector<AdsInitResult> init;
};

class FullScreenFormat : public LocalAds, public ::testing::WithParamInterface<AdFormat> {};

// Runs on the default settings, where an ad fills after 1 s and offers its close button after 3 s.
// The two half-second steps therefore stop once short of the fill and once on it.
TEST_P(FullScreenFormat, LoadShowCloseRunEachCallbackOnceInOrder) {
    const AdFormat f = GetParam();
    const std::string n = AdFormatName(f);
    ASSERT_EQ(init.size(), 1u);
    ASSERT_TRUE(init[0].ok);

    sdk->Load(f, "unit");
    Step(0.5);
    EXPECT_TRUE(rec->lines.empty()) << "filled before the fill delay";
    EXPECT_FALSE(sdk->IsLoaded(f));
    Step(0.5);
    EXPECT_EQ(rec->Take(), (std::vector<std::string>{n + " loaded"}));
    EXPECT_TRUE(sdk->IsLoaded(f));

    // Show changes the SDK's state at once but queues its callbacks, so caller code is never
    // re-entered from inside its own call.
    sdk->Show(f, "home");
    EXPECT_TRUE(rec->lines.empty()) << "a callback ran inside the call";
    engine::MainThread::Drain();
    EXPECT_EQ(rec->Take(), (std::vector<std::string>{"focus lost", n + " shown", n + " paid"}));
    EXPECT_FALSE(sdk->IsLoaded(f)) << "a shown ad is used up";

    auto view = sdk->Showing().full_screen;
    ASSERT_TRUE(view);
    EXPECT_EQ(view->info.format, f);
    EXPECT_EQ(view->info.placement, "home");
    EXPECT_EQ(view->label, "Advertisement");
    EXPECT_FALSE(view->close_available);
    EXPECT_FALSE(sdk->Close()) << "closed before the close button was offered";

    // 2 s is still short of the 3 s close delay; the next step takes the total to 5.5 s.
    Step(2.0);
    EXPECT_FALSE(sdk->Showing().full_screen->close_available);
    Step(3.5); // 5.5 s shown: close button and, for a rewarded ad, the reward
    EXPECT_TRUE(sdk->Showing().full_screen->close_available);
    EXPECT_EQ(sdk->Showing().full_screen->reward_earned, f == AdFormat::Rewarded);

    EXPECT_TRUE(sdk->Close());
    EXPECT_FALSE(sdk->Close());
    EXPECT_FALSE(sdk->Showing().full_screen);
    // Extra time after the close, so that a callback reported twice or late would turn up in the
    // comparison below.
    for (int i = 0; i < 3; ++i)
        Step(1.0);
    std::vector<std::string> tail;
    if (f == AdFormat::Rewarded)
        tail.push_back("rewarded reward");
    // The reward comes before "closed", so a handler for the close can already know whether it was
    // earned. Focus returns last.
    tail.push_back(n + " closed");
    tail.push_back("focus regained");
    EXPECT_EQ(rec->Take(), tail);
}

INSTANTIATE_TEST_SUITE_P(Formats, FullScreenFormat,
                         ::testing::Values(AdFormat::Interstitial, AdFormat::Rewarded,
                                           AdFormat::AppOpen),
                         [](const auto& info) { return std::string(AdFormatName(info.param)); });

// At 3 s the close button is already offered but the reward is not yet due. The 10 s that follow
// show that the reward's clock stops with the ad.
TEST_F(LocalAds, RewardedClosedBeforeTheRewardEarnsNothing) {
    LoadReady(AdFormat::Rewarded);
    sdk->Show(AdFormat::Rewarded, "home");
    Step(3.0);
    ASSERT_TRUE(sdk->Close());
    Step(10.0);
    EXPECT_EQ(rec->Take(),
              (std::vector<std::string>{"focus lost", "rewarded shown", "rewarded paid",
                                        "rewarded closed", "focus regained"}));
}

// Each case gets the fixture, acts on a new SDK and must produce exactly its listed lines.
// loaded_after tells whether any full-screen ad is still ready afterwards, which separates a
// refused show that keeps the ad from a failed one that uses it up.
TEST_F(LocalAds, FailurePathsReportOnceWithTheirCode) {
    struct Case {
        const char* name;
        std::function<void(LocalAds&)> act;
        std::vector<std::string> expected;
        bool loaded_after;
    };
    const std::vector<Case> cases = {
        {"no fill",
         [](LocalAds& t) {
             // The settings are read, changed in one field and applied again, so the other values
             // stay as they were.
             auto s = t.sdk->Settings();
             s.fill = false;
             t.sdk->ApplySettings(s);
             t.sdk->Load(AdFormat::Interstitial, "unit");
             t.Step(2.0);
         },
         {"interstitial failed_to_load " + Code(AdErrorCode::NoFill)},
         false},
        {"failing show uses the ad up",
         [](LocalAds& t) {
             auto s = t.sdk->Settings();
             s.fail_show = true;
             t.sdk->ApplySettings(s);
             // fail_show is already on here, yet the load still fills: the setting affects the
             // show alone.
             t.LoadReady(AdFormat::Rewarded);
             t.sdk->Show(AdFormat::Rewarded, "home");
             t.Step(10.0);
         },
         {"rewarded failed_to_show " + Code(AdErrorCode::ShowFailed)},
         false},
        {"show before load",
         [](LocalAds& t) {
             t.sdk->Show(AdFormat::Interstitial, "x");
             t.Step(1.0);
         },
         {"interstitial failed_to_show " + Code(AdErrorCode::NotReady)},
         false},
        {"show while another ad is up keeps the second ad",
         [](LocalAds& t) {
             t.LoadReady(AdFormat::Interstitial);
             t.LoadReady(AdFormat::AppOpen);
             t.sdk->Show(AdFormat::Interstitial, "x");
             // Delivers and discards the first ad's own lines, so what remains is the refusal of
             // the second.
             engine::MainThread::Drain();
             t.rec->Take();
             t.sdk->Show(AdFormat::AppOpen, "focus");
             t.Step(0.0);
         },
         {"app_open failed_to_show " + Code(AdErrorCode::AlreadyShowing)},
         true},
        {"empty unit id",
         [](LocalAds& t) {
             t.sdk->Load(AdFormat::Rewarded, "");
             t.Step(2.0);
         },
         {"rewarded failed_to_load " + Code(AdErrorCode::InvalidRequest)},
         false},
        {"banner through the full-screen call",
         [](LocalAds& t) {
             t.sdk->Load(AdFormat::Banner, "unit");
             t.Step(2.0);
         },
         {"banner failed_to_load " + Code(AdErrorCode::InvalidRequest)},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new SDK per case, since an ad left loaded by the case before would spoil the
        // loaded_after check.
        InitSdk();
        c.act(*this);
        // Five more seconds on top of the case's own steps would expose a failure reported again.
        Step(5.0);
        EXPECT_EQ(rec->Take(), c.expected);
        EXPECT_EQ(sdk->IsLoaded(AdFormat::AppOpen) || sdk->IsLoaded(AdFormat::Interstitial) ||
                      sdk->IsLoaded(AdFormat::Rewarded),
                  c.loaded_after);
    }
}

// Two requests made during one pending load share a single "loaded". A request for an ad that is
// already there gets its own, and the 5 s step shows that no second fill was started behind it.
TEST_F(LocalAds, EveryLoadRequestGetsOneOutcome) {
    sdk->Load(AdFormat::Interstitial, "unit");
    sdk->Load(AdFormat::Interstitial, "unit"); // joins the pending load
    Step(1.0);
    EXPECT_EQ(rec->Take(), (std::vector<std::string>{"interstitial loaded"}));
    sdk->Load(AdFormat::Interstitial, "unit"); // already loaded: reports at once
    Step(0.0);
    Step(5.0);
    EXPECT_EQ(rec->Take(), (std::vector<std::string>{"interstitial loaded"}));
}

// Initialize completes through the queue, so a Load made before the Drain is refused even though
// Initialize was called first. The same Drain then finishes the initialisation. This SDK also
// shows that the result callback may be null.
TEST_F(LocalAds, LoadsBeforeInitialisationFail) {
    LocalAdsSdk fresh(dir.path());
    AdRecorder r(fresh);
    fresh.Initialize({"app-key", false, false}, nullptr);
    fresh.Load(AdFormat::Rewarded, "unit"); // the initialisation has not completed
    fresh.Update(2.0);
    engine::MainThread::Drain();
    EXPECT_EQ(r.lines, (std::vector<std::string>{"rewarded failed_to_load " +
                                                 Code(AdErrorCode::NotInitialized)}));
    EXPECT_TRUE(fresh.Initialized());
}

TEST_F(LocalAds, MissingAppKeyFailsInitialisation) {
    engine::LogCapture log;
    InitSdk({"", false, false});
    // Entry 0 is the successful start made by SetUp, entry 1 the one with the empty key.
    ASSERT_EQ(init.size(), 2u);
    EXPECT_FALSE(init[1].ok);
    EXPECT_FALSE(sdk->Initialized());
}

TEST_F(LocalAds, ConsentAndTestModeArePassedThrough) {
    InitSdk({"app-key", false, true});
    EXPECT_FALSE(sdk->Consent());
    EXPECT_TRUE(sdk->TestMode());
    sdk->SetConsent(true);
    EXPECT_TRUE(sdk->Consent());
    LoadReady(AdFormat::Interstitial);
    sdk->Show(AdFormat::Interstitial, "x");
    // The view can be read straight after Show, before any Drain, and its label depends on test
    // mode.
    EXPECT_EQ(sdk->Showing().full_screen->label, "Advertisement (test)");
}

TEST_F(LocalAds, CompletionsOfADestroyedSdkNeverRun) {
    sdk->Load(AdFormat::Interstitial, "unit");
    // Update rather than Step, so the callback stays in the queue while its SDK is destroyed.
    sdk->Update(5.0); // "loaded" is queued
    // The recorder goes first, so a callback that still fired would write into a destroyed object.
    // Drain's count of 1 shows the entry was taken from the queue, not left there.
    rec.reset();
    sdk.reset();
    EXPECT_EQ(engine::MainThread::Drain(), 1); // ran and dropped, without touching freed memory
}

TEST_F(LocalAds, BannerViewLifecycle) {
    InlineAdRequest req;
    req.unit_id = "collapsible";
    req.size = BannerSize::AdaptiveFullWidth;
    req.extras = {{"collapsible", "bottom"}, {"collapsible_request_id", "guid-1"}};
    sdk->LoadInline(req);
    // 0.2 s is short of the 1 s fill delay; the next step brings the total to 1.2 s.
    Step(0.2);
    EXPECT_TRUE(sdk->Showing().inline_ads.empty()) << "drawn before it filled";
    Step(1.0);
    EXPECT_EQ(rec->Take(),
              (std::vector<std::string>{"banner loaded", "banner shown", "banner paid"}));
    auto screen = sdk->Showing();
    ASSERT_EQ(screen.inline_ads.size(), 1u);
    EXPECT_TRUE(screen.inline_ads[0].visible);
    EXPECT_TRUE(screen.inline_ads[0].collapsible);
    EXPECT_EQ(screen.inline_ads[0].position, BannerPosition::Bottom);
    EXPECT_EQ(screen.inline_ads[0].label, "Advertisement");

    // Hiding twice must report one "closed", as the second call finds the banner already hidden.
    sdk->HideInline("collapsible");
    sdk->HideInline("collapsible");
    Step(0.0);
    EXPECT_EQ(rec->Take(), (std::vector<std::string>{"banner closed"}));
    EXPECT_FALSE(sdk->Showing().inline_ads[0].visible);
    // A hidden banner keeps its fill, so it returns without a new load but reports "shown" and
    // "paid" again.
    sdk->ShowInline("collapsible");
    Step(0.0);
    EXPECT_EQ(rec->Take(), (std::vector<std::string>{"banner shown", "banner paid"}));

    // Views are told apart by unit id, so loading the same id again leaves one view, not two.
    sdk->LoadInline(req); // the next pass replaces the view
    Step(1.0);
    EXPECT_EQ(sdk->Showing().inline_ads.size(), 1u);
    rec->Take();
    sdk->DestroyInline("collapsible");
    Step(5.0);
    EXPECT_TRUE(sdk->Showing().inline_ads.empty());
    EXPECT_TRUE(rec->Take().empty()) << "destroying a view reports nothing";
}

TEST_F(LocalAds, HiddenBannerFillsWithoutShowing) {
    InlineAdRequest req;
    req.unit_id = "base";
    sdk->LoadInline(req);
    // Hidden while the load is still pending. The SDK remembers this, so the fill reports "loaded"
    // without "shown" or "paid", and the view exists but is not visible.
    sdk->HideInline("base");
    Step(1.0);
    EXPECT_EQ(rec->Take(), (std::vector<std::string>{"banner loaded"}));
    EXPECT_FALSE(sdk->Showing().inline_ads.at(0).visible);
}

TEST_F(LocalAds, NativeAdCarriesContentAndNoFillLeavesNothingToShow) {
    InlineAdRequest req;
    req.format = AdFormat::Native;
    req.unit_id = "native";
    sdk->LoadInline(req);
    Step(1.0);
    auto screen = sdk->Showing();
    ASSERT_EQ(screen.inline_ads.size(), 1u);
    EXPECT_FALSE(screen.inline_ads[0].headline.empty());
    EXPECT_FALSE(screen.inline_ads[0].body.empty());
    rec->Take();

    // The second load of the same unit gets no fill. The earlier ad does not survive it, so the
    // later ShowInline fails with NotReady instead of bringing back old content.
    auto s = sdk->Settings();
    s.fill = false;
    sdk->ApplySettings(s);
    sdk->LoadInline(req);
    Step(1.0);
    sdk->ShowInline("native");
    Step(0.0);
    EXPECT_EQ(rec->Take(),
              (std::vector<std::string>{"native failed_to_load " + Code(AdErrorCode::NoFill),
                                        "native failed_to_show " + Code(AdErrorCode::NotReady)}));
    EXPECT_TRUE(sdk->Showing().inline_ads.empty());
}

TEST(LocalAdsSettingsFile, BadValuesFallBackFieldByField) {
    struct Case {
        const char* text; // nullptr: no file
        LocalAdsSettings expected;
        bool warns;
    };
    LocalAdsSettings d;
    // A missing file is normal and gives the defaults without a warning, while broken JSON or a
    // list gives them with one. In the last case the text for fill, the -1 and the 1e9 fall back
    // to true, 1.0 and 3.0, but the valid reward_after of 2 is kept.
    const std::vector<Case> cases = {
        {nullptr, d, false},
        {R"({"fill": false, "fail_show": true, "fill_delay": 0.25, "close_after": 1, "reward_after": 2})",
         {false, true, 0.25, 1.0, 2.0},
         false},
        {"{\"fill\": fals", d, true},
        {"[1, 2]", d, true},
        {R"({"fill": "no", "fill_delay": -1, "close_after": 1e9, "reward_after": 2})",
         {true, false, 1.0, 3.0, 2.0},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        tftest::TempDir dir;
        const auto file = dir.path() / "ads_local.json";
        if (c.text)
            tftest::WriteText(file, c.text);
        engine::LogCapture log;
        const auto s = LoadLocalAdsSettings(file);
        EXPECT_EQ(s.fill, c.expected.fill);
        EXPECT_EQ(s.fail_show, c.expected.fail_show);
        EXPECT_DOUBLE_EQ(s.fill_delay, c.expected.fill_delay);
        EXPECT_DOUBLE_EQ(s.close_after, c.expected.close_after);
        EXPECT_DOUBLE_EQ(s.reward_after, c.expected.reward_after);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.warns);
    }
}

// The constructor already reads the file, so the value is there before Initialize is called.
TEST(LocalAdsSettingsFile, SdkReadsItFromItsDataFolder) {
    tftest::TempDir dir;
    tftest::WriteText(dir.path() / "ads_local.json", R"({"fill": false})");
    LocalAdsSdk sdk(dir.path());
    EXPECT_FALSE(sdk.Settings().fill);
}

// Parses the record straight from the source tree, so a failure here points at its content and not
// at the search through the asset roots.
TEST(AdsConfigRecord, AuthoredRecordNamesEveryUnitAndTheConsentProviders) {
    const auto c = ParseAdsConfig(
        tftest::ReadText(std::filesystem::path(TWINFOLD_SOURCE_DIR) / "assets/config/ads.json"));
    for (const auto* id : {&c.app_key, &c.banner_unit, &c.collapsible_banner_unit, &c.native_unit,
                           &c.interstitial_unit, &c.rewarded_unit, &c.app_open_unit})
        EXPECT_FALSE(id->empty());
    EXPECT_EQ(c.consent_providers, (std::vector<int>{2878, 1301}));
}

TEST(AdsConfigRecord, LoadsThroughTheAssetRoots) {
    EXPECT_EQ(LoadAdsConfig().rewarded_unit, "local-rewarded");
    // Captured after the good load, so the error found below belongs to the missing record, which
    // yields an empty config.
    engine::LogCapture log;
    EXPECT_TRUE(LoadAdsConfig("config/no_such_record").rewarded_unit.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not found"));
}

TEST(AdsConfigRecord, BadFieldsKeepTheirDefaults) {
    engine::LogCapture log;
    const auto c = ParseAdsConfig(
        R"({"AndroidAppKey": 5, "UseBanner": "yes", "RewardedUnitId": "r", "ConsentProviders": [2878, -1, "x", 7]})");
    EXPECT_EQ(c.app_key, "");
    EXPECT_TRUE(c.use_banner);
    EXPECT_EQ(c.rewarded_unit, "r");
    EXPECT_EQ(c.consent_providers, (std::vector<int>{2878, 7}));
    // One warning each for the numeric key, the text in UseBanner, and the -1 and "x" in the list.
    // A bad list entry is dropped alone, and its valid neighbours keep their order.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);

    const auto broken = ParseAdsConfig("{ not json");
    EXPECT_TRUE(broken.rewarded_unit.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "malformed"));
}

// This SDK needs no clock: hold_loads keeps a load pending until FinishLoads, and FinishShow ends
// the ad with or without a reward. The second FinishShow returns false because nothing is showing
// any more.
TEST(ScriptedAds, ScriptDecidesFillAndTheRewardedOutcome) {
    engine::MainThread::Clear();
    ScriptedAdsSdk sdk;
    AdRecorder rec(sdk);
    sdk.hold_loads = true;
    sdk.Load(AdFormat::Rewarded, "r");
    engine::MainThread::Drain();
    EXPECT_TRUE(rec.lines.empty());
    sdk.FinishLoads();
    engine::MainThread::Drain();
    ASSERT_TRUE(sdk.IsLoaded(AdFormat::Rewarded));
    sdk.Show(AdFormat::Rewarded, "home");
    EXPECT_TRUE(sdk.FinishShow(true));
    EXPECT_FALSE(sdk.FinishShow(true));
    // Show and FinishShow both ran before this Drain, so it delivers the whole sequence at once
    // and in order.
    engine::MainThread::Drain();
    EXPECT_EQ(rec.lines, (std::vector<std::string>{
                             "rewarded loaded", "focus lost", "rewarded shown", "rewarded paid",
                             "rewarded reward", "rewarded closed", "focus regained"}));
    // Calls lists the requests made through the SDK interface; the script's own FinishLoads and
    // FinishShow do not appear.
    EXPECT_EQ(sdk.Calls(), (std::vector<std::string>{"Load rewarded r", "Show rewarded home"}));
}

} // namespace
