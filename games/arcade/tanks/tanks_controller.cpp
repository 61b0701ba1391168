/*
 * Sets up a match against a person or the bot by switching scene objects on and off, and picks the
 * number of lives played for. Only the bot setup registers the revive handler, which reopens a
 * beaten match by raising red's score and the target together.
 */
#include "games/arcade/tanks/tanks_controller.h"

#include "games/arcade/tanks/tanks_com.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "services/revive/string_popup_revival_bot_mode.h"

namespace Brimo {
namespace {

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.get())
        obj->SetActive(on);
}

} // namespace

void TanksController::SetWinScoreAndStart() {
    winScore = MatchLink::UseReduceWinPoint() ? kShortLives : kLives;
    isIncreasePoint = false;
}

void TanksController::SetPvPEnviroment() {
    Show(Player2Input, true);
    Show(ComInput, false);
    Show(Tanks, true);
}

void TanksController::SetComEnviroment() {
    Show(Player2Input, false);
    Show(ComInput, true);
    if (::TanksCom* com = tanksCom.get())
        com->SetBot(difficulty);
    Show(Tanks, true);
    match.OnRevive([this] { ReviveButtonOnClick(); });
    stringPopupRevivalBotMode = StringPopupRevivalBotMode::ReviveWithFullHealth;
}

void TanksController::CheckWinLose() {
    // Set before the base check runs, so the mode is already in place there.
    stringPopupRevivalBotMode = StringPopupRevivalBotMode::ReviveWithFullHealth;
    ZorvController::CheckWinLose();
}

void TanksController::ReviveButtonOnClick() {
    isWin = false;
    // Play resumes at normal speed, whatever time scale was in force when red lost.
    engine::Time::setTimeScale(1.0f);
    Show(Tanks, true);
    const int lives = MatchLink::UseReduceWinPoint() ? kShortReviveLives : kReviveLives;
    redPlayerScore = lives;
    Report(true, false);
    // Later hits clamp to the target, so it rises with the revive.
    winScore = lives;
}

} // namespace Brimo
