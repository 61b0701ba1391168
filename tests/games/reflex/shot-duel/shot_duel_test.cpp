// Shot duel on its authored template: the word draw, shots on "Shoot" and on other
// words, the strikes, the word timer, the bot's readiness by level, the revive and
// matches played to a result.
#include "games/match_fixture.h"

#include "games/reflex/shot-duel/register.h"
#include "games/reflex/shot-duel/shot_duel.h"

#include "engine/core/object.h"
#include "engine/input/monkey.h"
#include "engine/random/random.h"
#include "engine/ui/make.h"

#include <map>

namespace {

// The draws are checked by calling the static RandomState and PlanBot thousands of times under a
// fixed seed, and the rules by running the real game in the fixture's world. A rule test calls
// Play, then ToAWord, then forces a word with SetState and presses with OnShoot, so the random
// draw cannot decide the outcome. It reads the result from the two sides and from the scores,
// results and offers the fixture records. The matches at the end instead feed random touches
// through the input.
constexpr int kEntry = 28;
constexpr float kFrame = games_test::kFrame;
using Brimo::ShotDuelGame;
using Word = ShotDuelGame::Word;

class ShotDuel : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/shot-duel");
        RegisterShotDuel(world());
    }

    // The settings go in before Arrive so that the game starts under them. The shorter match is
    // the default here.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("ShotDuel");
        ASSERT_NE(game, nullptr);
        sd = game->GetComponent<ShotDuelGame>();
        ASSERT_NE(sd, nullptr);
    }
    // Past the count and the ready notice: a word is on show.
    void ToAWord() {
        // The 8 second limit turns a count that never ends into a failure instead of a hang.
        ASSERT_TRUE(RunUntil([&] { return sd->word() != Word::Ready; }, 8.0f));
    }
    void End() { Leave(game); }

    // Set by Play and not owned here; after End they are stale until the next Play.
    engine::Object* game = nullptr;
    ShotDuelGame* sd = nullptr;
};

TEST(ShotDuelDraw, ShootComesNearlyHalfTheTimeAndEveryWordCanBeCalled) {
    engine::Random::SeedAll(7);
    std::map<Word, int> counts;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i)
        ++counts[ShotDuelGame::RandomState()];
    // count() is used because indexing the map would insert the missing key.
    EXPECT_EQ(counts.count(Word::Ready), 0u);
    // 40 in 100 at once, then one of ten words: 0.4 + 0.6 / 10.
    EXPECT_NEAR(counts[Word::Shoot] / double(kDraws), 0.46, 0.015);
    // Nine words share what "Shoot" leaves: 9 * 0.06 = 0.54. The loop needs Ready and Shoot to lie
    // below Seat in the enum, as their shares, 0 and 0.46, would fail here.
    for (int w = static_cast<int>(Word::Seat); w < ShotDuelGame::kWords; ++w) {
        SCOPED_TRACE(ShotDuelGame::WordText(static_cast<Word>(w)));
        EXPECT_NEAR(counts[static_cast<Word>(w)] / double(kDraws), 0.06, 0.01);
    }
}

// The delay is in seconds; onShoot and onOther are the chances that the bot fires on "Shoot" and
// on any other word.
struct Readiness {
    BotState level;
    float delay;
    double onShoot;
    double onOther;
};
class ShotDuelBot : public ::testing::TestWithParam<Readiness> {};

TEST_P(ShotDuelBot, TheBotsDelayAndReadinessFollowItsLevel) {
    const Readiness r = GetParam();
    engine::Random::SeedAll(3);
    // One delay for each level, Easy first, all different so that a mixed-up level shows.
    const std::array<float, 3> seconds{2.5f, 1.5f, 0.5f};
    constexpr int kDraws = 12000;
    int shoot = 0;
    int other = 0;
    for (int i = 0; i < kDraws; ++i) {
        const auto a = ShotDuelGame::PlanBot(r.level, Word::Shoot, seconds);
        const auto b = ShotDuelGame::PlanBot(r.level, Word::Soup, seconds);
        // The delay must hold on every draw; only the decision to fire is random.
        EXPECT_FLOAT_EQ(a.delay, r.delay);
        shoot += a.fires;
        other += b.fires;
    }
    EXPECT_NEAR(shoot / double(kDraws), r.onShoot, 0.02);
    EXPECT_NEAR(other / double(kDraws), r.onOther, 0.02);
    EXPECT_FALSE(ShotDuelGame::PlanBot(r.level, Word::Ready, seconds).fires);
}

// Easy is both slow and mostly wrong, while Hard never fires on a wrong word. The last row casts a
// level with no delay of its own among the three: the plan must then have no delay, fire on
// "Shoot" and hold on the rest.
INSTANTIATE_TEST_SUITE_P(Levels, ShotDuelBot,
                         ::testing::Values(Readiness{BotState::Easy, 2.5f, 1.0 / 6, 0.75},
                                           Readiness{BotState::Normal, 1.5f, 0.5, 0.25},
                                           Readiness{BotState::Hard, 0.5f, 5.0 / 6, 0.0},
                                           Readiness{static_cast<BotState>(5), 0.0f, 1.0, 0.0}));

