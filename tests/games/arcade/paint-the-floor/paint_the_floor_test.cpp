// Paint the floor on the real template and the real shell: the start of play, the
// painters and their paint, the shares, the clock and the result, the pick-ups and
// their effects, the bot, the sound table, and the authored layout.
#include "games/match_fixture.h"

#include "games/arcade/paint-the-floor/floating_joystick.h"
#include "games/arcade/paint-the-floor/paint_decal.h"
#include "games/arcade/paint-the-floor/paint_the_floor_config.h"
#include "games/arcade/paint-the-floor/pf_buff.h"
#include "games/arcade/paint-the-floor/pf_buff_manager.h"
#include "games/arcade/paint-the-floor/pf_floor.h"
#include "games/arcade/paint-the-floor/pf_manager.h"
#include "games/arcade/paint-the-floor/pf_path.h"
#include "games/arcade/paint-the-floor/pf_player_com.h"
#include "games/arcade/paint-the-floor/pf_sound_management.h"
#include "games/arcade/paint-the-floor/pf_time_counter.h"
#include "games/arcade/paint-the-floor/register.h"

#include "games/arcade/paint-the-floor/pf_hit_effect.h"

#include "engine/input/monkey.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/paintable_surface.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "services/revive/revival_bot_mode.h"

#include "engine/assets/record_reader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

namespace fs = std::filesystem;
using games_test::kFrame;
using Type = NotiForInterAds::ScoreNotiType;
using Kind = engine::PointerEvent::Kind;
using Buff = PFBuff::BuffType;

class PaintMatch : public games_test::MatchWorld {
protected:
    // The order matters: the duel template copies its builder from the registered game, so
    // RegisterPaintTheFloor has to run first. The listeners are added before a match starts, so
    // the first reports are counted too.
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/paint-the-floor");
        engine::AudioSystem::Of(world())->Init(true);
        RegisterPaintTheFloor(world());
        // The first catalogue row plays this game, through the shell's own start.
        world().RegisterTemplate("TestDuel", world().GetTemplate("PaintTheFloor").build);
        // One call carries one player's score, so a frame that reports both shares adds two to
        // reports. The last value per side is what the bar was told, which the share tests compare
        // with the floor's own figures.
        hub->SetScoreInModeGame.Add([this](GamePlayer p, int s, Type, bool noti, int) {
            (p == GamePlayer::P1 ? lastRed : lastBlue) = s;
            notices += noti ? 1 : 0;
            ++reports;
        });
        hub->RevivalBotModeShowPopup.Add([this](const std::string&) { ++popups; });
    }

    // As a card tap starts it: the loading bar, then the template.
    void Begin(bool pvsP, BotState level = BotState::Normal, bool reduce = true) {
        // Set before Start so that the match is built with it: the clock shows 25 s with the flag
        // and 45 s without as soon as Begin returns.
        manager->UseReduceWinPoint = reduce;
        Start(1, pvsP, level);
        // The test row stands for the game's own, whose bar keeps to the borders.
        ASSERT_TRUE(manager->currentMode);
        // The row is held by shared data that outlives the match, so its layout is remembered here
        // for TearDown to put back. The switch to Border is made before the wait below runs its
        // first frame.
        row = manager->currentMode;
        rowLayout = row->layout;
        row->layout = InGameLayout::Border;
        // The search is part of the loop condition, so pf is refreshed before every frame and the
        // loop stops on the frame the game appears. 600 frames are 10 s, which has to cover the
        // loading bar.
        for (int i = 0; i < 600 && !(pf = world().FindObjectOfType<Brimo::PFManager>()); ++i)
            world().Frame(kFrame);
        ASSERT_NE(pf, nullptr) << "the game never arrived";
        // It arrived this frame and has had its first-frame set-up.
        startedAt = world().clock().time - kFrame;
        // These are plain pointers into the running game. They are valid until Leave destroys it
        // and are taken again by the next Begin; a test that plays several matches must not carry
        // one over.
        floor = pf->floor.get();
        surface = floor->GetComponent<engine::PaintableSurface>();
        red = pf->redPlayer.get();
        blue = pf->bluePlayer.get();
        bot = pf->com.get();
        spawner = pf->buffManager.get();
        buff = spawner->currentBuff.get();
        clock = pf->timeCounter.get();
    }
    // Play begins 2 s in, about 120 frames, so 200 leaves a margin. A failed ASSERT in a helper
    // returns from the helper alone, and the calling test goes on.
    void BeginPlaying(bool pvsP, BotState level = BotState::Normal, bool reduce = true) {
        Begin(pvsP, level, reduce);
        for (int i = 0; i < 200 && !pf->isPlayingGame; ++i)
            world().Frame(kFrame);
        ASSERT_TRUE(pf->isPlayingGame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world().Frame(kFrame);
    }
    // The state is tested before each frame, so a match that has already ended costs no frame. The
    // result is returned rather than asserted, which lets the caller stop its own test with
    // ASSERT_TRUE.
    bool RunUntilEnd(int maxFrames) {
        for (int i = 0; i < maxFrames && manager->gameState != GameState::END; ++i)
            world().Frame(kFrame);
        return manager->gameState == GameState::END;
    }
    // Back home, and wait for the game to be gone.
    void Leave() {
        // There are two ways out. A match still running leaves through the shell's ExitMode; a
        // finished one has its whole tree destroyed here. Both take effect over later frames,
        // hence the wait below before another match may begin.
        if (manager->gameState != GameState::END) {
            manager->ExitMode();
        } else {
            // From the result panel: the shell takes the finished game away.
            engine::Object* root = &pf->object();
            // The manager may sit below the template's root. Climbing to the topmost parent
            // removes floor, painters and joysticks along with it.
            while (root->parent())
                root = root->parent();
            world().Destroy(root);
        }
        for (int i = 0; i < 600 && world().FindObjectOfType<Brimo::PFManager>(true); ++i)
            world().Frame(kFrame);
        ASSERT_EQ(world().FindObjectOfType<Brimo::PFManager>(true), nullptr);
        CloseAds();
        pf = nullptr;
    }
    void TearDown() override {
        // A test that never called Begin has no row. The layout is restored before the base tears
        // down, while the shell's objects are still there.
        if (row)
            row->layout = rowLayout;
        MatchWorld::TearDown();
    }
    double Since() { return world().clock().time - startedAt; }

    engine::Camera* GameCamera() const { return floor->camera.get(); }
    glm::vec2 Screen(glm::vec2 worldPoint) {
        return glm::vec2(GameCamera()->WorldToScreenPoint({worldPoint, 0.0f}));
    }
    static glm::vec2 Pos(const engine::Component* c) {
        return glm::vec2(c->transform().position());
    }
    static glm::vec2 Velocity(const PFPlayer* p) {
        return p->GetComponent<engine::Rigidbody2D>()->velocity();
    }

    // A colour is first turned into the surface's own index and then counted, so the figure is a
    // number of texels and not a percentage.
    std::int64_t Texels(glm::vec4 colour) const {
        return surface->Count(surface->ColorIndex(colour));
    }
    std::int64_t RedTexels() const { return Texels(floor->redColor); }
    std::int64_t BlueTexels() const { return Texels(floor->blueColor); }
    // Paints `count` whole texels, row by row from `first`, straight onto the canvas.
    void PaintTexels(glm::vec4 colour, int count, int first = 0) {
        // The surface is a unit square around its origin, with row 0 at the top. On a 10 by 10
        // canvas texel 23 is column 3, row 2: u = 0.35, v = 0.25, local point (-0.15, 0.25).
        // Aiming at the texel's centre with a tiny brush keeps the paint inside that one texel, so
        // the tests can rely on exact counts.
        const glm::ivec2 res = surface->resolution();
        for (int i = first; i < first + count; ++i) {
            const float u = (static_cast<float>(i % res.x) + 0.5f) / static_cast<float>(res.x);
            const float v = (static_cast<float>(i / res.x) + 0.5f) / static_cast<float>(res.y);
            const glm::vec3 p = surface->transform().TransformPoint({u - 0.5f, 0.5f - v, 0.0f});
            surface->Paint(p, 0.01f, colour);
        }
    }
    // Lays the waiting pick-up, as `kind`, under a painter's wheels.
    void DriveOver(PFPlayer* painter, Buff kind) {
        // The pick-up must be lying on the floor, since a hidden one cannot be touched. Its kind
        // is overwritten before the painter is moved onto it, so the contact already sees the
        // wanted kind; the two frames give physics time to report it.
        ASSERT_TRUE(buff->object().activeSelf()) << "no pick-up on the floor";
        buff->buffType = kind;
        painter->GetComponent<engine::Rigidbody2D>()->setPosition(Pos(buff));
        Frames(2);
    }
    void WaitForPickUp() {
        // Returns at once if a pick-up is already waiting. The limit of 600 frames is 10 s of game
        // time.
        for (int i = 0; i < 600 && !buff->object().activeSelf(); ++i)
            world().Frame(kFrame);
        ASSERT_TRUE(buff->object().activeSelf());
    }

    Brimo::PFManager* pf = nullptr;
    PFFloor* floor = nullptr;
    engine::PaintableSurface* surface = nullptr;
    PFPlayer* red = nullptr;
    PFPlayer* blue = nullptr;
    PFPlayerCom* bot = nullptr;
    PFBuffManager* spawner = nullptr;
    PFBuff* buff = nullptr;
    PFTimeCounter* clock = nullptr;
    ModeGameSheet::Ptr row;
    InGameLayout rowLayout = InGameLayout::Center;
    double startedAt = 0;
    // The scores start at -1 so that a reported 0 can be told from no report at all. The counters
    // run on across matches of one test, which is why tests reset them or compare with an earlier
    // reading.
    int lastRed = -1, lastBlue = -1, reports = 0, notices = 0, popups = 0;
};

