/*
 * Connects a component to its object and world, and keeps the per-type lists of live components.
 * Identity queries go to the owning object, while routines and delayed calls go to the world's
 * scheduler, mostly with the component itself as the owner. The registry gives each concrete type
 * a slot number and stores it in the component, where removal and type naming read it back.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/routine/scheduler.h"

#include <atomic>
#include <cxxabi.h>
#include <typeinfo>

namespace engine {

Transform& Component::transform() const {
    // object_ is null until the component is attached, so none of these accessors may be used from
    // a derived class's constructor.
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}
const std::string& Component::name() const {
    return object_->name();
}
const std::string& Component::tag() const {
    return object_->tag();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on)
        return;
    // The flag changes before the world is told, so callbacks run from there already see the new
    // state. On an inactive or destroyed owner only the flag and the phase notice happen.
    enabled_ = on;
    world().PhasesChanged();
    if (destroyed_ || !object_->activeInHierarchy())
        return;
    if (on)
        world().ActivateComponent(*this);
    else
        world().DeactivateComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    // enabled_ is deliberately absent from this test: a disabled component on an active object can
    // still start routines.
    if (destroyed_ || !object_->activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the object '" + name() + "' is inactive");
        return {};
    }
    return world().scheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    world().scheduler().Stop(id);
}
void Component::StopAllRoutines() {
    world().scheduler().StopAll(this);
}

void Component::Invoke(const std::string& key, float delay, std::function<void()> fn) {
    // One-off calls share the scheduler entry used for repeating ones, with -1 in place of the
    // rate.
    world().scheduler().Invoke(this, key, delay, -1.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& key, float delay, float rate,
                                std::function<void()> fn) {
    world().scheduler().Invoke(this, key, delay, rate, std::move(fn));
}

void Component::CancelInvoke(const std::string& key) {
    world().scheduler().CancelInvoke(this, &key);
}
void Component::CancelInvoke() {
    // A null key stands in for the name, as this overload isn't limited to one.
    world().scheduler().CancelInvoke(this, nullptr);
}
bool Component::IsInvoking(const std::string& key) const {
    return world().scheduler().IsInvoking(this, key);
}

std::string Component::TypeName() const {
    if (typeSlot_ >= 0)
        return object_->types_.Name(typeSlot_);
    // A component that was never registered still gets a name, worked out afresh on each call.
    return DemangledName(typeid(*this));
}

std::string DemangledName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    // The demangler allocates its result with malloc, so it must be freed here, after the copy. On
    // failure the mangled name is kept and freeing null does nothing.
    std::free(out);
    return name;
}

namespace detail {
int NextRequestedTypeId() {
    static std::atomic<int> next{0};
    return next++;
}
} // namespace detail

void TypeRegistry::Add(Component& c) {
    const std::type_info& type = typeid(c);
    // The proposed slot is the next free index, used only if the type is new: with three types
    // known, a fourth gets slot 3. typeid sees the dynamic type, so the component must be fully
    // constructed.
    auto [it, added] = slotOf_.try_emplace(std::type_index(type), static_cast<int>(slots_.size()));
    if (added)
        slots_.push_back({DemangledName(type), {}});
    c.typeSlot_ = it->second;
    slots_[static_cast<size_t>(it->second)].live.push_back(&c);
}

void TypeRegistry::Remove(Component& c) {
    if (c.typeSlot_ < 0)
        return;
    auto& live = slots_[static_cast<size_t>(c.typeSlot_)].live;
    // Newest first: short-lived components sit at the end.
    for (size_t i = live.size(); i-- > 0;)
        if (live[i] == &c) {
            // Erasing in place keeps the others in the order they were added. The slot itself
            // stays, so the numbers held by other components remain valid.
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

} // namespace engine
