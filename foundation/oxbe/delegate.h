#pragma once
// Timed callbacks run as routines on a behaviour: they stop when that behaviour's
// object is deactivated or destroyed.
#include "engine/core/component.h"

#include <functional>

namespace Oxbe {

class Delegate {
public:
    using Callback = std::function<void()>;
    using Predicate = std::function<bool()>;

    // Waits `time` seconds of real time (unaffected by the time scale), then calls
    // `callback` when it is set. A null behaviour is logged and starts nothing.
    static engine::RoutineId Schedule(engine::Component* behaviour, float time, Callback callback);
    // The same on scaled game time.
    static engine::RoutineId ScheduleNormal(engine::Component* behaviour, float time,
                                            Callback callback);
    static engine::RoutineId ScheduleScaled(engine::Component* behaviour, float time,
                                            Callback callback);
    // While predicate() is true waits a frame and asks again; then calls onQueue,
    // waits `t` seconds of game time and calls callback (each when set).
    static engine::RoutineId QueueSchedule(engine::Component* behaviour, float t, Callback callback,
                                           Callback onQueue, Predicate predicate);

    // The routines themselves, not started.
    static engine::Routine ISchedule(float t, Callback callback);
    static engine::Routine IScheduleNormal(float t, Callback callback);
    static engine::Routine IScheduleScaled(float t, Callback callback);
    static engine::Routine IQueueSchedule(float t, Callback callback, Callback onQueue,
                                          Predicate predicate);
};

// (The name is the library's own spelling.)
class Corountine {
public:
    // Starts `enumerator` on `behaviour`; an empty id when it could not start.
    static engine::RoutineId Invoke(engine::Routine enumerator, engine::Component* behaviour);
};

} // namespace Oxbe
