/*
 * Counts the pieces in one lane and marks it full, driven by the game system's CheckFullRow
 * signal.
 */
#include "games/board/connect-four/connect_four_input.h"

#include "games/board/connect-four/connect_four_system.h"

#include "engine/core/object.h"

void Connect4Input::Listen(Connect4System& system) {
    full_ = system.CheckFullRow.Connect(this, &Connect4Input::CheckFull);
}

void Connect4Input::CheckFull(int x) {
    // The signal carries a lane number, so each listener ignores the others' pieces.
    if (x != lane)
        return;
    // The piece that fills the last slot closes the lane; the held piece then refuses to drop
    // there.
    if (++countPiece >= Connect4System::kSlots)
        Row = kFull;
}

void Connect4Input::SetHighLight(bool on) {
    if (engine::Object* light = HighLight.get())
        light->SetActive(on);
}
