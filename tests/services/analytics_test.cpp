/*
 * Checks the event names that the analytics log sends and the day texts they are built from. FBDay
 * turns the install time and the launch count into prefixes such as D3, m15 and s12;
 * QuovFirebaseLog sends each event plain and then once per prefix. The rig puts both on one object
 * with a fixed clock, so an install age leads to exact names. The tests compare whole ordered
 * lists, which makes the order and the number of events part of the contract.
 */
#include "services/analytics/fb_day.h"
#include "services/analytics/quov_firebase_log.h"

#include "support.h"

#include <gtest/gtest.h>

#include <initializer_list>

using svctest::ServicesRig;

namespace {

// A constant clock makes the ages exact to the second. The value still fits a 32-bit int, which
// the cast in the rig relies on.
constexpr std::int64_t kNow = 1'700'000'000;
constexpr std::int64_t kDay = 86400;

struct AnalyticsRig : ServicesRig {
    FBDay* day = nullptr;
    QuovFirebaseLog* log = nullptr;
    // The log reads this through a callback at the time of a call, so a test may change it after
    // the rig is built. Empty means that no game is running.
    std::optional<services::GameInfo> current;

    AnalyticsRig(std::int64_t installAge, int launches) {
        engine::Object* o = world.CreateObject("Analytics");
        day = o->AddComponent<FBDay>();
        day->Configure(&prefs, &analytics, [] { return kNow; });
        log = o->AddComponent<QuovFirebaseLog>();
        log->Configure(&analytics, [this] { return current; });
        // A negative age skips the setter, which leaves the state of a player with no stored
        // install time. Otherwise the value is a moment in seconds and not a number of days: an
        // age of one day gives 1,700,000,000 - 86,400 = 1,699,913,600.
        if (installAge >= 0)
            day->SetInstallDays(static_cast<int>(kNow - installAge));
        day->SetSectionPlayGameTime(launches);
        // Drops what the setup itself sent, so the recorded events start with those of the test.
        analytics.Clear();
    }
};

// `name` and its variants, in the order they are sent.
std::vector<std::string> Forms(const std::string& name, std::initializer_list<const char*> pre) {
    // For example, Forms("X", {"D3", "s12"}) gives X, D3_X, s12_X.
    std::vector<std::string> out{name};
    for (const char* p : pre)
        out.push_back(std::string(p) + "_" + name);
    return out;
}

// Flattens the groups in the order given and keeps duplicates, which one of the match cases needs.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(FBDay, DayAndFreshInstallTexts) {
    struct Case {
        std::int64_t age; // -1: nothing stored
        const char* day;
        const char* minutes;
    };
    // The edges come in pairs: 899 s is still m15 and 900 s is m30; 1799 s is m30 and 1800 s has
    // no minutes text. Days are whole days rounded down, so one second short of a day is D0, and
    // they stop at D30. A missing install time also reads as D30, like an old player.
    for (Case c : {Case{-1, "D30", ""}, Case{100, "D0", "m15"}, Case{899, "D0", "m15"},
                   Case{900, "D0", "m30"}, Case{1799, "D0", "m30"}, Case{1800, "D0", ""},
                   Case{kDay - 1, "D0", ""}, Case{kDay, "D1", ""}, Case{3 * kDay + 5, "D3", ""},
                   Case{30 * kDay + 23 * 3600, "D30", ""}, Case{400 * kDay, "D30", ""}}) {
        SCOPED_TRACE(c.age);
        AnalyticsRig rig(c.age, 12);
        EXPECT_EQ(rig.day->GetDayString(), c.day);
        EXPECT_EQ(rig.day->GetM15OrM30String(), c.minutes);
        EXPECT_EQ(rig.day->GetSectionPlayGameTimeString(), "s12");
        std::string playDay;
        // There is no break, so if the property was set more than once the last value counts.
        for (const auto& [name, value] : rig.analytics.Properties())
            if (name == "PlayDayTime")
                playDay = value;
        EXPECT_EQ(playDay, *c.minutes ? c.minutes : c.day) << "the minutes text wins while fresh";
    }
}

