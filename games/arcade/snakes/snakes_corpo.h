#pragma once
// The position history of a snake's head or body part. A body part walks where
// the piece ahead of it was seven physics steps earlier, so only the newest eight
// positions are ever read: they sit in a fixed ring, whatever the match's length.
#include "engine/core/component.h"

#include <array>
#include <cstddef>
#include <glm/vec2.hpp>

class SnakeObject;

namespace snakes {

class PositionRing {
public:
    static constexpr std::size_t kSize = 8;

    void Push(glm::vec2 p);
    // Newest first; `i` past the oldest kept reads the oldest.
    glm::vec2 At(std::size_t i) const;
    std::size_t size() const { return count_; }
    // Every entry at `p` (a part placed anew has no past).
    void Fill(glm::vec2 p);

private:
    std::array<glm::vec2, kSize> entries_{};
    std::size_t newest_ = 0;
    std::size_t count_ = 0;
};

} // namespace snakes

class SnakesCorpo : public engine::Component {
public:
    static constexpr std::size_t kFollowSteps = 7;

    bool isHead = false;
    engine::Handle<SnakesCorpo> Target; // the piece this part follows
    snakes::PositionRing PositionsHistory;

    // Where a follower of this piece goes now.
    glm::vec2 FollowPoint() const;

    void FixedUpdate() override;
};
