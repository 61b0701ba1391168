/*
 * Runs a pair-finding card game for two sides, red and blue, where blue may be a bot. SetUpData
 * deals the cards and starts Deal, which hands the first turn to red. Taps, read in Update, and
 * the bot's picks meet in OnCardClicked, which fills first_ and second_ and starts the flips. When
 * the second card is face up, PairFound or Mismatch settles the turn, clears the picks and opens
 * the next move. Most steps are routines that overlap across frames, so the picks, the tap switch
 * and each card's flags are what keep them in order.
 */
#include "games/board/memory-cards/memo_card_controller.h"

#include "games/common/touch_points.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

#include <algorithm>

// ---- set-up -----------------------------------------------------------------------

MemoCardController::MemoCardController(MemoryCardsConfig config, Parts parts)
    : config_(std::move(config)), parts_(std::move(parts)),
      changeTurnDelay_(config_.changeTurnDelay) {}

// Gives each picture to two mirrored places, then mixes them. With n = 6 the pairs are 0 and 5, 1
// and 4, 2 and 3. Pictures are drawn with repeats, so one may cover four cards, and any two of
// those match. An odd n leaves the middle entry at picture 0.
std::vector<int> MemoCardController::DealPictures(int n, int pictures, engine::Rng& rng) {
    std::vector<int> ids(static_cast<size_t>(std::max(0, n)), 0);
    if (n < 2 || pictures < 1)
        return ids;
    for (int i = 0; i < n / 2; ++i) {
        const int picture = rng.Index(pictures);
        ids[static_cast<size_t>(i)] = picture;
        ids[static_cast<size_t>(n - 1 - i)] = picture;
    }
    // Swapping only moves ids about, so every picture keeps the number of cards it was given.
    for (int i = 0; i < n; ++i)
        std::swap(ids[static_cast<size_t>(i)], ids[static_cast<size_t>(rng.Index(n))]);
    return ids;
}

// Chooses the bot's second card. With a rate of 0.7, a roll of 0.5 looks for the partner of the
// first card, while 0.8 takes the earliest face-down card in play, which can still be the partner
// by luck. Returns -1 when no card fits.
int MemoCardController::BotSecondPick(const std::vector<MemoCard>& cards,
                                      const std::vector<int>& inPlay, int first, float rate,
                                      float roll) {
    const int id = first >= 0 ? cards[static_cast<size_t>(first)].id : -1;
    for (int c : inPlay) {
        if (c == first)
            continue;
        const bool partner = cards[static_cast<size_t>(c)].id == id;
        if (roll < rate ? partner : !cards[static_cast<size_t>(c)].isFlipped)
            return c;
    }
    return -1;
}

// Puts the first n cards into play, switches the rest off and returns the indices in use. Asking
// for more than exist is logged and cut down to what there is.
std::vector<int> MemoCardController::GetCardByQuantity(int n) {
    const int held = static_cast<int>(parts_.cards.size());
    if (n > held) {
        engine::Log::Error("Quantity of cards is greater than the number of cards available.");
        n = held;
    }
    std::vector<int> out;
    for (int i = 0; i < held; ++i) {
        if (engine::Object* o = parts_.cards[static_cast<size_t>(i)].card.get())
            o->SetActive(i < n);
        if (i < n)
            out.push_back(i);
    }
    return out;
}

void MemoCardController::SetUpData(int level) {
    // Taps stay off through the deal; the first turn panel turns them on when it closes.
    DisableTap();
    const MemoryCardsConfig::CardData& data =
        config_.cardData[static_cast<size_t>(MemoryCardsConfig::LevelFor(level))];
    numberOfCard_ = data.numberOfCard;
    positions_ = data.cardInitPositions;
    correctBotRate_ = data.rateOfBotChooseCorrectAnswer;
    currentCards_ = GetCardByQuantity(numberOfCard_);
    // Taken again from the cards really in play, since the configured number may have been cut
    // down. The ids and the deal loop both rely on it.
    numberOfCard_ = static_cast<int>(currentCards_.size());
    first_ = second_ = -1;
    const std::vector<int> ids = DealPictures(
        numberOfCard_, static_cast<int>(parts_.pictures.size()), engine::Random::Engine());
    for (int i = 0; i < numberOfCard_; ++i) {
        MemoCard& c = parts_.cards[static_cast<size_t>(i)];
        c.id = ids[static_cast<size_t>(i)];
        c.isFlipped = false;
        c.touch = true;
        if (engine::SpriteRenderer* icon = c.icon.get())
            if (c.id >= 0 && c.id < static_cast<int>(parts_.pictures.size())) {
                // The sprite and its tint come from two lists under the same id, so
                // parts_.pictures and config_.pictures must run in parallel. The check above
                // covers only the first.
                icon->sprite = parts_.pictures[static_cast<size_t>(c.id)];
                icon->color = config_.pictures[static_cast<size_t>(c.id)].colour;
            }
        if (engine::Object* face = c.face.get())
            face->SetActive(false);
        // Glide starts from wherever a card is, so every card has to be on the deal spot before
        // Deal runs.
        if (engine::Object* o = c.card.get())
            o->transform().setLocalPosition({config_.dealFrom, 0.0f});
    }
    StartRoutine(Deal());
}

