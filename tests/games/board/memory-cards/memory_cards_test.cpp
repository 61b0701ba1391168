// Memory cards: the pictures dealt in pairs, the bot's second pick and its recall
// rate, the record's refused levels, the level a match deals, a pair keeping the
// turn, equal pairs ending in Peace, and a match against the bot to its result.
#include "games/match_fixture.h"

#include "games/board/memory-cards/memo_card_controller.h"
#include "games/board/memory-cards/memo_game_controller.h"
#include "games/board/memory-cards/memory_cards_config.h"
#include "games/board/memory-cards/register.h"

#include "engine/assets/record_reader.h"
#include "engine/random/random.h"

#include <nlohmann/json.hpp>

#include <map>
#include <random>

namespace {

using Card = MemoCardController::MemoCard;

// The rules are first checked without a world, by calling the controller's static DealPictures and
// BotSecondPick on small hand-made tables with chosen rolls, and by reading JSON levels into a
// config. The MemoryMatch tests then run the built template: Begin finds the two controllers, Pick
// waits for an open turn and taps, and Settled waits until the pair of picks is resolved. Partner
// and Stranger read the dealt pictures, so a test can force a hit or a miss whatever the shuffle
// was.
TEST(MemoryCardsRules, PicturesAreDealtInPairs) {
    engine::Rng rng(9);
    for (int n : {2, 12, 16, 20}) {
        SCOPED_TRACE(n);
        const std::vector<int> ids = MemoCardController::DealPictures(n, 10, rng);
        ASSERT_EQ(static_cast<int>(ids.size()), n);
        std::map<int, int> count;
        for (int id : ids) {
            EXPECT_GE(id, 0);
            EXPECT_LT(id, 10);
            ++count[id];
        }
        // The rule is an even count, not exactly two: a picture may lie on four cards and still be
        // cleared in pairs.
        for (const auto& [id, k] : count)
            EXPECT_EQ(k % 2, 0) << "picture " << id << " is on an odd number of cards";
    }
}

// A card's position in the list is its number, and only the picture is set, so a test marks the
// flipped card itself.
std::vector<Card> Table(const std::vector<int>& ids) {
    std::vector<Card> cards(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        cards[i].id = ids[i];
    return cards;
}

TEST(MemoryCardsRules, TheBotsSecondPickIsThePartnerOrTheFirstFaceDownCard) {
    struct Case {
        const char* name;
        std::vector<int> ids;
        std::vector<int> inPlay;
        int first;
        float roll;
        int pick;
    };
    // The recall rate is 0.5 in each row. With card 1 picked first, its picture 1 is also on card
    // 3, so a roll of 0.1 gives 3, while 0.9 falls back to card 0. In the last row card 0 is out
    // of play and card 1 is the first pick, so the fallback is 2.
    const std::vector<Case> cases{
        {"a low roll recalls the partner", {0, 1, 2, 1, 0, 2}, {0, 1, 2, 3, 4, 5}, 1, 0.1f, 3},
        {"a high roll takes the first other card",
         {0, 1, 2, 1, 0, 2},
         {0, 1, 2, 3, 4, 5},
         1,
         0.9f,
         0},
        {"the first other card may be the partner", {1, 1, 0, 0}, {0, 1, 2, 3}, 1, 0.9f, 0},
        {"cards out of play are skipped", {0, 1, 2, 1, 0, 2}, {1, 2, 3, 5}, 1, 0.9f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Card> cards = Table(c.ids);
        cards[static_cast<size_t>(c.first)].isFlipped = true;
        EXPECT_EQ(MemoCardController::BotSecondPick(cards, c.inPlay, c.first, 0.5f, c.roll),
                  c.pick);
    }
}

TEST(MemoryCardsRules, TheBotsRecallFollowsTheLevelsRate) {
    const MemoryCardsConfig config;
    // The first face-down card is never the partner here: only recall finds it.
    std::vector<Card> cards = Table({0, 1, 2, 3, 0, 1, 2, 3});
    // Card 7 shows picture 3, whose partner is card 3. The fallback would take card 0, so each
    // pick of 3 counted below comes from recall alone.
    cards[7].isFlipped = true;
    const std::vector<int> inPlay{0, 1, 2, 3, 4, 5, 6, 7};
    for (size_t level = 0; level < 3; ++level) {
        const float rate = config.cardData[level].rateOfBotChooseCorrectAnswer;
        SCOPED_TRACE("level " + std::to_string(level) + " rate " + std::to_string(rate));
        engine::Rng rng(21 + level);
        int partner = 0;
        const int draws = 5000;
        for (int i = 0; i < draws; ++i)
            partner += MemoCardController::BotSecondPick(cards, inPlay, 7, rate, rng.Value()) == 3;
        // With 5000 draws the standard error is at most about 0.007, so a margin of 0.025 is over
        // three times that, yet still tells a wrong rate apart.
        EXPECT_NEAR(static_cast<double>(partner) / draws, rate, 0.025);
    }
    EXPECT_LT(config.cardData[0].rateOfBotChooseCorrectAnswer,
              config.cardData[2].rateOfBotChooseCorrectAnswer);
}

TEST(MemoryCardsConfigRecord, LevelsTheTableCannotDealAreRefused) {
    struct Case {
        const char* name;
        const char* levels; // the cardData list
        const char* why;    // in the refusal line
        std::vector<int> counts;
    };
    const std::string four = R"([[0,0],[1,0],[2,0],[3,0]])";
    // The counts are the levels in the order Easy, Normal, Hard after reading. A refused or absent
    // level keeps its default of 12, 16 or 20; in the last row Easy is valid and becomes 4, while
    // the other two stay at 16 and 20.
    const std::vector<Case> cases{
        {"more than the table",
         R"([{"memoLevelEnum": "Easy", "numberOfCard": 22,
            "cardInitPositions": [[0,0]]}])",
         "more cards than the table",
         {12, 16, 20}},
        {"more than its positions",
         R"([{"memoLevelEnum": "Normal", "numberOfCard": 6,
            "cardInitPositions": [[0,0],[1,0],[2,0],[3,0]]}])",
         "than it has positions",
         {12, 16, 20}},
        {"an odd count",
         R"([{"memoLevelEnum": "Hard", "numberOfCard": 3,
            "cardInitPositions": [[0,0],[1,0],[2,0],[3,0]]}])",
         "odd number",
         {12, 16, 20}},
        {"a level left out",
         R"([{"memoLevelEnum": "Easy", "numberOfCard": 4,
            "cardInitPositions": [[0,0],[1,0],[2,0],[3,0]]}])",
         "no usable Normal level",
         {4, 16, 20}},
    };
    engine::Log::SetEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Each row holds only the list, so it is wrapped into a whole record here before parsing.
        const auto config = MemoryCardsConfig::FromRecord(engine::RecordReader(
            "MemoryCards",
            nlohmann::json::parse(std::string(R"({"cardData": )") + c.levels + "}")));
        for (size_t l = 0; l < 3; ++l)
            EXPECT_EQ(config.cardData[l].numberOfCard, c.counts[l]) << "level " << l;
        // A bad level costs a warning and falls back on its own; the config as a whole stays
        // usable, unlike a refused one.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.why));
    }
    engine::Log::SetEcho(true);
}

