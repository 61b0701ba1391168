// Air hockey on the real table and the real shell: serves, goals, the end of the
// match, the revive offer, finger input and the bot.
#include "games/match_fixture.h"

#include "games/ball/air-hockey/ai_hockey_paddle.h"
#include "games/ball/air-hockey/air_hockey_config.h"
#include "games/ball/air-hockey/air_hockey_controller.h"
#include "games/ball/air-hockey/hockey_paddle.h"
#include "games/ball/air-hockey/puck.h"
#include "games/ball/air-hockey/register.h"

#include "shell/audio_in_game.h"

#include "engine/core/time.h"
#include "engine/input/monkey.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "services/revive/revival_bot_mode.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include "engine/assets/record_reader.h"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using games_test::kFrame;
using games_test::Type;
using Kind = engine::PointerEvent::Kind;

// Drives the real table through the shell and observes it from outside: Begin brings the template,
// Touch and direct puck placement feed it, Frames moves time on, and the scores, offers and events
// kept by the base fixture show what the game reported. Tests that need goals or paddles start
// with BeginPlaying, because goals count and fingers are taken only in PLAY. Between two goals a
// test has to call Continue and then run about 65 frames, so that time is at full speed and the
// next serve has put the state back to PLAY. A test that loops over cases destroys the game at the
// end of each pass, and Begin then refreshes the cached pointers.
class AirHockeyMatch : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/ball/air-hockey");
        RegisterAirHockey(world());
    }

    // The template as the manager brings it: state START, settings read at start.
    void Begin(bool pvsP, BotState level = BotState::Normal, bool reduce = true) {
        // Settings go in before Arrive because the template reads them when it starts; changed
        // afterwards, they would not choose the mode, bot level or target of this match.
        Settings(1, pvsP, level, reduce);
        game = Arrive("AirHockey");
        ASSERT_NE(game, nullptr);
        ctl = AirHockeyController::Instance();
        ASSERT_NE(ctl, nullptr);
        // A failed ASSERT in a helper leaves only that helper, so a test whose Begin failed
        // carries on with the pointers as they were.
        puckRb = ctl->puck->GetComponent<engine::Rigidbody2D>();
    }
    // Through the count into play.
    void BeginPlaying(bool pvsP, BotState level = BotState::Normal, bool reduce = true) {
        // The loop below gives the count at most 200 frames, about 3.3 s at 60 a second, and stops
        // on the first frame in PLAY, so tests start right at the beginning of play.
        Begin(pvsP, level, reduce);
        for (int i = 0; i < 200 && manager->gameState != GameState::PLAY; ++i)
            world().Frame(kFrame);
        ASSERT_EQ(manager->gameState, GameState::PLAY);
    }
    // Counts frames, not seconds, and hides the Frames of the base class. A float passed here
    // would be cut to a whole number: Frames(0.5f) would run nothing.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world().Frame(kFrame);
    }

    // Goes through the match's own camera, so a test can name a point on the table and still press
    // the pixel a player would press there.
    glm::vec2 Screen(glm::vec2 worldPoint) const {
        return glm::vec2(ctl->_camera->WorldToScreenPoint({worldPoint, 0.0f}));
    }
    // Only hands the event to the input; the paddles react when a frame runs, which is why a
    // Frames call comes before each check. Two touches pushed without a frame between them arrive
    // together.
    void Touch(int id, Kind kind, glm::vec2 worldPoint) {
        world().input().Push({id, kind, Screen(worldPoint)});
    }
    // A paddle's touchID holds the id given by the input system, so tests compare it with this one
    // and not with the id they passed to Touch. It needs a finger that is down and a frame that
    // has already run.
    int FingerOf(int index) { return world().input().touches().at(index).fingerId; }

    // Drops z, since the table is played in the x-y plane.
    glm::vec2 Pos(engine::Component* c) const { return glm::vec2(c->transform().position()); }
    glm::vec2 PuckPos() const { return Pos(ctl->puck.get()); }

    // Lays the puck in the goal pocket that pays `scorer` and waits for the goal.
    void Score(GamePlayer scorer) {
        // Player 1 scores in the top goal: for P1 the puck is laid at y 10.2 moving up at 3, for
        // P2 at y -10.2 moving down at 3.
        const float side = scorer == GamePlayer::P1 ? 1.0f : -1.0f;
        const size_t before = scores.size();
        puckRb->setPosition({0.0f, side * 10.2f});
        puckRb->setVelocity({0.0f, side * 3.0f});
        // Waits for the report itself, up to 60 frames, so the caller resumes on the frame the
        // goal counted. Called outside PLAY, it would time out and fail below, because such a goal
        // is not counted.
        for (int i = 0; i < 60 && scores.size() == before; ++i)
            world().Frame(kFrame);
        ASSERT_GT(scores.size(), before) << "the goal did not count";
    }
    // A round notice would slow time here; its Continue brings it back.
    void Continue() {
        if (engine::Time::timeScale() < 1.0f)
            engine::Time::setTimeScale(1.0f);
    }

    // Takes the puck off the table so only the paddles move.
    void HoldPuck() { puckRb->setSimulated(false); }

    // The popup can exist without being on screen, so a non-null result is not enough: callers
    // also check IsShowing, and null has to be handled where no offer is certain.
    RevivalBotMode* Popup() { return world().FindObjectOfType<RevivalBotMode>(true); }

    // These three point into the current match. They are stale once the game is destroyed and stay
    // so until the next Begin.
    engine::Object* game = nullptr;
    AirHockeyController* ctl = nullptr;
    engine::Rigidbody2D* puckRb = nullptr;
};

