/*
 * Runs the match around one potato and one turning speed shared by the whole ring. InitGame shows
 * the potato in the first hand, and StartGame opens play by aiming the holder and setting the
 * speed. A lost potato comes in through ModifyScore, which scores it and starts ResetAfterDelay to
 * bring the potato back. Holding is the common gate for scoring, speeding up and resetting, while
 * stopped_ is set once in Update and not cleared again.
 */
#include "games/reflex/hot-potato/hot_potato_game_manager.h"

#include "games/reflex/hot-potato/hot_potato.h"
#include "games/reflex/hot-potato/hot_potato_character.h"

#include "services/revive/string_popup_revival_bot_mode.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/random/random.h"

using Brimo::MatchLink;

// ---- set-up -----------------------------------------------------------------------

HotPotatoGameManager* HotPotatoGameManager::Get() {
    // Null when the current manager belongs to another game, so callers test the result.
    return dynamic_cast<HotPotatoGameManager*>(BasicGameManager::Instance());
}

void HotPotatoGameManager::Awake() {
    BasicGameManager::Awake();
    if (isDestroyedBySingleton)
        return;
    // The game's own tree: the ring is woken with it.
    engine::Object* root = &object();
    while (root->parent())
        root = root->parent();
    // The id is the index: one outside 0 to 5 is passed over, and a place nobody fills stays an
    // empty handle, which Character returns as null.
    for (HotPotatoCharacter* c : root->GetComponentsInChildren<HotPotatoCharacter>(true))
        if (c->characterID >= 0 && c->characterID < NUM_CHAR)
            characters_[static_cast<std::size_t>(c->characterID)] =
                c->handleAs<HotPotatoCharacter>();
}

void HotPotatoGameManager::InitGame() {
    BasicGameManager::InitGame();
    // Blue's points go on a revive (below); red keeps its own.
    ActionRobotRevivalPlayerRed.Clear();
    TitlePopupRevivalBotMode = StringPopupRevivalBotMode::ReviveSamePoint;
    // Shown in the first hand through the count; the throw waits for its end.
    AttachPotatoToCharacter(0);
}

void HotPotatoGameManager::RevivalPlayerRed() {
    BasicGameManager::RevivalPlayerRed();
    SetP2Score(0);
}

void HotPotatoGameManager::StartGame() {
    BasicGameManager::StartGame();
    started_ = true;
    // Attached before the reset, because ResetToFirstShot finds the character to aim through the
    // potato's HolderID.
    AttachPotatoToCharacter(0);
    ResetToFirstShot();
}

HotPotatoCharacter* HotPotatoGameManager::Character(int id) const {
    if (id < 0 || id >= NUM_CHAR)
        return nullptr;
    return characters_[static_cast<std::size_t>(id)].get();
}

// ---- every frame ------------------------------------------------------------------

bool HotPotatoGameManager::Holding() const {
    return !started_ || stopped_ || isEnded || match.Ended() || match.OfferUp() ||
           MatchLink::State() == GameState::END || engine::Time::timeScale() < kLeastTimeScale;
}

// Everything stops at the first end, whoever reported it.
void HotPotatoGameManager::Update() {
    // Stopping the routines also drops a reset still waiting, so no potato comes back after the
    // end.
    if (!stopped_ && (isEnded || match.Ended() || MatchLink::State() == GameState::END)) {
        stopped_ = true;
        StopAllRoutines();
    }
    if (!Holding())
        AccelRotateSpeed();
}

void HotPotatoGameManager::AccelRotateSpeed() {
    const HotPotatoCharacter* first = Character(0);
    if (firstShot || !first)
        return;
    // The limit is tested before the step, so the speed can pass it by less than one frame's gain:
    // 299.9 with 10 a second over 0.016 s gives 300.06, and then it stays there.
    if (currentRotateSpeed < first->rotateSpeedMax)
        currentRotateSpeed += first->rotateSpeedAccel * engine::Time::deltaTime();
}

// ---- the potato -------------------------------------------------------------------

void HotPotatoGameManager::AttachPotatoToCharacter(int id) {
    HotPotato* potato = HotPotato::Instance();
    HotPotatoCharacter* c = Character(id);
    if (!potato || !c)
        return;
    engine::Object* hand = c->ballHolder.get();
    potato->AttachToCharacter(id, hand ? *hand : c->object());
    UpdateHandOfAllCharacters(id);
}

void HotPotatoGameManager::UpdateHandOfAllCharacters(int holderID) {
    // Holder and catcher both reach out; with holder 5 these are 5 and, by the wrap, 0.
    for (int i = 0; i < NUM_CHAR; ++i)
        if (HotPotatoCharacter* c = Character(i))
            c->ShowArms(i == holderID || i == (holderID + 1) % NUM_CHAR);
}

void HotPotatoGameManager::ResetToFirstShot() {
    const HotPotato* potato = HotPotato::Instance();
    HotPotatoCharacter* holder = potato ? Character(potato->HolderID) : nullptr;
    if (!holder)
        return;
    // The holder starts out aimed at its catcher, and the speed drops back to the free-shot value.
    // While firstShot is set, AccelRotateSpeed adds nothing.
    if (const HotPotatoCharacter* next = Character(holder->NextCharacter()))
        holder->LookAt(glm::vec2(next->transform().position()));
    currentRotateSpeed = holder->rotateSpeed;
    firstShot = true;
}

// ---- scores -----------------------------------------------------------------------

void HotPotatoGameManager::ModifyScore(GamePlayer player, int amount, bool isNoti) {
    // A loss reported while the match holds neither scores nor starts a second reset.
    if (Holding())
        return;
    BasicGameManager::ModifyScore(player, amount, isNoti);
    StartRoutine(ResetAfterDelay());
}

// Waits out the delay, then any notice or offer still up, so the next throw comes
// only when the match runs again.
engine::Routine HotPotatoGameManager::ResetAfterDelay() {
    co_await engine::WaitForSeconds{resetDelay};
    // Holding stays true for good once stopped_ is set, so the loop must test stopped_ too or it
    // would never finish.
    while (Holding() && !stopped_)
        co_await engine::NextFrame{};
    if (stopped_)
        co_return;
    HotPotato* potato = HotPotato::Instance();
    if (!potato)
        co_return;
    potato->Reset();
    AttachPotatoToCharacter(engine::Random::Range(0, 2) == 1 ? 5 : 0);
    ResetToFirstShot();
}
