// Table push on the real template and the real shell: the point thresholds and
// the rebuild after a point, the buttons, the bot's waits, whole matches to a
// result, the shorter match and the revive.
#include "table_push_fixture.h"

#include "games/arcade/table-push/ttb_hold_button.h"

#include "engine/input/monkey.h"
#include "engine/physics2d/joint2d.h"
#include "engine/ui/rect_transform.h"
#include "services/notices/noti_for_inter_ads.h"
#include "services/revive/revival_bot_mode.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <algorithm>

namespace table_push_test {
namespace {

using Kind = engine::PointerEvent::Kind;

// The helpers work in a fixed order: Point pins the table and returns while the banner is up, and
// Rebuilt then runs until the new set stands. Pointers into the old set, such as its table body,
// figures or bot, must be fetched again through Set() after Rebuilt.
class TablePush : public TablePushMatch {
protected:
    // Holds the table at `x` (it no longer slides) and waits for the point check.
    void PinTable(float x) {
        engine::Rigidbody2D* rb = TableBody();
        // Forces do not move a kinematic body, so figures leaning on the table cannot shift it
        // away from x before the next point check.
        rb->setBodyType(engine::RigidbodyType2D::Kinematic);
        PlaceTable(x);
    }
    // A point for `red` and the notice's Continue, with the rebuild still to come.
    void Point(bool red) {
        // Waiting for the list to grow, not for a fixed size, lets a test score several points
        // without clearing the reports in between.
        const size_t before = scores.size();
        // Red scores on the negative side and blue on the positive one. 2.6 lies just past the 2.5
        // line, so -2.6 is a point for red.
        PinTable(red ? -2.6f : 2.6f);
        for (int i = 0; i < 60 && scores.size() == before; ++i)
            world().Frame(kFrame);
        ASSERT_GT(scores.size(), before) << "no point";
        Continue();
    }
    // Through the banner to the fresh set.
    void Rebuilt() {
        // Continue runs on each frame because a notice may slow time at any moment of the wait,
        // and at a slowed scale the rebuild would outlast the 200 frames.
        for (int i = 0; i < 200 && gameplay->IsRebuilding(); ++i) {
            Continue();
            world().Frame(kFrame);
        }
        ASSERT_FALSE(gameplay->IsRebuilding());
        world().Frame(kFrame);
    }
    bool Limp(bool red) const {
        TTBGameInit* s = Set();
        TTBPlayer* p = red ? s->RedPlayer.get() : s->BluePlayer.get();
        // One hinge with its motor on is enough to count as braced, so limp means that every motor
        // is off. A false result does not prove that all the motors are on.
        for (auto& h : p->HingeJoints)
            if (h->useMotor())
                return false;
        return true;
    }
    // Any object of the game by name (null, with a failure, when there is none).
    engine::Object* Named(const char* name) const {
        engine::Object* found = nullptr;
        // Walks the tree with its own stack, starting at the game's root. Hidden objects are found
        // as well, which Shown needs in order to report a banner that is switched off. If two
        // objects share a name, the first one reached is returned.
        std::vector<engine::Object*> open{game};
        while (!open.empty() && !found) {
            engine::Object* o = open.back();
            open.pop_back();
            if (o->name() == name)
                found = o;
            open.insert(open.end(), o->children().begin(), o->children().end());
        }
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool Shown(const char* name) const {
        // A missing object gives false, but Named has already recorded a failure, so
        // EXPECT_FALSE(Shown(...)) cannot pass on a misspelt name.
        engine::Object* o = Named(name);
        return o && o->activeInHierarchy();
    }
    glm::vec2 ButtonCentre(const char* name) const {
        engine::ui::Rect r = engine::ui::RectOf(*Named(name)).screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Sends one event and runs one frame so that it is handled. Despite the name, a Down stays
    // held until an Up with the same id follows.
    void Tap(int id, Kind kind, glm::vec2 at) {
        world().input().Push({id, kind, at});
        world().Frame(kFrame);
    }
    RevivalBotMode* Popup() { return world().FindObjectOfType<RevivalBotMode>(true); }
};

// ---- points -----------------------------------------------------------------------

TEST(TablePushRule, ThePointNeedsTheTablePastTwoAndAHalf) {
    // The line itself does not count: 2.5 gives no point and 2.51 gives one. The sign is turned
    // round, as a table on the positive side is P2's point (-1). The rows at 9 show that there is
    // no outer limit.
    struct Case {
        float x;
        int point; // +1 P1, -1 P2
    };
    for (const Case& c : {Case{0.0f, 0}, Case{2.5f, 0}, Case{-2.5f, 0}, Case{2.51f, -1},
                          Case{-2.51f, 1}, Case{9.0f, -1}, Case{-9.0f, 1}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(TTBGameplay::PointFor(c.x), c.point);
    }
}

// The banner objects carry the other side's colour: P1's point at -2.51 shows WinBlue and keeps
// WinRed hidden, and P2's point does the reverse. Each row plays a game of its own, and the rows
// at exactly 2.5 expect no report and no rebuild.
TEST_F(TablePush, ATablePushedOverALineScoresShowsTheBannerAndTheSetIsRebuilt) {
    struct Case {
        float x;
        bool scores;
        GamePlayer scorer;
        const char* banner;
    };
    const Case cases[] = {
        {2.5f, false, GamePlayer::None, ""},
        {-2.5f, false, GamePlayer::None, ""},
        {2.51f, true, GamePlayer::P2, "WinRed"},
        {-2.51f, true, GamePlayer::P1, "WinBlue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        scores.clear();
        BeginPlaying(true);
        // Kept only to compare with the set after the rebuild; it must not be used once Rebuilt
        // has run.
        TTBGameInit* first = Set();
        PinTable(c.x);
        Run(1.1f); // two checks
        if (!c.scores) {
            EXPECT_TRUE(scores.empty());
            EXPECT_FALSE(gameplay->IsRebuilding());
        } else {
            ASSERT_EQ(scores.size(), 1u);
            EXPECT_EQ(scores[0].player, c.scorer);
            EXPECT_EQ(scores[0].score, 1);
            EXPECT_EQ(scores[0].type, Type::HasScore);
            EXPECT_TRUE(scores[0].isNoti);
            Continue();
            EXPECT_TRUE(Shown(c.banner));
            EXPECT_FALSE(Shown(c.scorer == GamePlayer::P1 ? "WinRed" : "WinBlue"));
            EXPECT_FALSE(Shown("UI")) << "the buttons hide under the banner";
            Rebuilt();
            EXPECT_FALSE(Shown(c.banner));
            EXPECT_TRUE(Shown("UI"));
            ASSERT_NE(Set(), nullptr);
            EXPECT_NE(Set(), first) << "a fresh set";
            EXPECT_NEAR(Set()->TableLocalX(), 0.0f, 0.05f);
            EXPECT_FALSE(Limp(true));
            EXPECT_EQ(game->GetComponentsInChildren<TTBGameInit>().size(), 1u)
                << "the old set is gone";
            // The check runs again on the fresh set.
            Point(c.scorer != GamePlayer::P1);
            // The second point goes to the side that has not scored yet, so the match stands at
            // 1:1, below the target of 2, and play is not cut short by a result.
            EXPECT_EQ(scores.size(), 2u);
        }
        // The manager outlives the rows. The game is destroyed, given a few frames to go, and its
        // countdown handlers are cleared, so the next row does not start with those of the last
        // one.
        world().Destroy(game);
        Run(0.1f);
        manager->OnEndCountdown.Clear();
    }
}

// ---- buttons ----------------------------------------------------------------------

TEST_F(TablePush, HoldingTheButtonGoesLimpAndLettingGoBraces) {
    // A two-player match is needed here, as the blue button is hidden against the bot.
    BeginPlaying(true);
    const glm::vec2 red = ButtonCentre("RedButton");
    const glm::vec2 blue = ButtonCentre("BlueButton");
    EXPECT_GT(blue.y, red.y) << "blue's button is at the top";

    Tap(1, Kind::Down, red);
    EXPECT_TRUE(Limp(true));
    EXPECT_FALSE(Limp(false));
    // The second finger lands 100 to the right of the centre, still on the button. The button has
    // to keep track of its fingers: lifting the first must not brace the figure while the second
    // is down.
    Tap(2, Kind::Down, red + glm::vec2(100.0f, 0.0f));
    Tap(1, Kind::Up, red);
    EXPECT_TRUE(Limp(true)) << "a second finger still holds it";
    Tap(2, Kind::Up, red);
    EXPECT_FALSE(Limp(true));

    Tap(3, Kind::Down, blue);
    EXPECT_TRUE(Limp(false));
    Tap(3, Kind::Up, blue);
    EXPECT_FALSE(Limp(false));
}

// Two guards are tested in turn: first the button with a real touch, then the figure with a direct
// call that goes round the button.
TEST_F(TablePush, APressDuringTheScoreNoticeDoesNothingAndIsNotKeptForLater) {
    BeginPlaying(true);
    // Slows time by hand as a notice would, without needing a point first.
    engine::Time::setTimeScale(0.01f);
    const glm::vec2 red = ButtonCentre("RedButton");
    Tap(1, Kind::Down, red);
    EXPECT_FALSE(Limp(true));
    engine::Time::setTimeScale(1.0f);
    // The finger is still down when time returns to full speed. The figure must stay braced all
    // the same, so a held touch does not turn into a late press.
    Run(0.2f);
    EXPECT_FALSE(Limp(true)) << "no queued press";
    // A figure neither pushes nor moves on its own while time is slowed.
    engine::Time::setTimeScale(0.01f);
    const float x = Set()->RedPlayer->Body->position().x;
    // Calls the figure directly, so it has to refuse the press itself and not rely on the button.
    Set()->RedPlayer->OnButtonDown();
    Run(0.5f);
    EXPECT_FALSE(Limp(true));
    EXPECT_NEAR(Set()->RedPlayer->Body->position().x, x, 0.01f);
    engine::Time::setTimeScale(1.0f);
}

TEST_F(TablePush, AgainstTheBotTheBlueButtonIsHiddenAndTheBotFigurePlays) {
    BeginPlaying(false, BotState::Normal);
    EXPECT_FALSE(Shown("BlueInputs"));
    EXPECT_TRUE(Shown("RedButton"));
    // The blue figure's own component is off and Com drives the body instead, so the two never
    // steer it together.
    EXPECT_FALSE(Set()->BluePlayer->enabled());
    ASSERT_TRUE(Set()->Com->enabled());
    EXPECT_TRUE(Set()->Com->IsRunning());
    EXPECT_FLOAT_EQ(gameplay->dificult, 1.0f);
}

// ---- the bot ----------------------------------------------------------------------

TEST_F(TablePush, TheBotsWaitsRunUpToTwoMinusItsSetting) {
    // The bound checked is botStage itself: at most 0.5 s between switches on Easy, 1.0 s on
    // Normal and 1.5 s on Hard. The weakest bot therefore changes most often.
    struct Case {
        BotState level;
        float stage;
    };
    for (const Case& c :
         {Case{BotState::Easy, 0.5f}, Case{BotState::Normal, 1.0f}, Case{BotState::Hard, 1.5f}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        BeginPlaying(false, c.level);
        TTBCom* com = Set()->Com.get();
        EXPECT_FLOAT_EQ(com->botStage, c.stage);
        // Every switch between limp and braced, on the scaled clock.
        std::vector<double> switches;
        bool limp = com->IsLimp();
        // Stops after 40 switches or 30 seconds of frames, whichever comes first.
        for (int i = 0; i < 60 * 30 && switches.size() < 40; ++i) {
            world().Frame(kFrame);
            Continue();
            // This has to come before com is used again, since a rebuild removes the old set
            // together with its bot.
            if (gameplay->IsRebuilding() || Set() == nullptr || Set()->Com.get() != com)
                break; // a point: the next set's bot starts over
            if (com->IsLimp() != limp) {
                limp = com->IsLimp();
                switches.push_back(world().clock().time);
            }
        }
        // Eight switches give seven gaps to measure. Without this floor, an early point or an idle
        // bot would leave longest at 0 and pass the bound below.
        ASSERT_GE(switches.size(), 8u);
        double longest = 0;
        for (size_t i = 1; i < switches.size(); ++i)
            longest = std::max(longest, switches[i] - switches[i - 1]);
        // A switch is only noticed at the end of a frame, so each end of a gap may be off by one
        // frame; hence the two frames of slack.
        EXPECT_LE(longest, c.stage + 2 * kFrame);
        if (c.level == BotState::Hard) {
            EXPECT_GT(longest, 1.0) << "Hard's waits reach past Normal's bound";
        }
        world().Destroy(game);
        Run(0.1f);
        manager->OnEndCountdown.Clear();
    }
}

TEST_F(TablePush, TheBotPausesUnderTheBannerAndTheFreshSetsBotRuns) {
    BeginPlaying(false, BotState::Easy);
    // This bot belongs to the set that is about to be replaced. It can still be asked while the
    // banner is up, but after Rebuilt the new one is read through Set().
    TTBCom* com = Set()->Com.get();
    Point(true);
    EXPECT_FALSE(com->IsRunning());
    Rebuilt();
    ASSERT_NE(Set(), nullptr);
    EXPECT_TRUE(Set()->Com->IsRunning());
    EXPECT_FLOAT_EQ(Set()->Com->botStage, 0.5f);
}

// ---- whole matches ----------------------------------------------------------------

TEST_F(TablePush, PointsRaceToTheTargetOfTheMatchAndEndOnce) {
    // With reduce on, red wins 2:1 after blue's opening point. With it off the target is 3 and
    // blue wins 3:1, so both lengths and both winners are covered.
    struct Case {
        bool reduce;
        int target;
        bool redWins;
    };
    for (const Case& c : {Case{true, 2, true}, Case{false, 3, false}}) {
        SCOPED_TRACE(c.target);
        results.clear();
        scores.clear();
        BeginPlaying(true, BotState::Easy, c.reduce);
        EXPECT_EQ(ctl->winScore, c.target);
        // The loser takes one point first.
        Point(!c.redWins);
        Rebuilt();
        for (int i = 0; i < c.target; ++i) {
            // Checked before each of the winner's points, so a result that comes one point early
            // fails here.
            EXPECT_TRUE(results.empty());
            Point(c.redWins);
            Rebuilt();
        }
        EXPECT_EQ(results, std::vector<GamePlayer>{c.redWins ? GamePlayer::P1 : GamePlayer::P2});
        EXPECT_EQ(c.redWins ? ctl->redPlayerScore : ctl->bluePlayerScore, c.target);
        // The rebuild after the last point still runs; a later point reports nothing new.
        EXPECT_NE(Set(), nullptr);
        // Point itself asserts that a score report still arrives after the end; it is only the
        // result that must not come twice.
        Point(!c.redWins);
        EXPECT_EQ(results.size(), 1u);
        world().Destroy(game);
        Run(0.1f);
        manager->OnEndCountdown.Clear();
        // The state is set back to START because the next row begins a new match after a finished
        // one.
        manager->gameState = GameState::START;
    }
}

// Seeded random touches on red's half against the bot at every strength: the
// match always reaches a result, through the real notices and physics.
TEST_F(TablePush, ABotMatchAgainstRandomTouchesEndsWithAWinner) {
    for (BotState level : {BotState::Easy, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        results.clear();
        // The bot's chances and the monkey's touches both run from fixed seeds, so a failing match
        // can be played again in the same way.
        engine::Random::SeedAll(3);
        BeginPlaying(false, level);
        // With revival on, a winning point of the bot would bring up the offer instead of a
        // result, and the loop would run until its limit.
        ctl->UseRevivalBotMode = false;
        // Screen y grows upwards and blue's button is at the top, so touches below 900 stay on
        // red's side.
        engine::Monkey monkey(11, {engine::ScreenRect{{0.0f, 0.0f}, {1080.0f, 900.0f}}});
        auto* notice = world().FindObjectOfType<NotiForInterAds>(true);
        for (int i = 0; i < 60 * 600 && results.empty(); ++i) {
            monkey.Step(world().input(), kFrame);
            world().Frame(kFrame);
            // The notice's own button is pressed first, as a player would do it. Continue then
            // restores the time scale if there is no notice or it has left time slowed.
            if (engine::Time::timeScale() < 1.0f) {
                if (notice)
                    notice->ContinueRedOnClick();
                Continue();
            }
        }
        // Fingers still down are lifted before the game goes, so none is carried into the next
        // level's match.
        monkey.ReleaseAll(world().input());
        ASSERT_EQ(results.size(), 1u) << "no result in 10 minutes";
        EXPECT_TRUE(results[0] == GamePlayer::P1 || results[0] == GamePlayer::P2);
        const int target = ctl->winScore;
        EXPECT_EQ(std::max(ctl->redPlayerScore, ctl->bluePlayerScore), target);
        world().Destroy(game);
        Run(0.1f);
        manager->OnEndCountdown.Clear();
        manager->gameState = GameState::START;
    }
}

// ---- the revive -------------------------------------------------------------------

TEST_F(TablePush, TheBotsWinningPointOffersARevivalThatKeepsTheMatchAlive) {
    // The target is 2. Red scores once, then the bot twice, so the third point would be the bot's
    // 2:1 win and brings up the offer instead.
    BeginPlaying(false, BotState::Normal);
    ASSERT_TRUE(ctl->UseRevivalBotMode) << "authored on";
    Point(true);
    Rebuilt();
    Point(false);
    Rebuilt();
    Point(false);
    EXPECT_TRUE(results.empty()) << "the offer replaces the bot's win";
    EXPECT_EQ(offers, std::vector<std::string>{StringPopupRevivalBotMode::ReviveSamePoint});
    ASSERT_NE(Popup(), nullptr);
    ASSERT_TRUE(Popup()->IsShowing());

    // Cleared so that the single report expected below can only come from the revival.
    scores.clear();
    // Success takes back just the bot's last point, 2 to 1, clears isWin, reports the lowered
    // score to the shell and returns time to full speed.
    Popup()->OnRevivalSuccess();
    EXPECT_FALSE(ctl->isWin);
    EXPECT_EQ(ctl->bluePlayerScore, 1) << "the bot is back to its points before the last";
    EXPECT_EQ(ctl->redPlayerScore, 1);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].player, GamePlayer::P2);
    EXPECT_EQ(scores[0].score, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // Play goes on and the match can still end both ways.
    Rebuilt();
    // Red goes from 1 to 2 and wins, which shows that the revived match can still reach its end.
    Point(true);
    Rebuilt();
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P1});
}

// Both rows take the bot to 2:0. With revival on, the result is held back until the offer is
// closed; with it off, no offer is made and the result comes without one. Either way P2 must be
// reported exactly once.
TEST_F(TablePush, AClosedOfferOrRevivalSwitchedOffEndsWithTheBot) {
    for (bool revival : {true, false}) {
        SCOPED_TRACE(revival);
        results.clear();
        offers.clear();
        BeginPlaying(false, BotState::Hard);
        ctl->UseRevivalBotMode = revival;
        Point(false);
        Rebuilt();
        Point(false);
        if (revival) {
            EXPECT_TRUE(results.empty());
            ASSERT_EQ(offers.size(), 1u);
            Popup()->OnClickClose();
        } else {
            EXPECT_TRUE(offers.empty());
        }
        EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P2});
        world().Destroy(game);
        Run(0.1f);
        manager->OnEndCountdown.Clear();
        manager->gameState = GameState::START;
    }
}

TEST_F(TablePush, ATwoPlayerBlueWinNeverOffersARevival) {
    // Counted before the game arrives, so the comparison shows that a two-player match adds no
    // handler of its own to the hub.
    const size_t handlers = hub->RevivalBotModeCompletedFunc.Count();
    BeginPlaying(true);
    EXPECT_EQ(hub->RevivalBotModeCompletedFunc.Count(), handlers);
    Point(false);
    Rebuilt();
    Point(false);
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::P2});
}

// The hub outlives the game, so a handler left behind would be called on a destroyed controller.
// One is added for a match against the bot and must be gone soon after the game is destroyed.
TEST_F(TablePush, TheReviveHandlerLeavesWithTheGame) {
    const size_t before = hub->RevivalBotModeCompletedFunc.Count();
    BeginPlaying(false);
    EXPECT_EQ(hub->RevivalBotModeCompletedFunc.Count(), before + 1);
    world().Destroy(game);
    Run(0.1f);
    EXPECT_EQ(hub->RevivalBotModeCompletedFunc.Count(), before);
}

} // namespace
} // namespace table_push_test
