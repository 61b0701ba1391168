#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/routine/scheduler.h"

#include <cxxabi.h>
#include <typeinfo>

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
const std::string& Component::name() const { return object_->name(); }
const std::string& Component::tag() const { return object_->tag(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (destroyed_ || !object_->activeInHierarchy()) return;
    if (on)
        world().ActivateComponent(*this);
    else
        world().DeactivateComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (destroyed_ || !object_->activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the object '" + name() +
                     "' is inactive");
        return {};
    }
    return world().scheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { world().scheduler().Stop(id); }
void Component::StopAllRoutines() { world().scheduler().StopAll(this); }

void Component::Invoke(const std::string& key, float delay, std::function<void()> fn) {
    world().scheduler().Invoke(this, key, delay, -1.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& key, float delay, float rate,
                                std::function<void()> fn) {
    world().scheduler().Invoke(this, key, delay, rate, std::move(fn));
}

void Component::CancelInvoke(const std::string& key) {
    world().scheduler().CancelInvoke(this, &key);
}
void Component::CancelInvoke() { world().scheduler().CancelInvoke(this, nullptr); }
bool Component::IsInvoking(const std::string& key) const {
    return world().scheduler().IsInvoking(this, key);
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    std::free(out);
    return name;
}

} // namespace engine
