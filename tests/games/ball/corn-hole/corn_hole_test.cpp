// Corn hole on the real template and the real shell: trays, turns and the turn
// camera, the flick, the landing that scores and passes the turn, the scores'
// bounds, the break panel, the end of the match and whole matches of bots.
#include "shell/shell_fixture.h"

#include "games/ball/corn-hole/corn_hole_bag.h"
#include "games/ball/corn-hole/corn_hole_bot.h"
#include "games/ball/corn-hole/corn_hole_camera.h"
#include "games/ball/corn-hole/corn_hole_config.h"
#include "games/ball/corn-hole/corn_hole_controller.h"
#include "games/ball/corn-hole/corn_hole_drag_area.h"
#include "games/ball/corn-hole/corn_hole_player.h"
#include "games/ball/corn-hole/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/selectable.h"
#include "services/remote/firebase_init.h"
#include "services/revive/revival_bot_mode.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

namespace fs = std::filesystem;
using shell_test::kFrame;
using Type = NotiForInterAds::ScoreNotiType;
using Kind = engine::PointerEvent::Kind;

// Keeps just the side and the total from a score event; the notification type and the two trailing
// arguments are dropped, as no test here looks at them.
struct ScoreReport {
    GamePlayer player;
    int score;
};

// Fixture for matches on the real template. Begin builds a match and finds its controller, the
// helpers drive it through frames, touches or hand-placed bags, and scores records what the hub
// was told.
class CornHoleMatch : public shell_test::ShellWorld {
protected:
    // The asset root and the registration must be in place before Begin instantiates the template.
    // The hub listener is added once per test, so it hears every match that the test builds.
    void SetUp() override {
        ShellWorld::SetUp();
        engine::Assets::AddRoot(fs::path(TWINFOLD_SOURCE_DIR) / "games/ball/corn-hole/assets");
        RegisterCornHole(world());
        hub->SetScoreInModeGame.Add([this](GamePlayer p, int s, Type, bool, int) {
            scores.push_back({p, s});
        });
    }

    // Sets game and ctl afresh. A test that plays several matches destroys the old one first, and
    // pointers taken from that match must not be used after this call.
    void Begin(bool pvsP, BotState level = BotState::Normal, bool reduce = true) {
        game = InstantiateMatch("CornHole", pvsP, level, reduce);
        ASSERT_NE(game, nullptr);
        ctl = CornHoleGameController::Instance();
        ASSERT_NE(ctl, nullptr);
    }
    // Through the count, the camera's move and the first bag's call.
    void BeginReady(bool pvsP, BotState level = BotState::Normal, bool reduce = true) {
        Begin(pvsP, level, reduce);
        ASSERT_TRUE(RunUntil([&] { return Ready(); }, 20.0f));
    }
    // True while a finger or a bot could throw: the count is over, touches are allowed, and a bag
    // is called but not yet thrown. The null check comes before the bag is read, since there may
    // be no current bag.
    bool Ready() const {
        CornHoleBag* bag = ctl->CurrentBag.get();
        return manager->gameState == GameState::PLAY &&
               ctl->stateControlBag == StateControlBag::Allow && bag && !bag->thrown;
    }
    // Asks done() before each frame, so a condition that already holds costs no time, and once
    // more after the last frame. The limit is cut to whole frames.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done())
                return true;
            world().Frame(kFrame);
        }
        return done();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world().Frame(kFrame);
    }
    // The camera turns with the side on turn, so a screen point is good for the current view and
    // has to be worked out again after a turn.
    engine::Camera* View() const { return ctl->cornHoleCamera->camera(); }
    glm::vec2 Screen(glm::vec2 p) const { return glm::vec2(View()->WorldToScreenPoint({p, 0.0f})); }
    // Takes a world point, so the same gesture works in red's view and in blue's turned one. The
    // event is only queued; the callers run a frame afterwards to have it handled. Finger 1 serves
    // for the whole gesture.
    void Touch(Kind kind, glm::vec2 worldPoint) {
        world().input().Push({1, kind, Screen(worldPoint)});
    }
    glm::vec2 Launch() const { return glm::vec2(ctl->BagLaunchPoint->transform().position()); }
    // A bag of `side` lying still at `at` as if it had landed there.
    CornHoleBag* LandedBag(GamePlayer side, glm::vec2 at) {
        CornHolePlayer* p = ctl->PlayerOf(side);
        // Made by the player's own factory, so the bag belongs to that side, but it is not taken
        // from the tray and BagsLeft stays as it was.
        CornHoleBag* bag = p->makeBag(ctl->object(), glm::vec3(at, 0.0f));
        bag->SetUp(*p);
        bag->object().SetActive(true);
        // The state that a throw and a landing would leave behind is written by hand. Watch comes
        // last, when the position, the owner and the flags it may look at are set.
        bag->cornHoleBagState = CornHoleBagState::InGame;
        bag->SetSimulated(true);
        bag->turnDone = true;
        bag->Watch();
        return bag;
    }
    // Any side other than P1 reads blue's score, so pass P1 or P2 and not Peace or None.
    int Score(GamePlayer side) const {
        return side == GamePlayer::P1 ? ctl->redPlayerScore : ctl->bluePlayerScore;
    }
    // May be null when no popup exists; the caller tests the pointer before asking whether it is
    // showing.
    RevivalBotMode* Popup() { return world().FindObjectOfType<RevivalBotMode>(true); }

    // The root object of the current match. The world owns it, and a test that loops over matches
    // destroys it through the world.
    engine::Object* game = nullptr;
    CornHoleGameController* ctl = nullptr;
    // Reports in the order they arrived. Begin does not clear them, so tests read the last entry
    // instead of counting from the start.
    std::vector<ScoreReport> scores;
};

