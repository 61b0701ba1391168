/*
 * Translates each co_await operand into a RoutineWait on the promise and then suspends. Nothing
 * here resumes a coroutine: the scheduler reads the wait, and the child for a nested routine, to
 * decide when to go on. Relative delays become absolute clock times at the moment of the co_await.
 */
#include "engine/routine/routine.h"

#include "engine/core/world.h"

namespace engine {
namespace {
RoutineWait Make(WaitKind kind, double until = 0, std::function<bool()> cond = {}) {
    RoutineWait w;
    w.kind = kind;
    w.until = until;
    w.condition = std::move(cond);
    // The starting frame lets the scheduler insist on a later one. Without a current world it
    // stays 0.
    if (World* world = World::Current())
        w.frame = world->clock().frameCount;
    return w;
}
const Clock* CurrentClock() {
    World* w = World::Current();
    return w ? &w->clock() : nullptr;
}
} // namespace

using P = Routine::promise_type;

std::suspend_always P::await_transform(WaitForSeconds&& w) {
    const Clock* c = CurrentClock();
    // At time 12.5 a wait of 0.5 stores 13 as its target.
    wait = Make(WaitKind::Seconds, (c ? c->time : 0) + w.seconds);
    return {};
}
std::suspend_always P::await_transform(WaitForSecondsRealtime&& w) {
    const Clock* c = CurrentClock();
    wait = Make(WaitKind::RealSeconds, (c ? c->realtime : 0) + w.seconds);
    return {};
}
std::suspend_always P::await_transform(NextFrame&&) {
    wait = Make(WaitKind::NextFrame);
    return {};
}
std::suspend_always P::await_transform(WaitForEndOfFrame&&) {
    wait = Make(WaitKind::EndOfFrame);
    return {};
}
std::suspend_always P::await_transform(WaitForFixedUpdate&&) {
    wait = Make(WaitKind::FixedStep);
    return {};
}
std::suspend_always P::await_transform(WaitUntil&& w) {
    wait = Make(WaitKind::Until, 0, std::move(w.condition));
    return {};
}
std::suspend_always P::await_transform(WaitWhile&& w) {
    wait = Make(WaitKind::While, 0, std::move(w.condition));
    return {};
}
std::suspend_always P::await_transform(KeepWaiting&& w) {
    // Shares the While kind, since both go on waiting as long as the condition returns true.
    wait = Make(WaitKind::While, 0, std::move(w.keepWaiting));
    return {};
}
std::suspend_always P::await_transform(Routine&& nested) {
    // The promise owns the nested routine, which has not run yet because its initial suspend holds
    // it; the scheduler starts it.
    child = std::make_unique<Routine>(std::move(nested));
    wait = Make(WaitKind::Nested);
    return {};
}

} // namespace engine
