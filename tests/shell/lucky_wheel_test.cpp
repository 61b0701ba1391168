// The lucky wheel: the wait after a spin across restarts, the prize under the
// pointer, the refused spins and prizes, and the popup opened from home.
#include "panels/panels_fixture.h"

#include "games/record_cases.h"
#include "shell/lucky_wheel.h"
#include "shell/panels/picker_wheel_popup.h"

#include "foundation/quov/quov_pooling.h"
#include "foundation/quov/quov_view_management.h"

namespace shell_test {
namespace {

using QuovUIManagerV2::QuovPickerWheelPopUp;
using Status = QuovLuckyWheelManager::SpinStatus;

// Checks the lucky wheel at two levels: the stored wait and the prize rules without the home
// scene, then the popup over a booted home. WheelRestart builds a manager in a new world for each
// label, so what one call leaves to the next is in the shared Prefs. LuckyWheelPopup writes its
// own prize table before boot and then puts its own clock into home's manager. Spin times are read
// from that clock while the shown countdown runs on with the frames, so tests move the two
// separately.
constexpr std::int64_t kT0 = 1'800'000'000;

// A manager alone in a world, as a restart makes it.
class WheelRestart : public ShellEnv {
protected:
    // The label the spin button shows right after a start at `now`.
    std::string LabelAt(std::int64_t now) {
        engine::World w;
        auto* m = w.CreateObject("LuckyWheelManager")->AddComponent<QuovLuckyWheelManager>();
        // Set before the first frame, so the wait worked out from the stored time is measured
        // against the test's clock and not the real one.
        m->now = [now] { return now; };
        w.Frame(kFrame);
        return QuovPickerWheelPopUp::SpinLabel(m->countDown.Get());
    }
};

TEST_F(WheelRestart, TheWaitIsRecomputedFromTheStoredSpinTime) {
    // Fresh install: nothing stored, the last spin reads as 86400 and no wait runs.
    EXPECT_EQ(LabelAt(kT0), "Spin");
    struct Case {
        std::int64_t after;
        const char* label;
    };
    // Just after a spin 299 seconds are left, not 300, and each second since takes one off: after
    // 100 seconds 199 are left, shown as 0:3:19, and after 250 it is 49, shown as 0:0:49. At 299
    // nothing is left and the label turns to Spin, one second before the full 300 have passed.
    for (Case c : {Case{0, "0:4:59"}, Case{100, "0:3:19"}, Case{250, "0:0:49"}, Case{299, "Spin"},
                   Case{300, "Spin"}, Case{301, "Spin"}, Case{5 * 86400, "Spin"},
                   // A clock set back never makes the wait longer than one interval.
                   Case{-1000, "0:4:59"}}) {
        SCOPED_TRACE(c.after);
        engine::Prefs::Shared().SetString(QuovLuckyWheelManager::kTimeKey, std::to_string(kT0));
        EXPECT_EQ(LabelAt(kT0 + c.after), c.label);
    }
}

TEST_F(WheelRestart, AStoredTimeThatIsNoNumberReadsAsAFreshInstall) {
    // A usable time is a whole, non-negative number that fits in 64 bits. 12abc must not pass as
    // 12, and the row of nines is longer than the 19 digits a signed 64-bit number can hold.
    for (const char* stored : {"", "soon", "12abc", "-5", "99999999999999999999999"}) {
        SCOPED_TRACE(stored);
        engine::Prefs::Shared().SetString(QuovLuckyWheelManager::kTimeKey, stored);
        log().Clear();
        EXPECT_EQ(LabelAt(kT0), "Spin");
        EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "is not a time in seconds"));
    }
}

TEST(LuckyWheelSectors, TheSectorEdgePicksThePrize) {
    struct Case {
        int z, n, prize;
    };
    // The expected values follow whole-number division. With 7 prizes a sector is 360 / 7 = 51
    // degrees wide, so 50 gives 0, 51 gives 1 and 305 gives 5. Seven such sectors cover 357
    // degrees; 357 to 359 would be index 7, past the list, so they wrap to prize 0. With 8 prizes
    // the width is exactly 45 and no degrees are left over. A count of 0 gives 0 and must not
    // divide by zero.
    for (Case c :
         {Case{0, 7, 0}, Case{50, 7, 0}, Case{51, 7, 1}, Case{101, 7, 1}, Case{102, 7, 2},
          Case{305, 7, 5}, Case{306, 7, 6}, Case{356, 7, 6}, Case{357, 7, 0}, Case{359, 7, 0},
          Case{44, 8, 0}, Case{45, 8, 1}, Case{315, 8, 7}, Case{359, 8, 7}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.z) + " of " + std::to_string(c.n));
        EXPECT_EQ(PrizeIndexForAngle(c.z, c.n), c.prize);
    }
}

