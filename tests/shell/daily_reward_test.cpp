/*
 * Checks the daily reward at three levels: the rule that gives each day its state, the reward
 * table with its stored claim time, and the popup on the running shell. Two clocks of progress are
 * kept apart. The table's own claim waits 24 hours from the last claim, while the shell's manager
 * counts calendar days on which the game was opened. Both read the time through a replaceable
 * `clock`, so the tests move time by changing `now`. Their state lives in the shared preferences,
 * which the store tests clear before and after each test.
 */
#include "foundation/oxbe/date_time.h"
#include "shell/daily_reward.h"
#include "shell/panels/daily_reward_popup.h"

#include "panels/panels_fixture.h"

#include "engine/render/render_system.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

using SysClock = std::chrono::system_clock;

namespace {

// Takes the month as 1 to 12, as it is written in a date, and leaves the choice of time zone to
// the caller.
std::tm Fields(int y, int mo, int d, int h, int mi, int s) {
    std::tm t = Oxbe::CalendarTime(y, mo, d, h, mi, s);
    t.tm_isdst = -1; // local time: let the library decide summer time
    return t;
}

// Read in the machine's own zone. Tests about calendar days build their times this way, so they
// hold in whichever zone they run.
SysClock::time_point Local(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
    std::tm t = Fields(y, mo, d, h, mi, s);
    return SysClock::from_time_t(std::mktime(&t));
}

// The same fields read as UTC, for claim times whose stored text must not depend on the machine's
// zone.
SysClock::time_point Utc(int y, int mo, int d, int h, int mi, int s) {
    std::tm t = Fields(y, mo, d, h, mi, s);
    return SysClock::from_time_t(timegm(&t));
}

// The amount follows the position and not the day number: Days(1, 7) runs from 50 to 350, and
// Days(0, 7) has the same amounts on days 0 to 6.
std::vector<DailyRewardItemData> Days(int first, int count) {
    std::vector<DailyRewardItemData> out;
    for (int i = 0; i < count; ++i)
        out.push_back({first + i, std::to_string(50 * (i + 1)) + " Gold", "coin", 50 * (i + 1)});
    return out;
}

// Writes one letter per row, so a whole table's state can be compared as a single string.
std::string States(const std::vector<DailyRewardItemData>& days, int claimed, int openings) {
    std::string out;
    for (std::size_t i = 0; i < days.size(); ++i)
        switch (DailyStateOf(days, i, claimed, openings)) {
        case DailyState::Claimed:
            out += 'C';
            break;
        case DailyState::Available:
            out += 'A';
            break;
        default:
            out += '-';
        }
    return out;
}

// C claimed, A claimable now, - not yet.
TEST(DailyRewardRule, StatesAcrossDays) {
    // `claimed` is the number of the last claimed day and `openings` the count of opened days
    // after the first, both -1 before anything happened. A row is claimable when it is the first
    // unclaimed one and its index is no greater than `openings`. With claimed 1 and openings 0,
    // day two has index 1 and must wait; with openings 1 it opens.
    struct Case {
        int first, claimed, openings;
        const char* states;
        const char* why;
    };
    const Case cases[] = {
        {1, -1, -1, "-------", "fresh install, before the first opening is counted"},
        {1, -1, 0, "A------", "first opening: day one can be claimed"},
        {1, 1, 0, "C------", "day one claimed, same day: nothing more"},
        {1, 1, 1, "CA-----", "the next calendar day"},
        {1, 2, 1, "CC-----", "day two claimed"},
        {1, 2, 10, "CCA----", "many days opened: one claim at a time"},
        {1, 7, 30, "CCCCCCC", "the week is done"},
        {0, -1, 0, "A------", "a table from day 0 behaves the same"},
        {0, 2, 10, "CCCA---", "claimed up to day 2 of a table from 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(States(Days(c.first, 7), c.claimed, c.openings), c.states);
        // The summary that a badge can rely on must agree with the states row by row: true exactly
        // when some row is claimable.
        EXPECT_EQ(AnyDailyRewardAvailable(Days(c.first, 7), c.claimed, c.openings),
                  std::string(c.states).find('A') != std::string::npos);
    }
    // Index 5 in a table of three rows must give a state and not read beyond the end.
    EXPECT_EQ(DailyStateOf(Days(1, 3), 5, -1, 3), DailyState::NotAvailable) << "past the table";
}

TEST(DailyRewardClaimTime, WrittenAsIsoAndReadInEveryForm) {
    const auto when = Utc(2026, 3, 7, 14, 5, 0);
    EXPECT_EQ(QuovDailyRewardDataSystem::FormatClaimTime(when), "2026-03-07T14:05:00Z");
    struct Case {
        const char* text;
        std::optional<SysClock::time_point> at;
    };
    // Offsets are taken off, so 16:05+02:00 and 09:05-0500 both mean 14:05 UTC; a fraction of a
    // second is dropped; text without a zone is local time. On the 12-hour clock 12:05 AM is
    // 00:05, and 13 with PM is refused. Trailing text and a number too large for 64 bits are
    // refused too, instead of being read in part.
    const Case cases[] = {
        {"2026-03-07T14:05:00Z", when},
        {"2026-03-07T16:05:00+02:00", when},
        {"2026-03-07T09:05:00-0500", when},
        {"2026-03-07T14:05:00.250Z", when},
        {"1772892300", when},
        {"  1772892300 ", when},
        {"2026-03-07T14:05:00", Local(2026, 3, 7, 14, 5, 0)},
        {"3/7/2026 2:05:00 PM", Local(2026, 3, 7, 14, 5, 0)},
        {"3/7/2026 12:05:00 AM", Local(2026, 3, 7, 0, 5, 0)},
        {"3/7/2026 14:05:00", Local(2026, 3, 7, 14, 5, 0)},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"13/45/2026 2:05:00 PM", std::nullopt},
        {"2026-03-07T14:05:00Zjunk", std::nullopt},
        {"3/7/2026 13:05:00 PM", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QuovDailyRewardDataSystem::ParseClaimTime(c.text), c.at);
    }
}

class DailyStore : public ::testing::Test {
protected:
    // The preferences are shared by the process, so values left by an earlier test would otherwise
    // count as this player's progress.
    void SetUp() override {
        engine::Prefs::Shared().DeleteAll();
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        engine::Prefs::Shared().DeleteAll();
        engine::Log::SetEcho(true);
    }
    engine::Prefs& prefs = engine::Prefs::Shared();
};

TEST_F(DailyStore, TheTablesOwnClaimWaitsADayAndABadDateCountsAsNow) {
    QuovDailyRewardDataSystem table;
    table.DailyRewardsDatas = Days(1, 3);
    SysClock::time_point now = Utc(2026, 3, 7, 10, 0, 0);
    // Captures `now` by reference, so every later `now +=` moves the table's time as well.
    table.clock = [&] { return now; };
    EXPECT_EQ(table.DayReward(), 1) << "the first claim needs no wait";
    // The moment of the claim is stored, and the next wait is measured from it.
    EXPECT_EQ(prefs.GetString("Reward_Clamp_DateTime"), "2026-03-07T10:00:00Z");
    EXPECT_EQ(table.DayReward(), -1);
    now += std::chrono::hours(23);
    // Refused one hour short. The refusal must not store a new time: only one more hour passes
    // before the next claim, which succeeds at exactly 24 hours.
    EXPECT_EQ(table.DayReward(), -1);
    now += std::chrono::hours(1);
    EXPECT_EQ(table.DayReward(), 2);
    now += std::chrono::hours(24);
    EXPECT_EQ(table.DayReward(), 3);
    now += std::chrono::hours(24);
    EXPECT_EQ(table.DayReward(), -1) << "past the last day, for good";

    // "DailyReward" holds the next day to hand out, not the last one claimed, so setting it to 2
    // makes day 2 due again.
    prefs.SetInt("DailyReward", 2);
    prefs.SetString("Reward_Clamp_DateTime", "3/5/2026 9:00:00 AM");
    EXPECT_EQ(table.DayReward(), 2) << "the older text form still reads";
    prefs.SetInt("DailyReward", 2);
    // An unreadable time counts as now, so no time has passed and the player waits a full day
    // instead of getting the reward at once.
    prefs.SetString("Reward_Clamp_DateTime", "not a date");
    engine::LogCapture log;
    EXPECT_EQ(table.DayReward(), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "counts as now"));
}

