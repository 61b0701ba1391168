// One match through the whole contract: loading bar, arrival, count, scores, end,
// and what follows the end.
#include "shell_fixture.h"

#include "services/remote/firebase_init.h"
#include "services/revive/revival_bot_mode.h"

namespace shell_test {
namespace {

using Type = NotiForInterAds::ScoreNotiType;

// Drives matches through the manager and reads the outcome from the recorder, the score and gold
// stores, the reports and the ads asked for. Start puts up a loading bar of three seconds; then
// the game is created, the count runs, and OnEndModeGame settles score, gold and report. Tests
// step through these stages with Run, so their times have to add up: 3.1 seconds means just
// arrived. RatingGate sets the manager's fields by hand to test the end of a match alone, and
// RatingTimer runs the timer whose count that gate compares.
class Match : public ShellWorld {};

TEST_F(Match, StartsThroughTheLoadingBarAndArrivesInStart) {
    Start(1, false, BotState::Hard);
    EXPECT_TRUE(loadingPanel->object().activeSelf());
    // A third of a three-second bar. The next 2.05 seconds bring the total to 3.05, just past its
    // end, and the game must not exist before that.
    Run(1.0f);
    EXPECT_EQ(loadingPanel->text, "Loading... 33%");
    EXPECT_EQ(rec.gamesCreated, 0);
    Run(2.05f);
    EXPECT_FALSE(loadingPanel->object().activeSelf());
    ASSERT_EQ(rec.gamesCreated, 1);
    EXPECT_TRUE(manager->modeGameObj);
    EXPECT_FALSE(world().FindWithTag("MainCamera")) << "the home camera is hidden during play";
    EXPECT_TRUE(Saw("in-game bar"));
    EXPECT_EQ(ReportLines("match-start"),
              std::vector<std::string>{"match-start game=1 name=Test Duel rival=bot level=hard"});
}

TEST_F(Match, CountsDownThreeTwoOneZeroAndFiresTheStartOnce) {
    for (bool shortCount : {false, true}) {
        SCOPED_TRACE(shortCount ? "short count" : "full count");
        rec = Recorder{};
        rec.shortCount = shortCount;
        Start(1);
        Run(3.1f);
        ASSERT_EQ(rec.gamesCreated, 1);
        Run(2.0f);
        const std::vector<std::string> want = shortCount
                                                  ? std::vector<std::string>{"1", "0"}
                                                  : std::vector<std::string>{"3", "2", "1", "0"};
        // The full count shows 3, 2, 1 and 0 half a second apart, so it lasts 1.5 seconds; the
        // short one goes from 1 to 0 in 0.25. Values change on frames, so each may come up to one
        // frame off its ideal time.
        const double step = shortCount ? 0.25 : 0.5;
        ASSERT_EQ(rec.countdown.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(rec.countdown[i].first, want[i]);
            EXPECT_NEAR(rec.countdown[i].second - rec.countdown[0].second, step * double(i),
                        kFrame + 1e-6);
        }
        EXPECT_EQ(rec.endCountdownFired, 1);
        EXPECT_TRUE(manager->OnEndCountdown.Empty());
        EXPECT_EQ(manager->gameState, GameState::START);
        EXPECT_FALSE(countdown->object().activeSelf());
        manager->OnEndModeGame(GamePlayer::None);
        Run(0.1f);
    }
}

TEST_F(Match, ForwardsScoreNoticesAndClearsThemUnderTheAdsSwitch) {
    std::vector<bool> notices;
    hub->SetScoreInModeGame.Add(
        [&](GamePlayer, int, Type, bool isNoti, int) { notices.push_back(isNoti); });
    manager->SetScoreInModeGame(GamePlayer::P1, 1, Type::HasScore, true, 1);
    auto* remote = world().CreateObject("Remote")->AddComponent<FirebaseInit>();
    // With _adsCustom at 1 the notice still goes out, but its isNoti flag arrives as false. At 2,
    // and with no FirebaseInit added as in the first call, the flag passes unchanged.
    remote->_adsCustom = 1;
    manager->SetScoreInModeGame(GamePlayer::P2, 2, Type::HasScore, true, 1);
    remote->_adsCustom = 2;
    manager->SetScoreInModeGame(GamePlayer::P2, 3, Type::HasScore, true, 1);
    EXPECT_EQ(notices, (std::vector<bool>{true, false, true}));
}

TEST_F(Match, EndWithAResultCountsPaysOnceAndAsksForAnInterstitialASecondLater) {
    gold->UseGold = true;
    const int goldBefore = gold->CurrentGold();
    Start(1);
    Run(5.0f);
    CloseAds();
    const size_t shownBefore = ads.Interstitials().size();
    manager->OnEndModeGame(GamePlayer::P1);
    // The first end decides the match: a second call in END adds no event, point, gold or report,
    // so a game that signals its end twice is not paid twice.
    manager->OnEndModeGame(GamePlayer::P2);
    EXPECT_EQ(manager->gameState, GameState::END);
    EXPECT_EQ(Count("end P1"), 1);
    EXPECT_EQ(Count("end P2"), 0);
    EXPECT_EQ(data->ScoreP1(), 1);
    EXPECT_EQ(data->ScoreP2(), 0);
    EXPECT_EQ(gold->CurrentGold(), goldBefore + 20);
    ASSERT_EQ(ReportLines("match-end").size(), 1u);
    EXPECT_EQ(ReportLines("match-end")[0].rfind("match-end game=1 winner=P1 t=", 0), 0u);
    EXPECT_TRUE(world().FindWithTag("MainCamera"));
    Run(0.9f);
    EXPECT_EQ(ads.Interstitials().size(), shownBefore);
    Run(0.2f);
    ASSERT_EQ(ads.Interstitials().size(), shownBefore + 1);
    EXPECT_EQ(ads.Interstitials().back(), "TestDuel");
    EXPECT_TRUE(manager->modeGameObj) << "the game stays behind the result panel";
}

TEST_F(Match, DrawEarnsGoldWithoutAWinAndLeavingEarnsNothing) {
    gold->UseGold = true;
    const int goldBefore = gold->CurrentGold();
    Start(1);
    Run(3.5f);
    manager->OnEndModeGame(GamePlayer::Peace);
    EXPECT_EQ(data->ScoreP1() + data->ScoreP2(), 0);
    EXPECT_EQ(gold->CurrentGold(), goldBefore + 20);
    // Replay removes the game of the drawn match and the exit with None removes the second one,
    // which makes the two destroyed games counted below.
    manager->ReplayMode();
    Run(3.5f);
    manager->OnEndModeGame(GamePlayer::None);
    Run(0.1f);
    EXPECT_EQ(gold->CurrentGold(), goldBefore + 20);
    EXPECT_FALSE(manager->modeGameObj);
    EXPECT_EQ(rec.gamesDestroyed, 2);
    EXPECT_GE(Count("home"), 1);
}

TEST_F(Match, TournamentMatchesEarnNoGold) {
    gold->UseGold = true;
    const int goldBefore = gold->CurrentGold();
    manager->isPlayTournament = true;
    Start(1);
    Run(3.5f);
    manager->OnEndModeGame(GamePlayer::P1);
    EXPECT_EQ(gold->CurrentGold(), goldBefore);
    EXPECT_EQ(data->ScoreP1(), 1) << "the tally still counts";
}

TEST_F(Match, AFailedInstantiationReturnsHomeAndTheNextStartWorks) {
    // Id 4 names a template nobody registered; id 5 gets one that fails to build.
    world().RegisterTemplate("ThrowingDuel", [](engine::World&, engine::Object&) {
        throw std::runtime_error("broken template");
    });
    manager->ModeGames.PartPrefabsMode[5].assetReference = "ThrowingDuel";
    for (int id : {4, 5}) {
        SCOPED_TRACE(id);
        // Cleared in each pass, or the home event and the error left by id 4 would hide a missing
        // one for id 5.
        rec.events.clear();
        log().Clear();
        const int failedBefore = manager->failedStarts;
        Start(id);
        Run(3.2f);
        // Counted, so a --game run fails instead of waiting at home.
        EXPECT_EQ(manager->failedStarts, failedBefore + 1);
        EXPECT_EQ(manager->gameState, GameState::HOME);
        EXPECT_FALSE(manager->modeGameObj);
        EXPECT_TRUE(Saw("home"));
        EXPECT_FALSE(Saw("in-game bar"));
        EXPECT_TRUE(world().FindWithTag("MainCamera"));
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "could not be created"));
    }
    EXPECT_TRUE(ReportLines("match-start").empty());
    const int failed = manager->failedStarts;
    Start(1);
    Run(3.2f);
    EXPECT_EQ(manager->gameState, GameState::START);
    EXPECT_TRUE(manager->modeGameObj);
    EXPECT_EQ(manager->failedStarts, failed);
}

