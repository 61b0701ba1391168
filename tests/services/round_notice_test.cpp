/*
 * Checks the notice shown after a point or a round: its wording, which of the two panels carries
 * it, its tint, and the two ways it is dismissed. The rig's Open slows time and activates the
 * object around the call that fills the notice, so the 0.01 time scale seen here comes from the
 * rig. Continue brings time back to 1 and may ask for an interstitial, while the open-home event
 * hides the notice and leaves time as it is. A last test places the separate
 * ButtonContinueShowing.
 */
#include "services/common/game_player.h"
#include "services/notices/noti_for_inter_ads.h"

#include "support.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

using svctest::ServicesRig;
using Type = NotiForInterAds::ScoreNotiType;

namespace {

struct NoticeRig : ServicesRig {
    NotiForInterAds* noti = nullptr;
    int sounds = 0;
    NoticeRig() {
        noti = world.CreateObject("Noti")->AddComponent<NotiForInterAds>();
        noti->playButtonSound = [this] { ++sounds; };
        noti->runningGameName = [] { return std::string("Mini Golf"); };
        noti->colorP1 = [] { return glm::u8vec4(255, 0, 0, 255); };
        noti->colorP2 = [] { return glm::u8vec4(0, 51, 255, 255); };
        Frames(1);
    }
    // What the in-game bar does around a notice.
    void Open(GamePlayer who, bool pvp, Type type, int points) {
        // Done here so that the tests can see whether the notice restores the time scale or leaves
        // it alone.
        engine::Time::setTimeScale(0.01f);
        if (who == GamePlayer::P1)
            noti->ShowRedNoti(pvp, type, points);
        else
            noti->ShowBlueNoti(pvp, type, points);
        // Both Continue and the open-home event leave the whole object inactive, and a panel's own
        // flag shows nothing until its parent is on again.
        noti->object().SetActive(true);
    }
    bool Red() const { return noti->PlayerRedNoti->activeInHierarchy(); }
    bool Blue() const { return noti->PlayerBlueNoti->activeInHierarchy(); }
};

TEST(NotiForInterAds, TextsPanelsAndTints) {
    struct Case {
        GamePlayer who;
        bool pvp;
        Type type;
        int points;
        bool red;
        const char* text;
        glm::vec4 tint; // red panel only
    };
    // The rig's byte colours as fractions: the 51 in the second player's green is 51 / 255 = 0.2.
    const glm::vec4 p1{1, 0, 0, 1}, p2{0, 0.2f, 1, 1};
    // The blue panel appears only for the second player in a match between two people. Otherwise
    // that player's notices use the red panel, worded as the opponent's and tinted with the second
    // player's colour. Blue rows leave the tint empty because it is not compared.
    for (const Case& c :
         {Case{GamePlayer::P1, true, Type::HasScore, 3, true, "You have scored 3 point!", p1},
          Case{GamePlayer::P1, false, Type::NoScore, 0, true, "You have won this round!", p1},
          Case{GamePlayer::P2, true, Type::HasScore, 2, false, "You have scored 2 point!", {}},
          Case{GamePlayer::P2, true, Type::NoScore, 0, false, "You have won this round!!", {}},
          Case{GamePlayer::P2, false, Type::HasScore, 1, true, "Opponent has scored 1 point!", p2},
          Case{GamePlayer::P2, false, Type::NoScore, 0, true, "Opponent has won this round!",
               p2}}) {
        SCOPED_TRACE(c.text);
        // A new rig for each row, so a panel left on by the row before cannot satisfy the check.
        NoticeRig rig;
        rig.Open(c.who, c.pvp, c.type, c.points);
        EXPECT_EQ(rig.Red(), c.red);
        EXPECT_EQ(rig.Blue(), !c.red);
        EXPECT_EQ(c.red ? rig.noti->RedText->text : rig.noti->BlueText->text, c.text);
        if (c.red) {
            EXPECT_NEAR(rig.noti->RedImage->color.g, c.tint.g, 1e-6f);
            EXPECT_NEAR(rig.noti->RedImage->color.b, c.tint.b, 1e-6f);
        }
    }
}

TEST(NotiForInterAds, ASecondNoticeSwitchesPanels) {
    NoticeRig rig;
    rig.Open(GamePlayer::P1, true, Type::HasScore, 1);
    // Nobody presses Continue in between, so showing the second notice must itself turn off the
    // first one's panel.
    rig.Open(GamePlayer::P2, true, Type::NoScore, 0);
    EXPECT_FALSE(rig.Red());
    EXPECT_TRUE(rig.Blue());
    rig.Open(GamePlayer::P1, true, Type::HasScore, 4);
    EXPECT_TRUE(rig.Red());
    EXPECT_FALSE(rig.Blue());
    EXPECT_EQ(rig.noti->RedText->text, "You have scored 4 point!");
}

TEST(NotiForInterAds, ContinueGivesTimeBackAndAsksForAnInterstitial) {
    for (bool breakAds : {true, false}) {
        SCOPED_TRACE(breakAds ? "break ads on" : "break ads off");
        NoticeRig rig;
        rig.ads->UseBreakAds = breakAds;
        // Moves the wall clock on, so that the row without break ads can get its interstitial
        // instead of being refused for coming too early.
        rig.Wall(121);
        rig.Open(GamePlayer::P2, true, Type::HasScore, 1);
        rig.noti->ContinueBtnBlue->onClick.Invoke();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "also when the interstitial is refused";
        EXPECT_EQ(rig.sounds, 1);
        EXPECT_FALSE(rig.noti->object().activeSelf());
        EXPECT_FALSE(rig.noti->PlayerBlueNoti->activeSelf());
        // Break ads suppress the interstitial after a notice, so no show is expected with them on.
        // The space in the running game's name is dropped for the placement.
        EXPECT_EQ(rig.Shows("interstitial MiniGolf"), breakAds ? 0 : 1);
    }
}

TEST(NotiForInterAds, OpenHomeHidesEverythingAndLeavesTimeAlone) {
    NoticeRig rig;
    // An empty component is enough here: it only supplies the owner handle that goes with the
    // event.
    struct Hub : engine::Component {};
    auto* hub = rig.world.CreateObject("Hub")->AddComponent<Hub>();
    engine::Event<> openHome;
    rig.noti->ConnectOpenHome(openHome, hub->handle());
    rig.Open(GamePlayer::P1, false, Type::NoScore, 0);
    openHome.Invoke();
    EXPECT_FALSE(rig.noti->object().activeSelf());
    EXPECT_FALSE(rig.noti->PlayerRedNoti->activeSelf());
    // The slowed time set by Open must still be there, unlike after Continue.
    EXPECT_EQ(engine::Time::timeScale(), 0.01f);

    rig.world.Destroy(&rig.noti->object());
    rig.Frames(1);
    EXPECT_TRUE(openHome.Empty()) << "its handler leaves with it";
}

TEST(ButtonContinueShowing, PlacedForTheKindOfMatch) {
    ServicesRig rig;
    for (bool pvp : {true, false}) {
        engine::Object* o = rig.world.CreateObject("Continue");
        // The callbacks and the offset are set while the object is inactive, because activation
        // does the placing: the position is checked right after it, with no frame between.
        o->SetActive(false);
        auto* b = o->AddComponent<ButtonContinueShowing>();
        b->PosYPvsP = -120.0f;
        b->isPvsP = [pvp] { return pvp; };
        b->screenHeight = [] { return 1919; };
        o->SetActive(true);
        // Between two people the given offset is used. Otherwise the expected value matches a
        // quarter of the screen height downwards with the fraction dropped: 1919 / 4 = 479.75
        // gives -479.
        EXPECT_EQ(b->rectTransform->anchoredPosition, glm::vec2(0.0f, pvp ? -120.0f : -479.0f));
    }
}

} // namespace
