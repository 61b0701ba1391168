/*
 * Runs a two-sided cutting duel in which items appear one at a time and two sabres race to cut
 * them. A button press or the bot starts a swing; at the middle of the swing the sabre asks the
 * item list what is on show and passes it to the controller, which either stuns the side or sends
 * the fruit flying and scores. Each score leads to a win check, then to the match end or a revive
 * offer. The controller's Holding gates nearly every step, and isSpawn tells whether there is
 * something to cut. Items and sabres reach the controller through its shared handle.
 */
#include "games/reflex/fruit-duel/fruit_duel.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/selectable.h"
#include "services/revive/string_popup_revival_bot_mode.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace {

Brimo::FruitDuelController* Game() {
    return Brimo::FruitDuelController::shared();
}

// No controller counts as a hold, so the item loop waits instead of drawing.
bool GameHolds() {
    const Brimo::FruitDuelController* g = Game();
    return !g || g->Holding();
}

void Play(const char* sound) {
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play(sound);
}

// A picture and its shadow are turned together.
void Turn(engine::Handle<engine::Object>& h, float degrees) {
    if (engine::Object* o = h.get())
        o->transform().setLocalEulerAngles({0.0f, 0.0f, degrees});
}

} // namespace

// ---- items ---------------------------------------------------------------------

void ItemController::Start() {
    StartRoutine(EnumFruitShow());
}

void ItemController::HideAllItem() {
    for (engine::Handle<FruitItem>& h : listItems)
        if (FruitItem* item = h.get()) {
            item->isShowing = false;
            item->object().SetActive(false);
        }
}

// Both tests are needed: Hide clears the flag without switching the object off, and ResetPos
// switches the object off without clearing the flag.
FruitItem* ItemController::OnShow() const {
    for (const engine::Handle<FruitItem>& h : listItems)
        if (FruitItem* item = h.get(); item && item->isShowing && item->object().activeSelf())
            return item;
    return nullptr;
}

// Candidates are gathered before HideAllItem clears the flags, so the item shown last cannot be
// drawn twice in a row, even if it was cut and has already left. When no item is free, nothing
// changes and the result is false.
bool ItemController::ShowNext() {
    std::vector<FruitItem*> free;
    for (engine::Handle<FruitItem>& h : listItems)
        if (FruitItem* item = h.get(); item && !item->isShowing)
            free.push_back(item);
    if (free.empty())
        return false;
    FruitItem* next = free[static_cast<std::size_t>(engine::Random::Range(0, int(free.size())))];
    Brimo::FruitDuelController* game = Game();
    if (game)
        game->isSpawn = false;
    HideAllItem();
    next->Show();
    // Opens the buttons again. ResetPos closes them when a cut item leaves, so presses in the gap
    // before the next item do nothing.
    if (game)
        game->isSpawn = true;
    return true;
}

// Runs for the whole game; a held match draws nothing until it goes on.
engine::Routine ItemController::EnumFruitShow() {
    for (;;) {
        // Checks every frame during a hold, so a fresh item is drawn as soon as play goes on,
        // without waiting out itemSeconds.
        if (GameHolds()) {
            co_await engine::WaitForEndOfFrame{};
            continue;
        }
        ShowNext();
        co_await engine::WaitForSeconds{itemSeconds};
    }
}

void FruitItem::Show() {
    object().SetActive(true);
    const float degrees = static_cast<float>(engine::Random::Range(0, 360));
    Turn(topSprite, degrees);
    Turn(topShadow, degrees);
    // Fly leaves the picture on the far side, so it is brought home before it is seen again.
    if (engine::Object* pic = topSprite.get())
        pic->transform().setLocalPosition(originalPos);
    isShowing = true;
    isCuted = false;
}

void FruitItem::Hide() {
    if (auto* game = Game())
        game->isSpawn = false;
    isShowing = false;
}

// q.z is a quaternion component between -1 and 1, not an angle in degrees, so one jolt turns the
// item back by 29 to 31 degrees. An unturned item gets exactly -30.
void FruitItem::Jolt() {
    const glm::quat q = transform().rotation();
    const glm::vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({e.x, e.y, e.z + (q.z - 30.0f)});
}

// Red's fruit flies to +flyTo and blue's to -flyTo, each away from the side that cut it.
void FruitItem::CutFruit(bool isRed, float flyTo, float flySeconds, float leaveWait) {
    StartRoutine(Fly(isRed ? flyTo : -flyTo, flySeconds, leaveWait));
}