// ---- serves and goals --------------------------------------------------------

TEST_F(AirHockeyMatch, FirstServeWaitsForTheCountAndLaysThePuckInTheServersHalf) {
    Begin(true);
    EXPECT_EQ(manager->gameState, GameState::START);
    EXPECT_FALSE(ctl->isFirstRound);
    // Either side may serve first, so the expected place follows turnOfPlayer: y -4 for player 1,
    // y 4 for player 2.
    const float serveY = ctl->turnOfPlayer == GamePlayer::P1 ? -4.0f : 4.0f;
    EXPECT_NEAR(PuckPos().y, serveY, 1e-4);
    EXPECT_TRUE(log().Contains("SetPosition: " + std::string(Brimo::ToString(ctl->turnOfPlayer))));
    Frames(60);
    EXPECT_EQ(manager->gameState, GameState::START) << "play waits for the 3-2-1 count";
    // With the 60 frames above this makes 150, or 2.5 s: the count must still run after 1 s and be
    // over by then.
    Frames(90);
    EXPECT_EQ(manager->gameState, GameState::PLAY);
    EXPECT_NEAR(PuckPos().y, serveY, 1e-3) << "a served puck lies still";
}

TEST_F(AirHockeyMatch, AGoalCountsAndTheScorerServesASecondLaterWithPaddlesReset) {
    for (GamePlayer scorer : {GamePlayer::P1, GamePlayer::P2}) {
        SCOPED_TRACE(Brimo::ToString(scorer));
        BeginPlaying(true);
        // Both players drag their paddles away from the start.
        Touch(1, Kind::Down, {2, -5});
        Touch(2, Kind::Down, {-2, 5});
        Frames(1);
        Touch(1, Kind::Move, {3, -3});
        Touch(2, Kind::Move, {-3, 3});
        Frames(20);
        ASSERT_GT(glm::distance(Pos(ctl->player1.get()), {0, -6.5f}), 1.0f);
        ASSERT_GT(glm::distance(Pos(ctl->player2.get()), {0, 6.5f}), 1.0f);

        Score(scorer);
        ASSERT_EQ(scores.size(), 1u);
        EXPECT_EQ(scores[0].player, scorer);
        EXPECT_EQ(scores[0].score, 1);
        EXPECT_TRUE(scores[0].isNoti);
        EXPECT_EQ(manager->gameState, GameState::PAUSE);
        EXPECT_EQ(ctl->player1->touchID, -1) << "a goal releases both fingers";
        EXPECT_EQ(ctl->player2->touchID, -1);
        Continue();

        // Brackets the one-second wait: 50 frames are 0.83 s, still unserved, and 15 more make
        // 1.08 s, when the puck must lie on the scorer's spot.
        Frames(50);
        EXPECT_EQ(manager->gameState, GameState::PAUSE) << "not served before 1 s";
        EXPECT_GT(std::abs(PuckPos().y), 9.0f) << "the puck stays in the goal meanwhile";
        Frames(15);
        EXPECT_EQ(manager->gameState, GameState::PLAY);
        EXPECT_EQ(ctl->turnOfPlayer, scorer);
        const glm::vec2 serve = scorer == GamePlayer::P1 ? glm::vec2{0, -4} : glm::vec2{0, 4};
        EXPECT_LT(glm::distance(PuckPos(), serve), 1e-3f);
        EXPECT_LT(glm::length(puckRb->velocity()), 1e-3f);
        EXPECT_LT(glm::distance(Pos(ctl->player1.get()), {0, -6.5f}), 1e-3f);
        EXPECT_LT(glm::distance(Pos(ctl->player2.get()), {0, 6.5f}), 1e-3f);

        // The fingers lift before the game goes, so the second pass does not begin with touches
        // left from the first.
        Touch(1, Kind::Up, {3, -3});
        Touch(2, Kind::Up, {-3, 3});
        // Begin finds the controller through its Instance, so the old game gets a frame to go
        // before the next one arrives.
        world().Destroy(game);
        Frames(1);
        // Without this the second pass would find two entries and fail its check for exactly one
        // goal.
        scores.clear();
    }
}

