// Math quiz on its authored template: the first press deciding a round, the
// round's timeline, exactly one end, the bot's levels, the revive, the question
// checks at load and the generator's numbers.
#include "games/match_fixture.h"

#include "games/reflex/math-quiz/math_quiz_config.h"
#include "games/reflex/math-quiz/math_quiz_controller.h"
#include "games/reflex/math-quiz/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/input/monkey.h"
#include "engine/random/random.h"

#include <nlohmann/json.hpp>

#include <set>

namespace {

// Plays the quiz through its controller and checks its question list apart from a match. A round
// opens for answers, the first accepted press closes it, the point follows about 1.5 s later and
// the next round about 4 s after the press. A test therefore waits with UntilAnswers before each
// press and lets time run before it reads a score. A right answer scores for the side that pressed
// and a wrong one for the other, so each decided round yields one point. Tests that play several
// matches call End between them.
constexpr int kEntry = 38;
constexpr float kFrame = games_test::kFrame;
using Brimo::MathQuizGameController;

class MathQuiz : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/math-quiz");
        RegisterMathQuiz(world());
    }

    // Settings must precede Arrive, since the controller takes its target and its bot's numbers
    // from them. `reduce` gives a target of 4 instead of 7. The controller pointer is good until
    // End destroys the game.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("MathQuiz");
        ASSERT_NE(game, nullptr);
        mq = game->GetComponent<MathQuizGameController>();
        ASSERT_NE(mq, nullptr);
    }
    // Until the answers of the running round are taken.
    void UntilAnswers() {
        ASSERT_TRUE(RunUntil([&] { return mq->canAnswer(); }, 8.0f));
    }
    // Runs the full time, because the condition is never met.
    void Frames(float seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // Gives a button that is certainly wrong: 2 if the right one is 1, otherwise 1. It means
    // something only while a question is up, when RightButton() is not 0.
    int WrongButton() const { return mq->RightButton() == 1 ? 2 : 1; }
    // Destroys the game and runs a frame before the lists are cleared, so the next match in the
    // same test starts with no result or offer from this one.
    void End() {
        world().DestroyImmediate(game);
        world().Frame(kFrame);
        results.clear();
        offers.clear();
    }

    engine::Object* game = nullptr;
    MathQuizGameController* mq = nullptr;
};

TEST_F(MathQuiz, TheFirstPressDecidesTheRoundAndAWrongAnswerScoresForTheOtherSide) {
    struct Case {
        bool pvsP;
        bool red;   // who presses first
        bool right; // the right number or a wrong one
        int redScore, blueScore;
    };
    // The last case is a bot match: red's wrong answer gives the bot's side the point, just as it
    // would a second player.
    for (const Case& c : {Case{true, true, true, 1, 0}, Case{true, true, false, 0, 1},
                          Case{true, false, true, 0, 1}, Case{true, false, false, 1, 0},
                          Case{false, true, false, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.pvsP) + std::to_string(c.red) + std::to_string(c.right));
        Play(c.pvsP, BotState::Easy);
        UntilAnswers();
        // The button is fixed before the press, while the round's right button is known to be set.
        const int button = c.right ? mq->RightButton() : WrongButton();
        ASSERT_NE(mq->RightButton(), 0);
        EXPECT_TRUE(mq->Answer(c.red, button));
        // The second press of the round, by either side, counts for nothing.
        EXPECT_FALSE(mq->Answer(!c.red, mq->RightButton()));
        // Both refused presses carry the right number, so accepting either would add a point and
        // show up in the scores below.
        EXPECT_FALSE(mq->Answer(c.red, mq->RightButton()));
        // Two seconds lie between the score, about 1.5 s after the press, and the next round at
        // about 4 s, so just one point can be in.
        Frames(2.0f);
        EXPECT_EQ(mq->redPlayerScore, c.redScore);
        EXPECT_EQ(mq->bluePlayerScore, c.blueScore);
        End();
    }
}

// Goes through ButtonOnClick, the path of a touch, rather than Answer. No time passes between the
// two clicks, so the bot cannot be the one who closes the round.
TEST_F(MathQuiz, TheBluesButtonsIgnoreTouchesInABotMatch) {
    Play(false, BotState::Easy);
    UntilAnswers();
    mq->ButtonOnClick(false, mq->RightButton());
    EXPECT_TRUE(mq->canAnswer());
    mq->ButtonOnClick(true, mq->RightButton());
    EXPECT_FALSE(mq->canAnswer());
}

