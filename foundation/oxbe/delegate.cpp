#include "foundation/oxbe/delegate.h"

#include "engine/log/log.h"

namespace Oxbe {

engine::RoutineId Delegate::Schedule(engine::Component* behaviour, float time, Callback callback) {
    return Corountine::Invoke(ISchedule(time, std::move(callback)), behaviour);
}

engine::RoutineId Delegate::ScheduleNormal(engine::Component* behaviour, float time,
                                           Callback callback) {
    return Corountine::Invoke(IScheduleNormal(time, std::move(callback)), behaviour);
}

engine::RoutineId Delegate::ScheduleScaled(engine::Component* behaviour, float time,
                                           Callback callback) {
    return Corountine::Invoke(IScheduleScaled(time, std::move(callback)), behaviour);
}

engine::RoutineId Delegate::QueueSchedule(engine::Component* behaviour, float t, Callback callback,
                                          Callback onQueue, Predicate predicate) {
    return Corountine::Invoke(
        IQueueSchedule(t, std::move(callback), std::move(onQueue), std::move(predicate)),
        behaviour);
}

engine::Routine Delegate::ISchedule(float t, Callback callback) {
    co_await engine::WaitForSecondsRealtime{t};
    if (callback)
        callback();
}

engine::Routine Delegate::IScheduleNormal(float t, Callback callback) {
    co_await engine::WaitForSeconds{t};
    if (callback)
        callback();
}

engine::Routine Delegate::IScheduleScaled(float t, Callback callback) {
    co_await engine::WaitForSeconds{t};
    if (callback)
        callback();
}

engine::Routine Delegate::IQueueSchedule(float t, Callback callback, Callback onQueue,
                                         Predicate predicate) {
    while (predicate && predicate())
        co_await engine::NextFrame{};
    if (onQueue)
        onQueue();
    co_await engine::WaitForSeconds{t};
    if (callback)
        callback();
}

engine::RoutineId Corountine::Invoke(engine::Routine enumerator, engine::Component* behaviour) {
    if (!behaviour) {
        engine::Log::Error("Oxbe.Corountine: no behaviour to run the routine on");
        return {};
    }
    return behaviour->StartRoutine(std::move(enumerator));
}

} // namespace Oxbe