TEST(QuovFirebaseLog, PlainEventsInAllTheirForms) {
    AnalyticsRig rig(3 * kDay + 5, 12);
    rig.log->LogLAUNCHHOME();
    rig.log->LogCLICKMENU("Mini Golf");
    rig.log->LogTUTORIAL("Air Hockey");
    EXPECT_EQ(rig.analytics.EventNames(),
              Join({Forms("LAUNCHHOME", {"D3", "s12"}),
                    Forms("CLICKMENU", {"D3", "s12"}),
                    {"CLICKMENU_MiniGolf", "D3_CLICKMENU_MiniGolf", "s12_CLICKMENU_MiniGolf"},
                    {"TUR_AirHockey", "D3_TUR_AirHockey", "s12_TUR_AirHockey"}}))
        << "blanks are removed after the prefixes are joined";
}

struct MatchCase {
    const char* name;
    bool pvsP;
    // The level letter follows from this: 0 gives E, 1 gives N and 2 gives H. Another value gives
    // no letter.
    int botState;
    bool onePlayer;
    // Decides whether a one-player game gets a level letter. Bot games get theirs without it.
    bool entryHasStrengths;
    std::int64_t installAge;
    int launches;
    std::vector<std::string> expected;
};

class GameEvents : public ::testing::TestWithParam<MatchCase> {};

TEST_P(GameEvents, NameKindAndLevelForms) {
    const MatchCase& c = GetParam();
    AnalyticsRig rig(c.installAge, c.launches);
    // Has to be set before the log call: whether the entry has strengths is not an argument of
    // LogPLAY_MENU and reaches the log only through the current game.
    rig.current =
        services::GameInfo{"Mini Golf", c.pvsP, c.botState, !c.onePlayer, c.entryHasStrengths};
    rig.log->LogPLAY_MENU("Mini Golf", c.pvsP, c.botState, c.onePlayer);
    EXPECT_EQ(rig.analytics.EventNames(), c.expected);
}