// A stored next day below the first is read as day 1, never handed out as it stands.
TEST_F(DailyStore, AStoredDayBelowTheFirstReadsAsDayOne) {
    // The lowest int is included because a plain `stored - 1` on it would overflow.
    for (const int stored : {0, -1, -7, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(stored);
        prefs.DeleteAll();
        QuovDailyRewardDataSystem table;
        table.DailyRewardsDatas = Days(1, 3);
        table.clock = [] { return Utc(2026, 3, 7, 10, 0, 0); };
        prefs.SetInt("DailyReward", stored);
        engine::LogCapture log;
        EXPECT_EQ(table.DayReward(), 1);
        // Shows that the claim went through as day 1 and moved the stored day on from there, not
        // from the bad value.
        EXPECT_EQ(prefs.GetInt("DailyReward"), 2);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "below the first"));
        EXPECT_EQ(table.DayReward(), -1) << "the next day still waits its day";
    }
}

// Looked up by the `Day` field and not by index: day 7 sits at index 6 and is worth 50 x 7 = 350.
// Days 0 and 8 have no row and give null.
TEST_F(DailyStore, RewardsAreLookedUpByTheirDay) {
    QuovDailyRewardDataSystem table;
    table.DailyRewardsDatas = Days(1, 7);
    ASSERT_NE(table.GetRewardItem(7), nullptr) << "the last day of a table from 1";
    EXPECT_EQ(table.GetRewardItem(7)->Amount, 350);
    engine::LogCapture log;
    EXPECT_EQ(table.GetRewardItem(8), nullptr);
    EXPECT_EQ(table.GetRewardItem(0), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no reward for day 8"));
}

TEST_F(DailyStore, TheAuthoredTableAndBrokenOnes) {
    engine::Assets::ResetRoots();
    const auto real = QuovDailyRewardDataSystem::Load();
    EXPECT_TRUE(real.refusal.empty());
    ASSERT_EQ(real.DailyRewardsDatas.size(), 7u);
    EXPECT_EQ(real.DailyRewardsDatas.front().Day, 1);
    // One day in seconds.
    EXPECT_EQ(real.dayTime, 86400);

    tftest::TempDir dir;
    engine::Assets::SetRoots({dir.path()});
    // Each text is paired with the number of rows that should survive. In the last one the second
    // Day 1 and the row without a Day are dropped, leaving days 1 and 2. A refusal is set exactly
    // when no row is left.
    const std::pair<const char*, std::size_t> cases[] = {
        {"", 0},
        {"{", 0},
        {R"({"DailyRewardsDatas": []})", 0},
        {R"({"DailyRewardsDatas": 3})", 0},
        {R"({"DailyRewardsDatas": [{"Day": 1}, {"Day": 1}, {"RewardName": "x"}, {"Day": 2}]})", 2},
    };
    engine::LogCapture log;
    for (auto [text, kept] : cases) {
        SCOPED_TRACE(text);
        shell_test::WriteFile(dir.path() / "shell" / "DailyReward.json", text);
        const auto t = QuovDailyRewardDataSystem::Load();
        EXPECT_EQ(t.DailyRewardsDatas.size(), kept);
        EXPECT_EQ(t.refusal.empty(), kept > 0);
    }
    // The roots are shared by the process, and the temporary folder is gone after this test.
    engine::Assets::ResetRoots();
}

// ---- on the real shell ---------------------------------------------------------------

class DailyRewardShell : public shell_test::PanelsWorld {
protected:
    // Puts the shipped table among the test's assets before the world boots, so the popup shows
    // the real rewards. The starting gold of 100 is the base for the sums below.
    void BeforeBoot() override {
        std::ifstream in(std::string(TWINFOLD_SOURCE_DIR) + "/assets/shell/DailyReward.json");
        std::stringstream text;
        text << in.rdbuf();
        shell_test::WriteFile(assets_ / "shell" / "DailyReward.json", text.str());
        engine::Prefs::Shared().SetInt("MyGold", 100);
    }
    void SetUp() override {
        PanelsWorld::SetUp();
        daily = QuovDailyRewardManager::Instance();
        ASSERT_NE(daily, nullptr);
        // A known day instead of today; the boot's own opening is forgotten.
        daily->clock = [this] { return now; };
        // Takes both counts back to -1, so the first CountOpening in a test is the player's first
        // day.
        daily->ResetData();
        // The gift sits on the bottom bar of the two-player page.
        ShowDuels();
        Run(0.2f);
        button = home->object().GetComponentInChildren<DailyRewardButton>(true);
        ASSERT_NE(button, nullptr);
    }
    // The game comes back to the front on another day.
    void NextDay() {
        // Going to the back and returning is what makes the manager look at the date again. From
        // 09:30 a day's step stays clear of midnight, even where summer time shifts the hour.
        now += std::chrono::hours(24);
        world().SendApplicationFocus(false);
        world().SendApplicationFocus(true);
        Run(0.1f);
    }
    // Gives the first popup found under the top window, or null once it is closed and destroyed.
    // States and Item dereference the result, so they need an open popup.
    QuovUIManagerV2::QuovDailyRewardPopUp* Popup() const {
        auto* window = QuovUIManagerV2::QuovWindow::FindTopWindow();
        for (auto* p :
             window->object().GetComponentsInChildren<QuovUIManagerV2::QuovDailyRewardPopUp>())
            return p;
        return nullptr;
    }
    QuovDefaultDailyItem* Item(int day) const {
        auto* p = Popup();
        for (const auto& h : p->DailyItems)
            if (h && h->Day == day)
                return dynamic_cast<QuovDefaultDailyItem*>(h.get());
        return nullptr;
    }
    // Reads the objects the items really show, not the rule behind them, so a popup that was not
    // refreshed is caught.
    std::string States() const {
        std::string out;
        for (const auto& h : Popup()->DailyItems)
            out += h->receviedDaily->activeSelf() ? 'C' : h->activeDaily->activeSelf() ? 'A' : '-';
        return out;
    }
    int Gold() const { return engine::Prefs::Shared().GetInt("MyGold", 0); }

    // Local, because the manager counts the player's calendar days.
    SysClock::time_point now = Local(2026, 3, 7, 9, 30);
    QuovDailyRewardManager* daily = nullptr;
    DailyRewardButton* button = nullptr;
};

TEST_F(DailyRewardShell, ClaimsOncePerCalendarDayByTapping) {
    daily->CountOpening(); // this morning's start
    Run(0.1f);
    EXPECT_TRUE(Shown(button->badge.get())) << "a day waits";
    Tap(button->button.get());
    ASSERT_NE(Popup(), nullptr);
    ASSERT_TRUE(Shown(Popup()));
    EXPECT_EQ(States(), "A------");
    EXPECT_EQ(Item(1)->titleTexts[0]->text, "DAY 1");
    EXPECT_EQ(Item(1)->itemTexts[0]->text, "50 Gold");

    // Screenshots are taken just when the environment names a file for them; the test's result
    // does not depend on them.
    if (const char* keep = std::getenv("TWINFOLD_DAILY_SHOT"))
        engine::RenderSystem::Install(world()).Screenshot(world(), keep);

    Tap(Item(1)->claimButton.get());
    EXPECT_EQ(States(), "C------");
    // The 100 set before the boot plus day one's 50.
    EXPECT_EQ(Gold(), 150);
    EXPECT_EQ(engine::Prefs::Shared().GetInt("OldDayOpenGameCountDailyClaimed"), 1);
    if (const char* keep = std::getenv("TWINFOLD_DAILY_SHOT_CLAIMED"))
        engine::RenderSystem::Install(world()).Screenshot(world(), keep);
    // Calls the handler directly, so the claim itself has to refuse a repeat even if the button
    // could still be reached.
    Item(1)->ClaimedButtonClick(); // a second tap of the same day
    EXPECT_EQ(Gold(), 150);

    // Later the same day: focus changes count nothing.
    now += std::chrono::hours(12);
    world().SendApplicationFocus(false);
    world().SendApplicationFocus(true);
    Run(0.1f);
    EXPECT_EQ(States(), "C------");
    EXPECT_FALSE(Shown(button->badge.get()));
    Tap(Popup()->CloseBtn.get());
    EXPECT_EQ(Popup(), nullptr) << "closing destroys it";

    NextDay();
    EXPECT_TRUE(Shown(button->badge.get()));
    Tap(button->button.get());
    EXPECT_EQ(States(), "CA-----");
    Tap(Item(2)->claimButton.get());
    EXPECT_EQ(States(), "CC-----");
    // 150 from the day before plus 75 for day two of the shipped table.
    EXPECT_EQ(Gold(), 225);
    // The first opening counted as 0, so the second day stands at 1.
    EXPECT_EQ(engine::Prefs::Shared().GetInt("OldDayOpenGameCount"), 1);
    EXPECT_EQ(engine::Prefs::Shared().GetString("OldDayOpenGame").substr(0, 10), "2026-03-08");
}

TEST_F(DailyRewardShell, OldMinuteStampsCountOncePerDayAndResetKeepsOtherSettings) {
    // The stored stamp carries minutes, but only its date may be compared: 08:59 and 09:30 on 7
    // March are one day.
    engine::Prefs::Shared().SetString("OldDayOpenGame", "2026-03-07 08:59");
    engine::Prefs::Shared().SetInt("OldDayOpenGameCount", 4);
    daily->CountOpening();
    EXPECT_EQ(daily->OpenGameCount(), 4) << "the same day at another minute";
    // One minute past local midnight is already a new day, though far less than 24 hours have gone
    // by. Of the two calls that follow, the first takes the count from 4 to 5 and the second
    // changes nothing.
    now = Local(2026, 3, 8, 0, 1);
    daily->CountOpening();
    daily->CountOpening();
    EXPECT_EQ(daily->OpenGameCount(), 5);
    EXPECT_EQ(daily->OldDayOpenGame(), "2026-03-08 00:01");

    // A count at the top of its range is kept, not wrapped round to a negative one.
    engine::Prefs::Shared().SetInt("OldDayOpenGameCount", std::numeric_limits<int>::max());
    now = Local(2026, 3, 9, 0, 1);
    daily->CountOpening();
    EXPECT_EQ(daily->OpenGameCount(), std::numeric_limits<int>::max());

    engine::Prefs::Shared().SetInt("RatingsSubmit", 1);
    // Clears the daily progress alone; the rating flag and the gold have to stay.
    daily->ResetData();
    EXPECT_EQ(daily->OpenGameCount(), -1);
    EXPECT_EQ(daily->OpenGameCountDailyClaimed(), -1);
    EXPECT_EQ(engine::Prefs::Shared().GetInt("RatingsSubmit"), 1);
    EXPECT_EQ(Gold(), 100);
}

TEST_F(DailyRewardShell, ATapShowsExactlyOnePopup) {
    auto* window = QuovUIManagerV2::QuovWindow::FindTopWindow();
    auto* first = DailyRewardButton::Open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DailyRewardButton::Open(), first);
    EXPECT_EQ(window->_history.size(), 1u);
    // Bypasses the window, which may still list the popup in its history. The next Open must show
    // one all the same and leave a single entry, not add a second.
    first->Hide(); // closed without going through the window
    Run(0.1f);
    auto* again = DailyRewardButton::Open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Shown(again));
    EXPECT_EQ(window->_history.size(), 1u);
}

// The first manager stays the instance, so progress is not counted by two of them.
TEST_F(DailyRewardShell, ASecondManagerDestroysItself) {
    engine::Object* second = world().CreateObject("Second");
    second->AddComponent<QuovDailyRewardManager>();
    Run(0.1f);
    EXPECT_EQ(QuovDailyRewardManager::Instance(), daily);
    EXPECT_EQ(world().FindObjectsOfType<QuovDailyRewardManager>().size(), 1u);
}

} // namespace
