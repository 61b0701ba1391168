/*
 * Plays the bot's side of a match by picking a ball from a list and shooting the cue ball at its
 * centre. SetStart fills the lists, the controller removes potted balls from them and calls
 * OnShotBall on blue's turn, and the shot ends in the same AddForceToBall a finger uses.
 */
#include "games/ball/billiards/bida_com.h"

#include "games/ball/billiards/bida_balls.h"
#include "games/ball/billiards/bida_controller.h"

#include "engine/core/object.h"

#include <algorithm>

namespace {

// A ball that is not in the list changes nothing, so the controller can call both removals without
// knowing the colour.
void RemoveFirst(std::vector<engine::Handle<OtherBallBida>>& list, const OtherBallBida* ball) {
    const auto it =
        std::find_if(list.begin(), list.end(), [ball](const auto& h) { return h.get() == ball; });
    if (it != list.end())
        list.erase(it);
}

} // namespace

// ---- set-up ------------------------------------------------------------------

void BidaCom::SetStart() {
    TargetBalls.clear();
    OtherBalls.clear();
    eightBall = -1;
    for (OtherBallBida* b : object().GetComponentsInChildren<OtherBallBida>()) {
        if (b->Ball == Ball::RedBall) {
            OtherBalls.push_back(b->handleAs<OtherBallBida>());
            continue;
        }
        // The index is taken before the push, so it names the slot the eight is about to fill.
        // Later removals do not update it: with seven blue balls listed first it is 7, and once
        // they are gone Target(7) falls out of range and returns the last entry, the eight.
        if (b->Ball == Ball::EightBall)
            eightBall = static_cast<int>(TargetBalls.size());
        TargetBalls.push_back(b->handleAs<OtherBallBida>());
    }
}

void BidaCom::RemoveBallFromTargetBall(const OtherBallBida* ball) {
    RemoveFirst(TargetBalls, ball);
}

void BidaCom::RemoveBallFromOtherBall(const OtherBallBida* ball) {
    RemoveFirst(OtherBalls, ball);
}

// ---- the shot ----------------------------------------------------------------

int BidaCom::Candidate() const {
    if (Balls == kBidaOwnBallsToWin)
        return eightBall;
    const int count = static_cast<int>(TargetBalls.size());
    if (count < 2)
        return 0;
    // The last entry is left out of the search; with eight targets the loop looks at indices 0 to
    // 6.
    for (int i = 0; i < std::min(kSearchLimit, count - 1); ++i)
        if (const OtherBallBida* b = TargetBalls[static_cast<size_t>(i)].get(); b && !b->isInHole)
            return i;
    return 0;
}

OtherBallBida* BidaCom::Target(int candidate) const {
    if (candidate >= 0 && candidate < static_cast<int>(TargetBalls.size()))
        if (OtherBallBida* b = TargetBalls[static_cast<size_t>(candidate)].get())
            return b;
    return TargetBalls.empty() ? nullptr : TargetBalls.back().get();
}

void BidaCom::OnShotBall() {
    StartRoutine(Shot());
}

engine::Routine BidaCom::Shot() {
    const int candidate = Candidate();
    // A botStage of 2 waits about 1.67 s and one of 4 about 3.33 s. The turn, the target and the
    // cue ball are looked up after the wait, because they may have changed during it.
    co_await engine::WaitForSeconds{static_cast<float>(botStage) / kWaitDivisor};
    const Brimo::BidaController* rules = controller.get();
    if (!rules || rules->CurrentPlayerBall != Ball::BlueBall)
        co_return;
    OtherBallBida* target = Target(candidate);
    ::PlayerBallBida* cue = PlayerBallBida.get();
    if (!target || !cue)
        co_return;
    // The force grows with distance as well as level: an offset of (1, 6) at botStage 2 gives (2,
    // 12), which the cue ball multiplies by its Speed.
    const glm::vec2 aim =
        (glm::vec2(target->transform().position()) - glm::vec2(cue->transform().position())) *
        static_cast<float>(botStage);
    cue->AddForceToBall(aim.x, aim.y);
}