// ---- update -----------------------------------------------------------------------

engine::Routine MemoCardController::Glide(int card, glm::vec2 to, float scale, float seconds,
                                          float turns, float endAngle) {
    engine::Object* o = parts_.cards[static_cast<size_t>(card)].card.get();
    if (!o)
        co_return;
    // The card may be destroyed while the routine waits. The handle is tested after each frame,
    // before the raw pointer is used again.
    const engine::Handle<engine::Object> keep = o->handle();
    const glm::vec3 from = o->transform().localPosition();
    const float fromScale = o->transform().localScale().y;
    const float fromAngle = o->transform().localEulerAngles().z;
    for (float t = 0.0f; t < seconds;) {
        co_await engine::NextFrame{};
        if (!keep)
            co_return;
        t = std::min(seconds, t + engine::Time::deltaTime());
        const float k = t / seconds;
        const float s = fromScale + (scale - fromScale) * k;
        o->transform().setLocalPosition(glm::mix(from, glm::vec3(to, 0.0f), k));
        // Keeps the present ratio of width to height, so a flip that has narrowed the card is not
        // undone. A card 0.3 wide and 1 high that grows to 1.5 becomes 0.45 wide. The lower bound
        // prevents a division by zero.
        o->transform().setLocalScale({s * std::abs(o->transform().localScale().x) /
                                          std::max(1e-4f, o->transform().localScale().y),
                                      s, 1.0f});
        // From 10 degrees, with one turn and an end angle of 5, the card runs up to 365 and so
        // comes to rest at 5 after nearly a full circle.
        o->transform().setLocalEulerAngles(
            {0.0f, 0.0f, fromAngle + (turns * 360.0f + endAngle - fromAngle) * k});
    }
}

engine::Routine MemoCardController::Deal() {
    Play("DealCard");
    float last = 0.0f;
    for (int i = 0; i < numberOfCard_; ++i) {
        // Cards go out in groups, with a short growing pause before cards 2, 6, 10 and so on: 0.02
        // seconds, then 0.06, then 0.1.
        if (i % 4 == 2)
            co_await engine::WaitForSeconds{static_cast<float>(i) * 0.01f};
        // Each card flies 0.05 seconds longer than the one before, from 0.4 for card 0. The last
        // card therefore lands last, and waiting for its time covers them all.
        last = 0.4f + 0.05f * static_cast<float>(i);
        const float tilt = static_cast<float>(engine::Random::Range(0, 10));
        const glm::vec2 to = static_cast<size_t>(i) < positions_.size()
                                 ? positions_[static_cast<size_t>(i)]
                                 : config_.dealFrom;
        StartRoutine(Glide(i, to, 1.0f, last, 1.0f, tilt));
    }
    co_await engine::WaitForSeconds{last};
    // One more frame lets the last Glide take its final step before the turn begins.
    co_await engine::NextFrame{};
    Stop("DealCard");
    SetIsRed(true);
}

// Passes the turn and starts the background fade, which Update then advances. For a person, the
// panel turns the taps on when it ends; the bot's move is started by the caller.
void MemoCardController::SetIsRed(bool red) {
    isRed_ = red;
    background_.Start(parts_.camera.get(), red ? config_.redColour : config_.blueColour,
                      config_.backgroundTween);
    // No panel for the bot, and its turn enables no taps.
    if (red || !isBot)
        StartRoutine(TurnPanel(red));
}

