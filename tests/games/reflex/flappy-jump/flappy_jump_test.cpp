// Flappy jump on its authored template: what a flap does to the flight, a hoop
// scored from above and spoiled from below, the wrap, each half's taps, the bot's
// bursts after play begins, the late win check, and whole matches.
#include "games/match_fixture.h"
#include "games/record_cases.h"

#include "games/reflex/flappy-jump/flappy_jump.h"
#include "games/reflex/flappy-jump/flappy_jump_config.h"
#include "games/reflex/flappy-jump/register.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/monkey.h"
#include "engine/physics2d/rigidbody2d.h"

#include <cmath>
#include <vector>

namespace {

// Flies the two birds of a flappy jump match through staged situations and checks velocity, score
// and bot timing. Play enters the match and picks up the controller and both players, and ToPlay
// steps frames until the controller has started. The tests then either write a bird's body
// directly and step a few frames, or push taps and let the match run. The controller checks the
// target some time after a point, so tests on the result have to run time on after scoring.
constexpr int kEntry = 25;
constexpr float kFrame = games_test::kFrame;

class FlappyJump : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/flappy-jump");
        RegisterFlappyJump(world());
    }
    // With reduce set the target is 5 points, without it 10, as the test of the late win check
    // confirms.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("FlappyJump");
        ASSERT_NE(game, nullptr);
        fj = FlappyJumpGameController::Instance();
        ASSERT_NE(fj, nullptr);
        red = fj->RedPlayer.get();
        blue = fj->BluePlayer.get();
        ASSERT_TRUE(red && blue);
    }
    void ToPlay() {
        ASSERT_TRUE(RunUntil([&] { return fj->started(); }, 6.0f));
    }
    FlappyJumpBirdBall* Bird(FlappyJumpPlayer* p) { return p->birdBall.get(); }
    engine::Rigidbody2D* Body(FlappyJumpPlayer* p) { return Bird(p)->body(); }
    // The scroll held still, so a hoop stays where the test puts the bird.
    void HoldScroll(FlappyJumpPlayer* p) { p->flappyJumpBackground.get()->moving = false; }
    // The bird sent into a hoop's zone from `below` or from above.
    // The view follows the bird, so the scroll brings the hoop under it.
    void Through(FlappyJumpPlayer* p, FlappyJumpHoop* hoop, bool below) {
        engine::Rigidbody2D* rb = Body(p);
        engine::Transform& scroll = p->flappyJumpBackground.get()->transform();
        const auto zoneAt = [&] {
            return hoop->flappyJumpHoop_ScoreTrigger.get()->transform().position();
        };
        // The scroll is shifted by the gap between bird and zone: with the bird at x = 2 and the
        // zone at x = 5 it moves by -3. The bird itself keeps its x, since moving it would move
        // the view too.
        glm::vec3 at = scroll.localPosition();
        at.x += rb->position().x - zoneAt().x;
        scroll.setLocalPosition(at);
        // Read again, because the zone has moved together with the scroll.
        const glm::vec3 zone = zoneAt();
        rb->setPosition({zone.x, zone.y + (below ? -0.8f : 0.8f)});
        rb->setVelocity({0.0f, below ? 5.0f : -3.0f});
        rb->setAngularVelocity(0.0f);
        Frames(0.3f);
        rb->setPosition({rb->position().x, zone.y + 3.0f}); // out of the way again
        rb->setVelocity({0.0f, 0.0f});
        world().Frame(kFrame);
    }

    engine::Object* game = nullptr;
    FlappyJumpGameController* fj = nullptr;
    FlappyJumpPlayer* red = nullptr;
    FlappyJumpPlayer* blue = nullptr;
};

TEST_F(FlappyJump, AFlapStopsTheFallClimbsAtMostTheLimitAndSpeedsTheFlight) {
    Play(true);
    ToPlay();
    FlappyJumpBirdBall* bird = Bird(red);
    engine::Rigidbody2D* rb = Body(red);
    struct Case {
        glm::vec2 before;
        float limit;
        glm::vec2 after;
    };
    // A flap adds 0.52 to the sideways speed but replaces the vertical one: -6 and 3 both become
    // 7.5. In the last row the limit of 5 cuts that 7.5 down to 5.
    const Case cases[] = {{{0.0f, -6.0f}, 10.0f, {0.52f, 7.5f}},
                          {{1.0f, 3.0f}, 10.0f, {1.52f, 7.5f}},
                          {{2.0f, -1.0f}, 5.0f, {2.52f, 5.0f}}};
    for (const Case& c : cases) {
        bird->limitMaxVelocityY = c.limit;
        rb->setVelocity(c.before);
        // The velocity is read with no frame in between, so gravity has no share in the numbers.
        bird->Jump();
        EXPECT_NEAR(rb->velocity().x, c.after.x, 1e-4f);
        EXPECT_NEAR(rb->velocity().y, c.after.y, 1e-4f);
    }
    // The scroll follows the flight within its bounds.
    for (float v : {0.0f, 2.0f, 9.0f}) {
        // With bounds of 1 and 3, for example, the speeds 0, 2 and 9 would give 1, 2 and 3. The
        // bounds are read from the player, so a retuned table does not break the test.
        red->SetMovingSpeed(v);
        EXPECT_FLOAT_EQ(red->MovingSpeed(), std::clamp(v, red->minSpeed, red->maxSpeed));
        EXPECT_FLOAT_EQ(red->flappyJumpBackground.get()->speed, red->MovingSpeed());
    }
}