// ---- the start --------------------------------------------------------------------

TEST_F(PaintMatch, TheFloorFillsTheViewWithWallsJustOutsideAndPathPointsInRowsOfSix) {
    Begin(true);
    // An orthographic size is half the height of the view, so h and w are half extents. That is
    // why the floor's scale below is expected to be twice each of them.
    const float h = GameCamera()->orthographicSize, w = h * GameCamera()->aspect();
    EXPECT_NEAR(floor->cameraBounds.extents.x, w, 1e-4);
    EXPECT_NEAR(floor->cameraBounds.extents.y, h, 1e-4);
    const glm::vec3 scale = floor->transform().localScale();
    EXPECT_NEAR(scale.x, 2 * w, 1e-4);
    EXPECT_NEAR(scale.y, 2 * h, 1e-4);
    // Each wall's centre stands 0.3 units beyond the edge it guards, on the side away from the
    // floor.
    EXPECT_NEAR(floor->topWall->transform().localPosition().y, h + 0.3f, 1e-4);
    EXPECT_NEAR(floor->bottomWall->transform().localPosition().y, -h - 0.3f, 1e-4);
    EXPECT_NEAR(floor->leftWall->transform().localPosition().x, -w - 0.3f, 1e-4);
    EXPECT_NEAR(floor->rightWall->transform().localPosition().x, w + 0.3f, 1e-4);

    std::vector<glm::vec2> points;
    for (PFPath* p : floor->spawnPrefab->GetComponentsInChildren<PFPath>(true))
        points.push_back(glm::vec2(p->transform().localPosition()));
    ASSERT_EQ(points.size(), 36u);
    // The points keep 1.5 units from the edges. The step is the full span divided by six although
    // a row has six points, so the last one stops a step short of the far side: with maxX = 3 the
    // row would be -3, -2, -1, 0, 1, 2. Rows going down follow the same pattern.
    const float maxX = w - 1.5f, maxY = h - 1.5f;
    EXPECT_NEAR(points[0].x, -maxX, 1e-4) << "the first row starts at the top left";
    EXPECT_NEAR(points[0].y, maxY, 1e-4);
    EXPECT_NEAR(points[5].x, -maxX + 5 * (2 * maxX / 6), 1e-4);
    EXPECT_NEAR(points[6].y, maxY - 2 * maxY / 6, 1e-4) << "six to a row";
    EXPECT_NEAR(points[35].y, maxY - 5 * (2 * maxY / 6), 1e-4);
}