// Straight at an even pace to the far side, then off the table a moment later.
engine::Routine FruitItem::Fly(float toY, float seconds, float wait) {
    engine::Object* pic = topSprite.get();
    if (pic) {
        const glm::vec3 from = pic->transform().position();
        // The share k is capped at 1, so the last step lands exactly on toY however long the frame
        // was. At half of the time k is 0.5 and the picture is halfway. With zero seconds the loop
        // is skipped and nothing is divided.
        for (float t = 0.0f; t < seconds;) {
            co_await engine::WaitForEndOfFrame{};
            t += engine::Time::deltaTime();
            const float k = std::min(t / seconds, 1.0f);
            pic->transform().setPosition({from.x, from.y + (toY - from.y) * k, from.z});
        }
    }
    co_await engine::WaitForSeconds{wait};
    ResetPos();
}

// Leaves isShowing set, which keeps this item out of the next draw.
void FruitItem::ResetPos() {
    if (auto* game = Game())
        game->isSpawn = false;
    if (engine::Object* pic = topSprite.get())
        pic->transform().setLocalPosition({originalPos.x, originalPos.y, 0.0f});
    object().SetActive(false);
}

// ---- sabres --------------------------------------------------------------------

void FruitSaberController::Cut() {
    if (swinging_)
        return;
    swinging_ = true;
    StartRoutine(Swing());
}

void FruitSaberController::Tint(float shade) {
    if (engine::Object* b = blade.get())
        if (auto* sprite = b->GetComponent<engine::SpriteRenderer>())
            sprite->color = {shade, shade, shade, 1.0f};
}

// The sabre turns from its rest to the middle (the blade over the item), on past
// it, and back; the code decides what the blade meets at the sweep.
engine::Routine FruitSaberController::Swing() {
    const float base = isPlayerRed ? 0.0f : 180.0f;
    // With a restDegrees of 50 the angle falls from 50 to 0 during the sweep, goes on to -30 in
    // the first half of the way back, and returns to 50 in the second. Blue's sabre does the same
    // from a base of 180.
    const float past = -restDegrees * 0.6f;
    for (float t = 0.0f; t < swingSeconds;) {
        co_await engine::WaitForEndOfFrame{};
        const float before = t;
        t += engine::Time::deltaTime();
        float a;
        if (t < sweepSeconds)
            a = restDegrees * (1.0f - t / sweepSeconds);
        else {
            // The lower limit avoids a division by zero when the sweep takes up the whole swing.
            const float back = std::max(swingSeconds - sweepSeconds, 1e-3f);
            const float k = std::min((t - sweepSeconds) / back, 1.0f);
            a = k < 0.5f ? past * (k * 2.0f) : past + (restDegrees - past) * (k - 0.5f) * 2.0f;
        }
        transform().setLocalEulerAngles({0.0f, 0.0f, base + a});
        // True in the one frame that crosses sweepSeconds, even if a long frame jumps well past
        // it. This needs a sweepSeconds above zero and not above swingSeconds; otherwise the blade
        // never meets anything.
        if (before < sweepSeconds && t >= sweepSeconds) {
            auto* game = Game();
            // The item is looked up now and not at the press, so one that appeared in between is
            // the one that gets hit.
            ItemController* items = game ? game->items.get() : nullptr;
            if (FruitItem* item = items ? items->OnShow() : nullptr)
                game->BladeHit(isPlayerRed, *item);
        }
    }
    transform().setLocalEulerAngles({0.0f, 0.0f, base + restDegrees});
    swinging_ = false;
}

void FruitSaberController::CutSuccess() {
    Tint(1.0f);
}

// The stun is kept by a timer, whatever the drawn failure does.
void FruitSaberController::CutFail() {
    Tint(0.4f);
    // A running timer is replaced, so an older one cannot end the new stun early.
    if (stun_)
        StopRoutine(stun_);
    stun_ = StartRoutine(Stun());
}

engine::Routine FruitSaberController::Stun() {
    co_await engine::WaitForSeconds{stunSeconds};
    // Cleared first, so CutFail never tries to stop a timer that has already run out.
    stun_ = {};
    EndStun();
}

// Lifts the block that BladeHit set for this side.
void FruitSaberController::EndStun() {
    Tint(1.0f);
    if (auto* game = Game())
        (isPlayerRed ? game->isBlockedRed : game->isBlockedBlue) = false;
}

// ---- the match -----------------------------------------------------------------

