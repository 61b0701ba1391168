// The turn and round adapter base: its own set-up order and waits against the full
// and the short count, targets and lives, score reports, the round's result, the
// once-only result check and the revive handler it registers itself.
#include "framework_fixture.h"

#include "shell/framework/brell_controller.h"

#include "services/revive/string_popup_revival_bot_mode.h"

namespace framework_test {
namespace {

// The overrides journal their call and change little else, so the order found in the journal is
// the order in which the base calls them.
class FakeBrell : public Brimo::BrellController, public Journaled {
public:
    FakeBrell(std::vector<Entry>& j, engine::World& w) : Journaled(j, w) {}
    // At -1 the base's winScore is left alone. Zero counts as a real value.
    int livesFromData = -1; // set by SetUpData when >= 0
    int ownTarget = -1;     // set by SetWinScoreAndStart when >= 0

    void Start() override {
        // Noted before the base runs, so that whatever the base calls from its own Start stands
        // after it in the journal.
        Note("begin");
        BrellController::Start();
    }
    void SetUpData() override {
        Note("data");
        if (livesFromData >= 0)
            winScore = livesFromData;
    }
    void SetPvPEnviroment() override { Note("pvp"); }
    // The difficulty is written as a number, which is why a Hard bot match shows up as "com 2".
    void SetComEnviroment() override { Note("com " + std::to_string(difficulty)); }
    void SetWinScoreAndStart() override {
        Note("start");
        if (ownTarget >= 0)
            winScore = ownTarget;
    }
    void SetRestart(int) override { Note("restart"); }
    void RevivalPlayerRed() override {
        Note("revived");
        // Blue's points go first, then an update by 0 reports the new score without changing it.
        // In UpdateScore false means blue, which is reported as P2.
        bluePlayerScore = 0;
        UpdateScore(false, 0);
    }
    void ContinueToPlay() override { Note("continue"); }
};

class Brell : public FrameworkWorld {
protected:
    // Hands back a game that is already in play, with the journal and the reports of its set-up
    // cleared away. The target is not halved, so the tests can use winScore as they gave it.
    FakeBrell* Play(bool pvsP, int winScore, bool countUp = true, bool revival = false) {
        Begin(pvsP, BotState::Hard, false);
        FakeBrell* g = Spawn<FakeBrell>();
        // Set after Spawn but before any frame has run, which is still early enough for the set-up
        // to see them.
        g->winScore = winScore;
        g->isIncreasePoint = countUp;
        g->UseRevival = revival;
        // Just over the 3 seconds that the longer set-up wait takes.
        Run(3.1f);
        scores.clear();
        journal.clear();
        return g;
    }
    // Turned into an int so that it can be compared with sums of the cases' int fields.
    int ReviveHandlers() const {
        return static_cast<int>(hub->RevivalBotModeCompletedFunc.Count());
    }
};

// ---- set-up -----------------------------------------------------------------------

TEST_F(Brell, DataFirstThenSidesAndScoresAfterItsWaitThenPlay) {
    struct Case {
        const char* name;
        bool fullCount;
        bool pvsP;
        // Seconds from the start of the component to the start of play.
        double wait;
        std::vector<std::string> order;
        std::vector<std::string> shown;
    };
    // The place of "count over" is what tells the two apart. After the full count the sides are
    // set up once it is over; with the short one the set-up is done first and the count's end
    // follows.
    const Case cases[] = {
        {"full count, two players: set up 3 s in, after the count",
         true,
         true,
         3.0,
         {"begin", "data", "count over", "pvp", "score P1 0", "score P2 0", "start"},
         {"3", "2", "1", "0"}},
        {"short count, bot: set up 0.25 s in, as the count ends",
         false,
         false,
         0.25,
         {"begin", "data", "com 2", "score P1 0", "score P2 0", "start", "count over"},
         {"1", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        rec.countdown.clear();
        Begin(c.pvsP, BotState::Hard);
        FakeBrell* g = Spawn<FakeBrell>();
        g->IsCountDownOnStart = c.fullCount;
        g->winScore = 10;
        Run(3.5f);
        EXPECT_EQ(From("begin"), c.order);
        // Find gives null for a missing entry, and the lines below read through all four.
        ASSERT_TRUE(Find("begin") && Find("data") && Find("start") && Find("count over"));
        // Exactly equal, not just close: both entries carry the time of the same frame.
        EXPECT_EQ(Find("data")->at, Find("begin")->at) << "data is set up at once";
        // A wait can only end on a frame, so it may come out up to one frame off.
        EXPECT_NEAR(Find("start")->at - Find("begin")->at, c.wait, shell_test::kFrame + 1e-6);
        if (!c.fullCount) {
            // Both waits run out at nearly the same moment, so only a gap of up to two frames is
            // allowed between them.
            EXPECT_LE(Find("count over")->at - Find("start")->at, 2 * shell_test::kFrame + 1e-6);
        }
        std::vector<std::string> shown;
        for (const auto& [text, at] : rec.countdown)
            shown.push_back(text);
        EXPECT_EQ(shown, c.shown);
        world().Destroy(&g->object());
        Run(0.1f);
    }
}

TEST_F(Brell, TargetsAndLivesAreSetBeforePlayStarts) {
    struct Case {
        const char* name;
        bool countUp;
        int authored;
        int livesFromData;
        int ownTarget;
        int reported; // both sides at set-up
        int target;   // once play has started
    };
    // Counting up, both sides report 0; counting down, they report the halved lives. In the second
    // case the data puts 6 over the authored 0, and 6 / 2 = 3. In the third, 4 / 2 = 2 is
    // reported, then 9 replaces the target and is not halved itself.
    const Case cases[] = {
        {"up: 10 halves to 5", true, 10, -1, -1, 0, 5},
        {"down: lives set with the data are halved and counted from", false, 0, 6, -1, 3, 3},
        {"down: a target set when play starts comes after the scores", false, 4, -1, 9, 2, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scores.clear();
        // Halving is switched on here, which Play leaves off.
        Begin(true, BotState::Easy, true);
        FakeBrell* g = Spawn<FakeBrell>();
        g->isIncreasePoint = c.countUp;
        g->winScore = c.authored;
        g->livesFromData = c.livesFromData;
        g->ownTarget = c.ownTarget;
        Run(3.1f);
        // Only the set-up reports, one for each side. A target set when play starts sends no
        // further report.
        ASSERT_EQ(scores.size(), 2u);
        EXPECT_EQ(scores[0].player, GamePlayer::P1);
        EXPECT_EQ(scores[1].player, GamePlayer::P2);
        for (const ScoreReport& s : scores) {
            EXPECT_EQ(s.score, c.reported);
            EXPECT_EQ(s.type, Type::NoScore);
            EXPECT_FALSE(s.isNoti);
        }
        EXPECT_EQ(g->winScore, c.target);
        EXPECT_EQ(Brimo::BrellController::Instance(), g) << "found as its base";
        world().Destroy(&g->object());
        Run(0.1f);
    }
}

// ---- rounds -----------------------------------------------------------------------

TEST_F(Brell, UpdateScoreClampsAndReportsButOnlyTheCheckDecides) {
    FakeBrell* g = Play(true, 3);
    // 0 + 5 is cut to the target of 3, and below 0 - 2 is cut to 0.
    g->UpdateScore(true, 5);
    g->UpdateScore(false, -2);
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].score, 3);
    EXPECT_EQ(scores[1].score, 0);
    for (const ScoreReport& s : scores) {
        EXPECT_EQ(s.type, Type::NoScore);
        EXPECT_FALSE(s.isNoti);
        EXPECT_EQ(s.plus, 1);
    }
    // Red stands at its target, but changing a score never ends the match by itself. A game has to
    // call CheckWinLose after its updates.
    EXPECT_TRUE(rec.events.empty());
    g->CheckWinLose();
    EXPECT_EQ(rec.events, std::vector<std::string>{"end P1"});
}

TEST_F(Brell, TheRoundCheckEndsOrOffersTheRevive) {
    struct Case {
        const char* name;
        bool countUp;
        bool pvsP;
        bool revival;
        int red, blue;
        const char* end;   // "" for none
        const char* offer; // "" for none
    };
    // Red is looked at first in both directions: with both at 3 counting up red wins, and with
    // both at 0 counting down red has lost. The offer's text follows the direction too, the same
    // points when counting up and full health when counting down. Without revival or with two
    // players, blue's win ends the match at once.
    const Case cases[] = {
        {"up: red first", true, false, true, 3, 3, "end P1", ""},
        {"up: blue, two players", true, true, true, 0, 3, "end P2", ""},
        {"up: blue, bot with revival", true, false, true, 0, 3, "",
         StringPopupRevivalBotMode::ReviveSamePoint},
        {"up: blue, bot without revival", true, false, false, 0, 3, "end P2", ""},
        {"up: nobody there yet", true, false, true, 2, 2, "", ""},
        {"down: red out, bot with revival", false, false, true, 0, 2, "",
         StringPopupRevivalBotMode::ReviveWithFullHealth},
        {"down: both out, two players", false, true, true, 0, 0, "end P2", ""},
        {"down: blue out", false, false, true, 1, 0, "end P1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.events.clear();
        offers.clear();
        FakeBrell* g = Play(c.pvsP, 3, c.countUp, c.revival);
        // Written straight into the fields, so states such as both sides at the target are reached
        // without passing through UpdateScore.
        g->redPlayerScore = c.red;
        g->bluePlayerScore = c.blue;
        g->CheckWinLose();
        EXPECT_EQ(rec.events,
                  *c.end ? std::vector<std::string>{c.end} : std::vector<std::string>{});
        EXPECT_EQ(offers,
                  *c.offer ? std::vector<std::string>{c.offer} : std::vector<std::string>{});
        // An offer still up would reach into the next case, because the popup belongs to the hub
        // and not to the game destroyed below.
        if (Popup()->IsShowing())
            Popup()->OnRevivalSuccess();
        world().Destroy(&g->object());
        Run(0.1f);
    }
}

TEST_F(Brell, ARepeatedCheckOffersOnceUntilTheReviveAndCloseEndsWithP2) {
    FakeBrell* g = Play(false, 2, true, true);
    // Blue is the bot and goes from 0 to the target of 2.
    g->UpdateScore(false, 2);
    // The first check raises the offer. The next two find the same score and must stay quiet, as
    // they would in a game that checks every frame.
    g->CheckWinLose();
    g->CheckWinLose();
    g->CheckWinLose();
    EXPECT_EQ(offers.size(), 1u);
    EXPECT_TRUE(rec.events.empty());

    Popup()->OnRevivalSuccess();
    EXPECT_NE(Find("revived"), nullptr);
    // The flag has to fall again with the revive, or later checks would go on being ignored.
    EXPECT_FALSE(g->isWin);
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back().player, GamePlayer::P2);
    EXPECT_EQ(scores.back().score, 0);

    // The revive put blue back to 0, so 2 more points reach the target a second time.
    g->UpdateScore(false, 2);
    g->CheckWinLose();
    g->CheckWinLose();
    EXPECT_EQ(offers.size(), 2u) << "a revive opens the check again";
    Popup()->OnClickClose();
    EXPECT_EQ(rec.events, std::vector<std::string>{"end P2"});
}

TEST_F(Brell, RegistersItsReviveHandlerOnlyInABotMatchWithRevivalAndRemovesIt) {
    struct Case {
        const char* name;
        bool pvsP;
        bool revival;
        int added;
    };
    for (const Case& c :
         {Case{"two players", true, true, 0}, Case{"bot, no revival", false, false, 0},
          Case{"bot with revival", false, true, 1}}) {
        SCOPED_TRACE(c.name);
        // The hub may carry handlers of its own, so only the difference counts.
        const int before = ReviveHandlers();
        FakeBrell* g = Play(c.pvsP, 3, true, c.revival);
        EXPECT_EQ(ReviveHandlers(), before + c.added);
        world().Destroy(&g->object());
        Run(0.1f);
        // Checked in every case: a game that added no handler must not take one of the others
        // away.
        EXPECT_EQ(ReviveHandlers(), before);
    }
}

} // namespace
} // namespace framework_test