TEST_F(Match, AnEntryWithoutATemplateInTheListReturnsHome) {
    // The id is the index into this list, so 5 now lies past the end and has to be reported
    // instead of read.
    manager->ModeGames.PartPrefabsMode.resize(2); // ids above 1 have no template now
    Start(5);
    Run(3.2f);
    EXPECT_EQ(manager->gameState, GameState::HOME);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no template for game id 5"));
}

TEST_F(Match, PlayTimeStartsFromZeroAtEveryMatch) {
    Start(1);
    Run(3.1f + 40.0f);
    EXPECT_EQ(manager->_countTime, 30) << "the counter stops at 30";
    manager->ReplayMode();
    EXPECT_EQ(manager->_countTime, 0);
    Run(3.1f + 5.0f);
    // Five seconds past the loading bar read as 4, as the counter trails the time run by a second.
    // Replay had already set it to 0 before the bar ran.
    EXPECT_EQ(manager->_countTime, 4);
}

TEST_F(Match, TheReviveOfferIsHeardAndRefusingItGivesTheBotTheWin) {
    Start(1, false, BotState::Normal);
    Run(5.0f);
    int revived = 0;
    hub->RevivalBotModeCompletedFunc.Add([&] { ++revived; });
    hub->RevivalBotModeShowPopup.Invoke("One more chance?");
    auto* popup = hub->object().GetComponentInChildren<RevivalBotMode>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShowing());
    // Turning the offer down ends the match for the bot, which plays as P2, and
    // RevivalBotModeCompletedFunc does not fire.
    popup->OnClickClose();
    EXPECT_EQ(Count("end P2"), 1);
    EXPECT_EQ(data->ScoreP2(), 1);
    EXPECT_EQ(revived, 0);
}

