#include "foundation/oxbe/scripton.h"

#include "foundation/oxbe/string_utils.h"

#include "engine/log/log.h"

namespace Oxbe::detail {

void LogScriptonInitialized(const std::string& objectName) {
    engine::Log::Info(String::color(objectName + " Initialized.", glm::vec4(0, 0, 1, 1)));
}

engine::World* ScriptonWorld(std::string_view typeName) {
    engine::World* world = engine::World::Current();
    if (!world)
        engine::Log::Error("Oxbe.Scripton: " + std::string(typeName) +
                           " asked for with no running world");
    return world;
}

} // namespace Oxbe::detail
