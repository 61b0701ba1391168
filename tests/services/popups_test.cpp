/*
 * Tests two popups that appear around ads and the reload loop of the collapsible banner.
 * ServicesRig supplies the ad facade, the ad service and an error popup, which the premium popup
 * relies on: a refused rewarded ad opens the error popup and leaves the premium one standing.
 * Buttons are mostly invoked directly, while one test sends pointer events through a laid-out
 * canvas.
 */
#include "services/ads/collapsible_banner_ads.h"
#include "services/ads/popup_premium_game.h"

#include "support.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/make.h"
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

using platform::AdFormat;
using svctest::CountPrefix;
using svctest::ServicesRig;

namespace {

TEST(AdsErrorPopup, OkGivesBackTheTimeScaleItReplaced) {
    for (float before : {1.0f, 0.01f, 0.0f, 0.5f}) {
        SCOPED_TRACE(before);
        ServicesRig rig;
        std::vector<bool> gestures;
        rig.errorPopup->setTouchGesturesEnabled = [&](bool on) { gestures.push_back(on); };
        engine::Time::setTimeScale(before);
        rig.errorPopup->ShowPopup();
        // Time already stands at zero here. If this call saved the scale again, OK would restore 0
        // instead of, say, 0.5 and the game would stay frozen.
        rig.errorPopup->ShowPopup(); // a second refusal while it is up
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_TRUE(rig.errorPopup->popup->activeSelf());
        rig.Frames(10);
        rig.errorPopup->okButton->onClick.Invoke();
        EXPECT_EQ(engine::Time::timeScale(), before);
        EXPECT_FALSE(rig.errorPopup->popup->activeSelf());
        // Both ShowPopup calls switch gestures off, and the single OK switches them back on.
        EXPECT_EQ(gestures, (std::vector<bool>{false, false, true}));
    }
}

TEST(AdsErrorPopup, DrawnOverItsSiblingsAndASecondCopyRemovesOnlyItself) {
    ServicesRig rig;
    engine::Object* canvas = rig.world.CreateObject("Canvas");
    engine::Object* host = rig.world.CreateObject("ErrorHost", canvas);
    rig.world.CreateObject("Panel", canvas);
    auto* second = host->AddComponent<AdsErrorPopup>();
    rig.Frames(1);
    EXPECT_EQ(AdsErrorPopup::Instance(), rig.errorPopup);
    EXPECT_EQ(rig.world.Find("Canvas/ErrorHost"), host) << "the duplicate's object stays";
    // The component has been removed by now, so the check asks the host and does not touch the old
    // pointer.
    EXPECT_EQ(host->GetComponent<AdsErrorPopup>(), nullptr);
    (void)second;

    // Created after the popup's object, so it would be drawn above it unless ShowPopup moves the
    // popup behind it in sibling order.
    engine::Object* top = rig.world.CreateObject("Top");
    rig.errorPopup->ShowPopup();
    EXPECT_GT(rig.errorPopup->object().siblingIndex(), top->siblingIndex());
}

// The built panel answers a real tap, also while time is stopped.
TEST(AdsErrorPopup, TappingOkOnTheCanvasClosesIt) {
    ServicesRig rig;
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas(rig.world, "Canvas");
    engine::Object* host = rig.world.CreateObject("Host", &canvas->object());
    // The rig's own popup has to go first, otherwise the new one would be the duplicate and remove
    // itself.
    rig.world.DestroyImmediate(&rig.errorPopup->object());
    auto* popup = host->AddComponent<AdsErrorPopup>();
    rig.Frames(1);
    ASSERT_EQ(AdsErrorPopup::Instance(), popup);
    engine::Time::setTimeScale(0.01f);
    popup->ShowPopup();
    // The panel needs a frame after it is shown before its screen rectangle is read.
    rig.Frames(1);
    const glm::vec2 ok = engine::ui::RectOf(popup->okButton->object()).screenRect().Center();
    rig.world.input().Push({0, engine::PointerEvent::Down, ok});
    rig.Frames(1);
    // Press and release share pointer 0 and the same point but arrive in separate frames, as a
    // real tap does.
    rig.world.input().Push({0, engine::PointerEvent::Up, ok});
    rig.Frames(2);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(engine::Time::timeScale(), 0.01f);
}

TEST(PopupPremiumGame, WatchingOpensTheGameAndNothingIsRemembered) {
    ServicesRig rig(false);
    // Moves the wall clock past the rewarded interval, so the first ad is not refused. The second
    // attempt comes with no such wait and is.
    rig.Wall(121);
    auto* premium = rig.world.CreateObject("Premium")->AddComponent<PopupPremiumGame>();
    std::vector<int> started;
    premium->OnCompletedWatchAds = [&](const PremiumGameEntry& e) {
        started.push_back(e.idPrefab);
    };
    EXPECT_FALSE(premium->IsShowing());

    const auto card = engine::ui::Sprite::Circle();
    premium->ShowPopup({42, "Mini Golf", card});
    EXPECT_TRUE(premium->IsShowing());
    EXPECT_EQ(premium->TextGame->text, "Mini Golf");
    EXPECT_TRUE(premium->ImageGame->sprite.shape.has_value());
    // The rig was built without fill, so the rewarded ad is marked as loaded by hand.
    rig.sdk.SetLoaded(AdFormat::Rewarded, true);
    premium->WatchAdsBtn->onClick.Invoke();
    rig.Frames(1);
    rig.sdk.FinishShow(true);
    rig.Frames(1);
    EXPECT_EQ(started, std::vector<int>{42});
    EXPECT_FALSE(premium->IsShowing());
    // The event name drops the space from the title: "Mini Golf" is reported as "MiniGolf".
    EXPECT_EQ(rig.analytics.EventNames(),
              std::vector<std::string>{"PremiumGame:MiniGolf_Rewarded"});

    premium->ShowPopup({42, "Mini Golf", card});
    EXPECT_TRUE(premium->IsShowing()) << "the next tap asks again";
    premium->WatchAdsBtnOnClick(); // inside the rewarded interval now
    EXPECT_TRUE(premium->IsShowing()) << "stays behind the ad-error popup";
    EXPECT_TRUE(rig.errorPopup->IsShowing());
    EXPECT_EQ(started.size(), 1u);
    premium->CloseBtn->onClick.Invoke();
    EXPECT_FALSE(premium->IsShowing());
}

// Adds a configured banner to the rig and initialises the ad facade, so the tests can show and
// hide it through the facade and not directly.
struct BannerRig : ServicesRig {
    CollapsibleBannerAds* banner = nullptr;
    BannerRig() {
        banner = world.CreateObject("Collapsible")->AddComponent<CollapsibleBannerAds>();
        banner->Configure(&sdk, svctest::TestAdsConfig());
        ads->InitAdMod();
        Frames(1);
    }
    int Requests() const { return CountPrefix(sdk.Calls(), "LoadInline banner collab-unit"); }
};

TEST(CollapsibleBannerAds, OneReloadLoopWhileWanted) {
    BannerRig rig;
    EXPECT_EQ(rig.banner->adUnitId, "collab-unit") << "the unit id comes from the ads record";
    rig.ads->ShowCollabBanner();
    EXPECT_EQ(rig.Requests(), 0) << "the remote switch is off by default";

    rig.ads->ad_CollabBanner = true;
    rig.ads->ShowCollabBanner();
    // A repeated call while the loop is running must not start a second loop, which would double
    // the requests.
    rig.ads->ShowCollabBanner();
    EXPECT_EQ(rig.Requests(), 1) << "one loop, first request at once";
    rig.Seconds(15.1);
    EXPECT_EQ(rig.Requests(), 2);
    for (const auto& v : rig.sdk.Showing().inline_ads)
        EXPECT_TRUE(v.collapsible);

    rig.ads->HideCollabBanner();
    EXPECT_EQ(CountPrefix(rig.sdk.Calls(), "DestroyInline collab-unit"), 2)
        << "each pass replaces the view; hiding drops the last one";
    // 30 s covers two reload periods, so a loop that survived hiding would have raised the count
    // to 4.
    rig.Seconds(30);
    EXPECT_EQ(rig.Requests(), 2) << "the loop stopped";
    rig.ads->ShowCollabBanner();
    EXPECT_EQ(rig.Requests(), 3) << "a new loop requests at once";
}

} // namespace