// ---- trays ---------------------------------------------------------------------

TEST_F(CornHoleMatch, EachTrayHoldsOneBagPerSpawnPointAndTheFirstIsCalledToTheLaunchPoint) {
    Begin(true);
    for (CornHolePlayer* p : {ctl->RedPlayer.get(), ctl->BluePlayer.get()}) {
        SCOPED_TRACE(Brimo::ToString(p->gamePlayer));
        ASSERT_EQ(p->BagsLeft(), static_cast<int>(p->SpawnPoints.size()));
        ASSERT_GT(p->BagsLeft(), 0);
        EXPECT_NEAR(p->child0->transform().localScale().x, CornHolePlayer::kTrayScale, 1e-5);
        // The first bag in the tray is drawn on top: with four spawn points the sorting orders run
        // 100, 99, 98, 97.
        int order = 100;
        for (size_t i = 0; i < p->cornHoleBagsInUI.size(); ++i) {
            CornHoleBag* bag = p->cornHoleBagsInUI[i].get();
            EXPECT_EQ(bag->cornHoleBagState, CornHoleBagState::InUI);
            EXPECT_NEAR(bag->transform().localScale().x, CornHolePlayer::kBagInTrayScale, 1e-5);
            EXPECT_EQ(bag->spriteBag->sortingOrder, order--);
            EXPECT_EQ(bag->spriteBag->color, p->Color);
            EXPECT_LT(glm::distance(glm::vec2(bag->transform().position()),
                                    glm::vec2(p->SpawnPoints[i]->transform().position())),
                      1e-4f);
        }
    }
    EXPECT_EQ(ctl->stateControlBag, StateControlBag::NotAllow) << "nothing to touch in the count";
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 20.0f));
    // The side that starts is read from the controller instead of being taken as red, so the
    // checks hold whoever begins.
    CornHolePlayer* onTurn = ctl->PlayerOf(ctl->PlayerTurn);
    CornHolePlayer* other =
        ctl->PlayerOf(ctl->PlayerTurn == GamePlayer::P1 ? GamePlayer::P2 : GamePlayer::P1);
    // The called bag has left its tray: with four spawn points the side on turn has three left and
    // the other side still has four.
    EXPECT_EQ(onTurn->BagsLeft(), static_cast<int>(onTurn->SpawnPoints.size()) - 1);
    EXPECT_EQ(other->BagsLeft(), static_cast<int>(other->SpawnPoints.size()));
    CornHoleBag* bag = ctl->CurrentBag.get();
    EXPECT_EQ(bag->owner(), onTurn);
    EXPECT_EQ(bag->cornHoleBagState, CornHoleBagState::InGame);
    EXPECT_LT(glm::distance(glm::vec2(bag->transform().position()), Launch()), 1e-3f);
    Frames(10);
    EXPECT_NEAR(bag->transform().localScale().x, 1.0f, 1e-4) << "ready at scale 1";
    // The camera's first arrival asked the trays back: that first request is skipped.
    EXPECT_TRUE(onTurn->passFirstTurnForMoveUiPlayerOutSide);
    EXPECT_TRUE(other->child0->activeSelf());
}