// The view keeps to the band the bar's layout leaves clear, so the score panel,
// pause and exit never lie on the paint, and the floor keeps its authored scale.
TEST_F(PaintMatch, TheFloorLiesInTheBandTheInGameBarLeavesClearAtTheAuthoredScale) {
    Begin(true);
    const Brimo::FieldBand band = Brimo::FieldBandOf(Brimo::MatchLink::BarLayout());
    // Without this check the test could pass on a bar that covers nothing, where the band is the
    // whole screen and any full-screen floor fits.
    ASSERT_LT(band.top - band.bottom, 1.0f) << "the entry's bar has bands to keep clear";
    const glm::vec2 ext(floor->cameraBounds.extents);
    // The floor is centred on the origin, so its two opposite corners are enough. They must land
    // on the screen's sides and on the band's edges, the band being given as fractions of the 1920
    // pixel height.
    const glm::vec2 low = Screen(-ext), high = Screen(ext);
    EXPECT_NEAR(low.x, 0.0f, 0.5f);
    EXPECT_NEAR(high.x, 1080.0f, 0.5f);
    EXPECT_NEAR(low.y, band.bottom * 1920.0f, 0.5f);
    EXPECT_NEAR(high.y, band.top * 1920.0f, 0.5f);
    // Fewer pixels have to show proportionally fewer units. If the band were 0.8 of the screen,
    // 1536 pixels would show 0.8 of the authored height, and the ratio would equal that of the
    // whole screen.
    const PaintTheFloorConfig authored = PaintTheFloorConfig::Load();
    EXPECT_NEAR((high.y - low.y) / (2 * ext.y), 1920.0f / (2 * authored.cameraSize), 1e-3)
        << "pixels per unit as on a whole-screen floor";
}

TEST_F(PaintMatch, PaintingStartsTwoSecondsInWhileTheCountIsStillOnAndTheBaseReportsZeros) {
    Begin(true);
    EXPECT_FALSE(pf->isPlayingGame);
    EXPECT_EQ(manager->gameState, GameState::START) << "the count is raised at once";
    // A finger held from the start: nobody moves before play.
    world().input().Push({1, Kind::Down, {540, 400}});
    Frames(1);
    // The finger is pushed 150 pixels to the right and then left alone. No further event is sent
    // before play, so the speed checked later has to come from the stick's held state.
    world().input().Push({1, Kind::Move, {690, 400}});
    for (int i = 0; i < 200 && !pf->isPlayingGame; ++i) {
        EXPECT_LT(glm::length(Velocity(red)), 1e-4f);
        world().Frame(kFrame);
    }
    ASSERT_TRUE(pf->isPlayingGame);
    EXPECT_NEAR(Since(), 2.0, 0.05);
    EXPECT_EQ(clock->CounterText->text, "25") << "the clock waits for play";
    Frames(3);
    EXPECT_NEAR(Velocity(red).x, 15.0f, 1e-3) << "the held stick drives once play is on";
    EXPECT_GT(RedTexels(), 0);
    // The base's own report of both scores comes at 3 s; the floor's follow.
    reports = 0;
    Frames(62);
    // 62 frames with two reports each make about 124, so more than 100 cannot be reached by
    // reporting one side per frame.
    EXPECT_GT(reports, 100) << "both shares are reported every frame";
    EXPECT_EQ(notices, 0);
    EXPECT_GT(lastRed, 0);
    EXPECT_EQ(lastBlue, 0);
    world().input().Push({1, Kind::Up, {690, 400}});
}

// ---- painters ---------------------------------------------------------------------

TEST_F(PaintMatch, EachFingerSteersItsOwnPainterWhichPaintsOnlyAfterItsFirstMove) {
    BeginPlaying(true);
    Frames(30);
    EXPECT_EQ(RedTexels() + BlueTexels(), 0) << "painters that never moved leave no paint";
    EXPECT_EQ(red->Brush->texture, engine::BrushShape::Square);

    // Red pushes right in the bottom half, blue pushes left in the top half.
    world().input().Push({1, Kind::Down, {540, 400}});
    world().input().Push({2, Kind::Down, {540, 1500}});
    Frames(1);
    world().input().Push({1, Kind::Move, {690, 400}});
    world().input().Push({2, Kind::Move, {400, 1500}});
    Frames(2);
    EXPECT_NEAR(Velocity(red).x, 15.0f, 1e-3) << "full speed whatever the deflection";
    EXPECT_NEAR(Velocity(blue).x, -15.0f, 1e-3);
    EXPECT_TRUE(red->isFirstTouch);
    EXPECT_EQ(red->Brush->texture, engine::BrushShape::Square) << "the first stretch is square";
    // At 15 units a second the 2 frames so far cover half a unit, still within the square stretch.
    // With these 25 more the distance is about 6.75 units, past the 5 at which the brush turns
    // round.
    Frames(25);
    EXPECT_GT(RedTexels(), 0);
    EXPECT_GT(BlueTexels(), 0);
    EXPECT_EQ(red->Brush->texture, engine::BrushShape::Circle) << "round after 5 units";

    // Back to the centre: the painter stops at once.
    world().input().Push({1, Kind::Move, {540, 400}});
    Frames(4); // a frame to read the stick, then a physics step
    EXPECT_LT(glm::length(Velocity(red)), 1e-4f);
    EXPECT_FALSE(red->isMoving);
    // Read after the stop has been confirmed, so paint laid while braking is not held against the
    // painter.
    const std::int64_t redNow = RedTexels();
    Frames(10);
    EXPECT_EQ(RedTexels(), redNow) << "a still painter paints nothing new";

    // A lifted finger lets go of the stick.
    world().input().Push({2, Kind::Up, {400, 1500}});
    Frames(4);
    EXPECT_LT(glm::length(Velocity(blue)), 1e-4f);
    EXPECT_FALSE(pf->blueJoystick->GetComponent<FloatingJoystick>()->isHeld());
}

