/*
 * Moves a hand between two pose objects after a short delay, and puts it back at the local
 * position recorded in Awake.
 */
#include "games/reflex/sumo/sumo_hand.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

void SumoHand::Awake() {
    defaultPos = glm::vec2(transform().localPosition());
}

void SumoHand::CheckToMove() {
    StartRoutine(Swing());
}

engine::Routine SumoHand::Swing() {
    co_await engine::WaitForSeconds{kSwingDelay};
    // The flag is read after the wait, so two quick taps still take the poses in turn.
    engine::Object* pose = (IsUpHand ? PositionHands[0] : PositionHands[1]).get();
    if (!pose) {
        engine::Log::Warning("SumoHand on '" + object().name() + "': a pose is missing");
        co_return;
    }
    transform().setPosition(pose->transform().position());
    IsUpHand = !IsUpHand;
}

void SumoHand::ResetGame() {
    transform().setLocalPosition({defaultPos, 0.0f});
}