// ---- the turn camera -------------------------------------------------------------

TEST_F(CornHoleMatch, TheCameraTurns180DegreesForBlueAndBackToZeroForRed) {
    BeginReady(true);
    // Two full rounds, so an angle that kept adding up from turn to turn would show in the second
    // one.
    for (GamePlayer side : {GamePlayer::P2, GamePlayer::P1, GamePlayer::P2, GamePlayer::P1}) {
        SCOPED_TRACE(Brimo::ToString(side));
        ctl->OnChangeTurn.Invoke(side);
        Frames(70); // the 1 s move and a little
        // Brings the angle into 0 to 360 whichever way the camera went round: -180 becomes 180,
        // and 540 becomes 900 and then 180.
        const float angle = std::fmod(ctl->cornHoleCamera->Angle() + 360.0f, 360.0f);
        const float want = side == GamePlayer::P2 ? 180.0f : 0.0f;
        // Measures the shorter way round the circle. For red an angle of 359.995 is 359.995 away
        // one way and 0.005 the other, so it passes as zero.
        EXPECT_NEAR(std::min(std::abs(angle - want), 360.0f - std::abs(angle - want)), 0.0f, 0.01f);
        EXPECT_EQ(View()->backgroundColor, ctl->PlayerOf(side)->Color);
        EXPECT_NEAR(View()->orthographicSize, 25.0f, 1e-3);
        EXPECT_EQ(ctl->PlayerTurn, side);
    }
}

// ---- the flick --------------------------------------------------------------------