TEST_F(PaintMatch, TheTopJoystickIsHiddenAndIgnoredAgainstTheBot) {
    BeginPlaying(false, BotState::Normal);
    EXPECT_TRUE(pf->IsBot);
    EXPECT_TRUE(pf->redJoystick->activeSelf());
    EXPECT_FALSE(pf->blueJoystick->activeSelf());
    EXPECT_FALSE(blue->enabled());
    EXPECT_TRUE(bot->enabled());
    EXPECT_TRUE(bot->isCom);
    // The same gesture that steers blue in a two player match. It is sent on the top half while
    // the bot is in charge, where the blue painter component is disabled.
    world().input().Push({2, Kind::Down, {540, 1500}});
    Frames(1);
    world().input().Push({2, Kind::Move, {540, 1650}});
    Frames(5);
    EXPECT_NEAR(glm::length(Velocity(bot)), bot->moveSpeed, 1e-3) << "the bot drives blue";
    EXPECT_GT(BlueTexels(), 0) << "the bot paints from its first step";
}

// ---- shares, the clock and the result ----------------------------------------------

TEST_F(PaintMatch, SharesAreWholeTruncatedPercentsOfTheFloor) {
    struct Case {
        glm::ivec2 resolution;
        int red, blue;
        int redPct, bluePct;
    };
    // The odd sizes show the truncation: 2 of 3 texels is 66.67 and gives 66, 1 of 7 is 14.29 and
    // gives 14. The shares need not add up to 100, as 66 and 33 show for a fully painted floor.
    const Case cases[] = {
        {{10, 10}, 30, 20, 30, 20}, {{3, 1}, 2, 1, 66, 33}, {{7, 1}, 1, 1, 14, 14},
        {{10, 10}, 0, 100, 0, 100}, {{10, 10}, 0, 0, 0, 0},
    };
    BeginPlaying(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.red) + "/" + std::to_string(c.blue) + " of " +
                     std::to_string(c.resolution.x * c.resolution.y));
        // Every case needs a blank canvas. The last one depends on it most: it expects 0 and 0
        // right after a case that painted all 100 texels blue at the same resolution.
        surface->Resize(c.resolution);
        PaintTexels(floor->redColor, c.red);
        // Blue starts where red stopped. In the first case red takes texels 0 to 29 and blue 30 to
        // 49; an overlap would repaint red texels and change both shares.
        PaintTexels(floor->blueColor, c.blue, c.red);
        // The floor counts and reports during a frame, so one must pass before its figures are
        // read. The painters have not moved, so they add no paint of their own.
        Frames(1);
        EXPECT_EQ(floor->total, c.resolution.x * c.resolution.y);
        EXPECT_EQ(floor->RedScore, c.redPct);
        EXPECT_EQ(floor->BlueScore, c.bluePct);
        EXPECT_EQ(lastRed, c.redPct) << "what the bar shows";
        EXPECT_EQ(lastBlue, c.bluePct);
    }
}

TEST_F(PaintMatch, TheLargerShareWinsWhenTheClockRunsOutAndEqualSharesDraw) {
    struct Case {
        int red, blue;
        const char* result;
    };
    // With 100 texels one texel is one percent, so 11 against 10 is the narrowest win there is.
    // The empty floor is listed apart from 10 to 10 because a draw without any paint must end the
    // match as well.
    const Case cases[] = {
        {10, 10, "end Peace"}, {11, 10, "end P1"}, {10, 11, "end P2"}, {0, 0, "end Peace"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result + std::string(" ") + std::to_string(c.red) + "-" +
                     std::to_string(c.blue));
        // The recorder keeps events from earlier matches, and two of the cases end in the same
        // draw; without clearing, the second draw would be counted twice.
        rec.events.clear();
        BeginPlaying(false, BotState::Hard);
        bot->setEnabled(false); // the shares are set by hand here
        // Replaces the canvas after the bot has been switched off, so whatever it painted before
        // that does not enter the shares.
        surface->Resize({10, 10});
        PaintTexels(floor->redColor, c.red);
        PaintTexels(floor->blueColor, c.blue, c.red);
        // Shortens the clock to about six frames. The paint is already down, so those frames still
        // count it before the result is decided.
        clock->SecondsToPlay = 0.1f;
        ASSERT_TRUE(RunUntilEnd(60));
        EXPECT_EQ(Count(c.result), 1);
        EXPECT_EQ(pf->redPlayerScore, c.red);
        EXPECT_EQ(pf->bluePlayerScore, c.blue);
        EXPECT_FALSE(pf->isPlayingGame);
        EXPECT_EQ(popups, 0) << "the game offers no revive";
        // Nothing is counted or reported behind the result panel.
        const int before = reports;
        PaintTexels(floor->redColor, 30, 50);
        Frames(10);
        EXPECT_EQ(reports, before);
        EXPECT_EQ(pf->redPlayerScore, c.red);
        Leave();
    }
}

TEST_F(PaintMatch, TheClockRuns25SecondsInTheShortMatchAnd45OtherwiseWhateverWasAuthored) {
    // A clock authored with another length.
    world().RegisterTemplate("TestDuel", [](engine::World& w, engine::Object& root) {
        BuildPaintTheFloor(w, root, PaintTheFloorConfig::Load());
        // The 99 is written while the template is built. Finding 25 or 45 once Begin returns shows
        // that the start of the match sets the length over the authored one.
        root.GetComponentInChildren<PFTimeCounter>(true)->SecondsToPlay = 99;
    });
    struct Case {
        bool reduce;
        int seconds;
    };
    for (const Case& c : {Case{true, 25}, Case{false, 45}}) {
        SCOPED_TRACE(c.seconds);
        rec.events.clear();
        Begin(true, BotState::Easy, c.reduce);
        EXPECT_FLOAT_EQ(clock->SecondsToPlay, static_cast<float>(c.seconds));
        EXPECT_EQ(clock->CounterText->text, std::to_string(c.seconds));
        // About half a second of play is gone, so 24.5 s remain in the short match and the text
        // still reads 25. The 31 frames that follow pass the one second mark: just under 24 s
        // remain, shown as 24.
        Frames(150); // play began at 2 s; half a second gone
        EXPECT_EQ(clock->CounterText->text, std::to_string(c.seconds))
            << "rounded up: " << clock->SecondsToPlay;
        Frames(31);
        EXPECT_EQ(clock->CounterText->text, std::to_string(c.seconds - 1));
        // The limit of 50 s covers the longer match, which ends 47 s in: 2 s before play and 45 s
        // of clock.
        ASSERT_TRUE(RunUntilEnd(60 * 50));
        EXPECT_NEAR(Since(), 2.0 + c.seconds, 0.1);
        EXPECT_EQ(clock->CounterText->text, "0");
        EXPECT_EQ(Count("end Peace"), 1) << "nobody painted";
        Leave();
    }
}

