/*
 * Runs a match as a loop of turns driven by two callbacks from the pieces. Init hands pucks and
 * strikers the pocket callback and both players the shot callback, then starts the first
 * ChangeTurn. Shoot comes twice per flick: with null as the striker leaves, which frees the pucks,
 * and with the striker once it has stopped, which settles the turn and starts the next ChangeTurn.
 * In between, PuckInHole scores and raises the flags that CheckRule reads; ChangeTurn clears them
 * for the next shot.
 */
#include "games/board/carrom/carrom_controller.h"

#include "shell/framework/change_turn_camera.h"
#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/physics2d/rigidbody2d.h"

// ---- set-up ----------------------------------------------------------------------

void CarromController::SetWinScoreAndStart() {
    // The turn routine that Init starts waits a frame first, so the two values below are set
    // before the turn begins.
    Init();
    winScore = Brimo::MatchLink::UseReduceWinPoint() ? kShortTarget : kTarget;
    isIncreasePoint = true;
}

void CarromController::Init() {
    CarromPlayer* red = carromRedPlayer.get();
    CarromPlayer* blue = carromBluePlayer.get();
    if (!red || !blue)
        return;
    red->SetTurn(false);
    blue->SetTurn(false);
    auto onInHole = [this](CarromPuck* puck) { PuckInHole(puck); };
    for (CarromPlayer* p : {red, blue})
        if (CarromStriker* striker = p->carromStriker.get())
            striker->OnInHole = onInHole;
    for (auto& h : carromPucks)
        if (CarromPuck* puck = h.get()) {
            puck->OnInHole = onInHole;
            puck->Init();
        }
    auto onShoot = [this](CarromStriker* striker) { Shoot(striker); };
    red->Init(onShoot);
    blue->Init(onShoot);
    StartRoutine(ChangeTurn(isRedTurn));
}

// ---- play ------------------------------------------------------------------------

engine::Routine CarromController::ChangeTurn(bool red) {
    co_await engine::NextFrame{};
    if (ChangeTurnCamera* camera = changeTurnCamera.get())
        camera->ChangePlayerTurn(red);
    CarromPlayer* mover = Player(red);
    CarromPlayer* other = Player(!red);
    if (!mover || !other)
        co_return;
    // In a bot match no finger may hold blue's striker or slider, so every bot
    // turn shoots.
    if (CarromPlayer* blue = carromBluePlayer.get()) {
        if (CarromStriker* striker = blue->carromStriker.get())
            striker->botControlled = BotMatch();
        if (CarromPlayerInput* slider = blue->playerInput.get())
            slider->botControlled = BotMatch();
    }
    mover->SetTurn(true);
    other->SetTurn(false);
    co_await engine::WaitForSeconds{kFreezeDelay};
    LockAllPuck(true);
    mover->SetTurn(true);
    // The delay counts from the freeze, so blue's flick comes about 0.5 + 1 = 1.5 s into its turn.
    if (!red && BotMatch())
        Invoke("CarrormBotShoot", kBotDelay, [this] { CarrormBotShoot(); });
    isQueenInHole = false;
    isStrikerInHole = false;
    isRightPuckInHole = false;
}

void CarromController::LockAllPuck(bool locked) {
    for (auto& h : carromPucks)
        if (CarromPuck* puck = h.get())
            if (engine::Rigidbody2D* body = puck->body()) {
                // Old motion is cleared first, so a puck set free by the next flick starts from
                // rest.
                if (locked)
                    body->setVelocity({0.0f, 0.0f});
                body->setConstraints(locked ? engine::RigidbodyConstraints2D::FreezeAll
                                            : engine::RigidbodyConstraints2D::None);
            }
}

void CarromController::PuckInHole(CarromPuck* puck) {
    if (!puck)
        return;
    inholePucks.push_back(puck->handleAs<CarromPuck>());
    switch (puck->puckType) {
    case PuckType::Red:
        // Once raised, the flag stays up for the shot: a blue puck dropped on red's turn scores
        // for blue but cannot undo an own puck sunk before it.
        isRightPuckInHole = isRightPuckInHole || isRedTurn;
        UpdateScore(true, 1, false);
        break;
    case PuckType::Blue:
        isRightPuckInHole = isRightPuckInHole || !isRedTurn;
        UpdateScore(false, 1, false);
        break;
    case PuckType::Queen:
        isRightPuckInHole = true;
        isQueenInHole = true;
        break;
    case PuckType::StrikerRed:
    case PuckType::StrikerBlue:
        isStrikerInHole = true;
        // The owner pays a point; the base keeps the total at 0 or above.
        UpdateScore(puck->puckType == PuckType::StrikerRed, -1, false);
        break;
    case PuckType::None:
        break;
    }
}

void CarromController::Shoot(CarromStriker* striker) {
    if (!striker) {
        LockAllPuck(false);
        return;
    }
    if (isWin)
        return;
    CheckRule();
    StartRoutine(ChangeTurn(isRedTurn));
}

// An own puck alone lets the mover go again; if the striker dropped too, or nothing of the mover's
// did, isRedTurn flips.
void CarromController::CheckRule() {
    if (isWin)
        return;
    ReturnPuck();
    if (!(!isStrikerInHole && isRightPuckInHole))
        isRedTurn = !isRedTurn;
}

// The list can hold the queen several times, once per drop. The first entry resets her and clears
// inHole, so her later entries are skipped.
void CarromController::ReturnPuck() {
    for (auto& h : inholePucks)
        if (CarromPuck* puck = h.get(); puck && puck->puckType == PuckType::Queen && puck->inHole)
            puck->Reset();
}

void CarromController::CarrormBotShoot() {
    if (CarrormBot* bot = carrormBot.get())
        bot->Shoot();
}