TEST_F(AirHockeyMatch, APuckInAGoalOutsidePlayScoresNothing) {
    BeginPlaying(true);
    Score(GamePlayer::P1);
    // The serve is pending (PAUSE): the puck entering the other goal is not counted.
    puckRb->setPosition({0.0f, -10.2f});
    puckRb->setVelocity({0.0f, -3.0f});
    // Ten frames are far fewer than the second before the next serve, so the state is still PAUSE
    // when the puck enters the goal.
    Frames(10);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(ctl->_scoreP2, 0);
    EXPECT_LT(glm::length(puckRb->velocity()), 1e-3f) << "the goal stops the puck anyway";
}

TEST_F(AirHockeyMatch, ATwoPlayerMatchEndsWhenASideReachesTheTarget) {
    struct Case {
        bool reduce;
        int target;
        GamePlayer scorer;
        const char* result;
    };
    const Case cases[] = {
        {true, 3, GamePlayer::P1, "end P1"},
        {false, 7, GamePlayer::P1, "end P1"},
        {true, 3, GamePlayer::P2, "end P2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result + std::string(" at ") + std::to_string(c.target));
        BeginPlaying(true, BotState::Easy, c.reduce);
        EXPECT_EQ(ctl->maxScore, c.target);
        // Plays one goal fewer than the target, waiting for a serve after each. With a target of 3
        // this makes two goals, both followed by PLAY, and the Score after the loop is the one
        // that must end the match.
        for (int goal = 1; goal < c.target; ++goal) {
            Score(c.scorer);
            Continue();
            Frames(65);
            ASSERT_EQ(manager->gameState, GameState::PLAY) << "ended early at " << goal;
        }
        EXPECT_FALSE(Saw(c.result));
        Score(c.scorer);
        EXPECT_EQ(Count(c.result), 1);
        EXPECT_EQ(manager->gameState, GameState::END);
        EXPECT_TRUE(offers.empty()) << "no revive offer between two players";
        world().Destroy(game);
        Frames(1);
        CloseAds();
        // The first two cases both expect "end P1". With the old events kept, the check that the
        // match has not ended yet would see the end of the case before.
        rec.events.clear();
        scores.clear();
    }
}

// ---- the revive offer ---------------------------------------------------------

TEST_F(AirHockeyMatch, TheBotsLastGoalOffersARevivalAndReviveResetsTheBotAndLetsP1Serve) {
    BeginPlaying(false, BotState::Hard, true);
    // One goal for player 1 first, so that the later check that he keeps his score is made on 1
    // and not on a 0 that a full reset would also give.
    Score(GamePlayer::P1);
    Continue();
    Frames(65);
    for (int goal = 0; goal < 3; ++goal) {
        Score(GamePlayer::P2);
        Continue();
        // No serve follows the third goal: the match stays in PAUSE behind the popup, so only the
        // first two goals wait for one.
        if (goal < 2)
            Frames(65);
    }
    ASSERT_EQ(offers, std::vector<std::string>{StringPopupRevivalBotMode::ReviveSamePoint});
    EXPECT_FALSE(Saw("end P2")) << "the bot's win waits for the popup";
    EXPECT_EQ(manager->gameState, GameState::PAUSE);
    RevivalBotMode* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShowing());

    // Emptied so that only what the revival itself reports is left: the bot's score going back to
    // 0, with no round notice.
    scores.clear();
    popup->OnRevivalSuccess();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].player, GamePlayer::P2);
    EXPECT_EQ(scores[0].score, 0);
    EXPECT_FALSE(scores[0].isNoti);
    EXPECT_EQ(ctl->_scoreP1, 1) << "player 1 keeps his goals";
    EXPECT_EQ(manager->gameState, GameState::PLAY);
    // PLAY returns at once, but the puck is laid for player 1 only after the usual wait, hence the
    // 65 frames before its place is checked.
    Frames(65);
    EXPECT_EQ(ctl->turnOfPlayer, GamePlayer::P1);
    EXPECT_LT(glm::distance(PuckPos(), {0, -4}), 1e-3f);

    // The bot needs three more goals again.
    for (int goal = 0; goal < 2; ++goal) {
        Score(GamePlayer::P2);
        Continue();
        Frames(65);
    }
    // Two goals after the revival are not enough for a new offer. The third brings the second one,
    // which shows that the bot's count really restarted from 0.
    EXPECT_EQ(offers.size(), 1u);
    Score(GamePlayer::P2);
    EXPECT_EQ(offers.size(), 2u);
    // Turning the offer down lets the held-back win through, and the count of 1 shows that neither
    // offer had already reported it.
    Popup()->OnClickClose();
    EXPECT_EQ(Count("end P2"), 1);
}