TEST(LuckyWheelTable, PrizesThatNameTheSystemsKeysAreLeftOut) {
    using games_test::RecordCase;
    // The flag is true in the two cases that end with fewer than two prizes: the one where three
    // of four names are system keys, and the empty list. A single bad value does not cost the
    // whole table: a prize with Amount 0 is dropped, a RotateTime of 0 falls back to 4, and an
    // unknown Icon becomes coin.
    const RecordCase<LuckyWheelTable> cases[] = {
        {R"({"prizes":[{"NameItem":"LuckyCoins","Amount":10},{"NameItem":"LuckyGems","Amount":2}]})",
         "", false, [](const LuckyWheelTable& t) { return t.prizes.size() == 2; }},
        {R"({"prizes":[{"NameItem":"MyGold","Amount":500},{"NameItem":"A","Amount":1},
                       {"NameItem":"B","Amount":1}]})",
         "names the system's own stored key 'MyGold'", false,
         [](const LuckyWheelTable& t) {
             return t.prizes.size() == 2 && t.prizes[0].NameItem == "A";
         }},
        {R"({"prizes":[{"NameItem":"CHECKSUM_gold","Amount":5},{"NameItem":"gdpr","Amount":1},
                       {"NameItem":"RatingsSubmit","Amount":1},{"NameItem":"A","Amount":1}]})",
         "names the system's own stored key 'RatingsSubmit'", true, nullptr},
        {R"({"prizes":[{"NameItem":"A","Amount":0},{"NameItem":"B","Amount":3},
                       {"NameItem":"C","Amount":4}]})",
         "has no usable Amount", false,
         [](const LuckyWheelTable& t) { return t.prizes.size() == 2; }},
        {R"({"prizes":[]})", "", true, nullptr},
        {R"({"RotateTime":0,"prizes":[{"NameItem":"A","Amount":1},{"NameItem":"B","Amount":1}]})",
         "'RotateTime'", false, [](const LuckyWheelTable& t) { return t.RotateTime == 4.0f; }},
        {R"({"prizes":[{"NameItem":"A","Amount":1,"Icon":"hat"},{"NameItem":"B","Amount":1}]})",
         "is not coin, gem or star", false,
         [](const LuckyWheelTable& t) { return t.prizes[0].Icon == "coin"; }},
    };
    games_test::CheckRecordCases<LuckyWheelTable>("rewards/LuckyWheel", cases);
    // Prizes are paid into Prefs under their own names, so a prize with one of these names would
    // change stored game state, such as the rating flag.
    for (const char* key : {"MyGold", "gdpr", "RatingsSubmit", "TimeUseLuckyWheel", "gold",
                            "CHECKSUM_gold", "OldDayOpenGame", "sfx_settings"})
        EXPECT_TRUE(IsSystemStoredKey(key)) << key;
    EXPECT_FALSE(IsSystemStoredKey("LuckyCoins"));
}

TEST_F(WheelRestart, APrizeNamedAfterAStoredKeyAddsNothing) {
    engine::World w;
    auto* item = w.CreateObject("Item")->AddComponent<QuovPickerWheelItem>();
    engine::Prefs::Shared().SetInt("MyGold", 100);
    item->ItemName = "MyGold";
    item->Amount = 50;
    // The name is checked again at payment, because an item filled in by hand has not gone through
    // LuckyWheelTable. The 100 already stored must not become 150.
    EXPECT_FALSE(item->GetReward());
    EXPECT_EQ(engine::Prefs::Shared().GetInt("MyGold", 0), 100);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "names one of the system's own"));
    item->ItemName = "LuckyCoins";
    EXPECT_TRUE(item->GetReward());
    EXPECT_TRUE(item->GetReward());
    EXPECT_EQ(engine::Prefs::Shared().GetInt("LuckyCoins", 0), 100);
}

TEST_F(WheelRestart, TheShippedPrizeTableIsUsable) {
    engine::Assets::SetRoots({fs::path(TWINFOLD_SOURCE_DIR) / "assets"});
    const LuckyWheelTable t = LuckyWheelTable::Load();
    EXPECT_TRUE(t.refusal.empty()) << t.refusal;
    EXPECT_GE(t.prizes.size(), 2u);
    EXPECT_EQ(t.timeIntervalCountDown, 300);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
}

