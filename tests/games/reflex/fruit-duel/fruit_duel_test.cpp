// Sabre fruit duel on its authored template: the first blade on a fruit, bombs
// and their timed stun, presses with nothing to cut, the item cycle, the bot's
// reaction at each level, the target, the end, the revive and the item table.
#include "games/match_fixture.h"

#include "games/reflex/fruit-duel/fruit_duel.h"
#include "games/reflex/fruit-duel/fruit_duel_config.h"
#include "games/reflex/fruit-duel/register.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/monkey.h"
#include "engine/random/random.h"
#include "engine/ui/selectable.h"

#include <nlohmann/json.hpp>

namespace {

// Plays sabre fruit duels in which the test mostly decides what is on show. HoldTheTable stops the
// item routines and ShowItem then puts up a chosen fruit or bomb, so a cut's effect on score, stun
// and item can be checked apart from chance. Cuts come either straight from a sabre or through the
// button handlers, which also apply the button lock, and Sweep waits until the blade has met the
// item. Tests on the bot and on whole matches leave more of the game running.
constexpr int kEntry = 29;
constexpr float kFrame = games_test::kFrame;
using Brimo::FruitDuelController;

class FruitDuel : public games_test::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        AddGameAssets("games/reflex/fruit-duel");
        RegisterFruitDuelSabre(world());
    }

    void Play(bool pvsP, BotState level = BotState::Easy) {
        Settings(kEntry, pvsP, level);
        game = Arrive("FruitDuelSabre");
        ASSERT_NE(game, nullptr);
        fd = game->GetComponentInChildren<FruitDuelController>();
        ASSERT_NE(fd, nullptr);
    }
    void PastTheCount() {
        // Waits for wired() as well as for play, because the tests go on to use the buttons and
        // sabres at once.
        ASSERT_TRUE(
            RunUntil([&] { return manager->gameState == GameState::PLAY && fd->wired(); }, 8.0f));
    }
    // The test puts the items on show itself.
    void HoldTheTable() { fd->items->StopAllRoutines(); }
    void Frames(float seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // Puts item `index` (of the authored list: fruits first, then bombs) on show.
    FruitItem& ShowItem(std::size_t index) {
        ItemController* list = fd->items.get();
        FruitItem* item = list->listItems.at(index).get();
        // isSpawn is off while the items are swapped and on once the new one is shown, since a
        // press is taken only while it is set.
        fd->isSpawn = false;
        list->HideAllItem();
        item->Show();
        fd->isSpawn = true;
        return *item;
    }
    FruitItem& Fruit() { return ShowItem(0); }
    FruitItem& Bomb() { return ShowItem(fd->items->listItems.size() - 1); }
    FruitSaberController& Saber(bool red) {
        return *(red ? fd->redController : fd->blueController).get();
    }
    // The blade meets the item a sweep after the press.
    void Sweep() { Frames(fd->config.sweepSeconds + 2 * kFrame); }

    engine::Object* game = nullptr;
    FruitDuelController* fd = nullptr;
};