TEST(CornHoleFlick, VelocityUsesTheLastSevenSamplesAndNoTimeMakesNoThrow) {
    using Area = CornHoleDragArea;
    // An empty want means that the samples make no throw at all, which differs from a throw of
    // zero velocity.
    struct Case {
        const char* name;
        std::deque<glm::vec3> positions;
        std::deque<float> times;
        std::optional<glm::vec2> want;
    };
    // The oldest sample's time is left out, because it passed before that position was reached.
    // Straight up moves 3 units in 0.1 + 0.1 s, which gives 15; counting the 0.5 s as well would
    // give about 4.3. A tap has one sample, so no time is left to divide by.
    const Case cases[] = {
        {"one sample (a tap)", {{0, 0, 0}}, {0.016f}, std::nullopt},
        {"times after the oldest sum to zero", {{0, 0, 0}, {0, 5, 0}}, {0.02f, 0.0f}, std::nullopt},
        {"a still finger", {{1, 1, 0}, {1, 1, 0}}, {0.02f, 0.02f}, glm::vec2(0.0f)},
        {"straight up", {{0, 0, 0}, {0, 1, 0}, {0, 3, 0}}, {0.5f, 0.1f, 0.1f}, glm::vec2(0, 15)},
        {"non-finite", {{0, 0, 0}, {NAN, 0, 0}}, {0.1f, 0.1f}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<glm::vec2> got = Area::CalculateVelocityVector(c.positions, c.times);
        // Must stop the test on a mismatch: below, only got is tested before both values are read.
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (got) {
            EXPECT_NEAR(got->x, c.want->x, 1e-3);
            EXPECT_NEAR(got->y, c.want->y, 1e-3);
        }
    }
}

TEST_F(CornHoleMatch, ATapWithoutADragThrowsNothingAndTheBagStaysReady) {
    BeginReady(true);
    CornHoleBag* bag = ctl->CurrentBag.get();
    const GamePlayer turn = ctl->PlayerTurn;
    Touch(Kind::Down, Launch());
    // A frame between Down and Up lets the drag area take hold of the bag first; the case is a
    // held bag let go, not a touch that was missed.
    Frames(1);
    ASSERT_TRUE(ctl->DragArea->isDrag) << "the touch took hold of the bag";
    Touch(Kind::Up, Launch());
    Frames(30);
    EXPECT_FALSE(ctl->DragArea->isDrag);
    EXPECT_FALSE(bag->thrown);
    const glm::vec3 at = bag->transform().position();
    // A release with no elapsed time could turn into a division by zero, so the position is
    // checked for being finite before its distance is measured.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_LT(glm::distance(glm::vec2(at), Launch()), 1e-3f) << "back at the launch point";
    EXPECT_EQ(ctl->stateControlBag, StateControlBag::Allow);
    // A long wait, so that a turn switch started late by the release would still be caught.
    Frames(300);
    EXPECT_EQ(ctl->PlayerTurn, turn) << "no throw, no turn switch";
    EXPECT_TRUE(scores.empty());
}

// The release used to make only the physical throw: nothing landed, scored or
// passed the turn, and the match stood still after the first bag.
TEST_F(CornHoleMatch, AFlickedBagLandsOnTheBoardScoresAndPassesTheTurn) {
    BeginReady(true);
    CornHoleBag* bag = ctl->CurrentBag.get();
    const GamePlayer turn = ctl->PlayerTurn;
    // The flick is worked out from the loaded record instead of fixed numbers, so retuning the
    // flight or the slide moves the flick along with it.
    CornHoleConfig config = CornHoleConfig::Load();
    // A flick whose speed lands the bag on the board short of the hole (y = 15).
    const float speed =
        (15.0f - Launch().y) / (config.reachSeconds + config.landingSlide / config.bagDrag);
    // The way covered is speed times (reachSeconds + landingSlide / bagDrag), so the speed is the
    // distance divided by that sum. Dividing by flickSpeedScale turns it into the finger's speed,
    // and kFrame into a step. For example, 30 units over a sum of 2 s need speed 15; with a scale
    // of 0.5 the finger moves 30 units a second.
    const float perFrame = speed / config.flickSpeedScale * kFrame;
    glm::vec2 finger = Launch();
    Touch(Kind::Down, finger);
    Frames(1);
    // Equal steps, one per frame, give the same velocity whichever of the latest samples are used.
    for (int i = 0; i < 8; ++i) {
        finger.y += perFrame;
        Touch(Kind::Move, finger);
        Frames(1);
    }
    // Lifted at the last moved point, so the release adds no jump to the measured speed.
    Touch(Kind::Up, finger);
    Frames(1);
    ASSERT_TRUE(bag->thrown);
    EXPECT_EQ(ctl->stateControlBag, StateControlBag::NotAllow) << "no touch while it flies";
    ASSERT_TRUE(RunUntil([&] { return ctl->PlayerTurn != turn; }, 6.0f)) << "turn never passed";
    EXPECT_TRUE(bag->CanGotScore()) << "y " << bag->GetYPosition();
    EXPECT_TRUE(bag->isInBoard);
    // One point and not three: the bag came to rest on the board, short of the hole.
    EXPECT_EQ(Score(turn), 1);
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back().player, turn);
    EXPECT_EQ(bag->spriteBag->sortingOrder, 51) << "thrown bags draw over older ones";
    EXPECT_TRUE(RunUntil([&] { return Ready(); }, 4.0f)) << "the other side's bag is called";
}

// ---- scores ------------------------------------------------------------------------

