// The launch tally and checksummed gold of the data handler, and the home
// screen's gold counter.
#include "shell_fixture.h"

#include "foundation/oxbe/game_saver.h"
#include "foundation/oxbe/player_prefs.h"

namespace shell_test {
namespace {

class Data : public ShellEnv {
protected:
    // Runs one frame after adding the handler, so its start-up has finished before a test reads or
    // changes a value.
    Brimo::GameDataHandler* Make() {
        auto* d = world.CreateObject("data")->AddComponent<Brimo::GameDataHandler>();
        world.Frame(kFrame);
        return d;
    }
    engine::World world;
};

TEST_F(Data, TheTallyStartsFromZeroAtEveryLaunchAndCountsOnlyWins) {
    // Totals left over from an earlier launch, which the new handler must discard.
    Duvel_Utils::GameSaver::SetInt("score_p1", 7);
    Duvel_Utils::GameSaver::SetInt("score_p2", 3);
    auto* d = Make();
    EXPECT_EQ(d->ScoreP1(), 0);
    EXPECT_EQ(d->ScoreP2(), 0);
    std::vector<std::pair<GamePlayer, int>> announced;
    Brimo::UIManagerBrimo::Instance()->SetMainScore.Add(
        [&](GamePlayer p, int n) { announced.emplace_back(p, n); });
    // Peace and None are not wins, so five calls give three announcements. Each carries the
    // player's new total, which is why P1 appears with 1 and then with 2.
    for (GamePlayer p :
         {GamePlayer::P1, GamePlayer::Peace, GamePlayer::P2, GamePlayer::None, GamePlayer::P1})
        d->AddScore(p);
    EXPECT_EQ(d->ScoreP1(), 2);
    EXPECT_EQ(d->ScoreP2(), 1);
    EXPECT_EQ(Duvel_Utils::GameSaver::GetInt("score_p1", -1), 2);
    EXPECT_EQ(announced, (std::vector<std::pair<GamePlayer, int>>{
                             {GamePlayer::P1, 1}, {GamePlayer::P2, 1}, {GamePlayer::P1, 2}}));
}

TEST_F(Data, GoldIsChecksummedAndASpendBeyondTheBalanceIsRefused) {
    auto* d = Make();
    EXPECT_EQ(d->Gold(), 100);
    d->AddGold(20);
    EXPECT_EQ(Duvel_Utils::AntiCheat::GetInt("gold", -1), 120);
    EXPECT_FALSE(d->MinusGold(121));
    EXPECT_EQ(d->Gold(), 120);
    // A negative spend would raise the balance, so it is refused, just as the negative AddGold
    // below changes nothing. Spending exactly the whole balance is allowed.
    EXPECT_FALSE(d->MinusGold(-5));
    EXPECT_TRUE(d->IsEnoughGold(120));
    EXPECT_TRUE(d->MinusGold(120));
    EXPECT_EQ(d->Gold(), 0);
    d->AddGold(-50);
    EXPECT_EQ(d->Gold(), 0);
}

TEST_F(Data, ATamperedGoldValueReadsAsZero) {
    // Stores 500 together with its checksum; the next line then replaces the value alone, so the
    // two no longer match. Both come before Make, so the handler meets the mismatch as it starts.
    Duvel_Utils::AntiCheat::SetInt("gold", 500);
    Oxbe::PlayerPrefs::SetInt("gold", 99999); // edited without its checksum
    EXPECT_EQ(Make()->Gold(), 0);
}

class Gold : public ShellEnv {
protected:
    // The settings are applied before any frame runs, so the manager's start sees them. Callers
    // run the frames themselves.
    GoldManager* Make(bool useGold, int startGold = 100) {
        auto* g = world.CreateObject("gold")->AddComponent<GoldManager>();
        g->UseGold = useGold;
        g->startGold = startGold;
        return g;
    }
    GoldText* MakeText() { return world.CreateObject("label")->AddComponent<GoldText>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(kFrame);
    }
    engine::World world;
};

TEST_F(Gold, TheFirstRunStoresTheStartAmountAndLaterRunsKeepTheBalance) {
    GoldText* label = MakeText();
    GoldManager* g = Make(true, 100);
    Frames(3);
    EXPECT_EQ(g->CurrentGold(), 100);
    EXPECT_EQ(label->goldText, "100");
    g->AddGold(20);
    EXPECT_EQ(label->goldText, "120");
    // Removes the first manager as a restart would, while the preferences keep 120. The new start
    // amount of 500 is ignored because a balance is already stored.
    world.DestroyImmediate(&g->object());
    GoldManager* later = Make(true, 500);
    Frames(3);
    EXPECT_EQ(later->CurrentGold(), 120);
}

TEST_F(Gold, ChangesBeforeTheLabelExistsUpdateTheValueOnly) {
    GoldManager* g = Make(true);
    Frames(2);
    g->AddGold(30);
    // 30 and not 130: without a label the start amount has not been stored, so the sum begins at
    // 0. The label added later shows this balance, not the start amount.
    EXPECT_EQ(g->CurrentGold(), 30);
    GoldText* label = MakeText();
    Frames(3);
    EXPECT_EQ(label->goldText, "30");
}

TEST_F(Gold, ASpendBeyondTheBalanceIsRefused) {
    GoldManager* g = Make(true);
    g->SaveGold(40);
    EXPECT_FALSE(g->MinusGold(41));
    EXPECT_EQ(g->CurrentGold(), 40);
    EXPECT_TRUE(g->MinusGold(40));
    EXPECT_EQ(g->CurrentGold(), 0);
}

TEST_F(Gold, SwitchedOffItStoresAndShowsNothing) {
    GoldText* label = MakeText();
    GoldManager* g = Make(false);
    Frames(3);
    g->AddGold(25);
    // The key itself must be absent; a stored 0 would look like an existing balance to a later
    // run.
    EXPECT_FALSE(engine::Prefs::Shared().HasKey("MyGold"));
    EXPECT_EQ(label->goldText, "");
}

TEST_F(Gold, ASecondManagerGivesWayToTheFirst) {
    GoldManager* first = Make(true);
    // Destroyed within the first frame, so the pointer must not be used after it.
    GoldManager* second = Make(true);
    Frames(1);
    EXPECT_EQ(GoldManager::Instance(), first);
    EXPECT_EQ(world.FindObjectsOfType<GoldManager>().size(), 1u);
    (void)second;
}

} // namespace
} // namespace shell_test