// ---- pick-ups ---------------------------------------------------------------------

TEST_F(PaintMatch, APickUpNeverRepeatsItsKindAndLandsOnASpawnPoint) {
    Begin(true);
    std::set<std::pair<float, float>> points;
    // The points are collected as exact coordinates and later looked up without a tolerance, so a
    // pick-up has to be placed precisely on a point. The size check also proves that no two points
    // coincide.
    for (const auto& p : spawner->spawnPoints)
        points.insert({p->transform().position().x, p->transform().position().y});
    ASSERT_EQ(points.size(), 36u);
    int seen[3] = {0, 0, 0};
    Buff last = buff->buffType;
    for (int i = 0; i < 300; ++i) {
        // Called directly and before play, so no loop or painter interferes and 300 draws need no
        // frames.
        spawner->RandomBuff();
        ASSERT_NE(buff->buffType, last) << "draw " << i;
        last = buff->buffType;
        ++seen[static_cast<int>(last)];
        EXPECT_TRUE(points.count({buff->transform().position().x, buff->transform().position().y}));
        EXPECT_TRUE(buff->object().activeSelf());
        EXPECT_FALSE(buff->buffSpriteRenderer->sprite.empty());
    }
    // With repeats ruled out, an even choice between the two other kinds gives each about 100 of
    // the 300 draws. Asking for more than 50 leaves room for chance and still catches a kind that
    // is rarely drawn.
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(seen[k], 50) << "kind " << k;
}

TEST_F(PaintMatch, TheNextPickUpComesTheDelayAfterTheEffectEndsNeverWhileOneRuns) {
    BeginPlaying(true);
    // The loop starts at 3 s and waits its delay.
    WaitForPickUp();
    // The loop waits its delay before the first pick-up as well, so the time is the sum of both.
    EXPECT_NEAR(Since(), 3.0 + spawner->buffSpawnDelay, 0.05);
    DriveOver(red, Buff::SpeedUp);
    EXPECT_FALSE(buff->object().activeSelf()) << "taken";
    EXPECT_TRUE(spawner->isAppliedEffect);
    EXPECT_TRUE(buff->HitEffect->isPlaying());
    const double takenAt = Since();
    // Together with the two frames of DriveOver these 180 frames just outlast the 3 s effect. The
    // pick-up is checked only in frames where the effect is still on, since afterwards one may
    // appear.
    for (int i = 0; i < 60 * 3; ++i) {
        world().Frame(kFrame);
        if (spawner->isAppliedEffect) {
            ASSERT_FALSE(buff->object().activeSelf()) << "a pick-up while an effect runs";
        }
    }
    EXPECT_FALSE(spawner->isAppliedEffect) << "the effect lasts 3 s";
    WaitForPickUp();
    // The delay is counted from the end of the effect, not from the moment of taking, so the two
    // times add up. The tolerance also absorbs the two frames that passed in DriveOver before
    // takenAt was read.
    EXPECT_NEAR(Since() - takenAt, buff->durationTime + spawner->buffSpawnDelay, 0.1);
}

TEST_F(PaintMatch, EachPickUpGivesItsEffectForItsDurationAndPlaysItsSound) {
    BeginPlaying(true);
    for (Buff kind : {Buff::SpeedUp, Buff::ScaleUp, Buff::BombUp}) {
        SCOPED_TRACE(PFBuff::SoundName(kind));
        WaitForPickUp();
        // The normal values are read anew in every round, before the pick-up is taken. They serve
        // twice: to check the doubling now and, after the effect, that everything is back, so an
        // effect that left a trace would fail its own round.
        const float speed = red->moveSpeed;
        const glm::vec3 scale = red->transform().localScale();
        const float brush = red->Brush->scale.x, hardness = red->Brush->hardness;
        const std::int64_t paint = RedTexels();
        auto* source = pf->sound->sounds[0].source.get();
        // Finds the sound row that belongs to the kind. The first row's source is merely a
        // starting value so that the pointer is never null.
        for (auto& s : pf->sound->sounds)
            if (s.name == PFBuff::SoundName(kind))
                source = s.source.get();
        DriveOver(red, kind);
        EXPECT_TRUE(source->isPlaying());
        switch (kind) {
        case Buff::SpeedUp:
            EXPECT_FLOAT_EQ(red->moveSpeed, 2 * speed);
            EXPECT_TRUE(red->speedParticle->isPlaying());
            break;
        case Buff::ScaleUp:
            EXPECT_FLOAT_EQ(red->transform().localScale().x, 2 * scale.x);
            EXPECT_FLOAT_EQ(red->Brush->scale.x, 2 * brush);
            EXPECT_FLOAT_EQ(red->Brush->hardness, 2 * hardness);
            break;
        case Buff::BombUp: {
            // One large round blot under the painter.
            const float r = red->BombDecal->radius();
            // Turns the blot's area into texels: the floor's width and height in units, divided by
            // the resolution, give one texel's size. The blot has to add at least 0.8 of the
            // circle's area, which leaves room for texels cut at the rim.
            const glm::vec2 res = glm::vec2(surface->resolution());
            const double texelArea = (2.0 * floor->cameraBounds.extents.x / res.x) *
                                     (2.0 * floor->cameraBounds.extents.y / res.y);
            EXPECT_GT(RedTexels() - paint, 0.8 * 3.14159 * r * r / texelArea);
            EXPECT_TRUE(red->bombParticle->isPlaying());
            break;
        }
        }
        // With the two frames in DriveOver this is just over 3 s. All four values are compared
        // whatever the kind, so an effect that changed something it should not is noticed too.
        Frames(60 * 3 + 2);
        EXPECT_FALSE(spawner->isAppliedEffect);
        EXPECT_FLOAT_EQ(red->moveSpeed, speed);
        EXPECT_FLOAT_EQ(red->transform().localScale().x, scale.x);
        EXPECT_FLOAT_EQ(red->Brush->scale.x, brush);
        EXPECT_FLOAT_EQ(red->Brush->hardness, hardness);
    }
}

