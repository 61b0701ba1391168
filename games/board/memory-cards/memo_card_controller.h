#pragma once
// The memory-cards table: deals the level's cards with their pictures, takes the
// mover's two picks (a person's taps or the bot's), shows a found pair and sends it
// to the finder's side, turns a miss face down again and passes the turn, and shows
// the turn by the background and a turn panel. The match adapter counts the pairs.
#include "games/board/memory-cards/memory_cards_config.h"
#include "games/common/background_fade.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/sprite2d.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class Object;
class Rng;
class SpriteRenderer;
} // namespace engine

class MemoCardController : public engine::Component {
public:
    // One card object of the table and its state.
    struct MemoCard {
        engine::Handle<engine::Object> card;
        engine::Handle<engine::Object> face; // the picture side, shown when face up
        engine::Handle<engine::SpriteRenderer> icon;
        int id = -1; // equal ids make a pair
        bool isFlipped = false;
        bool touch = true; // off while it is the first card turned
        bool flipping = false;
    };
    struct Parts {
        engine::Handle<engine::Camera> camera;
        std::vector<MemoCard> cards;            // every card object of the table
        std::vector<engine::Sprite2D> pictures; // the config's pictures, drawn
        engine::Handle<engine::Object> turnPanel;
    };

    MemoCardController(MemoryCardsConfig config, Parts parts);

    // Pictures for `n` cards: pair i gets a picture drawn from `pictures` (with
    // replacement) on list positions i and n - 1 - i; then each position swaps its
    // picture with a drawn one.
    static std::vector<int> DealPictures(int n, int pictures, engine::Rng& rng);
    // The bot's second pick after `first`: with `roll` below `rate` the first card
    // of `inPlay` with its id, otherwise the first face-down one; -1 when none.
    static int BotSecondPick(const std::vector<MemoCard>& cards, const std::vector<int>& inPlay,
                             int first, float rate, float roll);

    void SetUpData(int level);
    bool isBot = false; // a bot match: blue's picks are the bot's
    bool IsRed() const { return isRed_; }
    void SetIsRed(bool red);
    bool tapEnabled() const { return tapEnabled_; }

    // A person's pick: refused while taps are off, in the bot's turn, of a card out
    // of play, face up or without touch.
    bool OnCardButtonClick(int card);

    const std::vector<MemoCard>& cards() const { return parts_.cards; }
    const std::vector<int>& currentCards() const { return currentCards_; }
    int numberOfCard() const { return numberOfCard_; }
    float correctBotRate() const { return correctBotRate_; }
    int firstCard() const { return first_; }
    int secondCard() const { return second_; }
    glm::vec2 CardScreen(int card) const;

    std::function<void(bool)> OnHideSameCard; // true: red found the pair
    std::function<void()> OnGameCompleted;

protected:
    void Update() override;

private:
    std::vector<int> GetCardByQuantity(int n);
    void EnableTap() { tapEnabled_ = true; }
    void DisableTap() { tapEnabled_ = false; }
    bool BotsTurn() const { return isBot && !isRed_; }
    void OnCardClicked(int card);
    void OnFrontFlipCompleted(int card);
    void Play(const char* sound) const;
    void Stop(const char* sound) const;
    void ReadTouches();
    engine::Routine Deal();
    engine::Routine Glide(int card, glm::vec2 to, float scale, float seconds, float turns,
                          float endAngle);
    engine::Routine Flip(int card, bool front);
    engine::Routine Mismatch();
    engine::Routine PairFound();
    engine::Routine BotRoutine();
    engine::Routine TurnPanel(bool red);

    MemoryCardsConfig config_;
    Parts parts_;
    std::vector<int> currentCards_;
    std::vector<glm::vec2> positions_;
    int numberOfCard_ = 0;
    float correctBotRate_ = 0.1f;
    float changeTurnDelay_ = 0.0f;
    bool isRed_ = true;
    bool tapEnabled_ = false;
    int first_ = -1;
    int second_ = -1;
    games::BackgroundFade background_;
};