// The popup over the booted home scene.
class LuckyWheelPopup : public PanelsWorld {
protected:
    // The table has to be on disk before the wheel loads it. No two Amounts are equal, so the win
    // text and the stored value point to one prize.
    void BeforeBoot() override {
        WriteFile(assets_ / "rewards" / "LuckyWheel.json", R"({"RotateTime": 4,
            "prizes": [{"NameItem":"WheelA","Icon":"coin","Amount":10},
                       {"NameItem":"WheelB","Icon":"gem","Amount":2},
                       {"NameItem":"WheelC","Icon":"star","Amount":3},
                       {"NameItem":"WheelD","Icon":"coin","Amount":40},
                       {"NameItem":"WheelE","Icon":"gem","Amount":5},
                       {"NameItem":"WheelF","Icon":"star","Amount":6},
                       {"NameItem":"WheelG","Icon":"coin","Amount":70}]})");
    }
    void SetUp() override {
        PanelsWorld::SetUp();
        wheel = QuovLuckyWheelManager::Instance();
        ASSERT_NE(wheel, nullptr) << "home keeps no lucky wheel manager";
        wheel->now = [this] { return clock; };
    }
    engine::ui::Button* WheelButton() {
        for (auto* b : home->object().GetComponentsInChildren<engine::ui::Button>(true))
            if (b->object().name() == "LuckyWheelBtn")
                return b;
        return nullptr;
    }
    QuovPickerWheelPopUp* OpenFromHome() {
        ShowDuels(); // the bottom bar belongs to the two-player page
        Tap(WheelButton());
        return Brimo::LuckyWheelHost::Shown(world());
    }
    // Frames (and wall-clock seconds) until the spin ends.
    int RunSpin() {
        int frames = 0;
        // The cap ends a spin that would never finish, so the test fails on its status instead of
        // hanging. The test clock is not moved here, so a spin ends at the same clock time it
        // began.
        while (wheel->SpiningStatus.Get() == Status::SPINGING && frames < 2000) {
            world().Frame(kFrame);
            ++frames;
        }
        return frames;
    }
    int Stored(const std::string& key) { return engine::Prefs::Shared().GetInt(key, 0); }

    QuovLuckyWheelManager* wheel = nullptr;
    std::int64_t clock = kT0;
};

TEST_F(LuckyWheelPopup, SpinsOnceThenCountsDownAndRefusesUntilTheWaitIsOver) {
    QuovPickerWheelPopUp* popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->PickerWheelItemList.size(), 7u);
    EXPECT_EQ(popup->freeSpinText->text, "Spin");
    EXPECT_TRUE(Shown(popup->buttonFreeSpin.get()));
    EXPECT_FALSE(Shown(popup->buttonAdsSpin.get()));

    Tap(popup->buttonFreeSpin->GetComponent<engine::ui::Button>());
    EXPECT_EQ(wheel->SpiningStatus.Get(), Status::SPINGING);
    EXPECT_FALSE(Shown(popup->buttonFreeSpin.get()));
    EXPECT_FALSE(Shown(popup->buttonAdsSpin.get()));
    // A second spin while the first turns is refused.
    popup->Spin();
    EXPECT_TRUE(log().Contains("spin refused: the wheel is spinning"));
    const int frames = RunSpin();
    EXPECT_GT(frames, 200);
    EXPECT_LT(frames, 400);
    ASSERT_EQ(wheel->SpiningStatus.Get(), Status::DONE);

    // The prize under the pointer is the one paid, once.
    const int prize = popup->LastPrize();
    ASSERT_GE(prize, 0);
    EXPECT_EQ(prize, PrizeIndexForAngle(static_cast<int>(popup->WheelAngle()), 7));
    auto& item = *popup->PickerWheelItemList[static_cast<size_t>(prize)];
    // Adding up all seven keys shows that nothing else was paid: the whole sum must sit under the
    // winner's own key.
    int paid = 0;
    for (const char* k : {"WheelA", "WheelB", "WheelC", "WheelD", "WheelE", "WheelF", "WheelG"})
        paid += Stored(k);
    EXPECT_EQ(paid, item.Amount);
    EXPECT_EQ(Stored(item.ItemName), item.Amount);
    EXPECT_EQ(popup->winText->text, "+" + std::to_string(item.Amount) + " " + item.ItemName);

    // Right after the spin the wait shows, and the ad spin is offered.
    EXPECT_EQ(popup->freeSpinText->text, "0:4:59");
    EXPECT_EQ(engine::Prefs::Shared().GetString(QuovLuckyWheelManager::kTimeKey),
              std::to_string(kT0));
    EXPECT_TRUE(Shown(popup->buttonFreeSpin.get()));
    EXPECT_TRUE(Shown(popup->buttonAdsSpin.get()));
    // The clock still stands at kT0, so this second comes off through the frames and not through a
    // new reading of the time.
    Run(1.0f);
    EXPECT_EQ(popup->freeSpinText->text, "0:4:58");

    // The free spin is refused while the wait runs: nothing turns, nothing is paid.
    const float angle = popup->WheelAngle();
    Tap(popup->buttonFreeSpin->GetComponent<engine::ui::Button>());
    popup->Spin();
    Run(0.5f);
    EXPECT_EQ(wheel->SpiningStatus.Get(), Status::DONE);
    EXPECT_EQ(popup->WheelAngle(), angle);
    EXPECT_EQ(Stored(item.ItemName), item.Amount);

    // A watched ad grants one spin during the wait.
    wheel->adSpinGranted = true;
    clock += 10;
    popup->Spin();
    EXPECT_EQ(wheel->SpiningStatus.Get(), Status::SPINGING);
    EXPECT_FALSE(wheel->adSpinGranted);
    RunSpin();
    EXPECT_EQ(popup->freeSpinText->text, "0:4:59");
    popup->Spin();
    EXPECT_EQ(wheel->SpiningStatus.Get(), Status::DONE);
}

