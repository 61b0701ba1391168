/*
 * Keeps one side's stock of bags and feeds them into play. SetUp fills the tray and subscribes to
 * turn changes; when the turn is this side's, ChangeTurn arms the camera's arrival event, and that
 * arrival starts CallBag. CallBag moves the front bag to the launch point and publishes it as the
 * controller's CurrentBag, holding stateControlBag at NotAllow while the bag travels. Hiding and
 * showing the tray runs separately, through OnMoveUiPlayerOutSide.
 */
#include "games/ball/corn-hole/corn_hole_player.h"

#include "games/ball/corn-hole/corn_hole_bag.h"
#include "games/ball/corn-hole/corn_hole_bot.h"
#include "games/ball/corn-hole/corn_hole_camera.h"
#include "games/ball/corn-hole/corn_hole_controller.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/core/tweens.h"
#include "engine/log/log.h"
#include "engine/tween/tween.h"

#include <algorithm>

// ---- set-up ------------------------------------------------------------------

void CornHolePlayer::SetUp(bool isPvsP) {
    CornHoleGameController* controller = CornHoleGameController::Instance();
    if (!controller) {
        engine::Log::Error("CornHolePlayer: no controller; the side sits out");
        return;
    }
    if (gamePlayer == GamePlayer::P2)
        if (CornHoleBot* bot = GetComponent<CornHoleBot>()) {
            bot->setEnabled(!isPvsP);
            if (!isPvsP)
                bot->SetUp(*this);
        }
    // Removing first keeps a repeated SetUp from subscribing twice.
    controller->OnChangeTurn.RemoveAll(this);
    controller->OnChangeTurn.Add(this, [this](GamePlayer side) { ChangeTurn(side); });
    // SetUpCornBags reads child0, so the tray has to be found before it runs.
    if (!child0 && object().childCount() > 0)
        child0 = object().child(0)->handle();
    SetUpCornBags();
    OnMoveUiPlayerOutSide.RemoveAll(this);
    OnMoveUiPlayerOutSide.Add(this, [this](bool out) { MoveUiPlayerOutSide(out); });
}

void CornHolePlayer::SetUpCornBags() {
    cornHoleBagsInUI.clear();
    engine::Object* tray = child0.get();
    if (!tray || !makeBag) {
        engine::Log::Error("CornHolePlayer: no tray or bag template; the tray stays empty");
        return;
    }
    tray->transform().setLocalScale(glm::vec3(kTrayScale));
    int order = 100;
    for (const engine::Handle<engine::Object>& spawn : SpawnPoints) {
        if (!spawn)
            continue;
        CornHoleBag* bag = makeBag(*tray, spawn->transform().position());
        if (!bag)
            continue;
        // This is relative to the tray: 0.2 * 3.5 shows the bag at 0.7 of the size CallBag grows
        // it to.
        bag->transform().setLocalScale(glm::vec3(kBagInTrayScale));
        bag->SetUp(*this);
        bag->SetLayerInOrder(order--);
        bag->object().SetActive(true);
        cornHoleBagsInUI.push_back(bag->handleAs<CornHoleBag>());
    }
}

void CornHolePlayer::OnDestroy() {
    if (CornHoleGameController* c = CornHoleGameController::Instance())
        c->OnChangeTurn.RemoveAll(this);
    OnMoveUiPlayerOutSide.Clear();
}

// Handles whose bag is gone are not counted; they stay in the list until CallBag erases them.
int CornHolePlayer::BagsLeft() const {
    return static_cast<int>(std::count_if(cornHoleBagsInUI.begin(), cornHoleBagsInUI.end(),
                                          [](const auto& b) { return static_cast<bool>(b); }));
}

// ---- update ------------------------------------------------------------------

void CornHolePlayer::ChangeTurn(GamePlayer side) {
    if (side != gamePlayer)
        return;
    CornHoleGameController* controller = CornHoleGameController::Instance();
    CornHoleCamera* cam = controller ? controller->cornHoleCamera.get() : nullptr;
    if (!cam)
        return;
    // Both sides use this one camera event, so clearing it drops the other side's callback and one
    // arrival calls one bag.
    cam->OnCompleteMoveToPlayer.Clear();
    cam->OnCompleteMoveToPlayer.Add(this, [this] { StartRoutine(CallBag()); });
}

engine::Routine CornHolePlayer::CallBag() {
    CornHoleGameController* controller = CornHoleGameController::Instance();
    if (!controller)
        co_return;
    controller->stateControlBag = StateControlBag::NotAllow;
    std::erase_if(cornHoleBagsInUI, [](const auto& b) { return !b; });
    // With no bags left the routine ends here, and control stays at NotAllow.
    if (cornHoleBagsInUI.empty())
        co_return;
    engine::Handle<CornHoleBag> bag = cornHoleBagsInUI.front();
    engine::Object* launch = controller->BagLaunchPoint.get();
    const glm::vec3 to = launch ? launch->transform().position() : glm::vec3(0.0f);
    // Off the tray, the bag no longer shrinks or hides with it.
    bag->object().SetParent(&controller->object(), true);
    if (auto* audio = Brimo::AudioInGame::Instance())
        audio->Play("GoIn");
    engine::DOMove(bag->transform(), to, timeCallBag);
    engine::DOScale(bag->transform(), 1.0f, timeCallBag);
    co_await engine::WaitForSeconds{timeCallBag};
    // The bag can be destroyed during the wait, so its handle is tested again.
    if (!bag || !controller)
        co_return;
    // Sets the exact end values, whatever step the tweens had reached when the wait ended.
    bag->transform().setPosition(to);
    bag->transform().setLocalScale(glm::vec3(1.0f));
    std::erase(cornHoleBagsInUI, bag);
    controller->stateControlBag = StateControlBag::Allow;
    controller->CurrentBag = bag;
    bag->ActiveWhenDraging(false);
    if (engine::Object* shadow = bag->Shadow.get())
        shadow->SetActive(true);
    bag->SetSimulated(true);
    // Comes last because BotFingerThrow needs CurrentBag to be set already.
    controller->OnBotThrow.Invoke();
}

// ---- draw --------------------------------------------------------------------

void CornHolePlayer::MoveUiPlayerOutSide(bool out) {
    // The first call is swallowed, whichever way it asks the tray to go.
    if (!passFirstTurnForMoveUiPlayerOutSide) {
        passFirstTurnForMoveUiPlayerOutSide = true;
        return;
    }
    engine::Object* tray = child0.get();
    if (!tray)
        return;
    // Without this, a shrink still running could finish after a later grow and deactivate the
    // tray.
    engine::KillTweens(*tray);
    if (out) {
        engine::Handle<engine::Object> h = tray->handle();
        engine::DOScale(tray->transform(), 0.0f, kTrayMoveSeconds).OnComplete([h] {
            if (engine::Object* t = h.get())
                t->SetActive(false);
        });
        return;
    }
    tray->SetActive(true);
    engine::DOScale(tray->transform(), kTrayScale, kTrayMoveSeconds);
}