TEST_F(FruitDuel, TheFirstBladeOnAFruitScoresAndABombStunsEachSideItHits) {
    struct Case {
        const char* name;
        bool fruit;
        bool red, blue; // who cuts (red first when both)
        int redPoints, bluePoints;
        bool redStunned, blueStunned;
    };
    // The rows with both sides tell the two kinds apart: a fruit goes to the first blade alone,
    // while a bomb stuns each side that reaches it and gives no points.
    const Case cases[] = {
        {"red on a fruit", true, true, false, 1, 0, false, false},
        {"blue on a fruit", true, false, true, 0, 1, false, false},
        {"both on one fruit", true, true, true, 1, 0, false, false},
        {"red on a bomb", false, true, false, 0, 0, true, false},
        {"both on one bomb", false, true, true, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(true);
        PastTheCount();
        HoldTheTable();
        FruitItem& item = c.fruit ? Fruit() : Bomb();
        if (c.red)
            Saber(true).Cut();
        Frames(2 * kFrame); // red's blade arrives first
        if (c.blue)
            Saber(false).Cut();
        Sweep();
        EXPECT_EQ(fd->player1Score, c.redPoints);
        EXPECT_EQ(fd->player2OrComScore, c.bluePoints);
        EXPECT_EQ(fd->isBlockedRed, c.redStunned);
        EXPECT_EQ(fd->isBlockedBlue, c.blueStunned);
        EXPECT_EQ(item.isCuted, c.fruit);
        Frames(0.8f); // the fruit flies off and leaves; a bomb stays on show
        EXPECT_EQ(item.object().activeSelf(), !c.fruit);
        EXPECT_EQ(fd->isSpawn, !c.fruit);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
    }
}

TEST_F(FruitDuel, AStunEndsOnItsTimerAndMeanwhileThatSideCutsNothing) {
    Play(true);
    PastTheCount();
    HoldTheTable();
    Bomb();
    fd->OnButtonBottomClick();
    Sweep();
    ASSERT_TRUE(fd->isBlockedRed);
    Fruit();
    // Cut is called on the sabre itself, which bypasses the button's lock, so the refusal must
    // come from the stun.
    Saber(true).Cut(); // a blade that reaches a fruit while stunned
    Sweep();
    EXPECT_EQ(fd->player1Score, 0);
    EXPECT_FALSE(fd->items->OnShow()->isCuted);
    // Sweep has already used up part of the stun, so the full stunSeconds is a sufficient limit.
    // The button lock runs separately and is waited for on its own.
    ASSERT_TRUE(RunUntil([&] { return !fd->isBlockedRed; }, fd->config.stunSeconds));
    ASSERT_TRUE(RunUntil([&] { return fd->buttonBottom->interactable; }, fd->config.buttonLock));
    fd->OnButtonBottomClick();
    EXPECT_FALSE(fd->isBlockedRed);
    ASSERT_TRUE(RunUntil([&] { return fd->player1Score == 1; }, 1.0f));
}

TEST_F(FruitDuel, APressWithNothingOnShowDoesNothingAndKeepsTheButtonFree) {
    Play(true);
    PastTheCount();
    HoldTheTable();
    fd->isSpawn = false;
    fd->OnButtonTopClick();
    EXPECT_FALSE(Saber(false).swinging());
    // A press that did nothing must not lock the button, or the player would be shut out when the
    // next item appears.
    EXPECT_TRUE(fd->buttonTop->interactable);
    Fruit();
    fd->buttonTop->onClick.Invoke(); // the wired half
    EXPECT_TRUE(Saber(false).swinging());
    EXPECT_FALSE(fd->buttonTop->interactable);
    Sweep();
    EXPECT_EQ(fd->player2OrComScore, 1);
    // The sabre has to come to rest first; otherwise the next press could be refused because of
    // the swing and not because of the lock.
    ASSERT_TRUE(RunUntil([&] { return !Saber(false).swinging(); }, 1.0f));
    Fruit();
    // The handler is called directly, so the lock has to hold inside it and not just in the
    // button.
    fd->OnButtonTopClick(); // locked for a while after a cut
    EXPECT_FALSE(Saber(false).swinging());
    ASSERT_TRUE(RunUntil([&] { return fd->buttonTop->interactable; }, fd->config.buttonLock));
    fd->OnButtonTopClick();
    EXPECT_TRUE(Saber(false).swinging());
}

TEST_F(FruitDuel, TheCycleNeverShowsOneItemTwiceInARowAndSkipsWhenNoneIsFree) {
    Play(true);
    ItemController* list = fd->items.get();
    engine::Random::SeedAll(3);
    const FruitItem* last = list->OnShow();
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(list->ShowNext());
        const FruitItem* now = list->OnShow();
        ASSERT_NE(now, nullptr);
        EXPECT_NE(now, last);
        last = now;
    }
    // With every item marked as showing there is nothing left to choose; ShowNext has to return
    // false and not search on for ever.
    for (auto& h : list->listItems)
        h->isShowing = true;
    EXPECT_FALSE(list->ShowNext());
}

