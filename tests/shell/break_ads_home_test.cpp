// The break-ad timer of the home scene: with break ads on (the remote default) a
// match that runs past the break period gets the notice and then the break
// interstitial, and the manager's own request after the result shows nothing.
#include "shell_fixture.h"

#include "services/ads/break_ads_manager.h"

namespace shell_test {
namespace {

class BreakAdsAtHome : public ShellWorld {
protected:
    void SetUp() override {
        ShellWorld::SetUp();
        ads.ads->UseBreakAds = true;
        onAt = world().clock().time;
        breaks = world().FindObjectOfType<Jurn_BreakAdsManager>(true);
    }
    bool NoticeUp() const { return breaks->panelBreakAds && breaks->panelBreakAds->activeSelf(); }
    Jurn_BreakAdsManager* breaks = nullptr;
    double onAt = 0; // the timer counts from here
};

TEST_F(BreakAdsAtHome, AMatchWithAResultGetsTheNoticeThenTheBreakInterstitial) {
    ASSERT_NE(breaks, nullptr) << "the home scene carries the break-ad timer";
    EXPECT_EQ(breaks->INTERSTITIAL_BREAK_INTERVAL, Jurn_BreakAdsManager::kDefaultInterval);
    Start(1, /*pvsP=*/false, BotState::Hard);
    Run(5.0f);
    ASSERT_NE(manager->modeGameObj.get(), nullptr);

    // 45 s of scaled time after break ads went on, wherever the player is.
    double noticeAt = -1;
    for (int f = 0; f < 60 * 50 && noticeAt < 0; ++f) {
        world().Frame(kFrame);
        if (NoticeUp())
            noticeAt = world().clock().time;
    }
    ASSERT_GT(noticeAt, 0) << "no break notice in 55 s";
    EXPECT_NEAR(noticeAt - onAt, 45.0, 0.05);
    EXPECT_TRUE(ads.Interstitials().empty()) << "the notice comes first";
    Run(1.6f);
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(ads.Interstitials(), std::vector<std::string>{"break"});
    CloseAds();

    manager->OnEndModeGame(GamePlayer::P1);
    Run(2.0f);
    EXPECT_EQ(ReportLines("match-end").size(), 1u);
    EXPECT_EQ(ads.Interstitials(), std::vector<std::string>{"break"})
        << "with break ads on, the result's own interstitial is not served";
}

} // namespace
} // namespace shell_test
