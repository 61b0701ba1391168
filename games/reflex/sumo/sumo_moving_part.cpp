/*
 * Turns a tap into a delayed force, a hand swing and a test for the end of the round. The test
 * uses the position at the moment of the tap, before its own push acts. The decided flag lives in
 * the controller, so one wrestler's win stops both; after a reset it is cleared by
 * SetStartComAgain when the count ends. A revive changes only the power of red's pushes.
 */
#include "games/reflex/sumo/sumo_moving_part.h"

#include "games/reflex/sumo/sumo_controller.h"
#include "games/reflex/sumo/sumo_hand.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics2d/rigidbody2d.h"

using Brimo::SumoController;

// ---- set-up ------------------------------------------------------------------

void SumoMovingPart::Start() {
    // ResetGame returns the wrestler to this spot, so it is recorded before any push.
    defaultPos = glm::vec2(transform().localPosition());
    sumoHands.clear();
    for (SumoHand* hand : object().GetComponentsInChildren<SumoHand>(true))
        sumoHands.push_back(hand->handleAs<SumoHand>());
    if (!sumoController) {
        if (auto* found = world().FindObjectOfType<SumoController>())
            sumoController = found->handleAs<SumoController>();
        else
            engine::Log::Error("SumoMovingPart on '" + object().name() +
                               "': no SumoController in the scene; taps do nothing");
    }
    if (auto* body = GetComponent<engine::Rigidbody2D>())
        rb = body->handleAs<engine::Rigidbody2D>();
    else
        engine::Log::Error("SumoMovingPart on '" + object().name() + "' has no Rigidbody2D");
    if (SumoController* c = sumoController.get())
        c->isWin = false;
    power = 1;
    match_.OnRevive([this] { RevivalPlayerRed(); });
}

// The persistent manager outlives the game: a handler left on its count would
// call into a destroyed wrestler.
void SumoMovingPart::OnDestroy() {
    match_.Disconnect();
}

bool SumoMovingPart::isWin() const {
    SumoController* c = sumoController.get();
    // Without the adapter no round can be scored, so nothing should move either.
    return c ? c->isWin : true;
}

// ---- pushes ------------------------------------------------------------------

void SumoMovingPart::MovingPart(bool isRedPlayer) {
    if (isWin())
        return;
    if (isRedPlayer) {
        RedPlayerMove();
    } else {
        // The scale is negative, so up here means down on the field: 1 * 90 * -100 = -9000 along
        // y, towards red.
        tempPos = {0.0f, 1.0f};
        StartRoutine(MovePosition(tempPos, kPushSpeed));
    }
    for (auto& h : sumoHands)
        if (SumoHand* hand = h.get())
            hand->CheckToMove();
    // The new push lands 0.02 seconds later, so a wrestler carried over the line by it scores at
    // the next tap, not at this one.
    CheckWinLose(isRedPlayer);
}

void SumoMovingPart::RedPlayerMove() {
    // Two negatives push red upwards: -1 * 90 * -100 = 9000, or 18000 with power 2 after a revive.
    tempPos = {0.0f, -static_cast<float>(power)};
    StartRoutine(MovePosition(tempPos, kPushSpeed));
}

void SumoMovingPart::BluePlayerMove() {
    tempPos = {0.0f, 1.0f};
    StartRoutine(MovePosition(tempPos, kPushSpeed));
}

void SumoMovingPart::MoveTo(float x, float y, float speed) {
    tempPos = {x, y};
    StartRoutine(MovePosition(tempPos, speed));
}

// A continuous force for one physics step, not an impulse.
engine::Routine SumoMovingPart::MovePosition(glm::vec2 direction, float speed) {
    // direction is a copy, so another tap may overwrite tempPos during this wait without changing
    // this push.
    co_await engine::WaitForSeconds{kPushDelay};
    if (engine::Rigidbody2D* body = rb.get())
        body->AddForce(direction * speed * kPushScale, engine::ForceMode2D::Force);
}

// ---- rounds ------------------------------------------------------------------

void SumoMovingPart::CheckWinLose(bool isRedPlayer) {
    SumoController* c = sumoController.get();
    if (!c)
        return;
    const float y = transform().position().y;
    if (y < -kWinLine && !isRedPlayer) {
        // Set before scoring, so that further taps are refused while the controller waits for the
        // next round.
        c->isWin = true;
        c->UpdateScore(false, 1);
    } else if (y > kWinLine && isRedPlayer) {
        c->isWin = true;
        c->UpdateScore(true, 1);
    }
}

void SumoMovingPart::ResetGame() {
    // Both wrestlers hook the same count and clear the same flag; clearing it twice does no harm.
    match_.OnCountdownEnd([this] { SetStartComAgain(); });
    transform().setLocalPosition({defaultPos, 0.0f});
    for (auto& h : sumoHands)
        if (SumoHand* hand = h.get())
            hand->ResetGame();
}

void SumoMovingPart::SetStartComAgain() {
    if (SumoController* c = sumoController.get())
        c->isWin = false;
}

void SumoMovingPart::RevivalPlayerRed() {
    // The handler runs on either wrestler, but power is read only in RedPlayerMove, so blue's
    // pushes keep their strength.
    power = 2;
}