TEST_F(FlappyJump, AHoopScoresFromAboveOnceAndIsSpoiledForThreeSecondsFromBelow) {
    Play(true);
    ToPlay();
    HoldScroll(red);
    std::vector<FlappyJumpHoop*> hoops = red->Hoops();
    ASSERT_GE(hoops.size(), 2u);
    Through(red, hoops[0], false);
    EXPECT_EQ(fj->redPlayerScore, 1);
    EXPECT_TRUE(hoops[0]->fading);
    Through(red, hoops[0], false); // collected: nothing until it is renewed
    EXPECT_EQ(fj->redPlayerScore, 1);

    Through(red, hoops[1], true);
    EXPECT_EQ(fj->redPlayerScore, 1);
    EXPECT_TRUE(hoops[1]->flappyJumpHoop_ScoreTrigger.get()->hassTriggeredPlayerFromBellow);
    Through(red, hoops[1], false); // spoiled: dropping through now scores nothing
    EXPECT_EQ(fj->redPlayerScore, 1);
    // The spoil began before the rejected pass, so three more seconds are enough to outlast it.
    Frames(3.0f);
    Through(red, hoops[1], false);
    EXPECT_EQ(fj->redPlayerScore, 2);

    // A full scroll renews every hoop.
    red->OnChangeHoop.Invoke();
    EXPECT_FALSE(hoops[0]->fading);
    Through(red, hoops[0], false);
    EXPECT_EQ(fj->redPlayerScore, 3);
    EXPECT_EQ(fj->bluePlayerScore, 0);
}

TEST_F(FlappyJump, ABirdPastTheRightEdgeComesBackAtTheLeftWithItsViewFollowing) {
    Play(true);
    ToPlay();
    FlappyJumpBirdBall* bird = Bird(red);
    engine::Rigidbody2D* rb = Body(red);
    rb->setPosition({100.5f, 0.5f});
    rb->setVelocity({1.0f, 0.0f});
    world().Frame(kFrame);
    // The world wraps near x = 100: from 100.5 the bird must turn up close to -100 within one
    // frame. The bound of -99 leaves room for the distance carried over the edge.
    EXPECT_LT(rb->position().x, -99.0f);
    // The view is checked in the same frame; if it lagged behind, the player would lose sight of
    // the bird at the wrap.
    EXPECT_NEAR(red->object().transform().localPosition().x,
                bird->object().transform().localPosition().x - bird->birdSpawnPointX, 0.05f);
}

TEST_F(FlappyJump, EachHalfsTapFlapsOnlyItsOwnBirdAndOnlyOncePlayHasBegun) {
    Play(true);
    const glm::vec2 bottom{540.0f, 300.0f}, top{540.0f, 1600.0f};
    const float redY = Body(red)->velocity().y;
    TapAt(bottom); // during the count: nothing
    // The bound allows for the speed red had before the tap; a flap sets the speed to about 7.5
    // and would stand out.
    EXPECT_LT(Body(red)->velocity().y, 1.0f + std::max(0.0f, redY));
    ToPlay();
    struct Case {
        glm::vec2 at;
        bool redFlaps;
    };
    for (const Case& c : {Case{bottom, true}, Case{top, false}}) {
        // Both birds start at -2, so a speed above 5 one frame later can only come from a flap.
        Body(red)->setVelocity({0.0f, -2.0f});
        Body(blue)->setVelocity({0.0f, -2.0f});
        world().input().Push({9, engine::PointerEvent::Down, c.at});
        world().Frame(kFrame);
        EXPECT_EQ(Body(red)->velocity().y > 5.0f, c.redFlaps);
        EXPECT_EQ(Body(blue)->velocity().y > 5.0f, !c.redFlaps);
        world().input().Push({9, engine::PointerEvent::Up, c.at});
        world().Frame(kFrame);
    }
}