TEST_F(LuckyWheelPopup, AFrameWithoutTimeStillGivesASpinThatEnds) {
    QuovPickerWheelPopUp* popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);
    // With scaled time stopped the wheel cannot advance, yet the spin has to reach DONE, since one
    // stuck in SPINGING would block later spins.
    engine::Time::setTimeScale(0.0f);
    world().Frame(kFrame); // a frame of no scaled time, the spin starts on the next
    popup->Spin();
    const int frames = RunSpin();
    EXPECT_EQ(wheel->SpiningStatus.Get(), Status::DONE);
    EXPECT_LT(frames, 400);
    // No time passed, so the wheel stood still and the first prize was paid.
    EXPECT_EQ(popup->LastPrize(), 0);
    EXPECT_EQ(Stored("WheelA"), 10);
}

TEST_F(LuckyWheelPopup, ClosingMidSpinPaysWhereItStopsAndRemovesTheWindow) {
    QuovPickerWheelPopUp* popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(world().FindObjectOfType<QuovPoolingGameManager>(true), nullptr);
    popup->Spin();
    Run(1.0f);
    ASSERT_EQ(wheel->SpiningStatus.Get(), Status::SPINGING);
    // Closing settles the spin itself: DONE and a wait of 299 seconds are in place right after the
    // tap, although about three of the four seconds of turning were left.
    Tap(popup->closeButton.get());
    EXPECT_EQ(wheel->SpiningStatus.Get(), Status::DONE);
    EXPECT_EQ(wheel->countDown.Get(), 299);
    Run(0.1f);
    EXPECT_EQ(Brimo::LuckyWheelHost::Shown(world()), nullptr);
    EXPECT_EQ(world().FindObjectOfType<Brimo::LuckyWheelHost>(true), nullptr);
    // No view pool is left behind for a game that brings its own.
    EXPECT_EQ(world().FindObjectOfType<QuovPoolingGameManager>(true), nullptr);
    // Opened again, it shows the wait that kept running.
    Run(2.0f);
    popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);
    // 299 at the close, less the two full seconds run since (0.1 + 2.0), gives 297 or 4:57, so the
    // manager counts on without the popup.
    EXPECT_EQ(popup->freeSpinText->text, "0:4:57");
}

TEST_F(LuckyWheelPopup, TheDemoViewOpensTheSamePopup) {
    world().RegisterTemplate("Views/DemoView1", [](engine::World&, engine::Object& root) {
        engine::ui::RectOf(root);
        root.AddComponent<DemoView1>();
    });
    engine::Object* root = world().CreateObject("Views");
    Brimo::look::MakeRootCanvas(*root, 90);
    auto* init = root->AddComponent<QuovUIManagerV2::QuovInitView>();
    init->ViewInfoSystem.ViewInfos = {
        {"DemoView1", "Views/DemoView1"},
        {DemoView1::kPickerWheelPopUp, Brimo::kPickerWheelPopUpTemplate}};
    world().CreateObject("Pool", root)->AddComponent<QuovPoolingGameManager>();
    auto* window = root->AddComponent<QuovUIManagerV2::QuovWindow>();
    auto* demo = window->ShowSubView<DemoView1>();
    ASSERT_NE(demo, nullptr);
    demo->Next();
    auto* popup = dynamic_cast<QuovPickerWheelPopUp*>(demo->LastView());
    ASSERT_NE(popup, nullptr);
    world().Frame(kFrame);
    EXPECT_EQ(popup->PickerWheelItemList.size(), 7u);
    EXPECT_EQ(popup->freeSpinText->text, "Spin");
}

} // namespace
} // namespace shell_test
