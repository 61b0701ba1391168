/*
 * Runs the match around two snakes. The end of the countdown shows them, a head that hits the
 * other's body reports a point through UpdateScore, and once that head has waited it calls
 * SetRestart, which puts both snakes back whoever won the point.
 */
#include "games/arcade/snakes/snakes_controller.h"

#include "games/arcade/snakes/snakes_head.h"
#include "games/arcade/snakes/snakes_input.h"

#include "engine/core/object.h"

#include <algorithm>

namespace Brimo {
namespace {

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.get())
        obj->SetActive(on);
}

} // namespace

::SnakesHead* SnakesController::Head(int side) const {
    engine::Object* o = Players[side].get();
    return o ? o->GetComponentInChildren<::SnakesHead>(true) : nullptr;
}

void SnakesController::SetWinScoreAndStart() {
    winScore = kWinScore;
    isIncreasePoint = true;
    match.OnCountdownEnd([this] { SetStart(); });
}

void SnakesController::SetPvPEnviroment() {
    Show(Player2Input, true);
    Show(ComInput, false);
}

void SnakesController::SetComEnviroment() {
    Show(Player2Input, false);
    if (::SnakesCom* com = snakesCom.get())
        com->SetBot(difficulty);
    Show(ComInput, true);
    match.OnRevive([this] { RevivalPlayerRed(); });
}

void SnakesController::SetStart() {
    for (const auto& p : Players)
        Show(p, true);
}

void SnakesController::SetRestart(bool) {
    for (int side = 0; side < 2; ++side)
        if (::SnakesHead* head = Head(side))
            head->SetPlay();
}

void SnakesController::UpdateScore(bool isRedPlayer, int score, bool isNoti) {
    int& side = isRedPlayer ? redPlayerScore : bluePlayerScore;
    // The inner max keeps the upper bound from falling below 0, since clamp is undefined when its
    // bounds cross. With winScore 3 and point 1, a side already at 3 stays at 3.
    side = std::clamp(side + score * point, 0, std::max(0, winScore));
    Report(isRedPlayer, isNoti);
    CheckWinLose();
}

void SnakesController::RevivalPlayerRed() {
    isWin = false;
    bluePlayerScore = 0;
    // Adds 0 to the score just cleared: the call is there to report it and run the win check
    // again.
    UpdateScore(false, 0, false);
    // Only the revived side starts again; the bot's snake plays on as it was.
    if (::SnakesHead* red = Head(0))
        red->RevivalPlayerRed();
}

} // namespace Brimo
