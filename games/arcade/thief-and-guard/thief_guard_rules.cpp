/*
 * Holds the match rules as small functions that keep no state, plus a bag that deals spawn indices
 * without repeats within a cycle.
 */
#include "games/arcade/thief-and-guard/thief_guard_rules.h"

#include "engine/random/random.h"

#include <utility>

namespace thief_guard {

Decision AfterPhase(int phase, int red, int blue) {
    // Even phases mean both players have held each role equally often. At 5 to 5 after phase 4
    // play goes on, and phase 6 is the next that can decide.
    if (phase < 4 || phase % 2 != 0 || red == blue)
        return Decision::Open;
    return red > blue ? Decision::P1 : Decision::P2;
}

int ItemValue(bool dollar) {
    return dollar ? 3 : 1;
}

bool IsDollar(float value) {
    return value <= 0.15f;
}

bool MaySpawn(int itemCount) {
    return itemCount < kItemCap;
}

float Speed(bool thief, bool scared) {
    if (!thief)
        return kGuardSpeed;
    // A scared thief drops from 15 to 9, still faster than the guard's 7.5.
    return scared ? kGuardSpeed * 1.2f : kThiefSpeed;
}

void SpawnBag::Reset(int count) {
    count_ = count < 0 ? 0 : count;
    left_.clear();
    for (int i = 0; i < count_; ++i)
        left_.push_back(i);
}

int SpawnBag::Next(engine::Rng& rng) {
    if (count_ == 0)
        return -1;
    if (left_.empty())
        Reset(count_);
    const int at = rng.Index(static_cast<int>(left_.size()));
    const int pick = left_[static_cast<std::size_t>(at)];
    // Swapping the pick with the last entry makes removal cheap: from {0, 1, 2, 3}, taking
    // position 1 leaves {0, 3, 2}. Order does not matter, as draws are random.
    std::swap(left_[static_cast<std::size_t>(at)], left_.back());
    left_.pop_back();
    return pick;
}

} // namespace thief_guard