engine::Routine MemoCardController::TurnPanel(bool red) {
    engine::Object* panel = parts_.turnPanel.get();
    if (!panel)
        co_return;
    // Sprites fade up to the configured alpha and text to full. At half way, with 0.6 configured,
    // the backing is at 0.3 and the text at 0.5.
    const float alphaMax = config_.turnPanelColour.a;
    auto alpha = [panel, alphaMax](float a) {
        for (auto* s : panel->GetComponentsInChildren<engine::SpriteRenderer>(true))
            s->color.a = a * alphaMax;
        for (auto* t : panel->GetComponentsInChildren<engine::WorldText>(true))
            t->color.a = a;
    };
    panel->transform().setLocalEulerAngles({0.0f, 0.0f, red ? 0.0f : 180.0f});
    // Cleared before the panel is activated, so it cannot appear for a frame at an old alpha.
    alpha(0.0f);
    panel->SetActive(true);
    if (changeTurnDelay_ > 0.0f)
        co_await engine::WaitForSeconds{changeTurnDelay_};
    for (int leg = 0; leg < 2; ++leg)
        for (float t = 0.0f; t < config_.panelFade;) {
            co_await engine::NextFrame{};
            t = std::min(config_.panelFade, t + engine::Time::deltaTime());
            alpha(leg == 0 ? t / config_.panelFade : 1.0f - t / config_.panelFade);
        }
    panel->SetActive(false);
    EnableTap();
    // The opening delay is used up by the first panel; later turns show theirs at once.
    changeTurnDelay_ = 0.0f;
}

// The gate for a person's tap, returning true only when the card was accepted. The bot goes
// straight to OnCardClicked, since taps are off during its move.
bool MemoCardController::OnCardButtonClick(int card) {
    if (!tapEnabled_ || BotsTurn() || card < 0 || card >= static_cast<int>(parts_.cards.size()))
        return false;
    if (std::find(currentCards_.begin(), currentCards_.end(), card) == currentCards_.end())
        return false;
    const MemoCard& c = parts_.cards[static_cast<size_t>(card)];
    if (!c.touch || c.isFlipped || c.flipping)
        return false;
    OnCardClicked(card);
    return true;
}

// Once both picks are set, further calls do nothing, and choosing the first card again is ignored
// too. Whoever starts a new move must have reset both to -1.
void MemoCardController::OnCardClicked(int card) {
    if (first_ < 0) {
        first_ = card;
        parts_.cards[static_cast<size_t>(card)].touch = false;
        StartRoutine(Flip(card, true));
    } else if (second_ < 0 && card != first_) {
        // Recorded before the flip starts, because the end of the flip is compared with second_ to
        // decide whether to judge the pair.
        second_ = card;
        DisableTap();
        StartRoutine(Flip(card, true));
    }
}

// A flip closes the card's width to nothing, changes side and opens it again.
engine::Routine MemoCardController::Flip(int card, bool front) {
    MemoCard& c = parts_.cards[static_cast<size_t>(card)];
    if (c.isFlipped == front)
        co_return;
    Play("FlipCard");
    // Set at the start rather than the end, so a repeated request for the same side returns at
    // once and the bot already counts the card as face up.
    c.isFlipped = front;
    c.flipping = true;
    // Blue's pictures face blue.
    if (engine::SpriteRenderer* icon = c.icon.get())
        icon->flipY = !isRed_;
    engine::Object* o = c.card.get();
    const float half = config_.flipDuration * 0.5f;
    for (int leg = 0; leg < 2 && o; ++leg) {
        for (float t = 0.0f; t < half;) {
            co_await engine::NextFrame{};
            t = std::min(half, t + engine::Time::deltaTime());
            const float k = leg == 0 ? 1.0f - t / half : t / half;
            const glm::vec3 s = o->transform().localScale();
            // The width is derived from the height each frame, so a Glide may rescale the card
            // meanwhile, and the flip still ends with both equal.
            o->transform().setLocalScale({s.y * k, s.y, 1.0f});
        }
        // The face changes while the width is zero, so the swap itself is not seen.
        if (leg == 0)
            if (engine::Object* face = c.face.get())
                face->SetActive(front);
    }
    c.flipping = false;
    if (front)
        OnFrontFlipCompleted(card);
}

void MemoCardController::OnFrontFlipCompleted(int card) {
    // The first card's flip also ends here, but it is not second_, so only the second card leads
    // to a verdict.
    if (card != second_ || first_ < 0)
        return;
    if (parts_.cards[static_cast<size_t>(first_)].id ==
        parts_.cards[static_cast<size_t>(second_)].id)
        StartRoutine(PairFound());
    else
        StartRoutine(Mismatch());
}

engine::Routine MemoCardController::Mismatch() {
    co_await engine::WaitForSeconds{config_.compareWait};
    const int a = first_, b = second_;
    StartRoutine(Flip(a, false));
    StartRoutine(Flip(b, false));
    SetIsRed(!isRed_);
    const MemoCard* ca = &parts_.cards[static_cast<size_t>(a)];
    const MemoCard* cb = &parts_.cards[static_cast<size_t>(b)];
    // Both pointers are held across the wait, so parts_.cards must not be resized while a mismatch
    // is being settled.
    co_await engine::WaitUntil{[ca, cb] { return !ca->flipping && !cb->flipping; }};
    // SetUpData clears the picks, so a negative one here means a new deal began during the wait
    // and this routine must leave it alone.
    if (first_ < 0 || second_ < 0)
        co_return;
    if (!BotsTurn())
        EnableTap();
    parts_.cards[static_cast<size_t>(a)].touch = true;
    parts_.cards[static_cast<size_t>(b)].touch = true;
    first_ = second_ = -1;
    // Started only after the picks are cleared, or OnCardClicked would ignore the bot's cards.
    if (BotsTurn())
        StartRoutine(BotRoutine());
}