TEST_F(ShotDuel, AShotOnShootScoresAndShowsTheOthersNoticeThenTheDuelIsReadyAgain) {
    Play(true);
    ToAWord();
    sd->SetState(Word::Shoot);
    sd->OnShoot(GamePlayer::P2);
    EXPECT_EQ(sd->side(GamePlayer::P2).mainScore, 1);
    EXPECT_EQ(Reported(GamePlayer::P2), 1);
    ASSERT_NE(sd->side(GamePlayer::P1).lose.get(), nullptr);
    EXPECT_TRUE(sd->side(GamePlayer::P1).lose->activeSelf());
    EXPECT_FALSE(sd->side(GamePlayer::P2).lose->activeSelf());
    // The other's late press is refused and the word timer has stopped.
    sd->OnShoot(GamePlayer::P1);
    // The word is still "Shoot", so an accepted press would have made this 1.
    EXPECT_EQ(sd->side(GamePlayer::P1).mainScore, 0);
    EXPECT_EQ(sd->side(GamePlayer::P1).subScore, 0);
    EXPECT_FALSE(sd->wordTimerRunning());
    Frames(1.4f); // the notice is up: no new word under it
    EXPECT_EQ(sd->word(), Word::Shoot);
    EXPECT_TRUE(sd->side(GamePlayer::P1).lose->activeSelf());
    // Together with the 1.4 seconds above, this puts the end of the notice between 1.4 and about
    // 1.7 seconds after the shot.
    ASSERT_TRUE(RunUntil([&] { return sd->word() == Word::Ready; }, 0.3f));
    EXPECT_FALSE(sd->side(GamePlayer::P1).lose->activeSelf());
}

TEST_F(ShotDuel, StrikesOnOtherWordsSurviveExchangesAndTheSecondScoresForTheOther) {
    Play(true);
    ToAWord();
    struct Step {
        Word word;
        GamePlayer shooter;
        int redStrikes, redPoints, bluePoints;
    };
    // The numbers are running totals after each row, so the order matters: the third row takes red
    // from one strike back to 0 and blue from 1 point to 2.
    const Step steps[] = {
        {Word::Seat, GamePlayer::P1, 1, 0, 0},  // a strike, own notice
        {Word::Shoot, GamePlayer::P2, 1, 0, 1}, // strikes survive a right shot
        {Word::Stalk, GamePlayer::P1, 0, 0, 2}, // the second strike: blue scores
        {Word::Shake, GamePlayer::P1, 1, 0, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(ShotDuelGame::WordText(s.word));
        // Opens the next exchange without waiting for the notice to run out. The word is set after
        // it, so the shot meets this row's word.
        sd->Setstart();
        sd->SetState(s.word);
        sd->OnShoot(s.shooter);
        EXPECT_EQ(sd->side(GamePlayer::P1).subScore, s.redStrikes);
        EXPECT_EQ(sd->side(GamePlayer::P1).mainScore, s.redPoints);
        EXPECT_EQ(sd->side(GamePlayer::P2).mainScore, s.bluePoints);
        if (s.word != Word::Shoot) {
            EXPECT_TRUE(sd->side(s.shooter).lose->activeSelf());
        }
        // The shooter's dots show his strikes.
        const auto& side = sd->side(GamePlayer::P1);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(side.dots[i]->color == side.colour, i < side.subScore) << i;
    }
    EXPECT_EQ(Reported(GamePlayer::P2), 2);
    // Blue stops at 2 points, one short of the match.
    EXPECT_TRUE(results.empty());
}

TEST_F(ShotDuel, AShotDuringTheReadyNoticeScoresNothingButBlocksUntilTheNextWord) {
    Play(true);
    EXPECT_EQ(sd->word(), Word::Ready);
    sd->OnShoot(GamePlayer::P2);
    // Blue's early press locks red out, so red's own press next is not even a strike.
    EXPECT_FALSE(sd->side(GamePlayer::P1).canTouch);
    sd->OnShoot(GamePlayer::P1);
    EXPECT_EQ(sd->side(GamePlayer::P1).subScore, 0);
    EXPECT_EQ(sd->side(GamePlayer::P2).subScore, 0);
    ToAWord();
    EXPECT_TRUE(sd->side(GamePlayer::P1).canTouch);
    EXPECT_TRUE(scores.empty());
}

TEST_F(ShotDuel, AWordChangesEveryFourSecondsWhileNobodyShoots) {
    Play(true);
    ToAWord();
    // Setting a word restarts its timer, which makes the first call due 4 seconds from here.
    sd->SetState(Word::Seat);
    // The frames between three calls in a row.
    std::vector<long> at;
    int seen = sd->wordsCalled();
    // Three calls take 12 seconds, 720 frames at 60 a second, so 800 leave some slack.
    for (long f = 0; f < 800 && at.size() < 3; ++f) {
        world().Frame(kFrame);
        // The calls are counted because the same word can be drawn twice running, which comparing
        // words would miss.
        if (sd->wordsCalled() != seen) {
            seen = sd->wordsCalled();
            at.push_back(f);
            EXPECT_NE(sd->word(), Word::Ready);
        }
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0] * kFrame, 4.0f, 2 * kFrame);
    EXPECT_NEAR((at[2] - at[1]) * kFrame, 4.0f, 2 * kFrame);
}