// ---- rating gate ------------------------------------------------------------------

struct GateCase {
    // Becomes part of the test's name through the lambda at the end of the case list, so it must
    // be unique and hold no spaces.
    const char* name;
    bool submitted;
    bool pvsP;
    // Matters in bot matches, where P1 is the human and has to win; between two players even None
    // will do.
    GamePlayer winner;
    float count; // timer value against the 120 s threshold
    bool tournament;
    bool opens;
};

class RatingGate : public ShellWorld, public ::testing::WithParamInterface<GateCase> {};

TEST_P(RatingGate, OpensOnlyWhenEveryConditionHolds) {
    const GateCase& c = GetParam();
    if (c.submitted)
        engine::Prefs::Shared().SetInt("RatingsSubmit", 1);
    // No match is run: the fields are set by hand, so one condition can fail at a time.
    manager->currentMode = ModeGameSheet::Get(1);
    manager->PvsP = c.pvsP;
    manager->isPlayTournament = c.tournament;
    manager->gameState = GameState::START;
    manager->timeRatingCheck = 120;
    manager->_timeCountForRatings = c.count;
    manager->OnEndModeGame(c.winner);
    EXPECT_EQ(Saw("ratings"), c.opens);
    // Opening the panel sets the count back to 0. A closed gate leaves it alone, so a bot match
    // lost at 120 keeps its 120 for a later end.
    EXPECT_EQ(manager->_timeCountForRatings, c.opens ? 0.0f : c.count);
}

// Each closed case breaks a single condition and keeps the rest. 120 opens the gate and 119 does
// not, so reaching the threshold is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatingGate,
    ::testing::Values(
        GateCase{"two_players_any_winner", false, true, GamePlayer::P2, 120, false, true},
        GateCase{"two_players_exit", false, true, GamePlayer::None, 130, false, true},
        GateCase{"bot_match_won", false, false, GamePlayer::P1, 120, false, true},
        GateCase{"bot_match_lost", false, false, GamePlayer::P2, 120, false, false},
        GateCase{"bot_match_draw", false, false, GamePlayer::Peace, 120, false, false},
        GateCase{"timer_short", false, true, GamePlayer::P1, 119, false, false},
        GateCase{"already_rated", true, true, GamePlayer::P1, 500, false, false},
        GateCase{"tournament", false, true, GamePlayer::P1, 500, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

class RatingTimer : public ShellWorld {};

TEST_F(RatingTimer, ReachesItsThresholdAfter121SecondsAndARestartReplacesIt) {
    manager->CountTimeForRatings();
    Run(120.0f);
    EXPECT_LT(manager->_timeCountForRatings, manager->timeRatingCheck);
    // The count trails by one: after 120 seconds it is still under 120, and 121.05 bring it there.
    Run(1.05f);
    EXPECT_EQ(manager->_timeCountForRatings, 120.0f);
    Run(10.0f);
    EXPECT_EQ(manager->_timeCountForRatings, 120.0f) << "the timer stops at its threshold";

    manager->CountTimeForRatings();
    Run(50.0f);
    manager->CountTimeForNextRatings();
    EXPECT_EQ(manager->timeRatingCheck, 900.0f);
    Run(10.05f);
    // Ten seconds give 9. Had the first timer gone on beside the new one, its 50 seconds would
    // bring the count to about 59.
    EXPECT_EQ(manager->_timeCountForRatings, 9.0f) << "only the new timer writes the count";
}

} // namespace
} // namespace shell_test
