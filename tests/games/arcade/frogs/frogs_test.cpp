// Frogs: the scoring and decision tables, where a returning frog sends the one on
// its start, and matches on the authored template: a jump into the water, one
// contact knocking once, and the bot at every level played to a result.
#include "games/match_fixture.h"

#include "games/arcade/frogs/frogs_config.h"
#include "games/arcade/frogs/frogs_game.h"
#include "games/arcade/frogs/frogs_rules.h"
#include "games/arcade/frogs/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/monkey.h"
#include "engine/render/world_text.h"

#include <nlohmann/json.hpp>

namespace {

using frogs::Insect;

// The fall's cost is taken out of the award itself: a fly is 1 - 1 = 0 and a dragonfly 3 - 1 = 2.
TEST(FrogsRules, EatingIsWorthItsValueLessOneDuringAFall) {
    const struct {
        Insect insect;
        bool falling;
        int award;
    } rows[] = {{Insect::Fly, false, 1},
                {Insect::Fly, true, 0},
                {Insect::Dragonfly, false, 3},
                {Insect::Dragonfly, true, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(r.insect) << " " << r.falling);
        EXPECT_EQ(frogs::InsectAward(r.insect, r.falling), r.award);
    }
}

// The last row fixes the order of the tests: at 10 to 12 both have reached the target of 10, and
// P1 wins although P2 has more.
TEST(FrogsRules, ScoresStayAtZeroAndP1IsDecidedFirst) {
    EXPECT_EQ(frogs::AddScore(0, -1), 0);
    EXPECT_EQ(frogs::AddScore(3, -1), 2);
    const struct {
        int p1, p2;
        frogs::Decision d;
    } rows[] = {{9, 9, frogs::Decision::Open},
                {10, 3, frogs::Decision::P1},
                {3, 10, frogs::Decision::P2},
                {10, 12, frogs::Decision::P1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.p1 << " " << r.p2);
        EXPECT_EQ(frogs::Decide(r.p1, r.p2, 10), r.d);
    }
}

// The lower bound stays at 1 while the upper one drops from 5 to 3 as the level rises. A number
// that is no level, such as 7, gives an empty range.
TEST(FrogsRules, TheBotWaitsLongerOnEasierLevels) {
    EXPECT_EQ(frogs::BotWait(0), glm::vec2(1, 5));
    EXPECT_EQ(frogs::BotWait(1), glm::vec2(1, 4));
    EXPECT_EQ(frogs::BotWait(2), glm::vec2(1, 3));
    EXPECT_EQ(frogs::BotWait(7), glm::vec2(0, 0));
}

TEST(FrogsRules, TheFrogOnAStartGoesToAPadInReachElseToTheNearest) {
    const std::vector<glm::vec2> pads{{0, 0}, {30, 0}, {4, 4}, {-20, 0}};
    // Pad 2 lies about 5.7 away, inside the reach of 15, while the pads at 30 and 20 are outside
    // it.
    EXPECT_EQ(frogs::PadForReturn(pads, {0, 0}, 15.0f), 2); // the start itself is skipped
    EXPECT_EQ(frogs::PadForReturn(pads, {0, 0}, 2.0f), 2);  // none in reach: the nearest
    // With no pad but the start itself the answer is -1, so a caller must test it before using it
    // as an index.
    EXPECT_EQ(frogs::PadForReturn({{0, 0}}, {0, 0}, 15.0f), -1);
}

TEST(FrogsConfigRead, UnknownInsectsOrEmptyListsKeepTheDefaults) {
    const FrogsConfig d;
    // One unknown name is enough to turn down the whole list, even beside a valid one.
    for (const nlohmann::json& j : {nlohmann::json{{"insects", {"Fly", "Moth"}}},
                                    nlohmann::json{{"insects", nlohmann::json::array()}},
                                    nlohmann::json{{"spawnTargets", nlohmann::json::array()}}}) {
        SCOPED_TRACE(j.dump());
        const FrogsConfig c = FrogsConfig::FromRecord(engine::RecordReader("Frogs", j));
        EXPECT_EQ(c.insects, d.insects);
        EXPECT_EQ(c.spawnTargets.size(), d.spawnTargets.size());
    }
}

// The pointers stay null until Play has run, so a test calls it before touching the controller.
class FrogsWorld : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/arcade/frogs");
        RegisterFrogs(world());
    }
    void Play(bool pvsP, BotState level = BotState::Easy) {
        Settings(1, pvsP, level, false);
        game = Arrive("Frogs");
        ASSERT_NE(game, nullptr);
        controller = game->GetComponentInChildren<Brimo::FrogsController>();
        ASSERT_NE(controller, nullptr);
        Frames(1.0f); // the first jump on the spot is over
    }
    engine::Object* game = nullptr;
    Brimo::FrogsController* controller = nullptr;
};

