/*
 * Drives a collapsible banner, a native ad panel and a counted interstitial gate against an ad
 * service that records its calls. Each component is added to an object in a ServicesRig world and,
 * where it needs units, given them through Configure before frames run or methods are called.
 * Requests are read back by prefix, and the unit id is part of that prefix, so a count also proves
 * which id was sent. The tests that rely on the authored record reset the asset roots before
 * anything is loaded.
 */
#include "foundation/oxbe/date_time.h"
#include "services/ads/ads_game_manager.h"
#include "services/ads/collapsible_banner_ads.h"
#include "services/ads/native_ads.h"

#include "support.h"

#include "engine/assets/records.h"
#include "engine/core/object.h"
#include "engine/ui/make.h"

#include <gtest/gtest.h>

#include <ctime>

using svctest::CountPrefix;
using svctest::ServicesRig;

namespace {

// The authored record, not code, names every unit and key.
TEST(AdsRecord, UnitIdsAndAppKeysComeFromTheAuthoredFile) {
    engine::Assets::ResetRoots();
    const Tools::ConfigureAds c = Tools::LoadConfigureAds();
    for (const std::string* id :
         {&c.app_key, &c.ad_network_app_id, &c.banner_unit, &c.collapsible_banner_unit,
          &c.native_unit, &c.interstitial_unit, &c.rewarded_unit, &c.app_open_unit})
        EXPECT_FALSE(id->empty());
    // These ids differ from the authored ones, so the two counts below fail if a component reads
    // the record itself instead of the configuration passed to it.
    const Tools::ConfigureAds other = platform::ParseAdsConfig(
        R"({"CollapsibleBannerUnitId":"collab-x","NativeUnitId":"native-x","AndroidAppKey":"k"})");
    ServicesRig rig;
    auto* banner = rig.world.CreateObject("Collapsible")->AddComponent<CollapsibleBannerAds>();
    banner->Configure(&rig.sdk, other);
    banner->CreateBannerView();
    EXPECT_EQ(CountPrefix(rig.sdk.Calls(), "LoadInline banner collab-x"), 1);
    auto* native = rig.world.CreateObject("Native")->AddComponent<NativeAds>();
    native->Configure(&rig.sdk, other);
    native->RequestNativeAd();
    EXPECT_EQ(CountPrefix(rig.sdk.Calls(), "LoadInline native native-x"), 1);
}

TEST(CollapsibleBannerAds, LogsItsOwnBannerEventsOnly) {
    ServicesRig rig;
    auto* banner = rig.world.CreateObject("Collapsible")->AddComponent<CollapsibleBannerAds>();
    banner->Configure(&rig.sdk, svctest::TestAdsConfig());
    banner->Init();
    engine::LogCapture log;
    banner->CreateBannerView();
    // A foreign request goes through the same ad service, so the banner has to pick out events by
    // its own unit id. Without that filter "someone-else" would turn up in the log.
    platform::InlineAdRequest other;
    other.unit_id = "someone-else";
    rig.sdk.LoadInline(other);
    rig.Frames(3);
    EXPECT_TRUE(log.Contains("Banner view loaded an ad with response : collab-unit"));
    EXPECT_TRUE(log.Contains("Banner view recorded an impression."));
    EXPECT_TRUE(log.Contains("Banner view paid 0 USD."));
    EXPECT_FALSE(log.Contains("someone-else"));
}

// Builds the objects NativeAds switches between: a container with a placeholder, and a filled
// panel with two texts. The panel starts hidden, so finding it active later proves that the
// component showed it.
struct NativeRig : ServicesRig {
    NativeAds* native = nullptr;
    engine::Object *container, *loading, *filled;
    engine::ui::Text *headline, *body;
    NativeRig() : ServicesRig(true) {
        engine::ui::Canvas* canvas = engine::ui::MakeCanvas(world, "Canvas");
        container = world.CreateObject("Container", &canvas->object());
        loading = world.CreateObject("Loading", container);
        filled = world.CreateObject("Filled", container);
        filled->SetActive(false);
        headline = engine::ui::MakeText(*filled, "Headline", "");
        body = engine::ui::MakeText(*filled, "Body", "");
        engine::Object* host = world.CreateObject("NativeAds");
        // The host is inactive while handles and unit id are filled in and is switched on last, so
        // the component never becomes active half wired.
        host->SetActive(false);
        native = host->AddComponent<NativeAds>();
        native->container = container->handle();
        native->nativeAdLoading = loading->handle();
        native->nativeAdContainer = filled->handle();
        native->adHeadline = headline->handleAs<engine::ui::Text>();
        native->adBody = body->handleAs<engine::ui::Text>();
        Tools::ConfigureAds config = svctest::TestAdsConfig();
        config.native_unit = "native-unit";
        native->Configure(&sdk, config);
        host->SetActive(true);
    }
    int Requests() const { return CountPrefix(sdk.Calls(), "LoadInline native native-unit"); }
};

TEST(NativeAds, PlaceholderUntilAnAdThenRefilledEveryTwentySeconds) {
    NativeRig rig;
    rig.Frames(1);
    EXPECT_EQ(rig.Requests(), 1) << "the first request goes out at start";
    EXPECT_TRUE(rig.loading->activeSelf());
    rig.Frames(3);
    EXPECT_FALSE(rig.loading->activeSelf());
    EXPECT_TRUE(rig.filled->activeSelf());
    EXPECT_EQ(rig.headline->text, "Advertisement");
    // 20.1 s is just past one period, which leaves room for frame rounding yet is too short for a
    // third request.
    rig.Seconds(20.1);
    EXPECT_EQ(rig.Requests(), 2);

    engine::LogCapture log;
    // An empty answer must not stop the cycle: the third request still goes out on time, and its
    // failure swaps the filled panel for the placeholder.
    rig.sdk.fill = false;
    rig.Seconds(20.1);
    EXPECT_EQ(rig.Requests(), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Native ad failed to load: no fill"));
    EXPECT_TRUE(rig.loading->activeSelf()) << "back to the placeholder after a failure";
    EXPECT_FALSE(rig.filled->activeSelf());
    rig.native->EnabledNativeAds(false);
    EXPECT_FALSE(rig.container->activeSelf());
}

// timegm reads the fields as UTC. mktime would apply the machine's own time zone and shift the
// switch-over by hours.
std::chrono::system_clock::time_point Utc(int y, int mo, int d, int h) {
    std::tm t = Oxbe::CalendarTime(y, mo, d, h);
    return std::chrono::system_clock::from_time_t(timegm(&t));
}

TEST(AdsGameManager, SparingBeforeTheSwitchOverAndEveryCallAfter) {
    struct Case {
        std::chrono::system_clock::time_point now;
        std::vector<int> requestedCalls; // of calls 1..6
        const char* why;
    };
    // The switch-over is 1 March 2026 at 00:00 UTC, and that exact second already counts as after.
    // The 2040 row lies beyond the largest signed 32-bit time, where a narrow type would wrap
    // negative and look like a date before the switch.
    const Case cases[] = {
        {Utc(2026, 2, 28, 23), {3, 6}, "the hour before"},
        {Utc(2026, 3, 1, 0), {1, 2, 3, 4, 5, 6}, "the moment itself"},
        {Utc(2040, 1, 1, 0), {1, 2, 3, 4, 5, 6}, "past 2038"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ServicesRig rig;
        auto* m = rig.world.CreateObject("AdsGame")->AddComponent<AdsGameManager>();
        // The fields are set by hand and the clock is injected, so the cases depend on neither the
        // record nor today's date.
        m->dateInput = 1;
        m->monthInput = 3;
        m->yearInput = 2026;
        m->hourInput = 0;
        m->clock = [&c] { return c.now; };
        std::vector<int> requested;
        // The count is read inside the callback. To give {3, 6} it must already include the
        // current call and must not go back to zero after a request.
        m->requestInterstitial = [&] { requested.push_back(m->countAds); };
        for (int i = 0; i < 6; ++i)
            m->ShowAdsInterGame();
        EXPECT_EQ(requested, c.requestedCalls);
        EXPECT_EQ(m->InputTime(), std::chrono::duration_cast<std::chrono::seconds>(
                                      Utc(2026, 3, 1, 0).time_since_epoch())
                                      .count());
    }
}

TEST(AdsGameManager, ReadsItsMomentFromTheAdsRecord) {
    engine::Assets::ResetRoots();
    ServicesRig rig;
    auto* m = rig.world.CreateObject("AdsGame")->AddComponent<AdsGameManager>();
    // No frame has run and nothing was configured, so the record's values must be in the fields as
    // soon as the component is added.
    EXPECT_EQ(m->yearInput, 2026);
    EXPECT_EQ(m->monthInput, 3);
    EXPECT_EQ(m->dateInput, 1);
}

} // namespace