TEST_F(AirHockeyMatch, AGameLeftDuringTheCountLeavesNoHandlerBehind) {
    // The counts are taken before the game arrives and compared as differences, so handlers that
    // belong to the shell do not matter.
    const size_t reviveBefore = hub->RevivalBotModeCompletedFunc.Count();
    const size_t countBefore = manager->OnEndCountdown.Count();
    Begin(false);
    EXPECT_EQ(hub->RevivalBotModeCompletedFunc.Count(), reviveBefore + 1);
    EXPECT_EQ(manager->OnEndCountdown.Count(), countBefore + 1);
    // The shell switches to two players before the old game goes.
    manager->PvsP = true;
    world().Destroy(game);
    Frames(1);
    // The mode changed after the handlers were added, so their removal cannot depend on PvsP still
    // having the value it had at the start.
    EXPECT_EQ(hub->RevivalBotModeCompletedFunc.Count(), reviveBefore);
    EXPECT_EQ(manager->OnEndCountdown.Count(), countBefore);
    Frames(180); // the count ends with nobody to call
    EXPECT_NE(manager->gameState, GameState::PLAY);
    // Has no check of its own: the test passes if raising the event does not reach the destroyed
    // game.
    hub->RevivalBotModeCompletedFunc.Invoke();
}

// ---- finger input --------------------------------------------------------------

TEST_F(AirHockeyMatch, ATopHalfFingerDrivesTheTopPaddleOnlyInATwoPlayerMatch) {
    // The same finger is played in both modes. In a bot match the top paddle's finger control is
    // disabled and the bot's component is enabled instead, so the finger must neither be taken nor
    // pull the paddle towards it.
    for (bool pvsP : {true, false}) {
        SCOPED_TRACE(pvsP ? "two players" : "bot");
        BeginPlaying(pvsP);
        HoldPuck();
        Touch(1, Kind::Down, {-3, 3});
        Frames(1);
        const int finger = FingerOf(0);
        Touch(1, Kind::Move, {-3, 2});
        Frames(30);
        EXPECT_EQ(ctl->player1->touchID, -1) << "the bottom paddle never takes it";
        if (pvsP) {
            EXPECT_EQ(ctl->player2->touchID, finger);
            EXPECT_LT(glm::distance(Pos(ctl->player2.get()), {-3, 2}), 0.3f);
        } else {
            EXPECT_EQ(ctl->player2->touchID, -1);
            EXPECT_FALSE(ctl->player2->enabled());
            EXPECT_TRUE(ctl->aIHockeyPaddle->enabled());
            EXPECT_GT(glm::distance(Pos(ctl->player2.get()), {-3, 2}), 1.0f);
        }
        Touch(1, Kind::Up, {-3, 2});
        world().Destroy(game);
        Frames(1);
    }
}

TEST_F(AirHockeyMatch, ASecondFingerInTheSameHalfDoesNotStealThePaddle) {
    BeginPlaying(true);
    HoldPuck();
    Touch(1, Kind::Down, {-2, -5});
    Frames(1);
    const int first = FingerOf(0);
    Touch(2, Kind::Down, {3, -3});
    Touch(1, Kind::Move, {-3, -4});
    Frames(1);
    EXPECT_EQ(ctl->player1->touchID, first);
    // The second finger keeps sending moves, its y switching between -2.9 and -3, while the first
    // sends none. A paddle that followed the latest event instead of its own finger would drift to
    // x 3.
    for (int i = 0; i < 30; ++i) {
        Touch(2, Kind::Move, {3.0f, i % 2 ? -3.0f : -2.9f});
        Frames(1);
    }
    EXPECT_EQ(ctl->player1->touchID, first);
    EXPECT_LT(glm::distance(Pos(ctl->player1.get()), {-3, -4}), 0.3f)
        << "the paddle follows the first finger only";
    // Once the first lifts, the second (already down) still drives nothing.
    Touch(1, Kind::Up, {-3, -4});
    Frames(1);
    EXPECT_EQ(ctl->player1->touchID, -1);
    Touch(2, Kind::Move, {3, -2});
    Frames(10);
    EXPECT_EQ(ctl->player1->touchID, -1);
    EXPECT_LT(glm::distance(Pos(ctl->player1.get()), {-3, -4}), 0.5f);
}

