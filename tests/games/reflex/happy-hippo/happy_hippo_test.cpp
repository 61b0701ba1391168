// Happy hippo on its authored template: what a bite eats and scores, the bite's
// length, the pond's mix kept, labels and splashes that go, the target, the revive
// offer holding the match, and a whole bot match.
#include "games/match_fixture.h"

#include "games/reflex/happy-hippo/happy_hippo.h"
#include "games/reflex/happy-hippo/register.h"

#include "engine/core/object.h"
#include "engine/input/monkey.h"
#include "engine/physics2d/rigidbody2d.h"

namespace {

// The settings helper takes this entry number on each start, so every match in this file opens the
// same entry.
constexpr int kEntry = 22;
constexpr float kFrame = games_test::kFrame;
using Brimo::HappyHippoController;

// Boots the shell with the hippo template registered and starts matches on it. The pointers below
// are null until Play has run, so Balls and Feed come after it. They point into the running game,
// so a test that destroys the game must call Play again before using them.
class HappyHippo : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/happy-hippo");
        RegisterHappyHippo(world());
    }
    // A failed ASSERT in here leaves only this helper, not the test that called it.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("HappyHippo");
        ASSERT_NE(game, nullptr);
        hh = HappyHippoController::Instance();
        ASSERT_NE(hh, nullptr);
        red = game->Find("HippoRed")->GetComponent<HippoPlayer>();
        blue = game->Find("HippoBlue")->GetComponent<HippoPlayer>();
        spawner = game->GetComponentInChildren<HappyHippoSpawnBall>();
        // The condition is never true, so this is a plain wait of 4 seconds and its result is not
        // needed.
        RunUntil([&] { return false; }, 4.0f); // every ball rolls
    }
    std::vector<HappyHippoBall*> Balls(bool redBalls) {
        std::vector<HappyHippoBall*> out;
        for (HappyHippoBall* b : world().FindObjectsOfType<HappyHippoBall>())
            if (b->IsRedBall == redBalls)
                out.push_back(b);
        return out;
    }
    // Holds a ball of that colour still in front of a hippo's mouth and bites.
    void Feed(HippoPlayer* hippo, bool redBall) {
        // There must be at least one ball of the colour asked for, because front() on an empty
        // vector is undefined.
        HappyHippoBall* ball = Balls(redBall).front();
        const bool top = hippo == blue;
        // The rest of the pond lies still along the middle, out of reach.
        float x = -2.6f;
        // With twelve balls in the pond the other eleven lie from x -2.6 to 1.9 (ten steps of
        // 0.45) at height 0, which is 3.5 away from the ball being fed. Without this a rolling
        // ball could be eaten in the same bite and change the expected score.
        for (HappyHippoBall* other : world().FindObjectsOfType<HappyHippoBall>()) {
            if (other == ball)
                continue;
            auto* body = other->GetComponent<engine::Rigidbody2D>();
            body->setVelocity({0.0f, 0.0f});
            body->setPosition({x, 0.0f});
            x += 0.45f;
        }
        auto* rb = ball->GetComponent<engine::Rigidbody2D>();
        rb->setVelocity({0.0f, 0.0f});
        // Blue bites at the top and red at the bottom, so the same x with the sign of y turned
        // serves both.
        rb->setPosition({0.0f, top ? 3.5f : -3.5f});
        hippo->PointDown();
        // Returns when the bite is over or after a second at the latest, so the next Feed does not
        // press during a bite and lose its tap.
        RunUntil([&] { return !hippo->isTap; }, 1.0f);
    }

    engine::Object* game = nullptr;
    HappyHippoController* hh = nullptr;
    HippoPlayer* red = nullptr;
    HippoPlayer* blue = nullptr;
    HappyHippoSpawnBall* spawner = nullptr;
};

// The first bite has to come while blue still has 0, or the floor would not be tested. Blue then
// goes 0, 2, 4 with two balls of its own and 4 - 1 = 3 with a red one, while red keeps its 2: a
// wrong ball gives its owner nothing.
TEST_F(HappyHippo, AnOwnBallScoresTwoAndTheOthersCostsTheEaterOneNeverBelowZero) {
    Play(true);
    Feed(blue, true); // a red ball in blue's mouth: blue, at 0, stays at 0
    EXPECT_EQ(hh->blueHippoScore, 0);
    EXPECT_EQ(hh->redHippoScore, 0);
    Feed(red, true);
    EXPECT_EQ(hh->redHippoScore, 2);
    Feed(blue, false);
    Feed(blue, false);
    EXPECT_EQ(hh->blueHippoScore, 4);
    Feed(blue, true);
    EXPECT_EQ(hh->blueHippoScore, 3);
    EXPECT_EQ(hh->redHippoScore, 2);
    EXPECT_EQ(Reported(GamePlayer::P2), 3);
}

