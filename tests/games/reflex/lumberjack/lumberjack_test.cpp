// Lumberjack race: the tree's chop rules on a fixed branch sequence, and the match
// on its authored template: taps and halves, the count, the knock-out, the shared
// sequence, the bot's pace, the target and exactly one end.
#include "games/match_fixture.h"

#include "games/reflex/lumberjack/lumberjack.h"
#include "games/reflex/lumberjack/lumberjack_config.h"
#include "games/reflex/lumberjack/register.h"

#include "engine/core/object.h"
#include "engine/input/monkey.h"
#include "engine/random/random.h"

#include <memory>

namespace {

// Drives the chop rules twice: first on a bare tree with a fixed branch list, then through a whole
// match on the registered template. A chop is judged by its side against the branch of the lowest
// segment, and two chops take that segment off, so PassedIndex counts chops rather than segments.
// In a match, each player owns a tree and a score, and a chop under the branch puts the player to
// sleep. Match tests go through Play and then PastTheCount, because taps during the count do
// nothing. Tests that play several matches destroy the game and clear `results` between them.
constexpr int kEntry = 40;
constexpr float kFrame = games_test::kFrame;
using Brimo::BranchSequence;
using Brimo::LumberjackGameManager;
using Brimo::LumberjackPlayer;
using Brimo::LumberjackTreeControl;
using Brimo::PersonSide;
using Brimo::TreeState;
using Chop = LumberjackTreeControl::Chop;
constexpr TreeState L = TreeState::Left, R = TreeState::Right;

// The sequence is handed over as a shared pointer to const, so several trees can read one list.
// With 2.0 as the last argument, the first chop on a segment moves its target to -1.0, half that
// distance.
LumberjackTreeControl Tree(std::vector<TreeState> sides, int count = 7) {
    LumberjackTreeControl t;
    t.InitTree(std::make_shared<const BranchSequence>(std::move(sides)), count, 2.0f);
    return t;
}

// Steps the tree without chopping it, so the column reaches its targets. Whether the lowest
// segment has come down decides between a knock-out and a chop that merely scores nothing.
void Settle(LumberjackTreeControl& t) {
    for (int i = 0; i < 200; ++i)
        t.Step(kFrame);
}

// ---- the tree ---------------------------------------------------------------------

TEST(LumberjackTree, TwoChopsTakeASegmentAndOneGrowsOnTopSoSevenStay) {
    // Ten entries are just enough here: the tree starts with indices 0 to 6, and taking off three
    // segments brings in 7, 8 and 9.
    LumberjackTreeControl t = Tree({L, L, R, R, L, R, L, R, R, L});
    for (int segment = 0; segment < 3; ++segment) {
        SCOPED_TRACE(segment);
        // The branch is read once per segment, since both chops fall on the same lowest segment.
        // For the first three entries L, L, R the chops come from Right, Right, Left.
        const TreeState branch = t.OnCheckLowestTreeSide();
        const PersonSide away = branch == L ? PersonSide::Right : PersonSide::Left;
        const int lowest = t.Segments().front().treeIndex;
        EXPECT_EQ(t.Hit(away), Chop::Scored);
        EXPECT_EQ(t.Segments().front().treeIndex, lowest) << "the first chop only lowers it";
        EXPECT_FLOAT_EQ(t.Segments().front().targetY, -1.0f);
        // The second chop hands back the segment it took off, which must be the one that was
        // lowest before either chop.
        LumberjackTreeControl::Segment removed;
        EXPECT_EQ(t.Hit(away, &removed), Chop::Scored);
        EXPECT_EQ(removed.treeIndex, lowest);
        ASSERT_EQ(t.Segments().size(), 7u);
        // Indices stay consecutive: with 0 removed the top is 7, so the new segment continues the
        // sequence instead of repeating a part of it.
        EXPECT_EQ(t.Segments().back().treeIndex, lowest + 7);
        EXPECT_FLOAT_EQ(t.Segments().front().targetY, 0.0f);
        Settle(t);
    }
    // Three segments at two chops each give 6.
    EXPECT_EQ(t.PassedIndex(), 6);
}

// One judged chop and the state it meets. `passedAfter` includes the earlier chops: two before and
// one that counts make 3, while a knock-out on the second chop of a segment leaves the count at 1.
struct ChopCase {
    const char* name;
    TreeState lowest;
    bool settled; // the lowest segment has come down
    int chopsBefore;
    PersonSide side;
    Chop expected;
    int passedAfter;
};

class LumberjackChop : public ::testing::TestWithParam<ChopCase> {};

// Sets up the column with chops that must all score, settles it if the case asks, then judges a
// single chop by its result, the count and the segment left at the bottom.
TEST_P(LumberjackChop, IsJudgedAgainstTheLowestSegment) {
    const ChopCase& c = GetParam();
    // The first entry is the lowest; earlier chops stand away from its branch.
    LumberjackTreeControl t = Tree({c.lowest, R, L, R, L, R, L, R});
    // Two earlier chops remove the first entry and make the second one, R, the lowest. That is why
    // the case with two chops before it expects Right to be under the branch although its own
    // entry is L.
    for (int i = 0; i < c.chopsBefore; ++i)
        ASSERT_EQ(t.Hit(c.lowest == L ? PersonSide::Right : PersonSide::Left), Chop::Scored);
    // Skipping this leaves the new lowest segment above its resting place, the one state in which
    // a chop under the branch gives NoScore instead of KnockedOut.
    if (c.settled)
        Settle(t);
    const int lowest = t.Segments().front().treeIndex;
    EXPECT_EQ(t.Hit(c.side), c.expected);
    EXPECT_EQ(t.PassedIndex(), c.passedAfter);
    if (c.expected == Chop::KnockedOut) {
        EXPECT_EQ(t.Segments().front().treeIndex, lowest) << "a knocked-out chop removes nothing";
    }
}

// The last argument turns each case's name into the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LumberjackChop,
    ::testing::Values(
        // The very first chop: a Right lumberjack under a Left branch scores.
        ChopCase{"FirstAwayFromLeft", L, true, 0, PersonSide::Right, Chop::Scored, 1},
        ChopCase{"FirstAwayFromRight", R, true, 0, PersonSide::Left, Chop::Scored, 1},
        // Under the branch: knocked out; a first chop still lowers the column.
        ChopCase{"FirstUnderBranch", L, true, 0, PersonSide::Left, Chop::KnockedOut, 1},
        ChopCase{"SecondUnderBranch", R, true, 1, PersonSide::Right, Chop::KnockedOut, 1},
        // The lowest segment still on its way down: no knock-out, no score.
        ChopCase{"UnderBranchComingDown", L, false, 2, PersonSide::Right, Chop::NoScore, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LumberjackTree, TheSequenceIsReadWithinItsSize) {
    LumberjackTreeControl t = Tree({L, R, R}, 7); // shorter than the tree
    // Reading past the end starts over: position 3 gives entry 0 and position 6 again entry 0,
    // hence the L at the top of the tree.
    const std::vector<TreeState> expected{L, R, R, L, R, R, L};
    ASSERT_EQ(t.Segments().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(t.Segments()[i].treeState, expected[i]) << i;
    // Forty chops take off twenty segments, so growth reaches position 26, far beyond the three
    // entries. Each chop goes away from the branch, so no knock-out stops the column.
    for (int i = 0; i < 40; ++i) {
        Settle(t);
        t.Hit(t.OnCheckLowestTreeSide() == L ? PersonSide::Right : PersonSide::Left);
    }
    EXPECT_EQ(t.Segments().size(), 7u);
}

TEST(LumberjackTree, TheRandomSequenceHoldsOnlyLeftAndRightInBothHalves) {
    // The fixed seed makes the count of left branches the same on each run. For 10000 even draws
    // the standard deviation is 50, so the tolerance of 250 is five of them.
    engine::Random::SeedAll(3);
    const BranchSequence s = BranchSequence::Random(10000);
    int left = 0;
    for (int i = 0; i < s.Size(); ++i) {
        ASSERT_NE(s.At(i), TreeState::None);
        left += s.At(i) == L;
    }
    EXPECT_NEAR(left, 5000, 250);
}

// ---- the match ----------------------------------------------------------------------

class Lumberjack : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/lumberjack");
        RegisterLumberjack(world());
    }
    // Settings come before Arrive because the match takes its target and its bot from them.
    // `reduce` gives a target of 50 instead of 100. The player pointers belong to this game object
    // and must be fetched again for the next match.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true) {
        Settings(kEntry, pvsP, level, reduce);
        game = Arrive("Lumberjack");
        ASSERT_NE(game, nullptr);
        gm = game->GetComponent<LumberjackGameManager>();
        ASSERT_NE(gm, nullptr);
        red = gm->Player(GamePlayer::P1);
        blue = gm->Player(GamePlayer::P2);
        ASSERT_NE(red, nullptr);
        ASSERT_NE(blue, nullptr);
    }
    void PastTheCount() {
        ASSERT_TRUE(RunUntil([&] { return manager->gameState == GameState::PLAY; }, 6.0f));
    }
    // The condition never holds, so RunUntil spends the whole time; its result carries no meaning
    // here.
    void Frames(float seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // Reads the branch at the moment of the call. A segment leaves after its second chop, so the
    // side has to be asked for again before each chop.
    static PersonSide Away(const LumberjackPlayer* p) {
        return p->tree.OnCheckLowestTreeSide() == L ? PersonSide::Right : PersonSide::Left;
    }
    static PersonSide Under(const LumberjackPlayer* p) {
        return p->tree.OnCheckLowestTreeSide() == L ? PersonSide::Left : PersonSide::Right;
    }
    // A tap on a side of a player's trunk, in screen pixels.
    void TapSide(bool top, bool right) { TapAt({right ? 800.0f : 280.0f, top ? 1500.0f : 400.0f}); }

    engine::Object* game = nullptr;
    LumberjackGameManager* gm = nullptr;
    LumberjackPlayer* red = nullptr;
    LumberjackPlayer* blue = nullptr;
};

TEST_F(Lumberjack, BothTreesMeetTheSameBranchSequence) {
    Play(true);
    PastTheCount();
    // Thirty chops per side remove fifteen segments, so both trees should show the same seven
    // entries from well beyond the starting column.
    for (int i = 0; i < 30; ++i) {
        red->OnHittingBySide(Away(red));
        blue->OnHittingBySide(Away(blue));
        Frames(0.1f);
    }
    ASSERT_EQ(red->tree.Segments().size(), 7u);
    ASSERT_EQ(blue->tree.Segments().size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(red->tree.Segments()[i].treeIndex, blue->tree.Segments()[i].treeIndex);
        EXPECT_EQ(red->tree.Segments()[i].treeState, blue->tree.Segments()[i].treeState);
    }
    EXPECT_EQ(red->Score, 30);
    EXPECT_EQ(Reported(GamePlayer::P1), 30);
}

TEST_F(Lumberjack, TapsPickTheirHalfAndSideAndTheMiddleLineIsNobodys) {
    Play(true);
    TapSide(false, true); // during the count
    EXPECT_EQ(red->tree.PassedIndex(), 0);
    PastTheCount();
    struct Tap {
        bool top, right;
        PersonSide side;
    };
    // The sides are fixed in advance and ignore the branch, so a tap may knock its player out. The
    // checks below allow for both outcomes.
    for (const Tap& tap :
         {Tap{false, true, PersonSide::Right}, Tap{false, false, PersonSide::Left},
          Tap{true, true, PersonSide::Right}, Tap{true, false, PersonSide::Left}}) {
        SCOPED_TRACE(std::to_string(tap.top) + std::to_string(tap.right));
        LumberjackPlayer* p = tap.top ? blue : red;
        LumberjackPlayer* other = tap.top ? red : blue;
        Frames(2.5f); // past any knock-out
        const int passed = p->tree.PassedIndex(), otherPassed = other->tree.PassedIndex();
        TapSide(tap.top, tap.right);
        EXPECT_EQ(p->currentPersonSide, tap.side);
        // An odd count before the tap means it was the second chop of a segment. Knocked out
        // there, the count stays; a first chop raises it by one even when it knocks the player
        // out.
        EXPECT_EQ(p->tree.PassedIndex() - passed, p->IsSleeping && passed % 2 ? 0 : 1);
        EXPECT_EQ(other->tree.PassedIndex(), otherPassed);
    }
    // Both players must be awake before the tap on the middle line, or a sleeping player's ignored
    // chop would look like a correctly ignored position.
    Frames(2.5f);
    const int r = red->tree.PassedIndex(), b = blue->tree.PassedIndex();
    TapAt({300.0f, 960.0f});
    EXPECT_EQ(red->tree.PassedIndex(), r);
    EXPECT_EQ(blue->tree.PassedIndex(), b);
}

TEST_F(Lumberjack, AKnockOutIgnoresChopsForTwoSecondsAndScoresNothing) {
    Play(true);
    PastTheCount();
    red->OnHittingBySide(Under(red));
    EXPECT_TRUE(red->IsSleeping);
    EXPECT_EQ(red->Score, 0);
    EXPECT_EQ(red->tree.PassedIndex(), 1) << "a first chop still lowers the column";
    // 1.8 s is still inside the two seconds and the 0.3 s further down leads to 2.1 s, so the pair
    // brackets the moment of waking.
    Frames(1.8f);
    red->OnHittingBySide(Away(red));
    EXPECT_EQ(red->tree.PassedIndex(), 1) << "chopped while knocked out";
    Frames(0.3f);
    EXPECT_FALSE(red->IsSleeping);
    red->OnHittingBySide(Away(red));
    EXPECT_EQ(red->tree.PassedIndex(), 2);
    // The count is 2 but the score 1: the knocked-out chop lowered the column without earning a
    // point.
    EXPECT_EQ(red->Score, 1);
}

struct Pace {
    BotState level;
    float seconds;
    int chops;
};
class LumberjackPace : public Lumberjack, public ::testing::WithParamInterface<Pace> {};

// A chop that lowers the column without scoring would set the count above the score, so their
// equality shows the bot choosing the open side each time. The tolerance of one chop covers where
// the time window falls in its rhythm.
TEST_P(LumberjackPace, TheBotChopsAwayFromTheBranchAtItsLevelsPace) {
    Play(false, GetParam().level);
    PastTheCount();
    Frames(GetParam().seconds);
    EXPECT_NEAR(blue->tree.PassedIndex(), GetParam().chops, 1);
    EXPECT_EQ(blue->Score, blue->tree.PassedIndex()) << "every bot chop scores";
    EXPECT_FALSE(blue->IsSleeping);
    // Red's taps on the top half do not steer the bot's tree.
    const int passed = blue->tree.PassedIndex();
    TapSide(true, true);
    EXPECT_EQ(blue->tree.PassedIndex(), passed);
}

// Easy makes about one chop a second, Normal one in 0.55 s and Hard one in 0.2 s. A level outside
// the enum plays like Easy.
INSTANTIATE_TEST_SUITE_P(Levels, LumberjackPace,
                         ::testing::Values(Pace{BotState::Easy, 4.0f, 4},
                                           Pace{BotState::Normal, 4.4f, 8},
                                           Pace{BotState::Hard, 4.0f, 20},
                                           Pace{static_cast<BotState>(7), 4.0f, 4}));

TEST_F(Lumberjack, TheFirstToTheTargetWinsOnceAndNothingMovesAfter) {
    struct Case {
        bool reduce;
        int target;
    };
    for (const Case& c : {Case{true, 50}, Case{false, 100}}) {
        SCOPED_TRACE(c.target);
        Play(true, BotState::Easy, c.reduce);
        EXPECT_EQ(gm->maxScore, c.target);
        PastTheCount();
        // One chop per frame leaves red a single point short, at 49 or 99. Chops away from the
        // branch score even while the column is still coming down.
        for (int i = 0; i < c.target - 1; ++i) {
            red->OnHittingBySide(Away(red));
            world().Frame(kFrame);
        }
        EXPECT_TRUE(results.empty());
        red->OnHittingBySide(Away(red));
        // Checked with no frame in between: the winning chop itself reports the result.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], GamePlayer::P1);
        const int passed = red->tree.PassedIndex();
        red->OnHittingBySide(Away(red));
        blue->OnHittingBySide(Away(blue));
        Frames(1.0f);
        EXPECT_EQ(red->tree.PassedIndex(), passed);
        EXPECT_EQ(results.size(), 1u);
        // The next case needs a fresh match, and `results` belongs to the fixture, so an old entry
        // would spoil its count of one.
        world().DestroyImmediate(game);
        world().Frame(kFrame);
        results.clear();
    }
}

TEST_F(Lumberjack, TheBotAgainstRandomFingersPlaysToOneResult) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level);
        // The fingers stay at or below 959, on red's half, so the bot's tree is left to the bot. A
        // race to a target has a winner, hence no Peace.
        engine::Monkey monkey(6, {engine::ScreenRect{{0, 0}, {1080, 959}}});
        MonkeyPlay(monkey, 200.0f, true);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0], GamePlayer::Peace);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
        results.clear();
    }
}

} // namespace
