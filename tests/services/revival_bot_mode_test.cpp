/*
 * Follows the revive offer of RevivalBotMode from the event that opens it to each way it can end.
 * A rewarded video raises the completed event, while Close calls endModeGame; both leave a line in
 * the rig's trace, so a test can tell which ran and in what order. The popup slows the global time
 * scale while it is open and has to give it back when it closes. The last two tests destroy the
 * popup and the owner of its events in either order.
 */
#include "services/analytics/fb_day.h"
#include "services/analytics/quov_firebase_log.h"
#include "services/notices/noti_for_inter_ads.h"
#include "services/revive/revival_bot_mode.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include "support.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

using platform::AdFormat;
using svctest::ServicesRig;

namespace {

// Holds the two events in a component, so that a test can destroy them together with their object
// while the popup is still alive.
struct Hub : engine::Component {
    RevivalShowPopupEvent RevivalBotModeShowPopup;
    RevivalCompletedEvent RevivalBotModeCompletedFunc;
};

struct ReviveRig : ServicesRig {
    Hub* hub = nullptr;
    NotiForInterAds* noti = nullptr;
    RevivalBotMode* popup = nullptr;
    std::vector<std::string> trace;

    explicit ReviveRig(bool fill = true) : ServicesRig(fill) {
        engine::Object* analyticsObj = world.CreateObject("Analytics");
        // The clock is a constant, so whatever this component works out from the time is the same
        // on every run.
        analyticsObj->AddComponent<FBDay>()->Configure(&prefs, &analytics,
                                                       [] { return 1'700'000'000; });
        analyticsObj->AddComponent<QuovFirebaseLog>()->Configure(&analytics, {});
        hub = world.CreateObject("Hub")->AddComponent<Hub>();
        noti = world.CreateObject("Noti")->AddComponent<NotiForInterAds>();
        popup = world.CreateObject("Revive")->AddComponent<RevivalBotMode>();
        // The hub's handle goes along with its events, since the popup may outlive the object that
        // owns them.
        popup->Connect(hub->RevivalBotModeShowPopup, hub->RevivalBotModeCompletedFunc,
                       hub->handle());
        popup->currentGame = [] { return services::GameInfo{"Mini Golf", false, 1, true, false}; };
        popup->endModeGame = [this](GamePlayer p) {
            trace.push_back("end " + std::to_string(static_cast<int>(p)));
        };
        // The game's revive handler.
        hub->RevivalBotModeCompletedFunc.Add([this] {
            // The count is taken at the moment the handler runs, so the trace line also records
            // how much had been logged before it.
            trace.push_back("revived after " + std::to_string(analytics.Events().size()) +
                            " events");
        });
        Frames(1);
        // Drops what start-up logged, so that event counts in the tests begin at zero.
        analytics.Clear();
    }
    void Offer(const char* text = StringPopupRevivalBotMode::ReviveSamePoint) {
        hub->RevivalBotModeShowPopup.Invoke(text);
    }
    bool CloseVisible() const { return popup->CloseShown(); }
};

TEST(RevivalBotMode, OfferSlowsTimeHidesNoticesAndShowsCloseAfterFourRealSeconds) {
    ReviveRig rig;
    rig.noti->ShowRedNoti(false, NotiForInterAds::ScoreNotiType::NoScore, 0);
    rig.Offer(StringPopupRevivalBotMode::ReviveInDungBattle);
    EXPECT_TRUE(rig.popup->IsShowing());
    EXPECT_EQ(rig.popup->OfferText(), "Revive with bot beetle slower movement.");
    EXPECT_EQ(engine::Time::timeScale(), 0.01f);
    EXPECT_FALSE(rig.noti->object().activeSelf()) << "the round notice is hidden";
    EXPECT_FALSE(rig.CloseVisible());

    float biggest = 1.0f;
    // This is 234 frames, or 3.9 real seconds. At a time scale of 0.01 they hold about 0.04
    // seconds of game time, so both the close timer and the pulse have to run on unscaled time.
    for (int f = 0; f < 60 * 3.9; ++f) {
        rig.Frames(1);
        // The button swells and shrinks, so the peak is kept; its size on the last frame could be
        // any point of the pulse.
        biggest = std::max(biggest, rig.popup->ButtonRevival->transform().localScale().x);
    }
    EXPECT_FALSE(rig.CloseVisible());
    EXPECT_NEAR(biggest, 1.2f, 0.02f) << "Revive pulses to 1.2 within a real second";
    rig.Seconds(0.2);
    EXPECT_TRUE(rig.CloseVisible());
}

TEST(RevivalBotMode, RepeatedOffersWhileOpenAreIgnored) {
    ReviveRig rig;
    rig.Offer(StringPopupRevivalBotMode::ReviveSamePoint);
    rig.Seconds(4.2);
    ASSERT_TRUE(rig.CloseVisible());
    for (int i = 0; i < 5; ++i) {
        // A different text is offered each time, so an offer that got through would show in
        // OfferText.
        rig.Offer(StringPopupRevivalBotMode::ReviveWithFullHealth);
        rig.Frames(1);
    }
    EXPECT_EQ(rig.popup->OfferText(), StringPopupRevivalBotMode::ReviveSamePoint);
    EXPECT_TRUE(rig.CloseVisible()) << "the close timer did not start again";
}

TEST(RevivalBotMode, WatchedVideoLogsTheReviveThenRunsTheGamesHandler) {
    // Automatic loads are left unfilled, and the test itself marks the rewarded format as loaded
    // below.
    ReviveRig rig(false);
    // Moves only the injected wall clock; no frame runs, so simulated time stands still.
    rig.Wall(121);
    rig.sdk.SetLoaded(AdFormat::Rewarded, true);
    rig.Offer();
    rig.popup->ButtonRevival->onClick.Invoke();
    rig.Frames(1);
    EXPECT_EQ(rig.Shows("rewarded home"), 1);
    rig.sdk.FinishShow(true);
    rig.Frames(1);
    // 9 REVIVE_ names (bot Normal, three forms each) before the handler ran.
    ASSERT_EQ(rig.trace, std::vector<std::string>{"revived after 9 events"});
    EXPECT_EQ(rig.analytics.EventNames().front(), "REVIVE_MiniGolf");
    EXPECT_EQ(rig.analytics.EventNames()[8], "s0_REVIVE_MiniGolfBOTN");
    // The handler counted nine events and the ninth is still a REVIVE_ name, so this one was
    // logged after the handler had run.
    EXPECT_EQ(rig.analytics.EventNames().back(), "home_Rewarded");
    EXPECT_FALSE(rig.popup->IsShowing());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(RevivalBotMode, CloseEndsTheMatchWithTheBot) {
    ReviveRig rig;
    rig.Offer();
    rig.Seconds(4.5);
    rig.popup->ButtonClose->onClick.Invoke();
    // The 2 is the GamePlayer value passed to endModeGame, cast to int. It is the only line in the
    // trace, so the completed event was not raised as well.
    EXPECT_EQ(rig.trace, std::vector<std::string>{"end 2"});
    EXPECT_FALSE(rig.popup->IsShowing());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(RevivalBotMode, RefusedVideoLeavesThePopupUpAndOkKeepsTheSlowMotion) {
    ReviveRig rig(false);
    rig.Offer();
    rig.popup->OnClickRevival(); // inside the rewarded interval
    EXPECT_TRUE(rig.errorPopup->IsShowing()) << "the player is told no ad is ready";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    rig.errorPopup->OnOkButtonClicked();
    // The error popup stops time altogether, and OK must return to the 0.01 it found, not to 1,
    // because the offer is still open beneath it.
    EXPECT_EQ(engine::Time::timeScale(), 0.01f);
    EXPECT_TRUE(rig.popup->IsShowing());
    EXPECT_TRUE(rig.trace.empty());
}

TEST(RevivalBotMode, DestroyRemovesOnlyItsOwnHandler) {
    ReviveRig rig;
    int gameOffers = 0;
    rig.hub->RevivalBotModeShowPopup.Add([&](const std::string&) { ++gameOffers; });
    rig.world.Destroy(&rig.popup->object());
    rig.Frames(1);
    // The one left is the counting handler added by this test; the popup's own is gone.
    EXPECT_EQ(rig.hub->RevivalBotModeShowPopup.Count(), 1u);
    EXPECT_EQ(rig.hub->RevivalBotModeCompletedFunc.Count(), 1u) << "the game's handler stays";
    rig.Offer();
    EXPECT_EQ(gameOffers, 1);
}

TEST(RevivalBotMode, OutlivingTheHubIsSafe) {
    ReviveRig rig;
    // The hub goes first here, so when the popup is destroyed there are no events left to
    // unsubscribe from. The test passes by reaching its end.
    rig.world.Destroy(&rig.hub->object());
    rig.Frames(1);
    rig.world.Destroy(&rig.popup->object());
    rig.Frames(1); // must not touch the hub's freed events
    SUCCEED();
}

} // namespace
