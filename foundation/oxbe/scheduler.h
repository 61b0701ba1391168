#pragma once
// A component that, each time it is enabled, waits `scheduler.time` seconds of
// real time and then destroys or deactivates its object.
#include "engine/core/component.h"

namespace Oxbe {

class Scheduler : public engine::Component {
public:
    enum class Event { Deactive = 0, Destroy = 1 };
    struct Data {
        float time = 0;
        Scheduler::Event Event = Scheduler::Event::Deactive;
    };

    // Authored.
    Data scheduler;

    void OnEnable() override;
};

} // namespace Oxbe