// ---- on the real template -----------------------------------------------------------

class MemoryMatch : public games_test::MatchWorld {
protected:
    // The config is captured by value because the builder runs later, when Arrive makes the
    // template. Registering on each call lets a test deal its own table.
    void Begin(bool pvsP, BotState level = BotState::Easy, MemoryCardsConfig c = {}) {
        world().RegisterTemplate("MemoTest", [c](engine::World& w, engine::Object& root) {
            BuildMemoryCards(w, root, c);
        });
        Settings(1, pvsP, level);
        engine::Object* root = Arrive("MemoTest");
        ASSERT_NE(root, nullptr);
        game = root->GetComponentInChildren<MemoGameController>();
        cards = root->GetComponentInChildren<MemoCardController>();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(cards, nullptr);
    }
    // Waits for the taps, then taps the card.
    void Pick(int card) {
        // A negative second card means that slot is free. Without this wait, a tap could land
        // while the previous two cards are still being resolved.
        ASSERT_TRUE(
            RunUntil([this] { return cards->tapEnabled() && cards->secondCard() < 0; }, 8.0f));
        TapAt(cards->CardScreen(card));
    }
    // The other card of `card`'s picture still in play, and one with another picture.
    int Partner(int card) const {
        // Only cards in play are searched, so ask before the pair is taken off. If a picture is on
        // several cards, the first in list order is returned, and -1 if none is left.
        for (int c : cards->currentCards())
            if (c != card && cards->cards()[static_cast<size_t>(c)].id ==
                                 cards->cards()[static_cast<size_t>(card)].id)
                return c;
        return -1;
    }
    // This gives -1 once the cards in play all share one picture, so a miss can be forced only
    // while two pictures remain.
    int Stranger(int card) const {
        for (int c : cards->currentCards())
            if (cards->cards()[static_cast<size_t>(c)].id !=
                cards->cards()[static_cast<size_t>(card)].id)
                return c;
        return -1;
    }
    // Both picks resolved: the next pick may come.
    bool Settled() {
        // The first card is also negative before any pick, so call this only after the second tap
        // or it returns at once. A result counts too, since the last pair may end the match.
        return RunUntil([this] { return cards->firstCard() < 0 || !results.empty(); }, 6.0f);
    }

    MemoGameController* game = nullptr;
    MemoCardController* cards = nullptr;
};