TEST_F(PaintMatch, APickUpGoesToTheBotAgainstTheBotAndToTheHumanInATwoPlayerMatch) {
    for (bool pvsP : {true, false}) {
        SCOPED_TRACE(pvsP ? "two players" : "bot");
        BeginPlaying(pvsP, BotState::Easy);
        WaitForPickUp();
        // Both speeds are read, because the test also has to show that the component not in charge
        // keeps its own.
        const float humanSpeed = blue->moveSpeed, botSpeed = bot->moveSpeed;
        bot->setEnabled(false); // hold the bot still on the pick-up
        // Blue's body is moved in both kinds of match, since the bot drives that same painter.
        // Which component receives the effect is then decided by the kind of match and not by what
        // was touched.
        DriveOver(blue, Buff::SpeedUp);
        EXPECT_TRUE(spawner->isAppliedEffect);
        if (pvsP) {
            EXPECT_FLOAT_EQ(blue->moveSpeed, 2 * humanSpeed);
            EXPECT_FLOAT_EQ(bot->moveSpeed, botSpeed);
        } else {
            EXPECT_FLOAT_EQ(bot->moveSpeed, 2 * botSpeed);
            EXPECT_FLOAT_EQ(blue->moveSpeed, humanSpeed);
        }
        Leave();
    }
}

// ---- the bot ----------------------------------------------------------------------

TEST_F(PaintMatch, TheBotsStrengthSetsItsSpeedAndHowOftenItChangesItsMind) {
    struct Case {
        int level;
        float speed, interval;
    };
    // The levels 7 and -1 lie outside the three strengths and must give the easy values instead of
    // reading past a table.
    for (const Case& c : {Case{0, 15.0f, 2.0f}, Case{1, 15.5f, 1.5f}, Case{2, 16.0f, 1.0f},
                          Case{7, 15.0f, 2.0f}, Case{-1, 15.0f, 2.0f}}) {
        SCOPED_TRACE(c.level);
        const PFPlayerCom::Level l = PFPlayerCom::LevelFor(c.level);
        EXPECT_FLOAT_EQ(l.moveSpeed, c.speed);
        EXPECT_FLOAT_EQ(l.changeDirectionInterval, c.interval);
    }
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Begin(false, level);
        const PFPlayerCom::Level l = PFPlayerCom::LevelFor(static_cast<int>(level));
        EXPECT_FLOAT_EQ(bot->moveSpeed, l.moveSpeed);
        EXPECT_FLOAT_EQ(bot->_changeDirectionIntervalTime, l.changeDirectionInterval);
        // The floor's laid-out points and the holder itself, read after the layout.
        ASSERT_EQ(bot->paths.size(), 37u);
        // Index 0 is the holder, so the first laid-out point is at 1. Its height shows that the
        // bot read the points after the floor had moved them into place.
        EXPECT_NEAR(bot->paths[1].y, floor->cameraBounds.extents.y - 1.5f, 1e-4);
        Leave();
    }
}

TEST_F(PaintMatch, TheBotWandersBetweenPathPointsAndDrivesStraightAtAWaitingPickUp) {
    BeginPlaying(false, BotState::Hard);
    // Before the pick-up: heading for its chosen point, re-chosen within the interval.
    Frames(10);
    // Only a positive dot product is asked for, which means the bot is getting closer. The
    // stricter 0.99 is kept for the checks made right after a known change of target.
    const glm::vec2 target = bot->paths[static_cast<size_t>(bot->currentPathIndex)];
    EXPECT_GT(glm::dot(Velocity(bot), target - bot->CurrentPosition), 0.0f);
    EXPECT_LE(bot->countdown, bot->_changeDirectionIntervalTime);
    EXPECT_NEAR(glm::length(Velocity(bot)), 16.0f, 1e-3);
    // Keep red off the pick-up's way.
    red->setEnabled(false);
    WaitForPickUp();
    // Two frames let the bot notice the pick-up and let physics take over the new velocity.
    Frames(2);
    const glm::vec2 toBuff = glm::normalize(Pos(buff) - bot->CurrentPosition);
    EXPECT_GT(glm::dot(glm::normalize(Velocity(bot)), toBuff), 0.99f);
    // Up to 4 s for the drive; at 16 units a second that is 64 units. The loop ends as soon as the
    // pick-up is gone.
    for (int i = 0; i < 240 && buff->object().activeSelf(); ++i)
        world().Frame(kFrame);
    EXPECT_FALSE(buff->object().activeSelf()) << "the bot reached the pick-up";
    EXPECT_TRUE(spawner->isAppliedEffect);
    // With the pick-up gone it keeps its heading until the countdown runs out.
    bot->countdown = 0.5f;
    // The heading is taken with half a second left on the countdown. The 12 frames that follow use
    // 0.2 s of it, so a new choice is not yet due and the direction has to stay.
    const glm::vec2 heading = glm::normalize(Velocity(bot));
    Frames(12);
    EXPECT_GT(glm::dot(glm::normalize(Velocity(bot)), heading), 0.999f);
    bot->countdown = 0.0f;
    Frames(3);
    const glm::vec2 next = bot->paths[static_cast<size_t>(bot->currentPathIndex)];
    EXPECT_GT(glm::dot(glm::normalize(Velocity(bot)), glm::normalize(next - bot->CurrentPosition)),
              0.99f)
        << "then heads for a fresh path point";
    // The countdown was set to zero above, so a value this high proves that it was refilled
    // together with the new choice. The 0.1 allows for the frames run since.
    EXPECT_GE(bot->countdown, 0.5f - 0.1f);
}

// ---- sound ------------------------------------------------------------------------

