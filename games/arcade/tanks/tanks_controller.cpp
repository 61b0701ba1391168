#include "games/arcade/tanks/tanks_controller.h"

#include "games/arcade/tanks/tanks_com.h"

#include "shell/framework/shell_links.h"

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
    winScore = detail::UseReduceWinPoint() ? kShortLives : kLives;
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
    if (UIManagerBrimo* hub = detail::ExistingHub()) {
        hub->RevivalBotModeCompletedFunc.Add(this, &TanksController::ReviveButtonOnClick);
        hub_ = hub->handleAs<UIManagerBrimo>();
    }
    stringPopupRevivalBotMode = StringPopupRevivalBotMode::ReviveWithFullHealth;
}

void TanksController::CheckWinLose() {
    stringPopupRevivalBotMode = StringPopupRevivalBotMode::ReviveWithFullHealth;
    ZorvController::CheckWinLose();
}

void TanksController::ReviveButtonOnClick() {
    isWin = false;
    engine::Time::setTimeScale(1.0f);
    Show(Tanks, true);
    const int lives = detail::UseReduceWinPoint() ? kShortReviveLives : kReviveLives;
    redPlayerScore = lives;
    if (BrimoManager* m = detail::ExistingManager())
        m->SetScoreInModeGame(GamePlayer::P1, redPlayerScore,
                              NotiForInterAds::ScoreNotiType::NoScore, false, 1);
    // Later hits clamp to the target, so it rises with the revive.
    winScore = lives;
}

void TanksController::OnDestroy() {
    if (UIManagerBrimo* hub = hub_.get())
        hub->RevivalBotModeCompletedFunc.Remove(this, &TanksController::ReviveButtonOnClick);
}

} // namespace Brimo