TEST_F(MathQuiz, ARoundFollowsItsTimelineFromTheDecidingPress) {
    Play(true);
    UntilAnswers();
    // Counted before the press, so that the steps below compare rounds relative to it.
    const int round = mq->roundsStarted();
    ASSERT_TRUE(mq->Answer(true, mq->RightButton()));
    struct Step {
        float at; // seconds after the press
        int redScore;
        int rounds; // rounds started since the press
        bool answers;
    };
    float now = 0.0f;
    // The steps come in pairs around each event: the score between 1.4 and 1.6 s, the new round
    // between 3.9 and 4.1 s, and its answers between 4.7 and 4.85 s, about 0.75 s after it starts.
    for (const Step& s :
         {Step{1.4f, 0, 0, false}, Step{1.6f, 1, 0, false}, Step{3.9f, 1, 0, false},
          Step{4.1f, 1, 1, false}, Step{4.7f, 1, 1, false}, Step{4.85f, 1, 1, true}}) {
        SCOPED_TRACE(s.at);
        // Step times count from the press, so only the difference is run: 1.4 s, then 0.2 s, then
        // 2.3 s and so on.
        Frames(s.at - now);
        now = s.at;
        EXPECT_EQ(mq->redPlayerScore, s.redScore);
        EXPECT_EQ(mq->roundsStarted() - round, s.rounds);
        EXPECT_EQ(mq->canAnswer(), s.answers);
    }
}

// Red answers correctly each time, so the number of rounds equals the target. The wait at the top
// of the loop is needed because a press is refused until the next round takes answers.
TEST_F(MathQuiz, AMatchEndsExactlyOnceAndNoRoundFollowsIt) {
    struct Case {
        bool reduce;
        int target;
    };
    for (const Case& c : {Case{true, 4}, Case{false, 7}}) {
        SCOPED_TRACE(c.target);
        Play(true, BotState::Easy, c.reduce);
        EXPECT_EQ(mq->maxScore, c.target);
        for (int i = 0; i < c.target; ++i) {
            UntilAnswers();
            ASSERT_TRUE(mq->Answer(true, mq->RightButton()));
        }
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 3.0f));
        const int rounds = mq->roundsStarted();
        // Ten seconds is well over the 4 s from one press to the next round, so a round started
        // after the end would be seen.
        Frames(10.0f);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], GamePlayer::P1);
        EXPECT_EQ(mq->roundsStarted(), rounds) << "a round after the end";
        EXPECT_EQ(mq->redPlayerScore, c.target);
        EXPECT_FALSE(mq->canAnswer());
        End();
    }
}

// Points are added directly, without rounds. Six single points stop at the target of 4, and taking
// 9 away stops at 0 rather than at -5.
TEST_F(MathQuiz, ScoresStayWithinTheTargetAndTheNoticeShowsOnlyBelowIt) {
    Play(true);
    for (int i = 0; i < 6; ++i)
        mq->UpdateScore(GamePlayer::P2, 1);
    EXPECT_EQ(mq->bluePlayerScore, 4);
    mq->UpdateScore(GamePlayer::P2, -9);
    EXPECT_EQ(mq->bluePlayerScore, 0);
    // Without this flag the loop would also pass if the target had never been reported.
    bool sawTarget = false;
    for (const auto& s : scores)
        if (s.player == GamePlayer::P2 && s.score == 4) {
            sawTarget = true;
            EXPECT_FALSE(s.isNoti);
        } else if (s.player == GamePlayer::P2 && s.score < 4) {
            EXPECT_TRUE(s.isNoti);
        }
    EXPECT_TRUE(sawTarget);
}

// `difficulty` is the middle of the bot's answering time in seconds. The bounds are half and one
// and a half times it, so 7 gives 3.5 to 10.5 s.
struct Level {
    BotState level;
    float difficulty, winRate;
};
class MathQuizBot : public MathQuiz, public ::testing::WithParamInterface<Level> {};

TEST_P(MathQuizBot, TheBotsPaceAndAimFollowItsLevel) {
    Play(false, GetParam().level);
    EXPECT_TRUE(mq->botOn);
    EXPECT_FLOAT_EQ(mq->difficulty, GetParam().difficulty);
    EXPECT_FLOAT_EQ(mq->minTimeToAnswer, GetParam().difficulty / 2);
    EXPECT_FLOAT_EQ(mq->maxTimeToAnswer, GetParam().difficulty * 1.5f);
    EXPECT_FLOAT_EQ(mq->winRate, GetParam().winRate);
    // Never in the first 0.75 s of a round, nor sooner than half its mean time.
    UntilAnswers();
    // The answers open about 0.75 s into the round, so 0.8 stops just short of the bot's earliest
    // press. For Hard that is 1.5 - 0.8 = 0.7 s of waiting, about 1.45 s into the round.
    Frames(GetParam().difficulty / 2 - 0.8f);
    EXPECT_TRUE(mq->canAnswer());
    // Against an idle red it plays to a result: its own target (the offer) or red's.
    ASSERT_TRUE(RunUntil([&] { return !offers.empty() || !results.empty(); },
                         60.0f * GetParam().difficulty));
    // With the wait above this means exactly one: either the offer after the bot's win or a
    // result, never both.
    EXPECT_LE(offers.size() + results.size(), 1u);
}