TEST_F(PaintMatch, TheSoundTableObeysTheSoundSwitchAndMutesTheMoveSoundWhileNobodyMoves) {
    BeginPlaying(true);
    PFSoundManagement* s = pf->sound.get();
    // Returns null for a name that is not in the table, so it is used below only with a name known
    // to be there.
    auto source = [s](const char* name) {
        for (auto& row : s->sounds)
            if (row.name == name)
                return row.source.get();
        return static_cast<engine::AudioSource*>(nullptr);
    };
    // The sound keeps playing and is merely muted, so both states are checked: a stopped source
    // would fail the first line and an audible one the second.
    EXPECT_TRUE(s->IsPlaying("MovePlayer")) << "the move sound loops from the start of play";
    EXPECT_TRUE(source("MovePlayer")->mute()) << "nobody moves yet";
    world().input().Push({1, Kind::Down, {540, 400}});
    Frames(1);
    world().input().Push({1, Kind::Move, {540, 550}});
    Frames(3);
    EXPECT_FALSE(source("MovePlayer")->mute());
    world().input().Push({1, Kind::Up, {540, 550}});
    Frames(3);
    EXPECT_TRUE(source("MovePlayer")->mute());

    // The switch is static and shared by every test in the process. It is turned on again before
    // the next call, as later tests would otherwise run without sound.
    Brimo::SoundManager::sfxAlive = false;
    s->Play("BombUp");
    EXPECT_FALSE(s->IsPlaying("BombUp")) << "sound switched off";
    Brimo::SoundManager::sfxAlive = true;
    s->Play("BombUp");
    EXPECT_TRUE(s->IsPlaying("BombUp"));
    // An unknown name is logged by Play. Stop, Mute and IsPlaying are given the same name to show
    // that they return without touching a source that does not exist.
    s->Play("Trumpet");
    EXPECT_TRUE(log().Contains("Sound: Trumpet is not found"));
    s->Stop("Trumpet");
    s->Mute("Trumpet", true);
    EXPECT_FALSE(s->IsPlaying("Trumpet"));

    // The end stops every sound.
    clock->SecondsToPlay = 0;
    ASSERT_TRUE(RunUntilEnd(10));
    EXPECT_FALSE(s->IsPlaying("MovePlayer"));
    EXPECT_FALSE(s->IsPlaying("BombUp"));
}

// ---- a whole match ----------------------------------------------------------------