TEST_F(FlappyJump, TheHardBotWaitsForPlayThenFlapsFiveTimesAQuarterApartAndRestsTwoSeconds) {
    Play(false, BotState::Hard);
    FlappyJumpBot* bot = blue->flappyJumpBot.get();
    ASSERT_TRUE(bot->enabled());
    // The cameras manager holds both halves in a bot match too.
    const FlappyJumpCamerasManager* cams = fj->flappyJumpCamerasManager.get();
    EXPECT_EQ(cams->RedPlayer.get(), red);
    EXPECT_EQ(cams->BluePlayer.get(), blue);
    EXPECT_NE(cams->BlueCamera.get(), nullptr);
    EXPECT_FLOAT_EQ(bot->waitTimeToJump, 0.25f);
    EXPECT_FLOAT_EQ(bot->timeAI, 2.0f);
    // Nothing flaps during the count; the bot starts with play.
    ASSERT_TRUE(RunUntil(
        [&] {
            EXPECT_EQ(bot->flaps, 0);
            return fj->started();
        },
        6.0f));
    EXPECT_EQ(Brimo::MatchLink::State(), GameState::PLAY);
    const float t0 = engine::Time::time();
    std::vector<float> at;
    int seen = 0;
    RunUntil(
        [&] {
            if (bot->flaps != seen) {
                seen = bot->flaps;
                at.push_back(engine::Time::time() - t0);
            }
            return at.size() >= 6;
        },
        6.0f);
    ASSERT_EQ(at.size(), 6u);
    // Five flaps 0.25 s apart end at 1.25; the rest of 2 s and the first wait of the next burst
    // give 1.25 + 2 + 0.25 = 3.5.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 3.5f};
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i], expected[i], 0.04f) << i;
}

TEST_F(FlappyJump, TheTargetIsCheckedHalfASecondLaterAndTwoQuickPointsOfferTheReviveOnce) {
    Play(true, BotState::Easy, true);
    ToPlay();
    EXPECT_EQ(fj->maxScore, 5);
    fj->UpdateScore(GamePlayer::P1, 5);
    // Five of five is reached at once, yet the result must appear only between 0.4 and 0.6 s
    // later.
    Frames(0.4f);
    EXPECT_TRUE(results.empty());
    Frames(0.2f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], GamePlayer::P1);
    Leave(game);

    Play(false, BotState::Normal, false);
    ToPlay();
    EXPECT_EQ(fj->maxScore, 10);
    // Nine of ten stays below the target, and the 0.6 s lets its check go by. The next two points
    // make 10 and 11 only 0.1 s apart, so a win handled once per point would raise two offers.
    fj->UpdateScore(GamePlayer::P2, 9);
    Frames(0.6f);
    fj->UpdateScore(GamePlayer::P2, 1);
    Frames(0.1f);
    fj->UpdateScore(GamePlayer::P2, 1);
    Frames(1.0f);
    EXPECT_EQ(offers.size(), 1u);
    EXPECT_TRUE(results.empty());
    // Behind the offer nothing scores and the bot waits.
    FlappyJumpBot* bot = blue->flappyJumpBot.get();
    const int flaps = bot->flaps;
    fj->UpdateScore(GamePlayer::P1, 1);
    Frames(4.0f);
    EXPECT_EQ(fj->redPlayerScore, 0);
    EXPECT_EQ(bot->flaps, flaps);
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    EXPECT_EQ(fj->bluePlayerScore, 0);
    ASSERT_TRUE(RunUntil([&] { return bot->flaps > flaps; }, 4.0f));
    EXPECT_TRUE(results.empty());
}

TEST_F(FlappyJump, EachLevelsBotPlaysToAResultAgainstRandomFingers) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level);
        engine::Monkey monkey(static_cast<std::uint64_t>(level) + 1,
                              {engine::ScreenRect{{0, 0}, {1080, 960}}});
        MonkeyPlay(monkey, 900.0f, true);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0], GamePlayer::Peace);
        // Fingers still down are lifted, so the next match does not begin with a held touch.
        monkey.ReleaseAll(world().input());
        Leave(game);
    }
}

TEST(FlappyJumpRecord, BadTablesKeepTheDefaults) {
    using Config = FlappyJumpConfig;
    // A sound value is taken, as with maxSpeed 4. A bad one falls back to the default: minSpeed 5
    // with maxSpeed 2 would cross over, and both return to 1 and 3. An empty hoopXs yields the
    // five default places.
    const games_test::RecordCase<Config> cases[] = {
        {R"({"maxSpeed": 4})", "", false, [](const Config& c) { return c.maxSpeed == 4.0f; }},
        {R"({"minSpeed": 5, "maxSpeed": 2})", "'minSpeed'", false,
         [](const Config& c) { return c.minSpeed == 1.0f && c.maxSpeed == 3.0f; }},
        {R"({"scrollStart": -20})", "'scrollEnd'", false,
         [](const Config& c) { return c.scrollStart == 15.0f; }},
        {R"({"hoopXs": []})", "'hoopXs'", false,
         [](const Config& c) { return c.hoopXs.size() == 5u; }},
        {R"({"floorY": 9})", "'floorY'", false, [](const Config& c) { return c.floorY < 0.0f; }},
    };
    games_test::CheckRecordCases<Config>("FlappyJump", cases);
}

} // namespace