TEST_F(AirHockeyMatch, ALiftedOrCancelledFingerReleasesThePaddle) {
    // Cancel is the system taking the touch away, and it must free the paddle just as a lift does;
    // otherwise touchID would keep a finger that no longer exists.
    for (Kind end : {Kind::Up, Kind::Cancel}) {
        SCOPED_TRACE(end == Kind::Up ? "lifted" : "cancelled");
        BeginPlaying(true);
        Touch(1, Kind::Down, {1, -4});
        Frames(1);
        ASSERT_NE(ctl->player1->touchID, -1);
        Touch(1, end, {1, -4});
        Frames(1);
        EXPECT_EQ(ctl->player1->touchID, -1);
        // The next finger can take it straight away.
        Touch(3, Kind::Down, {-1, -4});
        Frames(1);
        EXPECT_NE(ctl->player1->touchID, -1);
        Touch(3, Kind::Up, {-1, -4});
        world().Destroy(game);
        Frames(1);
    }
}

TEST_F(AirHockeyMatch, PaddlesHoldTheirBoxAndTheFingerPointIsClampedIntoIt) {
    BeginPlaying(true);
    HoldPuck();
    Touch(1, Kind::Down, {0, -5});
    Frames(1);
    // Far past the centre line and the side wall: the paddle stops at its box corner.
    Touch(1, Kind::Move, {8, 6});
    Frames(60);
    // The expected corner is read from the paddle, so the test still holds when the box in the
    // record changes.
    const HockeyPaddle& p1 = *ctl->player1;
    const glm::vec2 at = Pos(ctl->player1.get());
    EXPECT_NEAR(at.x, p1.maxPos.x, 0.05f);
    EXPECT_NEAR(at.y, p1.maxPos.y, 0.05f);
}

TEST_F(AirHockeyMatch, InputAndTheBoxClampStandStillBeforePlayAndWhileTimeIsSlowed) {
    struct Case {
        const char* name;
        bool playing;
        float timeScale;
        bool takes;
    };
    const Case cases[] = {
        {"during the count", false, 1.0f, false},
        {"round notice", true, 0.01f, false},
        {"just below the limit", true, 0.14f, false},
        {"at the limit", true, 0.15f, true},
        {"normal play", true, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.playing)
            BeginPlaying(true);
        else
            Begin(true);
        // Set only after the match has started, because the count before play would slow down too.
        // The rows at 0.14 and 0.15 pin the limit: input is refused below 0.15 and taken from 0.15
        // on.
        engine::Time::setTimeScale(c.timeScale);
        Touch(1, Kind::Down, {0, -5});
        Frames(2);
        EXPECT_EQ(ctl->player1->touchID != -1, c.takes);
        Touch(1, Kind::Up, {0, -5});
        Frames(1);
        // The time scale is shared by the whole process, so it goes back to 1 before the next
        // case, whose count has to finish within the frames BeginPlaying allows.
        engine::Time::setTimeScale(1.0f);
        world().Destroy(game);
        Frames(1);
    }

    // Slowed time: a paddle outside its box is not put back until time runs again.
    BeginPlaying(true);
    auto* rb = ctl->player1->GetComponent<engine::Rigidbody2D>();
    engine::Time::setTimeScale(0.01f);
    // y 3 is in the top half, above the bottom paddle's box, so the clamp has to pull it down to
    // maxPos.y once it runs again.
    rb->setPosition({0.0f, 3.0f});
    Frames(150); // 2.5 s at 0.01: at least one physics step
    EXPECT_GT(Pos(ctl->player1.get()).y, 2.0f);
    engine::Time::setTimeScale(1.0f);
    Frames(3);
    EXPECT_NEAR(Pos(ctl->player1.get()).y, ctl->player1->maxPos.y, 1e-3f);
}

// ---- the bot -------------------------------------------------------------------