TEST_F(CornHoleMatch, ScoresAdd3And1AndTakeBack1WithinZeroAndTheCap) {
    // Each row sets a total, adds plus and expects want. With the cap at 10, 9 + 3 stops at 10;
    // with the reduced cap of 5, 3 + 3 stops at 5; 0 - 1 stays at 0.
    struct Case {
        bool reduce;
        int start;
        int plus;
        int want;
    };
    const Case cases[] = {
        {false, 0, 3, 3},  {false, 9, 3, 10}, {false, 10, 1, 10}, {false, 0, -1, 0},
        {false, 4, -1, 3}, {true, 3, 3, 5},   {true, 5, 1, 5},    {true, 0, -1, 0},
    };
    // The cap is fixed when the match is built, so there is one match per cap and each plays only
    // its own rows.
    for (bool reduce : {false, true}) {
        Begin(true, BotState::Normal, reduce);
        EXPECT_EQ(ctl->maxScore, reduce ? 5 : 10);
        for (const Case& c : cases) {
            if (c.reduce != reduce)
                continue;
            for (GamePlayer side : {GamePlayer::P1, GamePlayer::P2}) {
                SCOPED_TRACE(testing::Message()
                             << c.start << " + " << c.plus << " for " << Brimo::ToString(side));
                (side == GamePlayer::P1 ? ctl->redPlayerScore : ctl->bluePlayerScore) = c.start;
                ctl->UpdateScore(side, c.plus, false);
                EXPECT_EQ(Score(side), c.want);
                ASSERT_FALSE(scores.empty());
                // The sides alternate, so the last report naming this side proves that this very
                // call reported, even where the cap left the total unchanged, as in 10 + 1.
                EXPECT_EQ(scores.back().player, side);
                EXPECT_EQ(scores.back().score, c.want);
            }
        }
        // The controller is reached through Instance(), so the old match is destroyed and a frame
        // run before the next Begin looks it up.
        world().Destroy(game);
        Frames(1);
    }
}

