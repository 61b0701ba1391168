/*
 * Holds one side's pick and shows it on the hand and the button row. resetHand clears the pick and
 * opens the row, changeResult records presses while it is open, and showResult reveals the last
 * one after the game controller has locked the row. `Result` doubles as the index of the hand
 * picture and the sign passed to the row. The bot inherits all of this but gets its `Result` from
 * RandomResult.
 */
#include "games/party/rock-paper-scissors-a/rps_player_controller.h"

#include "games/party/rock-paper-scissors-a/rps_button.h"

#include "games/common/hand_signs.h"

#include "shell/audio_in_game.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"

// ---- set-up --------------------------------------------------------------------

void RPS_PlayerController::Start() {
    layers_.Collect(HandSprites);
}

// ---- the turn ------------------------------------------------------------------

void RPS_PlayerController::resetHand() {
    Result = None;
    games::PlayFromStart(Anim.get(), "RPS_Rotation");
    changeSprite(None);
    if (RPS_ButtonController* row = ButtonBar.get())
        row->ResetButtonListState();
    ChangeSortingLayer(kRestOrder);
    EnableChoose();
}

// The last valid press before the lock counts. A side without a row can't pick this way.
void RPS_PlayerController::changeResult(int res) {
    RPS_ButtonController* row = ButtonBar.get();
    if (!row || row->isLock() || res < Sicrios || res > Paper)
        return;
    Result = static_cast<ResType>(res);
    row->ChangeButtonListStateOnSelection(res);
}

void RPS_PlayerController::showResult() {
    games::PlayFromStart(Anim.get(), Result == None ? "RPS_HandScale" : "Empty");
    if (RPS_ButtonController* row = ButtonBar.get())
        row->showButtonResultListState(Result);
    changeSprite(Result);
}

// Shows one picture and hides the others; None is 3 and so selects the fourth.
void RPS_PlayerController::changeSprite(ResType res) {
    for (int i = 0; i < static_cast<int>(HandSprites.size()); ++i)
        if (engine::Object* picture = HandSprites[i].get())
            picture->SetActive(i == res);
}

void RPS_PlayerController::ChangeSortingLayer(int order) {
    layers_.SetOrder(order);
}

void RPS_PlayerController::EnableChoose() {
    if (RPS_ButtonController* row = ButtonBar.get())
        row->EnableButtonListState();
}

void RPS_PlayerController::DisableChoose() {
    if (RPS_ButtonController* row = ButtonBar.get())
        row->DisableButtonListState();
}

void RPS_PlayerController::HideButton() {
    if (RPS_ButtonController* row = ButtonBar.get())
        row->HideButton();
}

// Lifts the hand from order -10 to -5 while it grows; the next resetHand puts it back.
void RPS_PlayerController::PlayWinAnim() {
    games::PlayFromStart(Anim.get(), "RPS_BigHandScale");
    ChangeSortingLayer(kWinOrder);
}

void RPS_PlayerController::PlayIdelAnim() {
    StartRoutine(IdleAnim());
}

void RPS_PlayerController::PlayWinSound(ResType res) {
    StartRoutine(WinSound(res));
}

// After a draw the hand sways while the next count runs; the pick stays the
// player's own (none until a button is pressed).
engine::Routine RPS_PlayerController::IdleAnim() {
    // The next turn's resetHand starts "RPS_Rotation" right after a draw, so the delay lets the
    // idle animation take over from it.
    co_await engine::WaitForSeconds{kIdleDelay};
    games::PlayFromStart(Anim.get(), "RPS_Idle");
}

// `res` is a copy, so a reset during the wait can't change the sound. The range check keeps None,
// 3, out of the table of three.
engine::Routine RPS_PlayerController::WinSound(ResType res) {
    co_await engine::WaitForSeconds{kWinSoundDelay};
    static constexpr const char* kSounds[] = {"Clang123", "CrashCar123", "BookPage123"};
    if (res >= Sicrios && res <= Paper)
        if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
            audio->Play(kSounds[res]);
}

// ---- the bot -------------------------------------------------------------------

RPS_PlayerController::ResType RPS_ComputerController::RandomResult() const {
    const RPS_PlayerController* other = competitor.get();
    const ResType a = other ? other->Result : None;
    if (a == None)
        return static_cast<ResType>(engine::Random::Range(0, games::kSignCount));
    // One draw is split into three bands. With `winRate` 0.4 the second limit is 0.4 + 0.6 * 0.5 =
    // 0.7: 0.3 beats the pick, 0.6 loses to it and 0.8 copies it for a draw.
    const float r = engine::Random::Value();
    if (r < winRate)
        return static_cast<ResType>(games::SignBeating(a));
    if (r < winRate + (1.0f - winRate) * 0.5f)
        return static_cast<ResType>(games::SignLosingTo(a));
    return a;
}
