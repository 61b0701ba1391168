// Pizza race: slot matching, the record's catalogue checks, and the match on its
// authored template: a real drag from the menu, the round's score by the
// difference, the draw, the bell of an empty pizza, the bot's pace and its walk
// past slots it need not or cannot fill, the target and matches to a result.
#include "games/match_fixture.h"

#include "games/common/touch_points.h"
#include "games/reflex/pizza-race/pizza_race.h"
#include "games/reflex/pizza-race/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/input/monkey.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kEntry = 26;
constexpr float kFrame = games_test::kFrame;
using Brimo::PMPizzaController;
using Phase = PMPizzaController::Phase;
using T = EnumIngredientType;
// Short names keep the tables below readable. N is what an empty slot holds, so it is also what
// the tests compare against when they look for placed pieces.
constexpr T A = T::Acciuga, B = T::Basilico, F = T::Fungo, M = T::Mozzarella, P = T::Pomodoro,
            N = T::None;

// ---- rules --------------------------------------------------------------------------

TEST(PizzaRaceRules, SlotsMatchTheOrderAtTheirOwnIndexUpToTheShorter) {
    struct Case {
        const char* what;
        std::vector<T> pizza;
        std::vector<T> order;
        int matches;
    };
    // Comparison goes index by index and stops at the end of the shorter list. In the last row
    // only A against A and B against P are compared, which gives 1, although P occurs later in the
    // pizza.
    const Case cases[] = {
        {"all right", {A, B, F}, {A, B, F}, 3},
        {"right pieces, wrong places", {B, F, A}, {A, B, F}, 0},
        {"empty slots never match", {N, N, N}, {A, B, F}, 0},
        {"an order longer than the pizza", {A, B}, {A, B, F, M}, 2},
        {"a pizza longer than the order", {A, B, P, P}, {A, P}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PMPizzaController::Matches(c.pizza, c.order), c.matches);
    }
}

TEST(PizzaRaceRules, TheBotsPaceFollowsItsLevel) {
    struct Case {
        int level;
        float min, max;
    };
    // Levels 0 to 2 are the three the bot is played at. Level 7 stands for any other value and
    // gets the wide range of 2 to 4 seconds.
    for (const Case& c :
         {Case{0, 2.0f, 2.5f}, Case{1, 1.5f, 2.0f}, Case{2, 1.0f, 1.5f}, Case{7, 2.0f, 4.0f}}) {
        SCOPED_TRACE(c.level);
        const auto p = PMPizzaController::PaceOf(c.level);
        EXPECT_FLOAT_EQ(p.min, c.min);
        EXPECT_FLOAT_EQ(p.max, c.max);
    }
}