TEST_F(AirHockeyMatch, TheBotSteersByItsRulesAtEachStrength) {
    struct Level {
        BotState level;
        float k;
    };
    // k falls as the bot gets stronger. It is the part of the sideways gap to the puck that
    // remains after a step, and also the size of the step up or down.
    for (const Level& l : {Level{BotState::Easy, 0.9f}, Level{BotState::Normal, 0.7f},
                           Level{BotState::Hard, 0.6f}}) {
        SCOPED_TRACE(Brimo::ToString(l.level));
        // Begin is enough here: TargetFor takes both positions as arguments, so the rules can be
        // checked without waiting for play.
        Begin(false, l.level);
        AIHockeyPaddle& bot = *ctl->aIHockeyPaddle;
        EXPECT_FLOAT_EQ(bot.speedState, l.k);
        const float k = l.k, top = bot.maxPos.y;
        struct Rule {
            const char* name;
            glm::vec3 own, puck, want;
        };
        // On Easy, with k 0.9, the first row goes from (0, 6) towards a puck at (2, 3): x becomes
        // 2 * 0.1 = 0.2 and y becomes 6 - 0.9 = 5.1. The second row is only 1 above its puck, so
        // it climbs from 4 to 4.9. At the top of the box the climb is cut to nothing. The guard
        // line lies 2 below that top and already applies with the puck at y 0.5.
        const Rule rules[] = {
            {"far above the puck in its half: comes down by k",
             {0, 6, 0},
             {2, 3, 0},
             {2 * (1 - k), 6 - k, 0}},
            {"within 2 above the puck: climbs by k",
             {0, 4, 0},
             {-2, 3, 0},
             {-2 * (1 - k), 4 + k, 0}},
            {"below the puck: climbs by k", {1, 2, 0}, {1, 5, 0}, {1, 2 + k, 0}},
            {"at the top of its box: stays", {0, top, 0}, {0, top + 0.5f, 0}, {0, top, 0}},
            {"puck in the other half: back to the guard line",
             {0, 3, 0},
             {1, 0.5f, 0},
             {1 - k, top - 2, 0}},
            {"x held in the box", {3.9f, 5, 0}, {40, -3, 0}, {bot.maxPos.x, top - 2, 0}},
        };
        for (const Rule& r : rules) {
            SCOPED_TRACE(r.name);
            const glm::vec3 t = bot.TargetFor(r.own, r.puck);
            EXPECT_NEAR(t.x, r.want.x, 1e-4f);
            EXPECT_NEAR(t.y, r.want.y, 1e-4f);
        }
        world().Destroy(game);
        Frames(1);
    }
}

TEST_F(AirHockeyMatch, AHarderBotFollowsThePuckMoreClosely) {
    float gaps[3] = {};
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        // The cast relies on BotState running Easy, Normal, Hard from 0, the order the two
        // comparisons at the end expect.
        BeginPlaying(false, static_cast<BotState>(level));
        // The puck held still at the side of the bot's half.
        engine::Rigidbody2D* botRb = ctl->aIHockeyPaddle->GetComponent<engine::Rigidbody2D>();
        float gap = 0;
        for (int i = 0; i < 20; ++i) {
            // Put back each frame so that nothing moves the puck and all three levels chase the
            // same point.
            puckRb->setPosition({3.5f, 0.0f});
            puckRb->setVelocity({0, 0});
            Frames(1);
            gap = std::abs(Pos(ctl->aIHockeyPaddle.get()).x - 3.5f);
        }
        gaps[level] = gap;
        // After 20 frames the bot is still on its way to the right, so the gap measures how fast
        // it closes in and not where it finally rests.
        EXPECT_GT(botRb->velocity().x, 0.0f) << "it heads for the puck's side";
        world().Destroy(game);
        Frames(1);
    }
    EXPECT_GT(gaps[0], gaps[1]);
    EXPECT_GT(gaps[1], gaps[2]);
}

TEST_F(AirHockeyMatch, APuckLeftStillIsServedAgainInTheHalfItLiesIn) {
    struct Case {
        glm::vec2 at;
        glm::vec2 served;
    };
    for (const Case& c : {Case{{-4.2f, -3.0f}, {0, -4}}, Case{{4.2f, 3.0f}, {0, 4}}}) {
        SCOPED_TRACE(c.at.y);
        BeginPlaying(true);
        puckRb->setPosition(c.at);
        puckRb->setVelocity({0, 0});
        // Together with the 70 frames below this brackets the wait: untouched after 4 s, served
        // again by about 5.2 s. Both puck places are 4.2 off the middle, so the new serve cannot
        // be mistaken for the puck lying where it was.
        Frames(60 * 4);
        EXPECT_LT(glm::distance(PuckPos(), c.at), 0.05f) << "left alone for 4 s";
        Frames(70);
        EXPECT_LT(glm::distance(PuckPos(), c.served), 1e-3f);
        EXPECT_EQ(manager->gameState, GameState::PLAY);
        EXPECT_TRUE(scores.empty());
        world().Destroy(game);
        Frames(1);
    }
}

