/*
 * Advances a timed wait by one frame per call and packs it into a callable for routines.
 */
#include "foundation/oxbe/while_loop.h"

#include "engine/core/time.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace Oxbe::YieldInstruction {

bool WhileLoop::keepWaiting() {
    if (action)
        action(t);
    // The floor keeps a zero or negative duration from breaking the division.
    const float d = std::clamp(duration, 0.001f, std::numeric_limits<float>::max());
    t += engine::Time::deltaTime() / d;
    return t < 1.0f;
}

std::function<bool()> WhileLoop::Step() && {
    // std::function needs a copyable target; through the shared pointer all copies advance the
    // same t.
    auto loop = std::make_shared<WhileLoop>(std::move(*this));
    return [loop] { return loop->keepWaiting(); };
}

} // namespace Oxbe::YieldInstruction