TEST_F(FrogsWorld, AJumpIntoTheWaterCostsOnePointAndBringsTheFrogBack) {
    Play(true);
    RanaFrogs* red = controller->FrogsRed.get();
    // Starting above 0 lets the loss show, since a score already at 0 would stay there.
    controller->scoreP1 = 2;
    red->transform().setEulerAngles({0, 0, 90}); // facing the left bank: no pad ahead
    red->FrogsInput();
    world().Frame(games_test::kFrame);
    EXPECT_TRUE(red->fallToWater);
    Frames(1.5f);
    EXPECT_EQ(controller->scoreP1, 1);
    // The match is exact, so the frog is put back on its start and not merely near it; z is left
    // out.
    EXPECT_EQ(glm::vec2(red->transform().position()), red->originalPos);
}

// A fly eaten on the way into the water is worth 0, and the popup says so; the
// fall then costs nothing.
TEST_F(FrogsWorld, AFlyEatenDuringAFallShowsAndGivesNothingAndTheFallIsFree) {
    Play(true);
    RanaFrogs* red = controller->FrogsRed.get();
    LibellulaRandom* spawner = game->GetComponentInChildren<LibellulaRandom>();
    ASSERT_NE(spawner, nullptr);
    controller->scoreP1 = 2;
    red->transform().setEulerAngles({0, 0, 90});
    red->FrogsInput();
    world().Frame(games_test::kFrame);
    ASSERT_TRUE(red->fallToWater);
    // Making the fly directly fixes its kind and moment, which random spawning would not.
    engine::Object* fly = spawner->make(world(), spawner->object(), Insect::Fly);
    // Turned by 90 degrees the frog faces left, so 0.6 to the left puts the fly in its path.
    fly->transform().setPosition(red->transform().position() + glm::vec3(-0.6f, 0.0f, 0.0f));
    std::string shown;
    // The popup is looked for after each frame, for up to 30, and the first text found is kept. If
    // none appears, the string stays empty and the comparison fails.
    for (int i = 0; i < 30 && shown.empty(); ++i) {
        world().Frame(games_test::kFrame);
        for (auto* t : world().FindObjectsOfType<engine::WorldText>())
            if (t->object().name() == "Point")
                shown = t->text;
    }
    EXPECT_EQ(shown, "+0");
    Frames(1.5f);
    // The award of 0 already contains the fall's point. Charging the fall again would leave 1.
    EXPECT_EQ(controller->scoreP1, 2);
}

TEST_F(FrogsWorld, OneContactKnocksTheStillFrogOnce) {
    Play(true);
    RanaFrogs* red = controller->FrogsRed.get();
    RanaFrogs* blue = controller->FrogsBlue.get();
    controller->scoreP1 = 3;
    // Only the jumper knocks: blue is marked as jumping by hand and red stands still, so red must
    // sink whichever frog reports the contact.
    blue->isJumping = true;
    controller->Contact(*red, *blue); // heard by both frogs
    controller->Contact(*blue, *red);
    EXPECT_TRUE(red->sinking);
    EXPECT_FALSE(blue->sinking);
    Frames(2.0f);
    // One knock takes 3 to 2; counting both reports would give 1.
    EXPECT_EQ(controller->scoreP1, 2);
}

class FrogsBotMatch : public FrogsWorld, public testing::WithParamInterface<BotState> {};

TEST_P(FrogsBotMatch, RandomFingersAgainstTheBotReachAResult) {
    Play(false, GetParam());
    engine::Monkey monkey(2, {{{0, 0}, {1080, 959}}});
    MonkeyPlay(monkey, 900.0f, true);
    // Exactly one result is required, which also guards the index below. Either side may win, as
    // the fingers are random.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], GamePlayer::None);
    EXPECT_GE(controller->scoreP1, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FrogsBotMatch,
                         testing::Values(BotState::Easy, BotState::Normal, BotState::Hard));

} // namespace
