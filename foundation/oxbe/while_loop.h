#pragma once
// A waiting step for routines that reports its progress: `action` gets t from 0
// each frame, t grows by the frame's time / duration, and the wait ends once t
// reaches 1 (so the last value reported is below 1).
//
//   std::function<bool()> step = Oxbe::YieldInstruction::WhileLoop(0.5f, fade).Step();
//   co_await engine::KeepWaiting{std::move(step)};
#include "engine/routine/routine.h"

#include <functional>

namespace Oxbe::YieldInstruction {

class WhileLoop {
public:
    WhileLoop(float duration, std::function<void(float)> action)
        : duration(duration), action(std::move(action)) {}

    float duration;
    std::function<void(float)> action;
    float t = 0;

    // Asked once a frame: reports t, advances it, and answers whether to wait on.
    bool keepWaiting();
    // The step as the routine's custom wait takes it (it owns this loop). A named
    // std::function, as owning waits must be (see engine/routine/routine.h).
    std::function<bool()> Step() &&;
};

} // namespace Oxbe::YieldInstruction