TEST_F(PaintMatch, AWholeMatchAgainstTheBotWithRandomTouchesReachesAResult) {
    // The engine's random numbers and the fingers have separate seeds, and both are fixed so that
    // the match runs the same way each time.
    engine::Random::SeedAll(5);
    Begin(false, BotState::Normal, true);
    // The rectangle ends at 940, just below the middle of the 1920 pixel screen, so the random
    // touches land in red's half.
    engine::Monkey monkey(11, {{{0, 0}, {1080, 940}}});
    bool ended = false;
    for (int frame = 0; frame < 60 * 40 && !ended; ++frame) {
        monkey.Step(world().input(), kFrame);
        world().Frame(kFrame);
        ended = manager->gameState == GameState::END;
    }
    ASSERT_TRUE(ended);
    // 2 s before play plus the 25 s of the short match. The loop allows 40 s, so a late end fails
    // here and not by running out of frames.
    EXPECT_NEAR(Since(), 27.0, 0.1);
    EXPECT_GT(floor->RedScore + floor->BlueScore, 20) << "both painted a good share";
    EXPECT_GT(floor->BlueScore, 5);
    // The expected winner is derived from the final shares, so the test holds for any seed that
    // lets both sides paint enough.
    const char* expected = floor->RedScore > floor->BlueScore   ? "end P1"
                           : floor->RedScore < floor->BlueScore ? "end P2"
                                                                : "end Peace";
    EXPECT_EQ(Count(expected), 1);
    int results = 0;
    // rfind with position 0 matches only at the start, so this counts results of every kind. A
    // second, different result would escape the count of the expected one above.
    for (const std::string& e : rec.events)
        results += e.rfind("end ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(results, 1) << "one result only";
    EXPECT_EQ(ReportLines("match-end").size(), 1u);
    EXPECT_EQ(popups, 0);
    monkey.ReleaseAll(world().input());
}

// ---- the look ---------------------------------------------------------------------

TEST_F(PaintMatch, TheFloorShowsTilesWithRedAndBluePaintTwoPaintersAndTheClock) {
    engine::Random::SeedAll(9);
    BeginPlaying(true);
    // Both players paint a while, turning now and then.
    const glm::vec2 redMoves[] = {{690, 400}, {540, 550}, {390, 400}, {540, 250}};
    const glm::vec2 blueMoves[] = {{390, 1500}, {540, 1350}, {690, 1500}, {540, 1650}};
    world().input().Push({1, Kind::Down, {540, 400}});
    world().input().Push({2, Kind::Down, {540, 1500}});
    Frames(1);
    for (int leg = 0; leg < 6; ++leg) {
        world().input().Push({1, Kind::Move, redMoves[leg % 4]});
        world().input().Push({2, Kind::Move, blueMoves[leg % 4]});
        Frames(28);
    }
    WaitForPickUp();
    // Both turn onto a diagonal before the picture is taken, after the wait for a pick-up has let
    // them run on in their last direction.
    world().input().Push({1, Kind::Move, {600, 460}});
    world().input().Push({2, Kind::Move, {470, 1430}});
    Frames(2);
    ASSERT_GT(floor->RedScore, 3);
    ASSERT_GT(floor->BlueScore, 3);

    auto& render = engine::RenderSystem::Install(world());
    const std::string png = (root_ / "paint.png").string();
    ASSERT_TRUE(render.Screenshot(world(), png));
    // Setting this environment variable to a path keeps a copy of the picture for looking at; the
    // checks below do not use it.
    if (const char* keep = std::getenv("PAINT_THE_FLOOR_SCREENSHOT"))
        render.Screenshot(world(), keep);
    const engine::gfx::Image shot = render.renderer()->ReadPixels();
    ASSERT_FALSE(shot.Empty());
    auto at = [&](glm::vec2 worldPoint) {
        // Goes from world to pixels, then to fractions of the 1080 by 1920 screen, and last to the
        // image's own size. Screen heights count from the bottom and image rows from the top,
        // hence 1 - y.
        const glm::vec2 s = Screen(worldPoint) / glm::vec2(1080, 1920);
        return shot.At(static_cast<int>(s.x * shot.width),
                       static_cast<int>((1.0f - s.y) * shot.height));
    };
    const glm::vec4 redBody = at(Pos(red));
    const glm::vec4 blueBody = at(Pos(blue));
    // The limits are loose because the sprites are shaded: a body has to be clearly strong in its
    // own colour and weak in the other's.
    EXPECT_GT(redBody.r, 0.6f);
    EXPECT_LT(redBody.b, 0.5f);
    EXPECT_GT(blueBody.b, 0.6f);
    EXPECT_LT(blueBody.r, 0.5f);
    // A corner nobody reaches keeps the light tiles.
    const glm::vec4 tile = at(glm::vec2(floor->cameraBounds.extents) * -0.97f + glm::vec2(0.6f));
    EXPECT_GT(tile.r, 0.6f);
    EXPECT_GT(tile.g, 0.6f);
    world().input().Push({1, Kind::Up, {600, 460}});
    world().input().Push({2, Kind::Up, {470, 1430}});
}

// ---- authored numbers and bad layouts ---------------------------------------------

TEST(PaintTheFloorConfig, BadValuesKeepTheirDefaultsWithALogLine) {
    engine::LogCapture log;
    // A default configuration to compare with, so the cases need no copy of the default numbers
    // and stay valid when those change.
    const PaintTheFloorConfig d;
    struct Case {
        const char* json;
        const char* logged; // null: accepted
        std::function<bool(const PaintTheFloorConfig&)> ok;
    };
    const Case cases[] = {
        {R"({"pathPointCount": 12})", nullptr,
         [](const PaintTheFloorConfig& c) { return c.pathPointCount == 12; }},
        {R"({"pathPointCount": 0})", "positive multiple of 6",
         [&](const PaintTheFloorConfig& c) { return c.pathPointCount == d.pathPointCount; }},
        {R"({"pathPointCount": 7})", "positive multiple of 6",
         [&](const PaintTheFloorConfig& c) { return c.pathPointCount == d.pathPointCount; }},
        {R"({"pathPointCount": -6})", "positive multiple of 6",
         [&](const PaintTheFloorConfig& c) { return c.pathPointCount == d.pathPointCount; }},
        {R"({"pathPointCount": 6.5})", "'pathPointCount' is not a whole number",
         [&](const PaintTheFloorConfig& c) { return c.pathPointCount == d.pathPointCount; }},
        {R"({"cameraSize": -3})", "'cameraSize' must be above zero",
         [&](const PaintTheFloorConfig& c) { return c.cameraSize == d.cameraSize; }},
        {R"({"paintResolution": [0, 480]})", "'paintResolution' must be whole numbers",
         [&](const PaintTheFloorConfig& c) { return c.paintResolution == d.paintResolution; }},
        {R"({"redPaint": [1, 0, 0, 1], "bluePaint": [1, 0, 0, 1]})", "same colour",
         [&](const PaintTheFloorConfig& c) { return c.redPaint != c.bluePaint; }},
        {R"({"redPaint": [256, 0, 0, 255]})", "'redPaint' has a channel outside 0..255",
         [&](const PaintTheFloorConfig& c) { return c.redPaint == d.redPaint; }},
        {R"({"buffSpawnDelay": -1})", "'buffSpawnDelay' must not be negative",
         [&](const PaintTheFloorConfig& c) { return c.buffSpawnDelay == d.buffSpawnDelay; }},
        {R"({"sounds": [{"name": "SpeedUp"}, {"name": "BombUp", "clip": "pop"}]})",
         "a sound row without a name and a clip",
         [](const PaintTheFloorConfig& c) {
             // A bad row costs only itself: the first has no clip and is dropped, the second is
             // kept.
             return c.sounds.size() == 1 && c.sounds[0].name == "BombUp";
         }},
        {R"([1, 2])", "not an object",
         [&](const PaintTheFloorConfig& c) { return c.pathPointCount == d.pathPointCount; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Without clearing, a warning from an earlier case could satisfy this one, and the
        // accepted case requires that there is no warning at all.
        log.Clear();
        const PaintTheFloorConfig got = PaintTheFloorConfig::FromRecord(
            engine::RecordReader("PaintTheFloor", nlohmann::json::parse(c.json)));
        EXPECT_TRUE(c.ok(got));
        if (c.logged)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

// A template built with too few path points: logged refusals, no crash, and a
// match that still ends.
TEST_F(PaintMatch, AFloorWithoutPathPointsRefusesThePickUpsAndTheBotStillPlaysToTheEnd) {
    // The count is set on the struct directly because reading it from a record would turn 0 back
    // into the default, as the table above checks.
    PaintTheFloorConfig c;
    c.pathPointCount = 0; // as if authored badly past the record's check
    world().RegisterTemplate("TestDuel", [c](engine::World& w, engine::Object& root) {
        BuildPaintTheFloor(w, root, c);
    });
    BeginPlaying(false, BotState::Easy);
    EXPECT_TRUE(log().Contains("Spawn points: 0"));
    EXPECT_TRUE(log().Contains("PFBuffManager: no spawn points"));
    // Play began at 2 s, so these 4 s carry the match well past the 3 s mark at which the pick-up
    // loop would begin.
    Frames(60 * 4);
    EXPECT_FALSE(buff->object().activeSelf()) << "no pick-up without a place for it";
    EXPECT_TRUE(log().Contains("the pick-up loop does not start"));
    // The holder leaves the bot one place to head for, so its path index still has a valid target.
    ASSERT_EQ(bot->paths.size(), 1u) << "only the holder itself";
    clock->SecondsToPlay = 1;
    ASSERT_TRUE(RunUntilEnd(120));
}

TEST(PaintTheFloorView, ANonOrthographicCameraIsLoggedAndLeavesAnEmptyFloor) {
    engine::LogCapture log;
    engine::World world;
    world.MakeCurrent();
    engine::Object* o = world.CreateObject("Perspective");
    auto* cam = o->AddComponent<engine::Camera>();
    cam->orthographic = false;
    const PFBounds b = OrthographicBounds(cam);
    EXPECT_EQ(b.extents, glm::vec3(0.0f));
    EXPECT_TRUE(log.Contains("The camera Perspective is not Orthographic!"));
    // No camera at all gives the same empty bounds as a perspective one, so a caller can use the
    // result without a check for null.
    EXPECT_EQ(OrthographicBounds(nullptr).extents, glm::vec3(0.0f));
}

} // namespace