TEST_F(CornHoleMatch, ABagScores3InTheHole1OnTheBoardAndAKnockedOffOneTakesItsPointBack) {
    BeginReady(true);
    struct Case {
        const char* name;
        glm::vec2 at;
        int want;
    };
    const glm::vec2 hole = glm::vec2(ctl->HoleCollider->transform().position());
    // The edges are the point of these rows. The board includes its border, so x = 4 scores and x
    // = 4.1 does not; the hole leaves its border out, so a bag exactly 1 unit from the centre gets
    // the board's 1 and not 3.
    const Case cases[] = {
        {"in the hole", hole, 3},
        {"on the board's corner", {4.0f, 22.5f}, 1},
        {"on the hole square's border: board only", hole + glm::vec2(1.0f, 0.0f), 1},
        {"off the board", {4.1f, 15.0f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctl->redPlayerScore = 0;
        CornHoleBag* bag = LandedBag(GamePlayer::P1, c.at);
        // LandedBag switches the physics on; it is switched off again so that no contact or slide
        // moves the bag off the exact point under test.
        bag->body()->setSimulated(false); // lies still where it was put
        Frames(20);
        EXPECT_EQ(ctl->redPlayerScore, c.want);
        // A bag in the hole is left to the match; the others are removed so that they do not lie
        // on the board during the next row.
        if (c.want != 3)
            world().Destroy(&bag->object());
        Frames(1);
    }
    // A scored bag pushed off the board: shrinks for 1.5 s, then -1.
    ctl->redPlayerScore = 0;
    CornHoleBag* bag = LandedBag(GamePlayer::P1, {0.0f, 13.0f});
    bag->body()->setSimulated(false);
    Frames(20);
    ASSERT_EQ(ctl->redPlayerScore, 1);
    // x = 6 is past the board's edge at 4. The bag was moved by hand with its physics off, so the
    // check for bags outside is also called by hand.
    bag->transform().setPosition({6.0f, 13.0f, 0.0f});
    ctl->OnCheckOutSide.Invoke();
    // The first 60 frames end inside the 1.5 s shrink and the next 60 go past it, so the point
    // must be lost at the end of the shrink and not at its start.
    Frames(60);
    EXPECT_EQ(ctl->redPlayerScore, 1) << "still shrinking";
    Frames(60);
    EXPECT_EQ(ctl->redPlayerScore, 0);
    EXPECT_EQ(scores.back().score, 0);
}

// ---- the break panel ------------------------------------------------------------------

TEST_F(CornHoleMatch, TheBreakPanelShowsAtEverySecondSwitchOnlyWithAdsCustomZero) {
    for (int adsCustom : {0, 1}) {
        SCOPED_TRACE(adsCustom);
        Begin(true);
        FirebaseInit* remote = FirebaseInit::Instance();
        // The setting is read from a shared instance that may not exist in this world. One is made
        // if needed, and the next check confirms it is the one that Instance() hands out.
        if (!remote)
            remote = world().CreateObject("Remote")->AddComponent<FirebaseInit>();
        ASSERT_EQ(FirebaseInit::Instance(), remote);
        remote->_adsCustom = adsCustom;
        // Counted after Begin, so ads asked for earlier do not enter the sum of two.
        const size_t shown = ads.Interstitials().size();
        std::vector<bool> seen;
        for (int i = 0; i < 4; ++i) {
            ctl->SwitchTurn();
            seen.push_back(ctl->BreakShowing());
            if (ctl->BreakShowing()) {
                // The panel all but stops the game's time. Continue has to bring it back to 1, or
                // the rest of the match would run at a hundredth of its speed.
                EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
                ctl->ButtonContinue->onClick.Invoke();
                EXPECT_FALSE(ctl->BreakShowing());
                EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
                CloseAds();
            }
        }
        if (adsCustom == 0) {
            EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
            EXPECT_EQ(ads.Interstitials().size(), shown + 2) << "Continue asks for the ad";
        } else {
            EXPECT_EQ(seen, (std::vector<bool>{false, false, false, false}));
            EXPECT_EQ(ctl->step, 4) << "the count goes on";
        }
        // The remote object can outlive the match, so the value is put back by hand.
        remote->_adsCustom = 0;
        world().Destroy(game);
        Frames(1);
    }
}

// ---- the end --------------------------------------------------------------------------

TEST_F(CornHoleMatch, WhenBothTraysAreEmptyTheHigherScoreWinsAndEqualIsADraw) {
    // A null end means that no end event is looked for: with blue ahead of red in a bot match, the
    // revival popup is expected instead.
    struct Case {
        bool pvsP;
        int red, blue;
        const char* end;
        bool popup;
    };
    const Case cases[] = {
        {true, 3, 1, "end P1", false},    {true, 1, 4, "end P2", false},
        {true, 2, 2, "end Peace", false}, {false, 0, 0, "end Peace", false},
        {false, 1, 3, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.red << "-" << c.blue << (c.pvsP ? " pvp" : " bot"));
        // The recorder keeps events across matches, so an end from the row before would spoil both
        // the empty check and the count of one.
        rec.events.clear();
        Begin(c.pvsP);
        int popups = 0;
        hub->RevivalBotModeShowPopup.Add([&](const std::string&) { ++popups; });
        ctl->redPlayerScore = c.red;
        ctl->bluePlayerScore = c.blue;
        // Switching with bags still in the trays must not end the match, whatever the scores are.
        ctl->SwitchTurn();
        EXPECT_TRUE(rec.events.empty()) << "bags are left";
        for (CornHolePlayer* p : {ctl->RedPlayer.get(), ctl->BluePlayer.get()})
            p->cornHoleBagsInUI.clear();
        // This is the match's second switch, the one at which a break panel can fall due, so the
        // checks below also cover the end and the break meeting.
        ctl->SwitchTurn();
        if (c.end) {
            EXPECT_EQ(Count(c.end), 1);
        }
        EXPECT_EQ(popups > 0, c.popup);
        EXPECT_FALSE(ctl->BreakShowing()) << "the end hides the break";
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        // The listener refers to this row's popups counter, so it has to go before the counter
        // leaves scope.
        hub->RevivalBotModeShowPopup.Clear();
        world().Destroy(game);
        Frames(1);
    }
}

TEST_F(CornHoleMatch, ReviveClearsBluesScoreAndFillsBothTraysAgain) {
    Begin(false);
    ctl->redPlayerScore = 2;
    ctl->bluePlayerScore = 4;
    for (CornHolePlayer* p : {ctl->RedPlayer.get(), ctl->BluePlayer.get()})
        p->cornHoleBagsInUI.clear();
    // Called directly, without the popup. Red keeps his 2 points, blue's 4 are wiped and reported
    // as 0, and both emptied trays are filled again.
    ctl->RevivalPlayerRed();
    EXPECT_EQ(ctl->bluePlayerScore, 0);
    EXPECT_EQ(ctl->redPlayerScore, 2);
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back().player, GamePlayer::P2);
    EXPECT_EQ(scores.back().score, 0);
    for (CornHolePlayer* p : {ctl->RedPlayer.get(), ctl->BluePlayer.get()})
        EXPECT_EQ(p->BagsLeft(), static_cast<int>(p->SpawnPoints.size()));
}

// ---- the bot ----------------------------------------------------------------------------

TEST(CornHoleBotRange, EachLevelLaunchesFromItsOwnRange) {
    // minY is the end nearer zero, so it is the larger number: Easy runs from -21.5 down to -22.5.
    // The span narrows with the level, from 1.0 to 0.4 to 0.25.
    struct Case {
        BotState level;
        float minY, maxY;
    };
    for (const Case& c :
         {Case{BotState::Easy, -21.5f, -22.5f}, Case{BotState::Normal, -22.3f, -22.7f},
          Case{BotState::Hard, -22.6f, -22.85f}}) {
        const CornHoleBot::Range r = CornHoleBot::RangeFor(c.level);
        EXPECT_FLOAT_EQ(r.minY, c.minY);
        EXPECT_FLOAT_EQ(r.maxY, c.maxY);
    }
}

TEST_F(CornHoleMatch, TheBotThrows3SecondsAfterItsBagArrivesAndTouchesWaitMeanwhile) {
    Begin(false, BotState::Hard);
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 20.0f));
    // Either side may start. If it is red, his bag is thrown by code so that the turn reaches the
    // bot; if it is blue, the wait below is over at once.
    if (ctl->PlayerTurn == GamePlayer::P1)
        ctl->CurrentBag->Throw(glm::vec2(0.0f, 10.0f)); // red's bag out of the way
    ASSERT_TRUE(RunUntil([&] { return Ready() && ctl->PlayerTurn == GamePlayer::P2; }, 20.0f));
    CornHoleBag* bag = ctl->CurrentBag.get();
    EXPECT_FALSE(ctl->DragArea->CanTouch()) << "no finger on the bot's turn";
    // Ready marks the bag's arrival, so the bot's 3 s start here. Waits of 2.9 s and then 0.2 s
    // close in on that moment from both sides.
    Frames(static_cast<int>(2.9f / kFrame));
    EXPECT_FALSE(bag->thrown);
    Frames(static_cast<int>(0.2f / kFrame));
    EXPECT_TRUE(bag->thrown);
}