struct Reaction {
    BotState level;
    float seconds; // the bot's wait before each cut
};
class FruitDuelBot : public FruitDuel, public ::testing::WithParamInterface<Reaction> {};

// With a fruit always on show, the bot's cuts come its reaction plus its rest apart.
TEST_P(FruitDuelBot, TheBotCutsAfterItsLevelsReactionAndHardIsFastest) {
    Play(false, GetParam().level);
    PastTheCount();
    HoldTheTable();
    std::vector<float> starts;
    bool was = false;
    RunUntil(
        [&] {
            // A cut fruit is replaced at once, so the time between cuts is the bot's own and not a
            // wait for the table.
            if (!fd->isSpawn)
                Fruit();
            const bool now = Saber(false).swinging();
            if (now && !was)
                starts.push_back(world().clock().time);
            was = now;
            return starts.size() >= 3;
        },
        12.0f);
    ASSERT_GE(starts.size(), 3u);
    const float expected = GetParam().seconds + fd->config.botRest;
    // The gap from the second cut to the third is used because the first cut depends on the moment
    // the test took over. On Easy it is 1.0 s plus botRest, and 2.5 frames of slack cover the
    // stepping.
    EXPECT_NEAR(starts[2] - starts[1], expected, 2.5f * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Levels, FruitDuelBot,
                         ::testing::Values(Reaction{BotState::Easy, 1.0f},
                                           Reaction{BotState::Normal, 0.5f},
                                           Reaction{BotState::Hard, 0.0f},
                                           Reaction{static_cast<BotState>(7), 1.0f}));

TEST_F(FruitDuel, TheBotsWaitBeforeItsCutFollowsItsLevel) {
    // The order is checked for the built-in defaults and again for the loaded table, since either
    // can be changed without the other.
    FruitDuelConfig c;
    EXPECT_GT(c.botReaction[0], c.botReaction[1]);
    EXPECT_GT(c.botReaction[1], c.botReaction[2]);
    const FruitDuelConfig authored = FruitDuelConfig::Load();
    EXPECT_GT(authored.botReaction[0], authored.botReaction[1]);
    EXPECT_GT(authored.botReaction[1], authored.botReaction[2]);
}

TEST_F(FruitDuel, TheTargetWinsASecondLaterAndNothingScoresAfterIt) {
    struct Case {
        bool red;
        GamePlayer winner;
    };
    for (const Case& c : {Case{true, GamePlayer::P1}, Case{false, GamePlayer::P2}}) {
        SCOPED_TRACE(c.red ? "red" : "blue");
        Play(true);
        PastTheCount();
        ASSERT_EQ(fd->maxScore, 5);                             // the shorter match
        (c.red ? fd->player1Score : fd->player2OrComScore) = 7; // above the target
        // SetScore adds to the score: 7 + 1 = 8 is over the target and is brought back to 5.
        fd->SetScore(c.red, 1);
        EXPECT_EQ(c.red ? fd->player1Score : fd->player2OrComScore, 5) << "clamped";
        fd->SetScore(!c.red, 1); // decided: the other side scores no more
        EXPECT_EQ(c.red ? fd->player2OrComScore : fd->player1Score, 0);
        Frames(0.9f);
        EXPECT_TRUE(results.empty());
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 0.3f));
        EXPECT_EQ(results[0], c.winner);
        // Every routine has stopped: no new item comes and the sabres stay still.
        const FruitItem* shown = fd->items->OnShow();
        // The match is over, so this press must start no swing. The 5 s that follow also give the
        // item routine time to show itself if it were still running.
        fd->OnButtonBottomClick();
        Frames(5.0f);
        EXPECT_EQ(fd->items->OnShow(), shown);
        EXPECT_FALSE(Saber(true).swinging());
        EXPECT_EQ(results.size(), 1u);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
        results.clear();
    }
}