TEST_F(HappyHippo, ABiteLastsItsTimeTapsDuringItAreLostAndTheMouthShutsAfter) {
    Play(true);
    engine::Object* mouth = red->mouth.get();
    EXPECT_FALSE(mouth->activeSelf());
    red->PointDown();
    EXPECT_TRUE(mouth->activeSelf());
    RunUntil([] { return false; }, 0.2f);
    red->PointDown(); // lost
    EXPECT_TRUE(red->isTap);
    // The bite must end within 0.2 seconds of the lost tap. If that tap started the bite over, the
    // mouth would stay open past this limit.
    ASSERT_TRUE(RunUntil([&] { return !red->isTap; }, 0.2f));
    EXPECT_FALSE(mouth->activeSelf());
}

TEST_F(HappyHippo, EveryEatenBallComesBackInItsColourAndLabelsAndSplashesGo) {
    Play(true);
    ASSERT_EQ(Balls(true).size(), 6u);
    ASSERT_EQ(Balls(false).size(), 6u);
    Feed(red, true);
    Feed(blue, true);
    // Looked at while the labels are still up. Otherwise the check for none left further down
    // would also pass if no label had ever appeared.
    EXPECT_NE(world().Find("ScoreText")->children().size(), 0u);
    RunUntil([] { return false; }, 1.5f);
    EXPECT_EQ(Balls(true).size(), 6u);
    EXPECT_EQ(Balls(false).size(), 6u);
    EXPECT_EQ(world().Find("ScoreText")->children().size(), 0u); // the labels went
    for (const char* at : {"HippoRed/EffectPos", "HippoBlue/EffectPos"})
        EXPECT_EQ(game->Find(at)->children().size(), 0u) << at; // and the splashes
}

TEST_F(HappyHippo, ReachingTheTargetWinsAndTheBotsWinIsOfferedAsARevive) {
    struct Case {
        bool reduce;
        int target;
    };
    // The shorter match ends at 25 and the full one at 50. One point under the target must report
    // nothing, and the next point exactly one result.
    for (const Case& c : {Case{true, 25}, Case{false, 50}}) {
        SCOPED_TRACE(c.target);
        results.clear();
        Play(true, BotState::Easy, c.reduce);
        EXPECT_EQ(hh->maxScore, c.target);
        hh->UpdateScore(true, c.target - 1);
        EXPECT_TRUE(results.empty());
        hh->UpdateScore(true, 1);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], GamePlayer::P1);
        // The second case needs a game of its own. From here until the next Play the fixture's
        // pointers must not be used.
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(HappyHippo, WhileTheOfferWaitsNothingScoresAndAReviveClearsOnlyTheBot) {
    Play(false, BotState::Hard);
    hh->UpdateScore(true, 7);
    // 25 is the target of the shorter match, which Play picks by default, so this is the bot's
    // winning point.
    hh->UpdateScore(false, 25);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_FALSE(hh->isPlaying);
    Feed(red, true);
    EXPECT_EQ(hh->redHippoScore, 7);
    HippoCom* bot = hh->HippoCom.get();
    // Gives the bot time for bites of its own. Its score must stay at 25 while the offer is open.
    RunUntil([] { return false; }, 3.0f);
    EXPECT_EQ(hh->blueHippoScore, 25);
    EXPECT_EQ(hh->redHippoScore, 7);
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    EXPECT_EQ(hh->blueHippoScore, 0);
    EXPECT_EQ(hh->redHippoScore, 7);
    EXPECT_TRUE(hh->isPlaying);
    // Waits for a closed mouth first, so that a bite still under way is not taken for the new one.
    ASSERT_TRUE(RunUntil([&] { return !bot->isTap; }, 1.0f));
    ASSERT_TRUE(RunUntil([&] { return bot->isTap; }, 3.0f)); // it bites again at once
    EXPECT_TRUE(results.empty());
}

TEST_F(HappyHippo, TheBotAgainstRandomFingersPlaysToAResult) {
    Play(false, BotState::Normal);
    // The rectangle covers only the lower part of the screen, which is red's side; the bot plays
    // blue.
    engine::Monkey monkey(3, {engine::ScreenRect{{0, 0}, {1080, 960}}});
    PlayOut(600.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], GamePlayer::Peace);
}

} // namespace