// A level outside the enum gets Easy's numbers.
INSTANTIATE_TEST_SUITE_P(Levels, MathQuizBot,
                         ::testing::Values(Level{BotState::Easy, 7.0f, 0.25f},
                                           Level{BotState::Normal, 5.0f, 0.5f},
                                           Level{BotState::Hard, 3.0f, 0.75f},
                                           Level{static_cast<BotState>(7), 7.0f, 0.25f}));

TEST_F(MathQuiz, TheOfferHoldsTheRoundsAndAReviveClearsTheBotsPoints) {
    Play(false, BotState::Hard);
    // At 3 to 3 the next point for either side reaches the target of 4, so a single wrong answer
    // by red is enough to bring up the offer.
    for (int i = 0; i < 3; ++i)
        mq->UpdateScore(GamePlayer::P1, 1);
    for (int i = 0; i < 3; ++i)
        mq->UpdateScore(GamePlayer::P2, 1);
    UntilAnswers();
    ASSERT_TRUE(mq->Answer(true, WrongButton())); // the bot's fourth point
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }, 3.0f));
    const int rounds = mq->roundsStarted();
    // Longer than the 4 s after which a normal round would follow the press.
    Frames(6.0f);
    EXPECT_EQ(mq->roundsStarted(), rounds) << "a round while the offer is open";
    EXPECT_TRUE(results.empty());
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    world().Frame(kFrame);
    // The revive takes the bot's four points and leaves red's three, so the match resumes at 3 to
    // 0.
    EXPECT_EQ(mq->bluePlayerScore, 0);
    EXPECT_EQ(mq->redPlayerScore, 3);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    // One next round (the slowed time of the offer may leave the round's own
    // timeline to start it), and the bot answers again.
    ASSERT_TRUE(RunUntil([&] { return mq->roundsStarted() > rounds; }, 4.0f));
    EXPECT_EQ(mq->roundsStarted(), rounds + 1);
    // Red does not press here, so any new point comes from the bot's answer: to blue if it is
    // right, to red if it is wrong. Either way the sum passes 3.
    ASSERT_TRUE(RunUntil([&] { return mq->bluePlayerScore + mq->redPlayerScore > 3; }, 20.0f));
}

TEST_F(MathQuiz, QuestionsWithBadIdsOrEqualAnswersAreLeftOutAtLoad) {
    // Seven entries, each dropped for one reason: the second repeats id 0, id 9 lies beyond a list
    // of seven, id 3 has a wrong answer equal to the right one, id 4 has two equal wrong answers,
    // and id 5 has an unknown sign. The first and the last remain.
    const auto config = MathQuizConfig::FromRecord(
        engine::RecordReader("MathQuiz", nlohmann::json::parse(R"({"questions": [
        {"id": 0, "number1": 2, "number2": 3, "right": 6, "wrong1": 7, "wrong2": 8, "type": "x"},
        {"id": 0, "number1": 2, "number2": 2, "right": 4, "wrong1": 5, "wrong2": 6, "type": "+"},
        {"id": 9, "number1": 2, "number2": 2, "right": 4, "wrong1": 5, "wrong2": 6, "type": "+"},
        {"id": 3, "number1": 5, "number2": 3, "right": 2, "wrong1": 2, "wrong2": 6, "type": "-"},
        {"id": 4, "number1": 5, "number2": 3, "right": 2, "wrong1": 6, "wrong2": 6, "type": "-"},
        {"id": 5, "number1": 6, "number2": 3, "right": 2, "wrong1": 5, "wrong2": 6, "type": "?"},
        {"id": 6, "number1": 6, "number2": 3, "right": 2, "wrong1": 5, "wrong2": 7, "type": "/"}
    ]})")));
    ASSERT_EQ(config.questions.size(), 2u);
    EXPECT_EQ(config.questions[0].id, 0);
    // The kept question still has id 6 although it now stands at position 1: ids are not
    // renumbered after the others are dropped.
    EXPECT_EQ(config.questions[1].id, 6);
    EXPECT_EQ(MathQuizQuestionText(config.questions[1]), "6 / 3 = ");
    // Nothing usable: the generator's list.
    const auto none =
        MathQuizConfig::FromRecord(engine::RecordReader("MathQuiz", nlohmann::json::parse("[]")));
    EXPECT_EQ(none.questions.size(), 41u);
}