TEST_F(FruitDuel, NothingIsWonBeforeTheCountEnds) {
    Play(true);
    fd->SetScore(true, 5);
    // The wait of 1.5 s outlasts the one-second delay of a win, so a win not held back by the
    // count would show here.
    Frames(1.5f);
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 8.0f));
    EXPECT_EQ(results[0], GamePlayer::P1);
}

TEST_F(FruitDuel, WhileTheOfferIsOpenNothingMovesAndAReviveRestartsBlueAndTheBot) {
    Play(false, BotState::Hard);
    PastTheCount();
    fd->SetScore(false, 5);
    ASSERT_TRUE(RunUntil([&] { return !offers.empty(); }, 2.0f));
    const FruitItem* shown = fd->items->OnShow();
    // A fruit is put before the Hard bot, whose reaction is 0 s, so three still seconds show that
    // it is held and not just idle.
    Fruit();
    Frames(3.0f);
    EXPECT_FALSE(Saber(false).swinging());
    fd->OnButtonBottomClick();
    EXPECT_FALSE(Saber(true).swinging());
    (void)shown;
    ASSERT_NE(Popup(), nullptr);
    Popup()->OnRevivalSuccess();
    world().Frame(kFrame);
    EXPECT_EQ(fd->player2OrComScore, 0);
    EXPECT_EQ(Reported(GamePlayer::P2, -1), 0);
    // The bot plays on.
    EXPECT_TRUE(RunUntil([&] { return Saber(false).swinging(); }, 4.0f));
    EXPECT_TRUE(results.empty());
}

TEST_F(FruitDuel, AnItemTableWithFewerThanTwoUsableItemsIsRefused) {
    struct Case {
        const char* name;
        const char* items;
        std::size_t count;
    };
    const std::size_t defaults = FruitDuelConfig{}.items.size();
    // In the row with one usable item, neither the object without a fruit field nor the bare
    // number counts. The whole default list is then used and not a list of one: the cycle does not
    // show an item twice running, so it needs two.
    const Case cases[] = {
        {"empty", "[]", defaults},
        {"one", R"([{"fruit": true}])", defaults},
        {"one usable", R"([{"fruit": true}, {"colour": [1, 2, 3]}, 4])", defaults},
        {"not a list", R"({"fruit": true})", defaults},
        {"two", R"([{"fruit": true}, {"fruit": false}])", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json j;
        j["items"] = nlohmann::json::parse(c.items);
        const FruitDuelConfig cfg = FruitDuelConfig::FromRecord(engine::RecordReader("T", j));
        EXPECT_EQ(cfg.items.size(), c.count);
    }
}

TEST_F(FruitDuel, TheBotAgainstRandomFingersPlaysToAResultAtEachLevel) {
    for (BotState level : {BotState::Easy, BotState::Normal, BotState::Hard}) {
        SCOPED_TRACE(static_cast<int>(level));
        Play(false, level);
        engine::Monkey monkey(5, {engine::ScreenRect{{0, 0}, {1080, 960}}});
        PlayOut(600.0f, [&](long) { monkey.Step(world().input(), kFrame); });
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0], GamePlayer::Peace);
        world().DestroyImmediate(game);
        world().Frame(kFrame);
        results.clear();
        offers.clear();
        // Reset by hand like the lists above: results and offers would carry into the next level,
        // and the state would still be that of the finished match.
        manager->gameState = GameState::START;
    }
}

TEST_F(FruitDuel, TwoRandomPlayersPlayToAResult) {
    Play(true);
    // The area is the full 1080 by 1920, so the same random fingers play both sides.
    engine::Monkey monkey(9, {engine::ScreenRect{{0, 0}, {1080, 1920}}});
    PlayOut(600.0f, [&](long) { monkey.Step(world().input(), kFrame); });
    ASSERT_EQ(results.size(), 1u);
}

} // namespace