TEST(PizzaRaceRecord, TheCatalogueKeepsUniqueNamedKnownIngredients) {
    struct Case {
        const char* json;
        const char* logged;
        std::size_t entries;
    };
    // Entries are judged one at a time: a repeated name loses the later entry and an unknown type
    // loses its own, while the rest stay. If nothing usable remains, the six default entries come
    // back. The last row faults only botMenu, so the catalogue keeps its six.
    const Case cases[] = {
        {R"({"catalogue": [{"name": "X", "type": "Fungo"}, {"name": "X", "type": "Salame"}]})",
         "repeats the name X", 1},
        {R"({"catalogue": [{"name": "X", "type": "Pineapple"}, {"name": "Y", "type": "Fungo"}]})",
         "needs a name and a known type", 1},
        {R"({"catalogue": []})", "holds no usable ingredient", 6},
        {R"({"catalogue": [{"type": "Fungo"}]})", "holds no usable ingredient", 6},
        {R"({"botMenu": ["Fungo", "Ham"]})", "unknown type Ham", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The capture has to exist before the record is read, because the warnings are logged
        // during FromRecord.
        engine::LogCapture log;
        const PizzaRaceConfig got = PizzaRaceConfig::FromRecord(
            engine::RecordReader("PizzaRace", nlohmann::json::parse(c.json)));
        EXPECT_EQ(got.catalogue.size(), c.entries);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
    }
}

// ---- the match ----------------------------------------------------------------------------

class PizzaRace : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/pizza-race");
        RegisterPizzaRace(world());
    }
    // Without a config the match uses the registered template. With one, a separate template is
    // registered that captures a copy, so the caller's config need not outlive the call. Settings
    // comes first so that the match is built with them.
    void Play(bool pvsP, BotState level = BotState::Easy, bool reduce = true,
              PizzaRaceConfig* config = nullptr) {
        Settings(kEntry, pvsP, level, reduce);
        if (config) {
            world().RegisterTemplate("PizzaRaceTest",
                                     [c = *config](engine::World& w, engine::Object& root) {
                                         BuildPizzaRace(w, root, c);
                                     });
            game = Arrive("PizzaRaceTest");
        } else {
            game = Arrive("PizzaRace");
        }
        ASSERT_NE(game, nullptr);
        pz = game->GetComponent<PMPizzaController>();
        ASSERT_NE(pz, nullptr);
    }
    // Waits out the phases before play, and after a ring the pause until the next round as well,
    // so tests also use it between rounds.
    void ToPlay() {
        ASSERT_TRUE(RunUntil([&] { return pz->phase() == Phase::Play; }, 10.0f));
    }
    // Entry of the catalogue holding a type.
    int EntryOf(T type) const {
        // Drop takes a catalogue index and not a type, so ordered types are translated here. A
        // type the catalogue lacks gives -1.
        for (std::size_t i = 0; i < pz->config.catalogue.size(); ++i)
            if (pz->config.catalogue[i].type == type)
                return static_cast<int>(i);
        return -1;
    }
    // Fills `n` slots of a pizza right (from slot 0) and the rest wrong.
    void Build(bool red, int right) {
        for (int i = 0; i < static_cast<int>(pz->order().size()); ++i) {
            const T want = pz->order()[static_cast<std::size_t>(i)];
            // A wrong slot gets Salame, or A where the order itself asks for Salame, so a filler
            // can't match by accident. Build(true, 2) on a six-slot order fills slots 0 and 1
            // correctly and puts fillers in 2 to 5, which makes exactly 2 matches.
            const T put = i < right ? want : (want == T::Salame ? A : T::Salame);
            // The last argument tells who places the piece: false for a human, true for the bot.
            // This is why Build can't fill the bot's pizza during a match against it.
            ASSERT_TRUE(pz->Drop(red, i, EntryOf(put), false));
        }
    }
    void End() { Leave(game); }

    engine::Object* game = nullptr;
    PMPizzaController* pz = nullptr;
};

TEST_F(PizzaRace, ADragFromTheMenuLandsOnTheSlotUnderTheFingerAndElsewhereItIsGone) {
    Play(true);
    ToPlay();
    const engine::Camera* cam = pz->camera.get();
    ASSERT_NE(cam, nullptr);
    auto screen = [&](glm::vec2 w) { return glm::vec2(cam->WorldToScreenPoint({w, 0.0f})); };
    const auto& red = pz->pizzas[0];
    const int finger = NextFinger();
    // Press, move and release each get a frame of their own, so the drag is seen as three separate
    // steps. Menu place 2 carries catalogue entry 2, which is what slot 4 must hold afterwards.
    world().input().Push({finger, engine::PointerEvent::Down, screen(red.menu[2])});
    world().Frame(kFrame);
    world().input().Push({finger, engine::PointerEvent::Move, screen(red.slots[4])});
    world().Frame(kFrame);
    world().input().Push({finger, engine::PointerEvent::Up, screen(red.slots[4])});
    world().Frame(kFrame);
    EXPECT_EQ(pz->Placed(true)[4], pz->config.catalogue[2].type);
    // Released between slots: nothing is placed.
    const int other = NextFinger();
    world().input().Push({other, engine::PointerEvent::Down, screen(red.menu[0])});
    world().Frame(kFrame);
    world().input().Push({other, engine::PointerEvent::Up, screen({2.0f, -1.5f})});
    world().Frame(kFrame);
    // The count must still be 1: the piece from the first drag stays on slot 4, and the second
    // one, let go between slots, adds nothing.
    int placed = 0;
    for (T t : pz->Placed(true))
        placed += t != N;
    EXPECT_EQ(placed, 1);
    End();
}

