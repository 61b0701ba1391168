/*
 * Turns taps into a sliding rope and decides the round when the rope comes to rest. A tap reaches
 * MovingPart, which shifts `step`, sends the rope there with MoveTo and lets the legs check how
 * far they trail. MovePosition slides the rope frame by frame and on arrival calls CheckWinLose,
 * which compares `step` with the marks and reports the winner to the controller. After that
 * `isWin` blocks taps until the countdown callback set in ResetGame clears it.
 */
#include "games/reflex/pull-the-rope/pull_the_rope_rope.h"

#include "games/reflex/pull-the-rope/pull_the_rope_controller.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"

#include <glm/geometric.hpp>

using Brimo::MatchLink;

// ---- the rope: set-up --------------------------------------------------------

void PullTheRopeMovingPart::Start() {
    step = transform().position().y;
    tempPos = {0.0f, step};
    power = 1.0f;
}

void PullTheRopeMovingPart::OnDestroy() {
    count_.Disconnect();
}

// ---- the rope: update --------------------------------------------------------

void PullTheRopeMovingPart::MovingPart(bool isRedPlayer) {
    if (isWin)
        return;
    step += isRedPlayer ? -kTapStep * power : kTapStep;
    MoveTo(0.0f, step, kSpeed);
    // The slide has not begun yet, so the legs measure against where the rope is now, not its new
    // target.
    for (auto& h : pullTheRopeLegs)
        if (PullTheRopeLeg* leg = h.get())
            leg->CheckToMove();
}

// The newest target wins: the routine heading for an older one is stopped by its
// own id, so it never carries on because a later target happens to match it.
void PullTheRopeMovingPart::MoveTo(float x, float y, float speed) {
    tempPos = {x, y};
    if (move_ != engine::RoutineId{})
        StopRoutine(move_);
    move_ = StartRoutine(MovePosition(tempPos, speed));
}

engine::Routine PullTheRopeMovingPart::MovePosition(glm::vec2 target, float speed) {
    // This wait also lets MoveTo store the id in `move_` before the routine can reach its end and
    // clear it.
    co_await engine::WaitForSeconds{0.02f};
    for (;;) {
        const glm::vec2 at(transform().localPosition());
        const glm::vec2 to = target - at;
        const float left = glm::length(to);
        const float most = speed * engine::Time::deltaTime();
        // Landing exactly on the target prevents overshoot and a division by a zero length. At
        // speed 4 and a 0.02 s frame a step is 0.08, so a 0.2 tap takes three frames: 0.08, 0.08,
        // 0.04.
        const glm::vec2 next = left <= most ? target : at + to / left * most;
        transform().setLocalPosition({next, 0.0f});
        if (glm::length(target - next) <= 0.0001f) {
            transform().setLocalPosition({target, 0.0f});
            move_ = {};
            CheckWinLose();
            co_return;
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

void PullTheRopeMovingPart::CheckWinLose() {
    Brimo::PullTheRopeController* game = pullTheRopeController.get();
    if (!game || isWin || !MatchLink::Playing() || !game->Open())
        return;
    // Ten blue taps of 0.2 from 0 add up to a mark at 2.0; the slack absorbs rounding in the sum.
    const bool blue = step >= Ranges[0] - 1e-4f;
    const bool red = !blue && step <= Ranges[1] + 1e-4f;
    if (!blue && !red)
        return;
    // Set before the score goes out, so another arrival cannot score the same round twice.
    isWin = true;
    if (engine::ParticleSystem* fx = WinEffect[blue ? 1 : 0].get())
        fx->Play();
    game->UpdateScore(red, 1);
}

// Puts rope and legs home at once but leaves `isWin` and `power` as they are; a won round takes
// taps again when the countdown ends.
void PullTheRopeMovingPart::ResetGame() {
    count_.OnCountdownEnd([this] { SetStartComAgain(); });
    if (move_ != engine::RoutineId{})
        StopRoutine(move_);
    move_ = {};
    transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    step = 0.0f;
    tempPos = {0.0f, 0.0f};
    for (auto& fx : WinEffect)
        if (engine::ParticleSystem* p = fx.get())
            p->Stop(true);
    for (auto& h : pullTheRopeLegs)
        if (PullTheRopeLeg* leg = h.get())
            leg->ResetGame();
}

void PullTheRopeMovingPart::SetStartComAgain() {
    isWin = false;
    MatchLink::SetState(GameState::PLAY);
}

void PullTheRopeMovingPart::StopAll() {
    StopAllRoutines();
    move_ = {};
    count_.StopListeningToCountdown();
    for (auto& h : pullTheRopeLegs)
        if (PullTheRopeLeg* leg = h.get())
            leg->StopAllRoutines();
}

// ---- legs ----------------------------------------------------------------------

void PullTheRopeLeg::Awake() {
    defaultPos = glm::vec2(transform().localPosition());
}

void PullTheRopeLeg::CheckToMove() {
    const ::PullTheRopeMovingPart* rope = PullTheRopeMovingPart.get();
    if (!rope)
        return;
    // With home 0, a leg at 0 and the rope at 0.3, the lag is 0.3: over 0.25, so the leg steps 0.2
    // and then trails by 0.1.
    const float lag =
        defaultPos.y - (transform().localPosition().y - rope->transform().localPosition().y);
    if (lag > kLag)
        StartRoutine(MovePosition(kStep));
    else if (lag < -kLag)
        StartRoutine(MovePosition(-kStep));
}

// Two half steps; the right leg a moment after the left.
engine::Routine PullTheRopeLeg::MovePosition(float tempPos) {
    const float late = IsRightLeg ? 0.01f : 0.0f;
    for (int i = 0; i < 2; ++i) {
        co_await engine::WaitForSeconds{0.06f + late};
        const float y = transform().localPosition().y;
        // Added to the present height, so overlapping steps from quick taps add up.
        transform().setLocalPosition({0.0f, y + tempPos * 0.5f, 0.0f});
    }
}

void PullTheRopeLeg::ResetGame() {
    StopAllRoutines();
    transform().setLocalPosition({defaultPos, 0.0f});
}
