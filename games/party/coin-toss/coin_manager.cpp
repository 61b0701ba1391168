/*
 * Plays the coin's landing sound and turns a throw into one reported face. The thrower sets
 * isSpinning and calls CheckWhenCoinStops, which starts a single RestCheck routine. Once both
 * speeds have fallen to kStill, SetDiceValue stores the face and fires callback_CoinResult.
 * Landings make a sound only while isSpinning holds.
 */
#include "games/party/coin-toss/coin_manager.h"

#include "games/common/table3d.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/physics3d/physics3d.h"

#include <glm/geometric.hpp>

// ---- update

void Coin_Manager::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Object* other = collision.gameObject();
    if (other && other->CompareTag(games::kGroundTag) && isSpinning)
        CoinSound();
}

void Coin_Manager::CoinSound() {
    engine::Log::Info("CoinSound");
    if (coinSound && !coinSound->isPlaying() && isSpinning)
        coinSound->Play();
}

void Coin_Manager::CheckWhenCoinStops() {
    if (isCheckingResult)
        return;
    isCheckingResult = true;
    StartRoutine(RestCheck());
}

engine::Routine Coin_Manager::RestCheck() {
    co_await engine::WaitForSeconds{kFirstLook};
    while (rb &&
           (glm::length(rb->velocity()) > kStill || glm::length(rb->angularVelocity()) > kStill))
        co_await engine::NextFrame{};
    isSpinning = false;
    SetDiceValue();
    // Cleared after the callback has run, so a listener that calls CheckWhenCoinStops from inside
    // it starts no second count.
    isCheckingResult = false;
}

int Coin_Manager::FaceUp() const {
    const engine::Object* a = marker1.get();
    const engine::Object* b = marker2.get();
    if (!a || !b)
        return 0;
    return b->transform().position().y > a->transform().position().y ? 1 : 0;
}

void Coin_Manager::SetDiceValue() {
    diceValue = FaceUp();
    callback_CoinResult.Invoke(diceValue);
}