// ---- sounds --------------------------------------------------------------------

TEST_F(AirHockeyMatch, ThePuckPlaysAHitSoundOnACollision) {
    engine::AudioSystem::Of(world())->Init(true); // the clips
    BeginPlaying(true);
    auto* audio = Brimo::AudioInGame::Instance();
    ASSERT_NE(audio, nullptr);
    // The puck may use any name in its list, so the sound counts as played when one of them is
    // playing.
    auto playing = [&] {
        for (const std::string& n : ctl->puck->nameAudioClip)
            if (auto* src = audio->GetAudioSourceByNameSound(n); src && src->isPlaying())
                return true;
        return false;
    };
    // With an empty list the lambda would return false whatever happened, and the silence check
    // below would prove nothing.
    ASSERT_FALSE(ctl->puck->nameAudioClip.empty());
    EXPECT_FALSE(playing());
    puckRb->setPosition({3.0f, 4.0f});
    puckRb->setVelocity({20.0f, 0.0f});
    // Ten frames at speed 20 cover up to 3.3 units, which takes the puck from x 3 into the side
    // wall.
    Frames(10);
    EXPECT_TRUE(playing()) << "the side wall was hit";
}

// ---- a whole match -------------------------------------------------------------

TEST_F(AirHockeyMatch, AWholeMatchAgainstTheBotWithRandomTouchesReachesAResult) {
    // The engine's random numbers and the monkey's fingers both have fixed seeds, so a failing
    // match can be played again.
    engine::Random::SeedAll(3);
    BeginPlaying(false, BotState::Normal, true);
    // Random fingers on the bottom half only: the bot plays the top.
    engine::Monkey monkey(32, {{{0, 0}, {1080, 940}}});
    bool ended = false;
    // The limit is 36000 frames, or ten minutes of play, so a match that stalls fails with its
    // score instead of running on.
    for (int frame = 0; frame < 60 * 600 && !ended; ++frame) {
        monkey.Step(world().input(), kFrame);
        world().Frame(kFrame);
        // Needed on each frame: a round notice slows time, and below a scale of 0.15 the paddles
        // take no fingers.
        Continue();
        // The player turns the revive offer down.
        if (RevivalBotMode* popup = Popup(); popup && popup->IsShowing())
            popup->OnClickClose();
        ended = manager->gameState == GameState::END;
    }
    ASSERT_TRUE(ended) << "P1 " << ctl->_scoreP1 << " - P2 " << ctl->_scoreP2;
    const int winnerScore = std::max(ctl->_scoreP1, ctl->_scoreP2);
    EXPECT_EQ(winnerScore, 3);
    EXPECT_EQ(Count(ctl->_scoreP1 == 3 ? "end P1" : "end P2"), 1);
}

// ---- the look -------------------------------------------------------------------

TEST_F(AirHockeyMatch, TheTableShowsARedPaddleBelowABluePaddleAboveAndAnIceRink) {
    BeginPlaying(true);
    HoldPuck();
    if (engine::Object* home = manager->_camera.get())
        home->SetActive(false); // the manager hides it when a match arrives
    auto& render = engine::RenderSystem::Install(world());
    const std::string png = (root_ / "air-hockey.png").string();
    // Drawn before ReadPixels, which reads back the picture that is sampled below.
    ASSERT_TRUE(render.Screenshot(world(), png));
    // Setting this variable to a path keeps a second copy of the picture for looking at; the
    // checks do not depend on it.
    if (const char* keep = std::getenv("AIR_HOCKEY_SCREENSHOT"))
        render.Screenshot(world(), keep);
    const engine::gfx::Image shot = render.renderer()->ReadPixels();
    ASSERT_FALSE(shot.Empty());
    // Screen points count y from the bottom and image rows from the top, so y is turned over: a
    // point a quarter of the way up lands on the row at 0.75 of the height. Dividing by 1080 x
    // 1920 first lets the picture have another size. The point must lie inside the view.
    auto at = [&](glm::vec2 worldPoint) {
        const glm::vec2 s = Screen(worldPoint) / glm::vec2(1080, 1920);
        return shot.At(static_cast<int>(s.x * shot.width),
                       static_cast<int>((1.0f - s.y) * shot.height));
    };
    // Samples beside the paddle's centre, 0.7 to the right. The ice sample is taken well away from
    // where both paddles start.
    const glm::vec4 red = at(Pos(ctl->player1.get()) + glm::vec2(0.7f, 0.0f));
    const glm::vec4 blue = at(Pos(ctl->player2.get()) + glm::vec2(0.7f, 0.0f));
    const glm::vec4 ice = at({2.5f, -2.5f});
    EXPECT_GT(red.r, 0.6f);
    EXPECT_LT(red.b, 0.4f);
    EXPECT_GT(blue.b, 0.6f);
    EXPECT_LT(blue.r, 0.4f);
    EXPECT_GT(ice.b, ice.r) << "a blue rink";
    EXPECT_LT(ice.b, 0.8f) << "a dark one";
}

