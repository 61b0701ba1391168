/*
 * Paces the quick duel with one endless routine that calls the duel's BeginTurn, EndTurn and
 * ResetTurn in that order. The displayed text is also the lock: Locked compares it with `kLocked`,
 * so changing what is shown changes whether picks are taken.
 */
#include "games/party/rock-paper-scissors-b/count_down.h"

#include "games/party/rock-paper-scissors-b/rps_duel_controller.h"

#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace {
// shown returns a reference, so its fallback has to be an object that outlives the call.
const std::string kNothing;
}

// ---- set-up --------------------------------------------------------------------

void CountDown::Awake() {
    instance_ = handleAs<CountDown>();
    Show(kLocked); // no choice before the first count
}

void CountDown::Start() {
    StartRoutine(CountdownDelay());
}

void CountDown::OnDestroy() {
    if (instance_.get() == this)
        instance_.reset();
}

// ---- update --------------------------------------------------------------------

bool CountDown::Locked() {
    const CountDown* c = Instance();
    return !c || c->shown() == kLocked;
}

const std::string& CountDown::shown() const {
    const engine::ui::Text* text = myText.get();
    return text ? text->text : kNothing;
}

engine::Routine CountDown::CountdownDelay() {
    co_await engine::WaitForSeconds{firstDelay};
    StartRoutine(StartCountdown());
}

engine::Routine CountDown::StartCountdown() {
    for (;;) {
        // The handle is read again after each wait, since the duel may have been destroyed
        // meanwhile.
        Brimo::RPSGameController* duel = game.get();
        if (!duel || duel->EndGame() != 0)
            co_return;
        countdownTime = 3;
        duel->BeginTurn();
        while (countdownTime > 0) {
            // The cast drops the decimals that std::to_string would print for a float.
            Show(std::to_string(static_cast<int>(countdownTime)));
            co_await engine::WaitForSeconds{step};
            countdownTime -= 1;
        }
        // Locks before judging, so a late press can't alter the turn. By default a round takes 3 *
        // 0.8 + 1 = 3.4 s.
        Show(kLocked);
        if (Brimo::RPSGameController* d = game.get())
            d->EndTurn();
        co_await engine::WaitForSeconds{resetDelay};
        if (Brimo::RPSGameController* d = game.get())
            d->ResetTurn();
    }
}

// ---- draw ----------------------------------------------------------------------

void CountDown::Show(const std::string& text) {
    if (engine::ui::Text* t = myText.get())
        t->text = text;
}