// ---- whole matches -------------------------------------------------------------------------

// Bots on both sides: a second bot plays red. Every bag lands and passes the turn,
// so the match ends when both trays are empty.
TEST_F(CornHoleMatch, AMatchOfBotsOnBothSidesPlaysToAResultAtEveryLevel) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        // Seeded again for each level, so a level's match does not depend on how many random
        // numbers the one before it used.
        engine::Random::SeedAll(7);
        rec.events.clear();
        Begin(false, level);
        // A bot match brings a bot for blue only; this one is attached to red's player and set up
        // for it, so no finger is needed.
        auto* redBot = ctl->RedPlayer->object().AddComponent<CornHoleBot>();
        redBot->SetUp(*ctl->RedPlayer);
        bool ended = false;
        // At most 18,000 frames, so a match that gets stuck fails the check below instead of
        // running for ever.
        for (int frame = 0; frame < 60 * 300 && !ended; ++frame) {
            world().Frame(kFrame);
            // Nobody presses buttons here, so the loop does it: an open break would leave the time
            // scale at 0.01, and the revival popup stands in for the end when blue is ahead.
            if (ctl->BreakShowing())
                ctl->OnClickContinue();
            if (RevivalBotMode* popup = Popup(); popup && popup->IsShowing())
                popup->OnClickClose();
            ended = manager->gameState == GameState::END;
        }
        ASSERT_TRUE(ended) << ctl->redPlayerScore << "-" << ctl->bluePlayerScore;
        EXPECT_TRUE(ctl->BothTraysEmpty());
        for (int s : {ctl->redPlayerScore, ctl->bluePlayerScore}) {
            EXPECT_GE(s, 0);
            EXPECT_LE(s, ctl->maxScore);
        }
        // The expected result is worked out from the final totals, so the test holds for any seed
        // that lets the match finish.
        const char* want = ctl->redPlayerScore > ctl->bluePlayerScore   ? "end P1"
                           : ctl->redPlayerScore < ctl->bluePlayerScore ? "end P2"
                                                                        : "end Peace";
        EXPECT_EQ(Count(want), 1);
        if (level == BotState::Hard) {
            EXPECT_GT(ctl->redPlayerScore + ctl->bluePlayerScore, 0) << "the hard bot scores";
        }
        world().Destroy(game);
        Frames(1);
        CloseAds();
    }
}