TEST_F(PizzaRace, ARingScoresTheDifferenceOfMatchingSlotsAndEqualIsADraw) {
    struct Case {
        int red, blue;
        bool ringRed;
        int redGain, blueGain;
    };
    // Ringing gives no advantage: in the second case red rings with 1 match against 3 and blue
    // gains 2. In the last case both pizzas are full of fillers, so the ring is accepted and
    // nobody scores.
    for (const Case& c : {Case{4, 1, true, 3, 0}, Case{1, 3, true, 0, 2}, Case{2, 2, false, 0, 0},
                          Case{0, 0, true, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.red) + " against " + std::to_string(c.blue));
        // The longer target of 5 is needed here. With the short one, the gain of 3 in the first
        // case would end the match and no next round would come.
        Play(true, BotState::Easy, false);
        ToPlay();
        Build(true, c.red);
        Build(false, c.blue);
        ASSERT_TRUE(pz->Ring(c.ringRed));
        EXPECT_EQ(pz->phase(), Phase::End);
        EXPECT_EQ(pz->redPlayerScore, c.redGain);
        EXPECT_EQ(pz->bluePlayerScore, c.blueGain);
        EXPECT_FALSE(pz->Ring(!c.ringRed)); // the round is over for both
        // The next round starts with empty pizzas and a fresh order.
        const int round = pz->round();
        // The round counter is awaited and not the phase, since the slots are to be looked at as
        // soon as the new round begins.
        ASSERT_TRUE(RunUntil([&] { return pz->round() == round + 1; }, 6.0f));
        for (bool red : {true, false})
            for (T t : pz->Placed(red))
                EXPECT_EQ(t, N);
        End();
    }
}

TEST_F(PizzaRace, AnEmptyPizzaCannotRingAndOnePieceCan) {
    Play(true);
    ToPlay();
    EXPECT_FALSE(pz->Ring(true));
    EXPECT_EQ(pz->phase(), Phase::Play);
    // One piece is enough to ring, whether or not it matches the order.
    ASSERT_TRUE(pz->Drop(true, 0, 0, false));
    EXPECT_TRUE(pz->Ring(true));
    End();
}

TEST_F(PizzaRace, TheTargetIsFiveOrThreeAndTheGainStopsThere) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce);
        Play(true, BotState::Easy, reduce);
        ToPlay();
        const int target = reduce ? 3 : 5;
        EXPECT_EQ(pz->winScore, target);
        // Blue's pizza is empty, so red's gain equals its own matches. Two points stay below both
        // targets and the match goes on to a second round.
        Build(true, 2);
        ASSERT_TRUE(pz->Ring(true));
        EXPECT_EQ(pz->redPlayerScore, 2);
        ASSERT_TRUE(RunUntil([&] { return pz->phase() == Phase::Play; }, 6.0f));
        EXPECT_TRUE(results.empty());
        // Six more matches would make 8, but the score stops at the target, 5 or 3, and exactly
        // one result is reported.
        Build(true, 6);
        ASSERT_TRUE(pz->Ring(true));
        EXPECT_EQ(pz->redPlayerScore, target); // clamped
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], GamePlayer::P1);
        // The same six seconds are enough for a next round to start elsewhere in these tests, so a
        // phase still at End shows that none follows.
        Frames(6.0f);
        EXPECT_EQ(pz->phase(), Phase::End); // no round after the end
        End();
    }
}

TEST_F(PizzaRace, TheOrderStaysInTheCatalogueAndNeverAsksForTheSixth) {
    Play(true);
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(pz->order().size(), 6u);
        for (T t : pz->order())
            EXPECT_NE(t, T::Salame);
        ToPlay();
        // One piece in slot 0 allows the ring and earns red at most one point. The short target of
        // 3 therefore takes at least three rounds, and several orders get checked before the match
        // ends.
        ASSERT_TRUE(pz->Drop(true, 0, 0, false));
        ASSERT_TRUE(pz->Ring(true));
        if (!results.empty())
            break;
    }
    End();
    PizzaRaceConfig small = PizzaRaceConfig::Load();
    // With only two entries left the order shrinks to two slots, and it may name only the types
    // still in the catalogue.
    small.catalogue.resize(2);
    Play(true, BotState::Easy, true, &small);
    ASSERT_EQ(pz->order().size(), 2u);
    for (T t : pz->order())
        EXPECT_TRUE(t == A || t == B);
    End();
}

