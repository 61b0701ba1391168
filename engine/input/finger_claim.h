#pragma once
// One finger held by one owner (a knife, a star, a ship): the first touch that
// begins where the owner accepts it takes the finger; from then on only that
// finger's moves and its lift reach the owner, whatever other fingers do.
#include "engine/input/input.h"

#include <functional>
#include <vector>

namespace engine {

class FingerClaim {
public:
    enum class Step { None, Took, Moved, Released, Lost };
    struct Result {
        Step step = Step::None;
        Touch touch;
    };
    // Whether a touch that begins at this screen point may take the finger.
    using Accepts = std::function<bool(glm::vec2 screen)>;

    // This frame's step for the owner: Took when a free claim is taken by a touch
    // that began where `accepts` says, Moved while the held finger moves, Released
    // when it lifts, Lost when it is cancelled or no longer reported. Stationary
    // frames and every other finger give None.
    Result Read(const std::vector<Touch>& touches, const Accepts& accepts);

    bool held() const { return finger_ >= 0; }
    int finger() const { return finger_; }
    // Lets go without a lift (the owner was reset).
    void Drop() { finger_ = -1; }

private:
    int finger_ = -1;
};

} // namespace engine
