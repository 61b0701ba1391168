#include "engine/input/finger_claim.h"

namespace engine {

FingerClaim::Result FingerClaim::Read(const std::vector<Touch>& touches, const Accepts& accepts) {
    if (finger_ < 0) {
        for (const Touch& t : touches)
            if (t.phase == TouchPhase::Began && (!accepts || accepts(t.position))) {
                finger_ = t.fingerId;
                return {Step::Took, t};
            }
        return {};
    }
    for (const Touch& t : touches) {
        if (t.fingerId != finger_)
            continue;
        switch (t.phase) {
        case TouchPhase::Moved:
            return {Step::Moved, t};
        case TouchPhase::Ended:
            finger_ = -1;
            return {Step::Released, t};
        case TouchPhase::Canceled:
            finger_ = -1;
            return {Step::Lost, t};
        case TouchPhase::Began: // the id came back as a new touch: the old one was lost
            finger_ = -1;
            return {Step::Lost, t};
        case TouchPhase::Stationary:
            return {};
        }
    }
    // The finger vanished without an end (the input was reset).
    Touch gone;
    gone.fingerId = finger_;
    finger_ = -1;
    return {Step::Lost, gone};
}

} // namespace engine
