#pragma once
// The Quov framework's base behaviour: a delayed call on scaled time and an event
// raised when the object is destroyed.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <functional>

class QuovMono : public engine::Component {
public:
    // Raised once, from OnDestroy, when it has listeners.
    engine::Event<> destroyEvent;

    // Waits `seconds` of scaled game time on this component, then calls `action`.
    // Stopping this component's routines, deactivating or destroying its object
    // cancels the call.
    engine::RoutineId DoItAfter(float seconds, std::function<void()> action);
    // The same routine, not started.
    static engine::Routine EnumDoItAfter(float seconds, std::function<void()> action);

    // Subclasses that override it call this.
    void OnDestroy() override;
};
