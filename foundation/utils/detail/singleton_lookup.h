#pragma once
// Shared steps of the single-instance bases: read a per-type reference that turns
// empty when its component is destroyed, and find or create the instance in the
// current world.
#include "engine/core/world.h"

#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Tools::detail {

// The current world, or null with an error line naming the caller.
engine::World* CurrentWorld(std::string_view typeName);
// A new empty root object under the engine's default name.
engine::Object* CreateHost(engine::World& world);
void LogNotCreatable(std::string_view typeName);
// Readable C++ name of a type ("Brimo::BrimoManager").
std::string TypeName(const std::type_info& type);

template <class T> engine::Handle<T> HandleOf(T* component) {
    return component ? component->template handleAs<T>() : engine::Handle<T>{};
}

// The stored instance; else the first live T (derived types included) in the
// loaded scenes; else, when `create`, a new object carrying a new T. The new T's
// own wake-up runs inside the addition and may store itself first.
template <class T> T* FindOrCreate(engine::Handle<T>& slot, bool create) {
    if (T* t = slot.get())
        return t;
    engine::World* world = CurrentWorld(TypeName(typeid(T)));
    if (!world)
        return nullptr;
    if (T* found = world->FindObjectOfType<T>()) {
        slot = HandleOf(found);
        return found;
    }
    if (!create)
        return nullptr;
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
        // An abstract base answers only for a derived copy already in the scene.
        LogNotCreatable(TypeName(typeid(T)));
        return nullptr;
    } else {
        T* made = CreateHost(*world)->template AddComponent<T>();
        slot = HandleOf(made);
        return slot.get();
    }
}

} // namespace Tools::detail