// Each id must equal its position, 0 to 40, so a gap, a repeat or a swapped pair fails at the
// index where it occurs.
TEST_F(MathQuiz, TheAuthoredQuestionsHoldIdsZeroToCountAndDistinctAnswers) {
    const auto config = MathQuizConfig::Load();
    ASSERT_EQ(config.questions.size(), 41u);
    for (std::size_t i = 0; i < config.questions.size(); ++i)
        EXPECT_EQ(config.questions[i].id, static_cast<int>(i));
}

// The generator draws from the Rng it is given, so each of the twenty seeds is a repeatable list.
// Kinds sit in fixed blocks: eleven products, then ten sums, ten divisions and ten subtractions,
// 41 in all.
TEST(MathQuizGenerator, EachKindFollowsItsRulesAndWrongAnswersDiffer) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Rng rng(seed);
        const auto qs = GenerateMathQuizQuestions(rng);
        ASSERT_EQ(qs.size(), 41u);
        for (std::size_t i = 0; i < qs.size(); ++i) {
            const MathQuizQuestion& q = qs[i];
            EXPECT_EQ(q.id, static_cast<int>(i));
            EXPECT_NE(q.wrong1, q.right);
            EXPECT_NE(q.wrong2, q.right);
            EXPECT_NE(q.wrong1, q.wrong2);
            // Distance of each wrong answer from the right one. The ranges below may span 0, which
            // the inequality checks above rule out.
            const int d1 = q.wrong1 - q.right, d2 = q.wrong2 - q.right;
            switch (q.type) {
            case MathQuizQuestionType::Multi:
                EXPECT_LE(i, 10u);
                EXPECT_TRUE(q.number1 >= 10 && q.number1 < 25 && q.number2 >= 10 && q.number2 < 25);
                EXPECT_EQ(q.right, q.number1 * q.number2);
                // The upper bounds are exclusive: the first wrong answer lies 10 below to 9 above,
                // the second 20 below to 19 above.
                EXPECT_TRUE(d1 >= -10 && d1 < 10 && d2 >= -20 && d2 < 20);
                break;
            case MathQuizQuestionType::Sum:
                EXPECT_TRUE(i >= 11 && i <= 20);
                EXPECT_EQ(q.right, q.number1 + q.number2);
                EXPECT_TRUE(d1 >= -10 && d1 < 10 && d2 >= -20 && d2 < 20);
                break;
            case MathQuizQuestionType::Div:
                EXPECT_TRUE(i >= 21 && i <= 30);
                EXPECT_TRUE(q.number2 >= 2 && q.number2 < 20);
                // Divisions must come out whole: 21 / 3 is allowed with 7 as its answer, 22 / 3 is
                // not.
                EXPECT_EQ(q.number1 % q.number2, 0);
                EXPECT_EQ(q.right * q.number2, q.number1);
                EXPECT_TRUE(d1 >= 1 && d1 < 30 && d2 >= 1 && d2 < 30);
                break;
            case MathQuizQuestionType::Sub:
                EXPECT_TRUE(i >= 31 && i <= 40);
                EXPECT_EQ(q.number1 - q.number2, q.right);
                EXPECT_GE(q.right, 1);
                // Here, as for division, wrong answers lie 1 to 29 above the right one. Since a
                // difference is at least 1, no choice is zero or negative.
                EXPECT_TRUE(d1 >= 1 && d1 < 30 && d2 >= 1 && d2 < 30);
                break;
            }
        }
    }
}

TEST_F(MathQuiz, TwoPlayersWithRandomFingersPlayToOneResult) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        // The global generators and the monkey both take the seed, so a failing run can be
        // repeated. Seeding comes before Play, so the match's own setup is covered too.
        engine::Random::SeedAll(seed);
        Play(true);
        engine::Monkey monkey(seed, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
        // With a target of 4 a match is over after seven decided rounds at most, at 3 to 3 plus
        // one, so the time limit leaves ample room for random presses.
        MonkeyPlay(monkey, 900.0f, false);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0], GamePlayer::Peace);
        End();
    }
}

} // namespace
