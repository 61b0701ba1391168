/*
 * Runs a callback after a scaled-time wait, as a routine on this component, and raises
 * destroyEvent when the component is destroyed.
 */
#include "foundation/quov/quov_mono.h"

engine::RoutineId QuovMono::DoItAfter(float seconds, std::function<void()> action) {
    return StartRoutine(EnumDoItAfter(seconds, std::move(action)));
}

engine::Routine QuovMono::EnumDoItAfter(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds{seconds};
    if (action)
        action();
}

void QuovMono::OnDestroy() {
    if (!destroyEvent.Empty())
        destroyEvent.Invoke();
}
