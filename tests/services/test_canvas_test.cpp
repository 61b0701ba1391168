/*
 * Clicks the buttons handed to a TestCanvas and reads from the scripted SDK's calls which ads were
 * shown. The buttons are assigned before the first frame, and the clicks come after it.
 */
#include "services/ads/test_canvas.h"

#include "support.h"

#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

using platform::AdFormat;
using svctest::ServicesRig;

namespace {

TEST(TestCanvas, ButtonsAskTheFacadeForItsTwoFormats) {
    ServicesRig rig;
    // With break ads off, an ordinary request for an interstitial can be granted.
    rig.ads->UseBreakAds = false;
    rig.sdk.SetLoaded(AdFormat::Rewarded, true);
    auto* canvas = rig.world.CreateObject("TestCanvas")->AddComponent<TestCanvas>();
    auto* inter = rig.world.CreateObject("Inter")->AddComponent<engine::ui::Button>();
    auto* rewarded = rig.world.CreateObject("Rewarded")->AddComponent<engine::ui::Button>();
    auto* banner = rig.world.CreateObject("Banner")->AddComponent<engine::ui::Button>();
    canvas->buttonShowInter = inter;
    canvas->buttonShowRewarded = rewarded;
    canvas->buttonShowBanner = banner;
    rig.Frames(1);

    rig.Wall(121);
    rewarded->onClick.Invoke();
    rig.Frames(1);
    EXPECT_EQ(rig.Shows("rewarded home"), 1);
    // The rewarded ad has to end before the interstitial is asked for, as it is still on screen
    // until then.
    rig.sdk.FinishShow(true);
    rig.Frames(2);
    EXPECT_EQ(banner->onClick.Count(), 0u) << "the banner button is not wired";

    // A long jump of the wall clock, so that the ad just watched does not hold back the next one.
    rig.Wall(1000);
    inter->onClick.Invoke();
    rig.Frames(1);
    EXPECT_EQ(rig.Shows("interstitial"), 1);
}

} // namespace