TEST_F(CornHoleMatch, TheFieldShowsTheBoardTheHoleAndBothColours) {
    BeginReady(true);
    const engine::gfx::Image shot =
        Shoot((root_ / "corn-hole.png").string(), "CORN_HOLE_SCREENSHOT");
    ASSERT_FALSE(shot.Empty());
    // Maps a world point through the current view, so the samples are right whichever way the
    // camera is turned.
    auto at = [&](glm::vec2 worldPoint) { return PixelAt(shot, *View(), worldPoint); };
    const glm::vec4 bag = at(Launch());
    const glm::vec4 side = ctl->PlayerOf(ctl->PlayerTurn)->Color;
    // Compared loosely and in two channels only, since the sprite's own shading mixes with the
    // side's colour.
    EXPECT_NEAR(bag.r, side.r, 0.3f);
    EXPECT_NEAR(bag.b, side.b, 0.3f);
    // The same point that scores 1 in the landing test: on the board and clear of the hole.
    const glm::vec4 board = at({0.0f, 13.0f});
    EXPECT_GT(board.r, board.b) << "a wooden board";
    const glm::vec4 hole = at(glm::vec2(ctl->HoleCollider->transform().position()));
    EXPECT_LT(hole.r + hole.g + hole.b, 0.5f) << "a dark hole";
}

// ---- authored numbers -------------------------------------------------------------------------

TEST(CornHoleConfig, BadValuesKeepTheirDefaultsWithALogLine) {
    engine::LogCapture log;
    // Untouched defaults to compare with, so the rows need no copies of the default numbers.
    const CornHoleConfig d;
    struct Case {
        const char* json;
        const char* logged;
        std::function<bool(const CornHoleConfig&)> ok;
    };
    // Each record holds a single field. The first row is valid and must log no warning, which also
    // shows that absent fields take their defaults silently; the last row is not an object at all.
    const Case cases[] = {
        {R"({"reachSeconds": 3})", nullptr,
         [](const CornHoleConfig& c) { return c.reachSeconds == 3; }},
        {R"({"spawnOffsets": []})", "'spawnOffsets' holds no place for a bag",
         [&](const CornHoleConfig& c) { return c.spawnOffsets.size() == d.spawnOffsets.size(); }},
        {R"({"bagRadius": -1})", "'bagRadius' must be above zero",
         [&](const CornHoleConfig& c) { return c.bagRadius == d.bagRadius; }},
        {R"({"flickSpeedScale": "x"})", "'flickSpeedScale' is not a number",
         [&](const CornHoleConfig& c) { return c.flickSpeedScale == d.flickSpeedScale; }},
        {R"({"clipThrow": ""})", "clipThrow",
         [&](const CornHoleConfig& c) { return c.clipThrow == d.clipThrow; }},
        {R"([1])", "not an object", [&](const CornHoleConfig& c) { return c.hole == d.hole; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Cleared for each row, so a line logged by an earlier one cannot satisfy this one.
        log.Clear();
        const CornHoleConfig got = CornHoleConfig::FromRecord(
            engine::RecordReader("CornHole", nlohmann::json::parse(c.json)));
        EXPECT_TRUE(c.ok(got));
        if (c.logged)
            EXPECT_TRUE(log.Contains(c.logged));
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
    // The shipped record loads without a complaint.
    log.Clear();
    // Replaces the roots instead of adding one, so the record can come only from the shipped
    // folder. The roots are global and this test has no fixture, so it resets them itself at the
    // end.
    engine::Assets::SetRoots({fs::path(TWINFOLD_SOURCE_DIR) / "games/ball/corn-hole/assets"});
    const CornHoleConfig shipped = CornHoleConfig::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    // Four places mean four bags for each side, since a tray holds one bag per spawn point.
    EXPECT_EQ(shipped.spawnOffsets.size(), 4u);
    engine::Assets::ResetRoots();
}

} // namespace