TEST_F(MemoryMatch, TheLevelDealtFollowsTheKindOfMatchAndTheStrength) {
    struct Case {
        bool pvsP;
        int strength;
        int cards;
    };
    // The two-player row asks for strength 2 and still gets 16 cards, the Normal count, so
    // strength matters only against the bot. Strength 6 lies past the three levels and deals
    // Easy's 12.
    for (const Case& c : std::vector<Case>{
             {true, 2, 16}, {false, 0, 12}, {false, 1, 16}, {false, 2, 20}, {false, 6, 12}}) {
        SCOPED_TRACE(std::to_string(c.pvsP) + " " + std::to_string(c.strength));
        Begin(c.pvsP, static_cast<BotState>(c.strength));
        EXPECT_EQ(cards->numberOfCard(), c.cards);
        world().Destroy(game->object().parent());
        world().Frame(games_test::kFrame);
    }
}

// Four pairs: red finds two and misses, blue finds the other two: 2 to 2.
TEST_F(MemoryMatch, APairKeepsTheTurnAndEqualPairsArePeace) {
    MemoryCardsConfig config;
    // Entry 1 is replaced because a two-player match deals the Normal level whatever strength is
    // passed. The 4 by 2 layout gives 8 cards, hence four pairs.
    config.cardData[1] = MemoryCardsConfig::DefaultLevel(4, 2, 0.5f);
    Begin(true, BotState::Easy, config);
    ASSERT_EQ(cards->numberOfCard(), 8);
    for (int pair = 0; pair < 2; ++pair) {
        SCOPED_TRACE("red's pair " + std::to_string(pair));
        // The front card is read afresh each round, since a found pair leaves the cards in play.
        const int a = cards->currentCards().front();
        Pick(a);
        Pick(Partner(a));
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(cards->IsRed()) << "a pair keeps the turn";
        EXPECT_EQ(Reported(GamePlayer::P1), pair + 1);
    }
    // Two pairs are left here, so a card with another picture is sure to exist. The miss leaves
    // all four cards for blue.
    const int a = cards->currentCards().front();
    Pick(a);
    Pick(Stranger(a));
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(cards->IsRed()) << "a miss passes the turn";
    for (int pair = 0; pair < 2; ++pair) {
        const int b = cards->currentCards().front();
        Pick(b);
        Pick(Partner(b));
        ASSERT_TRUE(Settled());
    }
    // Settled can return as soon as the picks are cleared, which may be before the result is sent,
    // so the end is awaited separately.
    ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 3.0f));
    EXPECT_EQ(results, std::vector<GamePlayer>{GamePlayer::Peace});
    EXPECT_EQ(Reported(GamePlayer::P2), 2);
}

// Red taps random face-down cards whenever it may; the bot plays blue.
TEST_F(MemoryMatch, AgainstTheBotToAResultWithTapsRefusedInItsTurn) {
    Begin(false, BotState::Hard);
    std::mt19937 pick(4);
    int refusedChecks = 0;
    const bool ended = RunUntil(
        [&] {
            if (!results.empty())
                return true;
            // The handler is called directly instead of through a tap, because its return value
            // shows the refusal. One face-down card per check is enough, and a face-up one might
            // be refused for a different reason.
            if (cards->isBot && !cards->IsRed()) {
                for (int c : cards->currentCards())
                    if (!cards->cards()[static_cast<size_t>(c)].isFlipped) {
                        EXPECT_FALSE(cards->OnCardButtonClick(c)) << "a tap in the bot's turn";
                        ++refusedChecks;
                        break;
                    }
            } else if (cards->tapEnabled() && cards->secondCard() < 0) {
                // The list is rebuilt for each tap, so the first card, once face up, cannot be
                // chosen again as its own partner.
                std::vector<int> down;
                for (int c : cards->currentCards())
                    if (!cards->cards()[static_cast<size_t>(c)].isFlipped)
                        down.push_back(c);
                if (!down.empty())
                    TapAt(cards->CardScreen(down[pick() % down.size()]));
            }
            return false;
        },
        400.0f);
    ASSERT_TRUE(ended);
    ASSERT_EQ(results.size(), 1u);
    // This proves the bot's turn was really seen; otherwise the refusal check above could pass
    // without ever running.
    EXPECT_GT(refusedChecks, 0);
    // Hard deals 20 cards, and each of the 10 pairs scores one point for whoever finds it.
    EXPECT_EQ(Reported(GamePlayer::P1) + Reported(GamePlayer::P2), 10);
    const GamePlayer expected = Reported(GamePlayer::P1) > Reported(GamePlayer::P2) ? GamePlayer::P1
                                : Reported(GamePlayer::P2) > Reported(GamePlayer::P1)
                                    ? GamePlayer::P2
                                    : GamePlayer::Peace;
    EXPECT_EQ(results[0], expected);
    for (const auto& line : log().lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

} // namespace