// Names grow in steps: the game, then the kind (BOT, PvP or ONE), then the level letter, each step
// with all its prefixes. A fresh install has three prefixes, so a bot game sends 3 x 4 = 12
// events; an older one has two and sends 9. The unknown level 5 adds no letter, so the BOT group
// is sent twice. PvP ignores its bot state and stops after the kind.
INSTANTIATE_TEST_SUITE_P(
    QuovFirebaseLog, GameEvents,
    ::testing::Values(MatchCase{"BotEasyFreshInstall", false, 0, false, false, 100, 1,
                                Join({Forms("PLAY_MiniGolf", {"D0", "m15", "s1"}),
                                      Forms("PLAY_MiniGolfBOT", {"D0", "m15", "s1"}),
                                      Forms("PLAY_MiniGolfBOTE", {"D0", "m15", "s1"})})},
                      MatchCase{"BotNormalDay3", false, 1, false, false, 3 * kDay + 5, 12,
                                Join({Forms("PLAY_MiniGolf", {"D3", "s12"}),
                                      Forms("PLAY_MiniGolfBOT", {"D3", "s12"}),
                                      Forms("PLAY_MiniGolfBOTN", {"D3", "s12"})})},
                      MatchCase{"BotHardHalfAnHourIn", false, 2, false, false, 1000, 2,
                                Join({Forms("PLAY_MiniGolf", {"D0", "m30", "s2"}),
                                      Forms("PLAY_MiniGolfBOT", {"D0", "m30", "s2"}),
                                      Forms("PLAY_MiniGolfBOTH", {"D0", "m30", "s2"})})},
                      MatchCase{"BotUnknownLevelHasNoLetter", false, 5, false, false, kDay, 3,
                                Join({Forms("PLAY_MiniGolf", {"D1", "s3"}),
                                      Forms("PLAY_MiniGolfBOT", {"D1", "s3"}),
                                      Forms("PLAY_MiniGolfBOT", {"D1", "s3"})})},
                      MatchCase{"TwoPlayersNoLevel", true, 2, false, false, 100, 1,
                                Join({Forms("PLAY_MiniGolf", {"D0", "m15", "s1"}),
                                      Forms("PLAY_MiniGolfPvP", {"D0", "m15", "s1"})})},
                      MatchCase{"OnePlayerWithStrengths", false, 2, true, true, 40 * kDay, 7,
                                Join({Forms("PLAY_MiniGolf", {"D30", "s7"}),
                                      Forms("PLAY_MiniGolfONE", {"D30", "s7"}),
                                      Forms("PLAY_MiniGolfONEH", {"D30", "s7"})})},
                      MatchCase{"OnePlayerWithoutStrengths", false, 2, true, false, -1, 0,
                                Join({Forms("PLAY_MiniGolf", {"D30", "s0"}),
                                      Forms("PLAY_MiniGolfONE", {"D30", "s0"})})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuovFirebaseLog, ResultPrefixes) {
    struct Case {
        GamePlayer winner;
        const char* prefix;
    };
    for (Case c : {Case{GamePlayer::P1, "WIN_"}, Case{GamePlayer::P2, "LOSE_"},
                   Case{GamePlayer::Peace, "DRAW_"}, Case{GamePlayer::None, ""}}) {
        SCOPED_TRACE(c.prefix);
        AnalyticsRig rig(3 * kDay, 4);
        rig.log->LogWINLOSE_INBOT(c.winner, "Bowling", false, 1, false);
        const auto names = rig.analytics.EventNames();
        // A game without a result sends nothing at all, so there are no names to index.
        if (!*c.prefix) {
            EXPECT_TRUE(names.empty());
            continue;
        }
        // Three name steps with three forms each (plain, D3, s4) make 9. The last is the s4 form
        // of the longest name, for a win s4_WIN_BowlingBOTN. No current game is set here, so the
        // bot letter comes from the arguments alone.
        ASSERT_EQ(names.size(), 9u);
        EXPECT_EQ(names[0], std::string(c.prefix) + "Bowling");
        EXPECT_EQ(names[8], std::string("s4_") + c.prefix + "BowlingBOTN");
    }
    AnalyticsRig rig(3 * kDay, 4);
    // The one-player variant takes a plain bool instead of a winner, so false maps to LOSE and a
    // draw cannot be expressed.
    rig.log->LogWINLOSE_INONE(false, "Sliding Puzzle", false, 0, true);
    EXPECT_EQ(rig.analytics.EventNames().front(), "LOSE_SlidingPuzzle");
}

TEST(QuovFirebaseLog, AdvertisingEventsFollowTheCurrentGame) {
    AnalyticsRig rig(3 * kDay, 4);
    // No game is running, so only the bare name goes out, with the loaded flag spelled as TRUE.
    rig.log->LogADSREWARD_LOADED(true);
    EXPECT_EQ(rig.analytics.EventNames(), Forms("ADSReward_TRUE", {"D3", "s4"}));
    rig.analytics.Clear();
    // With a running game the same kind of event carries its name, and a second group adds PvP. No
    // level group follows.
    rig.current = services::GameInfo{"Mini Golf", true, 0, true, false};
    rig.log->LogADSINTER_SHOW();
    EXPECT_EQ(rig.analytics.EventNames(), Join({Forms("ADSInter_showMiniGolf", {"D3", "s4"}),
                                                Forms("ADSInter_showMiniGolfPvP", {"D3", "s4"})}));
}

TEST(QuovFirebaseLog, NothingIsSentBeforeTheRemoteConfigurationIsActive) {
    AnalyticsRig rig(100, 1);
    rig.firebase->isFirebaseReady = false;
    // The debug text is written even when the event itself is held back, which lets the last check
    // see the attempt.
    rig.log->EnableDebug = true;
    engine::LogCapture capture;
    rig.log->LogLAUNCHGAME();
    rig.log->LogREVIVE("Mini Golf", false, 1, false);
    EXPECT_TRUE(rig.analytics.Events().empty());
    EXPECT_FALSE(rig.analytics.Properties().empty()) << "user properties are set regardless";
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "LogEvent: LAUNCHGAME"));
}

} // namespace
