// The arcade adapter base: set-up order and timing against the count, the shorter
// match, score counting and clamping, notice flags, the once-only result and the
// revive offer.
#include "framework_fixture.h"

#include "shell/framework/zorv_controller.h"

#include "services/revive/string_popup_revival_bot_mode.h"

namespace framework_test {
namespace {

// A game on the base that journals every hook, and revives as the arcade games
// do: the bot's score back to 0.
class FakeZorv : public Brimo::ZorvController, public Journaled {
public:
    FakeZorv(std::vector<Entry>& j, engine::World& w) : Journaled(j, w) {}
    // At -1 the target stays as the base worked it out.
    int ownTarget = -1; // set by SetWinScoreAndStart when >= 0

    void Start() override {
        // Noted before the base runs, so the entry carries the moment from which the set-up delay
        // is measured.
        Note("begin");
        ZorvController::Start();
    }
    void SetWinScoreAndStart() override {
        Note("start");
        // This hook runs after the base has halved the target, so a value set here is final. With
        // 15 authored and 5 of its own the game plays to 5; were the halving done afterwards, it
        // would play to 2.
        if (ownTarget >= 0)
            winScore = ownTarget;
    }
    void SetPvPEnviroment() override { Note("pvp"); }
    void SetComEnviroment() override {
        // The level is journaled as its number, so Normal reads "com 1" and Hard "com 2".
        Note("com " + std::to_string(difficulty));
        // The flag is read during set-up, so a test has to switch it on before the 1.5 seconds are
        // over. The handler is registered under this object, which lets OnDestroy take it off
        // again.
        if (UseRevivalBotMode)
            Brimo::UIManagerBrimo::Instance()->RevivalBotModeCompletedFunc.Add(this,
                                                                               &FakeZorv::Revive);
    }
    void SetRestart(bool isRedPlayer) override {
        Note(isRedPlayer ? "restart red" : "restart blue");
    }
    void DoBeforeWin() override { Note("before win"); }
    void Revive() {
        Note("revived");
        // The match is opened again before the score goes out, so the report below belongs to a
        // running match.
        isWin = false;
        bluePlayerScore = 0;
        // Adding 0 leaves the score at 0 but still sends it to the manager, so the display follows
        // the reset.
        UpdateScore(false, 0, false);
    }
    void OnDestroy() override {
        // The hub is looked up again and checked, because it can be absent when the game is
        // destroyed. Removing the handler keeps the hub from calling into a dead game.
        if (auto* hub = Brimo::UIManagerBrimo::Instance())
            hub->RevivalBotModeCompletedFunc.RemoveAll(this);
    }
};

class Zorv : public FrameworkWorld {
protected:
    // Spawned and set up (1.5 s and a frame later).
    FakeZorv* Play(bool pvsP, int winScore, bool countUp = true, bool revival = false) {
        // The shorter match is off here, so the target a test passes in is the one it plays to.
        Begin(pvsP, BotState::Normal, false);
        FakeZorv* g = Spawn<FakeZorv>();
        // The fields are filled in before any frame runs, because the set-up reads them only 1.5
        // seconds later.
        g->winScore = winScore;
        g->isIncreasePoint = countUp;
        g->UseRevivalBotMode = revival;
        Run(1.6f);
        // Set-up itself reports the starting score of both sides. Those two reports are dropped,
        // so a test finds only what its own updates caused.
        scores.clear();
        return g;
    }
};

// ---- set-up -----------------------------------------------------------------------

TEST_F(Zorv, SetsUpOneAndAHalfSecondsAfterItsFirstFrameJustBeforeTheCountEnds) {
    struct Case {
        bool pvsP;
        BotState level;
        const char* side;
    };
    for (const Case& c : {Case{true, BotState::Hard, "pvp"}, Case{false, BotState::Hard, "com 2"},
                          Case{false, BotState::Normal, "com 1"}}) {
        SCOPED_TRACE(c.side);
        journal.clear();
        Begin(c.pvsP, c.level);
        FakeZorv* g = Spawn<FakeZorv>();
        g->winScore = 10;
        Run(2.0f);
        // The list starts at "begin", so earlier entries don't count. It fixes the whole order:
        // the target first, then the side's own set-up, then both starting scores, and the end of
        // the count last.
        EXPECT_EQ(From("begin"), (std::vector<std::string>{"begin", "start", c.side, "score P1 0",
                                                           "score P2 0", "count over"}));
        EXPECT_EQ(g->isPvP, c.pvsP);
        ASSERT_TRUE(Find("start") && Find("count over"));
        // The delay can only run out on a frame, so it may be off by up to one frame.
        EXPECT_NEAR(Find("start")->at - Find("begin")->at, 1.5, shell_test::kFrame + 1e-6);
        // The lead has to lie between zero and two frames: a negative one would let play begin on
        // a game that is not set up.
        const double lead = Find("count over")->at - Find("start")->at;
        EXPECT_GE(lead, 0.0) << "play is set up before the count ends";
        EXPECT_LE(lead, 2 * shell_test::kFrame + 1e-6);
        world().Destroy(&g->object());
        // Listeners of this round are dropped with the game, so they can't add entries to the next
        // case's journal.
        manager->OnEndCountdown.Clear();
        Run(0.1f);
    }
}

TEST_F(Zorv, TheShorterMatchHalvesTheAuthoredTargetUnlessTheGameSetsItsOwn) {
    struct Case {
        const char* name;
        int authored;
        bool reduce;
        int ownTarget;
        bool countUp;
        // The halving is a whole-number division that drops the remainder: 15 gives 7 and 5 gives
        // 2.
        int target;
        // Counting up starts both sides at 0, counting down starts both at the target, which is
        // then the number of lives.
        int reported; // both sides after set-up
    };
    const Case cases[] = {
        {"15 halves to 7", 15, true, -1, true, 7, 0},
        {"full match keeps 15", 15, false, -1, true, 15, 0},
        {"own pair wins over the halving", 15, true, 5, true, 5, 0},
        {"lives 5 halve to 2 and both start there", 5, true, -1, false, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scores.clear();
        // Only the third argument varies the match length; the game has to be spawned after it so
        // that its set-up meets the right setting.
        Begin(true, BotState::Easy, c.reduce);
        FakeZorv* g = Spawn<FakeZorv>();
        g->winScore = c.authored;
        g->ownTarget = c.ownTarget;
        g->isIncreasePoint = c.countUp;
        Run(1.6f);
        EXPECT_EQ(g->winScore, c.target);
        // The step's sign carries the direction of counting: +1 adds to a score, -1 takes lives
        // away.
        EXPECT_EQ(g->point, c.countUp ? 1 : -1);
        // Exactly one silent report for each side is expected, so a repeated or missing one fails
        // before the values are looked at.
        ASSERT_EQ(scores.size(), 2u);
        for (const ScoreReport& s : scores) {
            EXPECT_EQ(s.score, c.reported);
            EXPECT_EQ(s.type, Type::NoScore);
            EXPECT_FALSE(s.isNoti);
            EXPECT_EQ(s.plus, 1);
        }
        world().Destroy(&g->object());
        Run(0.1f);
    }
}

// ---- scores and results -----------------------------------------------------------

TEST_F(Zorv, CountsClampsReportsAndDecides) {
    struct Op {
        bool red;
        // An amount, not a new total. Counting down, it is taken away: 3 lives less 1 leave 2, and
        // 3 less 5 would be -2 but is held at 0.
        int score;
        bool isNoti;
    };
    struct Case {
        const char* name;
        bool countUp;
        int winScore;
        int presetBlue; // -1: as set up
        std::vector<Op> ops;
        // The expected totals are those after clamping: with a target of 5, adding 9 to 0 reports
        // 5, and adding -3 to 0 reports 0.
        std::vector<ScoreReport> reports;
        const char* end; // expected result, or "" for none
    };
    const Case cases[] = {
        {"up: notice flags follow the caller",
         true,
         5,
         -1,
         {{true, 1, true}, {false, 2, false}},
         {{GamePlayer::P1, 1, Type::HasScore, true, 1},
          {GamePlayer::P2, 2, Type::NoScore, false, 1}},
         ""},
        {"up: below zero is clamped",
         true,
         5,
         -1,
         {{false, -3, false}},
         {{GamePlayer::P2, 0, Type::NoScore, false, 1}},
         ""},
        {"up: past the target is clamped and wins",
         true,
         5,
         -1,
         {{true, 9, true}},
         {{GamePlayer::P1, 5, Type::HasScore, true, 1}},
         "end P1"},
        {"down: lives fall and the last one lost gives red the win",
         false,
         3,
         -1,
         {{true, 1, false}, {false, 5, true}},
         {{GamePlayer::P1, 2, Type::NoScore, false, 1},
          {GamePlayer::P2, 0, Type::HasScore, true, 1}},
         "end P1"},
        {"down: both out in the same report gives P2",
         false,
         1,
         0,
         {{true, 1, false}},
         {{GamePlayer::P1, 0, Type::NoScore, false, 1}},
         "end P2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.events.clear();
        // A case with a winner leaves the manager in its end state, so the state is put back
        // before the next one.
        manager->gameState = GameState::START;
        // These are two-player matches throughout, so a win by blue goes straight to the end and
        // never to a revive offer.
        FakeZorv* g = Play(true, c.winScore, c.countUp);
        // Written straight into the field, so it causes no report and no decision. In the last
        // case blue already stands at 0 when red goes from 1 to 0, and with both out the win goes
        // to P2.
        if (c.presetBlue >= 0)
            g->bluePlayerScore = c.presetBlue;
        journal.clear();
        for (const Op& op : c.ops)
            g->UpdateScore(op.red, op.score, op.isNoti);
        // The loop indexes both lists with one counter, so their sizes must agree before it
        // starts.
        ASSERT_EQ(scores.size(), c.reports.size());
        for (size_t i = 0; i < scores.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(scores[i].player, c.reports[i].player);
            EXPECT_EQ(scores[i].score, c.reports[i].score);
            EXPECT_EQ(scores[i].type, c.reports[i].type);
            EXPECT_EQ(scores[i].isNoti, c.reports[i].isNoti);
            EXPECT_EQ(scores[i].plus, 1);
        }
        // Every update ends with the restart of the side that scored.
        EXPECT_EQ(journal.back().what, c.ops.back().red ? "restart red" : "restart blue");
        if (*c.end) {
            EXPECT_EQ(rec.events, std::vector<std::string>{c.end});
            EXPECT_TRUE(g->isWin);
        } else {
            EXPECT_TRUE(rec.events.empty());
            EXPECT_FALSE(g->isWin);
        }
        world().Destroy(&g->object());
        Run(0.1f);
    }
}

TEST_F(Zorv, AResultIsDecidedOnce) {
    FakeZorv* g = Play(true, 3);
    g->UpdateScore(true, 3, false);
    // The score still stands at the target here, so a second look would find the same winner
    // again. It must stay silent, as must blue reaching 3 afterwards.
    g->CheckWinLose();
    g->UpdateScore(false, 3, false);
    EXPECT_EQ(rec.events, std::vector<std::string>{"end P1"});
    int beforeWin = 0;
    for (const Entry& e : journal)
        beforeWin += e.what == "before win";
    EXPECT_EQ(beforeWin, 1);
}

TEST_F(Zorv, ATwoPlayerBlueWinEndsWithP2EvenWithRevivalOn) {
    FakeZorv* g = Play(true, 2, true, true);
    // Revival needs a bot to have won. In a two-player match blue is a person, so the flag has no
    // effect.
    g->UpdateScore(false, 2, true);
    EXPECT_EQ(rec.events, std::vector<std::string>{"end P2"});
    EXPECT_TRUE(offers.empty());
}

TEST_F(Zorv, WithoutRevivalTheBotWinsAtOnce) {
    FakeZorv* g = Play(false, 2);
    // Revival is left off by Play's default, so the bot's second point ends the match with no
    // offer in between.
    g->UpdateScore(false, 2, false);
    EXPECT_EQ(rec.events, std::vector<std::string>{"end P2"});
    EXPECT_TRUE(offers.empty());
}

TEST_F(Zorv, TheBotsWinOffersAReviveThatResetsItsScoreOrEndsWithP2WhenClosed) {
    FakeZorv* g = Play(false, 3, true, true);
    g->UpdateScore(true, 1, false);
    // Blue reaches 3 of 3. Red's single point before it is there to show later that the revive
    // leaves it alone.
    g->UpdateScore(false, 3, false);
    EXPECT_EQ(offers, std::vector<std::string>{StringPopupRevivalBotMode::ReviveSamePoint});
    EXPECT_TRUE(rec.events.empty()) << "the offer replaces the end";
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->IsShowing());
    g->UpdateScore(false, 1, false);
    EXPECT_EQ(offers.size(), 1u) << "no second offer while the first is out";

    scores.clear();
    // The success travels from the popup through the hub to the game's own Revive, which resets
    // blue and reports it once.
    Popup()->OnRevivalSuccess();
    EXPECT_FALSE(g->isWin);
    EXPECT_EQ(g->bluePlayerScore, 0);
    EXPECT_EQ(g->redPlayerScore, 1) << "the player keeps his points";
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].player, GamePlayer::P2);
    EXPECT_EQ(scores[0].score, 0);

    // The text is changed long after set-up and still appears, so it is read when the offer is
    // raised.
    g->stringPopupRevivalBotMode = "Once more?";
    // Blue counts from 0 to 3 once more. A second offer can only appear because the revive opened
    // the match again.
    g->UpdateScore(false, 3, false);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[1], "Once more?");
    Popup()->OnClickClose();
    EXPECT_EQ(rec.events, std::vector<std::string>{"end P2"});
}

TEST_F(Zorv, AGameFoundAsItsBaseIsTheDerivedOne) {
    FakeZorv* g = Play(true, 3);
    // The lookup goes through the base type, so shell code can reach the game without knowing its
    // class.
    EXPECT_EQ(Brimo::ZorvController::Instance(), g);
}

} // namespace
} // namespace framework_test
