/*
 * Plugs the table-push play into the ZorvController base: it sets the target score, starts
 * TTBGameplay, hands it the right banner after a point and keeps the revive offer from stalling
 * the match.
 */
#include "games/arcade/table-push/ttb_controller.h"

#include "games/arcade/table-push/ttb_gameplay.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

#include <algorithm>

// ---- set-up -----------------------------------------------------------------------

void TTBController::SetWinScoreAndStart() {
    isIncreasePoint = true;
    winScore = Brimo::MatchLink::UseReduceWinPoint() ? kReducedWinScore : kWinScore;
    TTBGameplay* gameplay = Gameplay.get();
    if (!gameplay) {
        engine::Log::Error("TTBController: no gameplay; nothing to play");
        return;
    }
    // The difficulty is only a starting value: against the bot, Init may replace it by the match's
    // level.
    gameplay->Init(static_cast<float>(difficulty));
    gameplay->CheckWinLose();
}

void TTBController::SetPvPEnviroment() {
    isPvP = true;
}

void TTBController::SetComEnviroment() {
    for (auto& input : BlueInputs)
        if (engine::Object* o = input.get())
            o->SetActive(false);
    isPvP = false;
    // Registered only if UseRevivalBotMode is already set when this runs.
    if (UseRevivalBotMode)
        match.OnRevive([this] { RevivalPlayerRed(); });
}

// ---- points and the end -----------------------------------------------------------

// The banners are named after the side that lost the point.
void TTBController::SetRestart(bool winPlayer) {
    // TTBGameplay gives P1 the point when the table passes -2.5, on blue's side, so true shows the
    // blue banner.
    if (TTBGameplay* gameplay = Gameplay.get())
        gameplay->RestartGame(UI.get(), winPlayer ? WinBlue.get() : WinRed.get());
}

void TTBController::DoBeforeWin() {
    ZorvController::DoBeforeWin();
    engine::Object* cam = GameCam.get();
    engine::Object* rest = DefaultCam.get();
    if (!cam || !rest)
        return;
    cam->transform().setLocalEulerAngles(rest->transform().localEulerAngles());
    cam->transform().setLocalPosition(rest->transform().localPosition());
}

// An offer that no popup hears would leave the match waiting for ever.
void TTBController::CheckWinLose() {
    // The flag is cleared before the base's check runs, and nothing in this class sets it again.
    if (!isWin && UseRevivalBotMode && !isPvP) {
        if (!Brimo::MatchLink::RevivePopupListens() || !match.HasReviveHandler()) {
            engine::Log::Warning(
                "TTBController: no revive popup can answer; the bot's win ends the match");
            UseRevivalBotMode = false;
        }
    }
    ZorvController::CheckWinLose();
}

void TTBController::RevivalPlayerRed() {
    isWin = false;
    // With a target of 3 the bot returns to 2. The inner max keeps clamp's upper bound from
    // falling below 0, which std::clamp does not allow.
    bluePlayerScore = std::clamp(winScore - 1, 0, std::max(0, winScore));
    Report(false, false);
}