engine::Routine MemoCardController::PairFound() {
    const int a = first_, b = second_;
    // The finder is noted now, so the cards leave to the right side even if the turn changes
    // during the waits.
    const bool red = isRed_;
    StartRoutine(Glide(a, config_.leftCardPosition, 2.0f, 0.7f, 1.0f, 0.0f));
    StartRoutine(Glide(b, config_.rightCardPosition, 2.0f, 0.7f, 1.0f, 0.0f));
    Play("Success");
    // The pair counts as soon as it is seen.
    if (OnHideSameCard)
        OnHideSameCard(red);
    // The glide takes 0.7 seconds, which leaves the pair about 0.35 seconds on show.
    co_await engine::WaitForSeconds{1.05f};
    // The cards leave play before they fly off, so they can no longer be tapped or picked, and an
    // empty list marks the end of the game.
    std::erase(currentCards_, a);
    std::erase(currentCards_, b);
    const glm::vec2 out = red ? config_.redOutPosition : config_.blueOutPosition;
    StartRoutine(Glide(a, out, 1.0f, 0.5f, 0.0f, 0.0f));
    StartRoutine(Glide(b, out, 1.0f, 0.5f, 0.0f, 0.0f));
    co_await engine::WaitForSeconds{0.5f};
    co_await engine::NextFrame{};
    for (int c : {a, b})
        if (engine::Object* o = parts_.cards[static_cast<size_t>(c)].card.get())
            o->SetActive(false);
    if (currentCards_.empty()) {
        if (OnGameCompleted)
            OnGameCompleted();
        co_return;
    }
    // The finder moves again.
    first_ = second_ = -1;
    if (BotsTurn())
        StartRoutine(BotRoutine());
    else
        EnableTap();
}

engine::Routine MemoCardController::BotRoutine() {
    DisableTap();
    co_await engine::WaitForSeconds{config_.botWait};
    if (currentCards_.empty())
        co_return;
    const int pick = currentCards_[static_cast<size_t>(
        engine::Random::Engine().Index(static_cast<int>(currentCards_.size())))];
    co_await engine::WaitForEndOfFrame{};
    OnCardClicked(pick);
    // Leaves the first card on view for a moment before the second pick.
    co_await engine::WaitForSeconds{config_.botWait};
    const float roll = engine::Random::Value();
    const int second = BotSecondPick(parts_.cards, currentCards_, first_, correctBotRate_, roll);
    // No suitable card means no second pick, and the first card stays up.
    if (second >= 0)
        OnCardClicked(second);
}

// ---- taps -------------------------------------------------------------------------

glm::vec2 MemoCardController::CardScreen(int card) const {
    // An index out of range gives (-1, -1) instead of reading past the cards.
    if (card < 0 || card >= static_cast<int>(parts_.cards.size()))
        return glm::vec2(-1.0f);
    return games::ScreenOf(parts_.camera.get(), parts_.cards[static_cast<size_t>(card)].card.get());
}

void MemoCardController::ReadTouches() {
    const engine::Camera* camera = parts_.camera.get();
    if (!camera)
        return;
    for (const glm::vec2 at : games::BegunTouches(*camera)) {
        for (int c : currentCards_) {
            const engine::Object* o = parts_.cards[static_cast<size_t>(c)].card.get();
            if (!o)
                continue;
            // The test uses an upright box of cardSize around the centre and ignores the card's
            // slight tilt. A width of 1.6 accepts touches up to 0.8 to either side.
            const glm::vec2 d = glm::abs(at - glm::vec2(o->transform().position()));
            if (d.x <= config_.cardSize.x * 0.5f && d.y <= config_.cardSize.y * 0.5f) {
                OnCardButtonClick(c);
                // Each touch reaches one card at most, the earliest in play order where cards
                // overlap, even if that card refuses it.
                break;
            }
        }
    }
}

void MemoCardController::Update() {
    ReadTouches();
    background_.Step(parts_.camera.get(), engine::Time::deltaTime());
}

void MemoCardController::Play(const char* sound) const {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(sound);
}

// Does nothing when there is no audio object or no source for that name.
void MemoCardController::Stop(const char* sound) const {
    if (auto* audio = Brimo::AudioInGame::Instance())
        if (auto* source = audio->GetAudioSourceByNameSound(sound))
            source->Stop();
}