// ---- authored numbers -----------------------------------------------------------

TEST(AirHockeyConfig, BadValuesKeepTheirDefaultsWithALogLine) {
    engine::LogCapture log;
    const AirHockeyConfig d;
    struct Case {
        const char* json;
        const char* logged;
        std::function<bool(const AirHockeyConfig&)> ok;
    };
    // Each text must be valid JSON, since parse throws on broken text before the config sees it;
    // broken files are covered by the next test. A null in the logged column means that no warning
    // may appear. An upside-down box gives up both its corners, because one kept corner could
    // still disagree with the default of the other.
    const Case cases[] = {
        {R"({"power": 14})", nullptr, [](const AirHockeyConfig& c) { return c.power == 14; }},
        {R"({"power": "fast"})", "'power' is not a number",
         [&](const AirHockeyConfig& c) { return c.power == d.power; }},
        {R"({"puckRadius": -1})", "'puckRadius' must be above zero",
         [&](const AirHockeyConfig& c) { return c.puckRadius == d.puckRadius; }},
        {R"({"p1Min": [1, 0], "p1Max": [0, 1]})", "p1Min/p1Max",
         [&](const AirHockeyConfig& c) { return c.p1Min == d.p1Min && c.p1Max == d.p1Max; }},
        {R"({"p2Start": [1]})", "'p2Start' is not a pair",
         [&](const AirHockeyConfig& c) { return c.p2Start == d.p2Start; }},
        {R"({"hitSounds": []})", "'hitSounds' holds no sound name",
         [&](const AirHockeyConfig& c) { return c.hitSounds == d.hitSounds; }},
        {R"({"goalWidth": 40})", "'goalWidth' is wider than the rink",
         [&](const AirHockeyConfig& c) { return c.goalWidth < 2 * c.rinkHalfSize.x; }},
        {R"([1, 2])", "not an object",
         [&](const AirHockeyConfig& c) { return c.power == d.power; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Cleared for each case, so a line logged for an earlier record cannot satisfy or spoil
        // this one.
        log.Clear();
        const AirHockeyConfig got = AirHockeyConfig::FromRecord(
            engine::RecordReader("AirHockey", nlohmann::json::parse(c.json)));
        EXPECT_TRUE(c.ok(got));
        if (c.logged)
            EXPECT_TRUE(log.Contains(c.logged));
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

TEST(AirHockeyConfig, AMissingOrCorruptRecordGivesThePlayableDefaults) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "air-hockey-config-test";
    fs::create_directories(root);
    engine::LogCapture log;
    // No file, a record cut off in the middle, and an empty file. The cast gives the list a single
    // element type; a bare nullptr beside string literals would not compile.
    for (const char* text : {static_cast<const char*>(nullptr), "{\"power\": 3,", ""}) {
        SCOPED_TRACE(text ? text : "missing");
        fs::remove(root / "AirHockey.json");
        if (text)
            shell_test::WriteFile(root / "AirHockey.json", text);
        // The roots are global. Pointing them at this folder alone keeps the shipped record from
        // being found in place of the missing one, and ResetRoots below puts them back for later
        // tests.
        engine::Assets::SetRoots({root});
        log.Clear();
        const AirHockeyConfig c = AirHockeyConfig::Load();
        EXPECT_EQ(c.power, AirHockeyConfig{}.power);
        EXPECT_TRUE(log.Contains("AirHockey"));
    }
    engine::Assets::ResetRoots();
    // The shipped record loads without a complaint.
    log.Clear();
    engine::Assets::SetRoots({fs::path(TWINFOLD_SOURCE_DIR) / "games/ball/air-hockey/assets"});
    const AirHockeyConfig shipped = AirHockeyConfig::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_FALSE(shipped.hitSounds.empty());
    engine::Assets::ResetRoots();
    fs::remove_all(root);
}

} // namespace
