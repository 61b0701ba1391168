#pragma once
// The tossed coin's body: it plays its landing sound on the felt, and once it has
// come to rest (anywhere) it reads the face that points up and reports it.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class AudioSource;
class Rigidbody;
} // namespace engine

class Coin_Manager : public engine::Component {
public:
    static constexpr float kStill = 0.1f;
    static constexpr float kFirstLook = 0.5f; // seconds of game time before the rest test

    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<engine::AudioSource> coinSound;
    engine::Handle<engine::Object> marker1; // on face 0
    engine::Handle<engine::Object> marker2; // on face 1
    bool isSpinning = false;
    bool isCheckingResult = false;
    int diceValue = 0;
    engine::Event<int> callback_CoinResult;

    void CoinSound();
    // Starts the rest test unless one runs: it counts one face when the coin rests.
    void CheckWhenCoinStops();
    void SetDiceValue();
    // Face 1 when marker 2 stands strictly higher, else face 0 (an edge reads 0).
    int FaceUp() const;

protected:
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine RestCheck();
};