TEST_F(PizzaRace, TheBotPlacesTheOrderAtItsPaceAndRings) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level, false);
        const auto pace = PMPizzaController::PaceOf(static_cast<int>(level));
        ToPlay();
        // The wait is picked from the range of the level, so the test reads the actual value and
        // works out its timing from that.
        EXPECT_GE(pz->timeToDrag(), pace.min);
        EXPECT_LE(pz->timeToDrag(), pace.max);
        // Copied now, because the order is replaced when a new round starts.
        const std::vector<T> order = pz->order();
        // Six pieces: each 0.5 s on its way, a wait after each.
        const float whole = 6.0f * (0.5f + pz->timeToDrag());
        // With a wait of 1.0 s the six pieces take 9 s. The bot must still be playing at 8.4 s and
        // must have rung by 9.6 s, so the ring is held to within 0.6 s of the expected moment.
        Frames(whole - 0.6f);
        EXPECT_EQ(pz->phase(), Phase::Play);
        EXPECT_TRUE(pz->botPlaying());
        ASSERT_TRUE(RunUntil([&] { return pz->phase() == Phase::End; }, 1.2f));
        EXPECT_EQ(pz->Placed(false), order);
        EXPECT_EQ(pz->bluePlayerScore, 5); // six matches, held at the target
        End();
    }
}

TEST_F(PizzaRace, TheBotPassesSlotsItNeedNotOrCannotFillAndStillRings) {
    PizzaRaceConfig c = PizzaRaceConfig::Load();
    c.botMenu = {A, B, F, M}; // no Pomodoro
    Play(false, BotState::Hard, false, &c);
    // The numbers are catalogue entries, and 4 is the type missing from the bot's menu. It stands
    // in the first slot and again in the middle, so the bot has to pass a slot it can't fill both
    // at the start and halfway. The four other slots give the 4 points expected below.
    pz->SetOrder({4, 0, 1, 4, 2, 3});
    ASSERT_TRUE(RunUntil([&] { return pz->phase() == Phase::Begin; }, 10.0f));
    ASSERT_TRUE(RunUntil([&] { return pz->phase() == Phase::Play; }, 3.0f));
    // A human piece on the bot's pizza while it plays is refused.
    EXPECT_FALSE(pz->Drop(false, 1, 0, false));
    ASSERT_TRUE(RunUntil([&] { return pz->phase() == Phase::End; }, 20.0f));
    EXPECT_EQ(pz->bluePlayerScore, 4);
    End();
    // A slot already holding the ordered type is passed by, not the end of the walk.
    Play(false, BotState::Hard, false);
    ToPlay();
    // Slot 2 is filled in the bot's name before its walk gets there. The bot must go on to slots 3
    // to 5, or the finished pizza would not equal the order.
    ASSERT_TRUE(pz->Drop(false, 2, EntryOf(pz->order()[2]), true));
    ASSERT_TRUE(RunUntil([&] { return pz->phase() == Phase::End; }, 20.0f));
    EXPECT_EQ(pz->Placed(false), pz->order());
    EXPECT_EQ(pz->bluePlayerScore, 5);
    End();
}

TEST_F(PizzaRace, MatchesAgainstRandomFingersPlayToOneResult) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level);
        // The touches are limited to y from 0 to 959, away from the bot's half, and the seed 2
        // makes them repeat.
        engine::Monkey monkey(2, {engine::ScreenRect{{0, 0}, {1080, 959}}});
        MonkeyPlay(monkey, 600.0f, true);
        // One result and no more must arrive within the 600 seconds allowed. Either side may win,
        // but Peace is not accepted.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0], GamePlayer::Peace);
        End();
    }
}

} // namespace