namespace Brimo {

using NotiType = NotiForInterAds::ScoreNotiType;

void FruitDuelController::Awake() {
    shared_ = handleAs<FruitDuelController>();
}

void FruitDuelController::Start() {
    // The callback is set before the count starts, so its end cannot be missed. countOver_ must be
    // true before CheckWinLose, which does nothing until then.
    match_.OnCountdownEnd([this] {
        countOver_ = true;
        if (!match_.Ended() && MatchLink::State() != GameState::END)
            MatchLink::SetState(GameState::PLAY);
        CheckWinLose(); // a side may have reached the target during the count
    });
    match_.StartCountdown();
    Invoke("SetUpGame", 1.5f, [this] { SetPvPOrCom(); });
}

void FruitDuelController::OnDestroy() {
    // The callbacks given to the match capture this object, so they are dropped before it goes.
    match_.Disconnect();
}

// Any time scale below 1 holds the game, slow motion as well as a full pause.
bool FruitDuelController::Holding() const {
    return decided_ || match_.Ended() || match_.OfferUp() || MatchLink::State() == GameState::END ||
           engine::Time::timeScale() < 1.0f;
}

void FruitDuelController::SetPvPOrCom() {
    // A second run would add the click handlers again and start another bot.
    if (wired_)
        return;
    wired_ = true;
    // Set before SetCom, because the bot's loop compares its score with this target from the
    // start.
    maxScore = MatchLink::UseReduceWinPoint() ? 5 : 10;
    isBot = !MatchLink::PvsP();
    if (isBot)
        SetCom();
    else
        SetPvP();
}

void FruitDuelController::SetPvP() {
    if (engine::ui::Button* b = buttonTop.get())
        b->onClick.Add([this] { OnButtonTopClick(); });
    if (engine::ui::Button* b = buttonBottom.get())
        b->onClick.Add([this] { OnButtonBottomClick(); });
}

// The top button gets no handler here; the bot drives blue's sabre directly and skips Press and
// its button lock.
void FruitDuelController::SetCom() {
    if (engine::ui::Button* b = buttonBottom.get())
        b->onClick.Add([this] { OnButtonBottomClick(); });
    const BotState level = MatchLink::Level();
    // Any strength but Normal and Hard plays Easy.
    const std::size_t i = level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0;
    bot_ = StartRoutine(Bot(config.botReaction[i]));
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

void FruitDuelController::OnButtonBottomClick() {
    Press(true);
}

void FruitDuelController::OnButtonTopClick() {
    Press(false);
}

// A press with nothing to cut, or while stunned, does nothing and keeps the
// button free.
void FruitDuelController::Press(bool isRed) {
    engine::ui::Button* button = (isRed ? buttonBottom : buttonTop).get();
    if (!isSpawn || (isRed ? isBlockedRed : isBlockedBlue) || Holding())
        return;
    // The lock set by the last press is checked here too, so a direct call cannot get past it.
    // Without a button the sabre still cuts, but no lock applies.
    if (button && !button->interactable)
        return;
    if (FruitSaberController* saber = (isRed ? redController : blueController).get())
        saber->Cut();
    if (button) {
        button->interactable = false;
        StartRoutine(Unlock(button->handleAs<engine::ui::Button>()));
    }
}

// Takes a handle, as the button may be gone when the wait is over.
engine::Routine FruitDuelController::Unlock(engine::Handle<engine::ui::Button> button) {
    co_await engine::WaitForSeconds{config.buttonLock};
    if (engine::ui::Button* b = button.get())
        b->interactable = true;
}

void FruitDuelController::BladeHit(bool isRed, FruitItem& item) {
    if (Holding())
        return;
    bool& blocked = isRed ? isBlockedRed : isBlockedBlue;
    FruitSaberController* saber = (isRed ? redController : blueController).get();
    if (blocked)
        return;
    // Striking a bomb blocks the side and leaves the bomb in place, so the other side can still
    // strike it.
    if (!item.isFruit) {
        blocked = true;
        Play(kFailSound);
        item.Jolt();
        if (saber)
            saber->CutFail();
        return;
    }
    if (saber)
        saber->CutSuccess();
    // The first blade to arrive takes the fruit. A second one during the flight scores nothing.
    if (item.isCuted)
        return;
    Play(kCutSound);
    item.CutFruit(isRed, config.flyTo, config.flySeconds, config.leaveWait);
    item.isCuted = true;
    SetScore(isRed, 1);
}

void FruitDuelController::SetScore(bool isPlayer1, int score) {
    if (Holding())
        return;
    int& points = isPlayer1 ? player1Score : player2OrComScore;
    points = std::clamp(points + score, 0, maxScore);
    // The total is passed by value, so the delayed report carries the score as it stood at this
    // cut, even if another point follows within the half second.
    StartRoutine(ReportLater(isPlayer1 ? GamePlayer::P1 : GamePlayer::P2, points));
    CheckWinLose();
}

engine::Routine FruitDuelController::ReportLater(GamePlayer player, int points) {
    co_await engine::WaitForSeconds{0.5f};
    if (!match_.Ended())
        MatchLink::ReportScore(player, points, NotiType::HasScore, true, 1);
}

// Nothing is won before the count ends; the result follows a second later.
void FruitDuelController::CheckWinLose() {
    if (decided_ || match_.Ended() || !countOver_)
        return;
    // Red is tested first, so if both sides reached the target during the count, red wins. Setting
    // decided_ makes Holding true, which stops further cuts and a second Finish.
    if (player1Score >= maxScore) {
        decided_ = true;
        StartRoutine(Finish(true));
    } else if (player2OrComScore >= maxScore) {
        decided_ = true;
        StartRoutine(Finish(false));
    }
}

engine::Routine FruitDuelController::Finish(bool redWon) {
    co_await engine::WaitForSeconds{1.0f};
    // Only a loss to the bot leads to the revive offer; a blue win between two players ends the
    // match at once.
    if (redWon || !isBot) {
        match_.End(redWon ? GamePlayer::P1 : GamePlayer::P2);
    } else {
        // The match holds on the offer until a revive comes back.
        match_.OfferRevive(StringPopupRevivalBotMode::ReviveSamePoint);
    }
    // While an offer is open the match has not ended, so the item loop is left running and can go
    // on after a revive.
    if (match_.Ended())
        StopEverything();
}

// At the end every routine of the game stops and no button cuts again.
void FruitDuelController::StopEverything() {
    isSpawn = false;
    CancelInvoke();
    // Routines belong to the object that started them, so the list, each item and each sabre are
    // stopped separately. The controller's own come last, as this is called from its Finish
    // routine.
    if (ItemController* list = items.get()) {
        list->StopAllRoutines();
        for (engine::Handle<FruitItem>& h : list->listItems)
            if (FruitItem* item = h.get())
                item->StopAllRoutines();
    }
    for (auto* saber : {redController.get(), blueController.get()})
        if (saber)
            saber->StopAllRoutines();
    for (auto* button : {buttonTop.get(), buttonBottom.get()})
        if (button)
            button->interactable = false;
    StopAllRoutines();
}

// A watched revive: blue starts again from nothing and the bot plays on.
void FruitDuelController::RevivalPlayerRed() {
    if (match_.Ended())
        return;
    // The score is cleared before decided_, or CheckWinLose would find blue still at the target
    // and end the round again. Red keeps its points.
    player2OrComScore = 0;
    MatchLink::ReportScore(GamePlayer::P2, 0, NotiType::HasScore, false, 1);
    decided_ = false;
    CheckWinLose();
    // The old bot may have left its loop at the target or may still be resting, in which case it
    // would carry on beside the new one.
    if (bot_)
        StopRoutine(bot_);
    const BotState level = MatchLink::Level();
    const std::size_t i = level == BotState::Hard ? 2 : level == BotState::Normal ? 1 : 0;
    bot_ = StartRoutine(Bot(config.botReaction[i]));
}

// The bot cuts blindly whatever is on show, fruit or bomb.
engine::Routine FruitDuelController::Bot(float reaction) {
    while (player2OrComScore < maxScore) {
        if (match_.Ended() || MatchLink::State() == GameState::END)
            co_return;
        if (Holding()) {
            co_await engine::WaitForEndOfFrame{};
            continue;
        }
        const ItemController* list = items.get();
        if (isSpawn && list && list->OnShow() && !isBlockedBlue) {
            if (reaction > 0.0f)
                co_await engine::WaitForSeconds{reaction};
            // The hold is tested again because the match may have stopped during the reaction
            // time.
            if (!Holding())
                if (FruitSaberController* saber = blueController.get())
                    saber->Cut();
        }
        // Rests on every pass, with or without a cut, which also keeps the loop from spinning when
        // nothing is on show.
        co_await engine::WaitForSeconds{config.botRest};
    }
}

} // namespace Brimo
