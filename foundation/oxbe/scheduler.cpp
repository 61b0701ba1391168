#include "foundation/oxbe/scheduler.h"

#include "foundation/oxbe/delegate.h"

#include "engine/core/world.h"

namespace Oxbe {

void Scheduler::OnEnable() {
    Delegate::Schedule(this, scheduler.time, [this] {
        if (scheduler.Event == Event::Destroy)
            world().Destroy(&object());
        else
            object().SetActive(false);
    });
}

} // namespace Oxbe
