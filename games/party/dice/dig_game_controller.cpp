/*
 * Turns taps into throws and the resting dice into a sum, with the manager holding the dice
 * themselves. It also passes the manager's count changes on through its own event, so a listener
 * needs to know only this controller.
 */
#include "games/party/dice/dig_game_controller.h"

#include "games/common/decider_tool.h"
#include "games/party/dice/dig_dice.h"
#include "games/party/dice/dig_dice_manager.h"

#include "shell/framework/match_link.h"

// ---- set-up

void DIG_GameController::Awake() {
    Brimo::MatchLink::SetState(GameState::PLAY);
}

void DIG_GameController::Start() {
    if (DIG_DiceManager* m = diceManager.get()) {
        // Works whichever Start runs first: a later count arrives through the event, an earlier
        // one is copied from currentDice below.
        m->callback_UpdateDice.Add(this, [this](int count) {
            dice = count;
            callback_UpdateDice.Invoke(count);
        });
        dice = m->currentDice;
    }
}

// ---- update

void DIG_GameController::Update() {
    if (games::ToolTapped(true) && AllStopped())
        ThrowAll();
}

void DIG_GameController::ThrowAll() {
    if (DIG_DiceManager* m = diceManager.get()) {
        for (DIG_Dice* d : m->Dice())
            d->RollDice();
        ++throws_;
    }
}

bool DIG_GameController::AllStopped() const {
    const DIG_DiceManager* m = diceManager.get();
    // Without a manager nothing counts as stopped, so Update never throws; an empty list does
    // count as stopped.
    if (!m)
        return false;
    for (const DIG_Dice* d : m->Dice())
        if (!d->IsDiceStopped())
            return false;
    return true;
}

int DIG_GameController::DetermineFace() const {
    DIG_DiceManager* m = diceManager.get();
    if (!m || !AllStopped())
        return 0;
    // Whatever a die rests on (the felt, the rim, another die), its top face counts.
    int sum = 0;
    // Two dice showing 3 and 5 give 8; a die with no reading yet adds 0.
    for (DIG_Dice* d : m->Dice())
        sum += d->ReadFace();
    return sum;
}

void DIG_GameController::AddDice() {
    if (DIG_DiceManager* m = diceManager.get())
        m->AddDice();
}

void DIG_GameController::MinusDice() {
    if (DIG_DiceManager* m = diceManager.get())
        m->MinusDice();
}
