/*
 * Every piece records its own position each physics step, and a body part then moves to the oldest
 * position its target still holds, so the chain trails along the head's path.
 */
#include "games/arcade/snakes/snakes_corpo.h"

#include "engine/core/object.h"

#include <algorithm>

namespace snakes {

void PositionRing::Push(glm::vec2 p) {
    // The ring fills backwards: from 0 the newest slot becomes 7, and At(1) then finds the
    // previous entry in slot 0.
    newest_ = (newest_ + kSize - 1) % kSize;
    entries_[newest_] = p;
    count_ = std::min(count_ + 1, kSize);
}

glm::vec2 PositionRing::At(std::size_t i) const {
    if (count_ == 0)
        return glm::vec2(0.0f);
    return entries_[(newest_ + std::min(i, count_ - 1)) % kSize];
}

void PositionRing::Fill(glm::vec2 p) {
    entries_.fill(p);
    newest_ = 0;
    count_ = kSize;
}

} // namespace snakes

glm::vec2 SnakesCorpo::FollowPoint() const {
    return PositionsHistory.At(kFollowSteps);
}

void SnakesCorpo::FixedUpdate() {
    const glm::vec3 p = transform().position();
    PositionsHistory.Push({p.x, p.y});
    if (isHead)
        return;
    if (const SnakesCorpo* target = Target.get()) {
        const glm::vec2 to = target->FollowPoint();
        transform().setPosition({to.x, to.y, p.z});
    }
}
