/*
 * Runs the toss from tap to score. Update polls for a tap, ThrowCoin gives the body its velocity
 * and spin and asks the Coin_Manager to watch for rest, and the manager's event brings the face
 * back to AddPointFace, which updates the counters and the panel. Start has to subscribe to that
 * event before a result arrives, or the face goes uncounted.
 */
#include "games/party/coin-toss/coin_roulette_controller.h"

#include "games/common/decider_tool.h"
#include "games/party/coin-toss/coin_in_game_panel.h"
#include "games/party/coin-toss/coin_manager.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics3d/physics3d.h"
#include "engine/random/random.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

constexpr float kGroundProbe = 0.5f;

} // namespace

// ---- set-up

void Coin_RouletteController::Start() {
    Brimo::MatchLink::SetState(GameState::PLAY);
    if (Coin_Manager* m = coinManager.get())
        m->callback_CoinResult.Add(this, &Coin_RouletteController::AddPointFace);
    if (Coin_InGamePanel* p = inGamePanel.get())
        p->UpdatePointFace(pointFace0, pointFace1);
}

// ---- update

void Coin_RouletteController::Update() {
    OnTouchThrowCoin();
}

void Coin_RouletteController::OnTouchThrowCoin() {
    if (games::ToolTapped(false))
        ThrowCoin();
}

bool Coin_RouletteController::OnGround() const {
    return coin &&
           !engine::Physics3D::OverlapSphere(coin->position(), kGroundProbe, groundLayer).empty();
}

void Coin_RouletteController::ThrowCoin() {
    if (!coin)
        return;
    isThrowing = OnGround();
    // A coin left off the felt (on its edge against a wall) would never be thrown
    // again; after the time-out it is thrown from where it lies.
    const bool timedOut = engine::Time::time() - lastThrow_ >= throwTimeout;
    // With the default radius of 0.9, a coin standing on its edge has its centre 0.9 up, beyond
    // the 0.5 probe. lastThrow_ starts at -1e9, so the first throw counts as timed out wherever
    // the coin is.
    if (!isThrowing && !timedOut)
        return;
    const glm::vec3 to = coinTargetPoint - coinSpawnPoint;
    // The defaults give (0, 4, 1.5), length about 4.27, so at speed 8 the velocity is about (0,
    // 7.5, 2.8). Coinciding points give a zero velocity, where normalize would divide by zero.
    const glm::vec3 dir = glm::length(to) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(to);
    coin->setVelocity(dir * coinSpeed);
    const float r = static_cast<float>(engine::Random::Range(-360, 360));
    // At the default cap a draw of 200 becomes 30, while -12 stays as drawn.
    coin->setAngularVelocity({std::clamp(r, -maxSpin, maxSpin), 0, 0});
    lastThrow_ = engine::Time::time();
    ++throws_;
    if (Coin_Manager* m = coinManager.get()) {
        m->isSpinning = true;
        // The face is counted wherever the coin comes to rest.
        m->CheckWhenCoinStops();
    }
    games::PlayToolSound("CoinFlip");
}

void Coin_RouletteController::AddPointFace(int face) {
    if (face == 1)
        ++pointFace1;
    else
        ++pointFace0;
    if (Coin_InGamePanel* p = inGamePanel.get())
        p->UpdatePointFace(pointFace0, pointFace1);
}

void Coin_RouletteController::ShowTutorial() {
    if (tutorialPanel)
        tutorialPanel->SetActive(true);
}