TEST_F(ShotDuel, ThreePointsWinEvenWithTheReducedTarget) {
    for (bool red : {true, false}) {
        SCOPED_TRACE(red);
        Play(true, BotState::Easy, true);
        ToAWord();
        const GamePlayer who = red ? GamePlayer::P1 : GamePlayer::P2;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(results.empty());
            sd->Setstart();
            sd->SetState(Word::Shoot);
            sd->OnShoot(who);
        }
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], who);
        // Nothing moves after the end.
        sd->SetState(Word::Shoot);
        sd->OnShoot(who);
        EXPECT_EQ(sd->side(who).mainScore, 3);
        // The second pass expects empty results again, so it needs a fresh game.
        End();
    }
}

TEST_F(ShotDuel, TheBotsWinIsOfferedAndAReviveClearsBluesPointsAndStrikes) {
    Play(false, BotState::Easy);
    ToAWord();
    sd->Setstart();
    // One strike first, so that the revive has a strike to clear as well as three points.
    sd->SetState(Word::Seat);
    sd->OnShoot(GamePlayer::P2);
    for (int i = 0; i < 3; ++i) {
        sd->Setstart();
        sd->SetState(Word::Shoot);
        sd->OnShoot(GamePlayer::P2);
    }
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(results.empty());
    // While the offer is open nothing runs: no word, no shot.
    const Word held = sd->word();
    // Longer than the 4 seconds of the word timer, so a running duel would have moved on.
    Frames(6.0f);
    EXPECT_EQ(sd->word(), held);
    sd->OnShoot(GamePlayer::P1);
    EXPECT_EQ(sd->side(GamePlayer::P1).mainScore, 0);
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    world().Frame(kFrame);
    EXPECT_EQ(sd->side(GamePlayer::P2).mainScore, 0);
    EXPECT_EQ(sd->side(GamePlayer::P2).subScore, 0);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    EXPECT_EQ(sd->word(), Word::Ready);
    ToAWord();
    EXPECT_TRUE(results.empty());
}

TEST_F(ShotDuel, TheBotsLateShotAfterARedShotIsRefused) {
    Play(false, BotState::Easy);
    ToAWord();
    // Easy fires on "Shoot" only sometimes: draw until it does.
    int draws = 0;
    // Each SetState plans the bot's shot anew. At a chance of 1 in 6, 200 misses in a row are all
    // but impossible.
    do
        sd->SetState(Word::Shoot);
    while (!sd->botShotPending() && ++draws < 200);
    ASSERT_TRUE(sd->botShotPending());
    sd->OnShoot(GamePlayer::P1);
    EXPECT_EQ(sd->side(GamePlayer::P1).mainScore, 1);
    Frames(2.6f);
    // Points and strikes are both checked, since a late shot could count as either, depending on
    // the word it met.
    EXPECT_EQ(sd->side(GamePlayer::P2).mainScore, 0);
    EXPECT_EQ(sd->side(GamePlayer::P2).subScore, 0);
}

struct Match {
    BotState level;
    int seed;
};
// WithParamInterface adds the parameter alone; TestWithParam would bring in a second Test base
// beside the fixture's.
class ShotDuelMatch : public ShotDuel, public ::testing::WithParamInterface<Match> {};

TEST_P(ShotDuelMatch, TheBotAgainstRandomFingersPlaysToAResult) {
    engine::Random::SeedAll(static_cast<std::uint64_t>(GetParam().seed));
    Play(false, GetParam().level);
    // The same seed drives the fingers and the game's draws. The fingers keep to one half of the
    // screen.
    engine::Monkey monkey(GetParam().seed, {engine::ScreenRect{{0, 960}, {1080, 1920}}});
    PlayOut(600.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], GamePlayer::Peace);
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, ShotDuelMatch,
                         ::testing::Values(Match{BotState::Easy, 1}, Match{BotState::Normal, 2},
                                           Match{BotState::Hard, 3}));

TEST_F(ShotDuel, TwoPlayersWithRandomFingersPlayToAResult) {
    Play(true);
    // The fingers roam the whole screen, so both players' halves get presses. Either side may win,
    // but the match must end just once.
    engine::Monkey monkey(4, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
    PlayOut(600.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(results.size(), 1u);
}

} // namespace
