/*
 * Supplies the non-template steps of FindOrCreate, which gets the current world first and reaches
 * CreateHost or LogNotCreatable only when the search found nothing and creation was asked for.
 */
#include "foundation/utils/detail/singleton_lookup.h"

#include "engine/log/log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Tools::detail {

engine::World* CurrentWorld(std::string_view typeName) {
    engine::World* world = engine::World::Current();
    if (!world)
        engine::Log::Error("Single instance of " + std::string(typeName) +
                           " asked for with no running world");
    return world;
}

engine::Object* CreateHost(engine::World& world) {
    return world.CreateObject("New Game Object");
}

void LogNotCreatable(std::string_view typeName) {
    engine::Log::Error("Single instance of " + std::string(typeName) +
                       " is not in the scene and cannot be created (abstract type)");
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with free;
    // on failure the raw type name is answered.
    std::unique_ptr<char, void (*)(void*)> out(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(type.name());
}

} // namespace Tools::detail
