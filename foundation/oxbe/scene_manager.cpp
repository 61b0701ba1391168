#include "foundation/oxbe/scene_manager.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace Oxbe::SceneManagement {

namespace {
engine::World* Current() {
    engine::World* world = engine::World::Current();
    if (!world)
        engine::Log::Error("Oxbe.SceneManager: no running world to load a scene in");
    return world;
}
} // namespace

void SceneManager::LoadScene(const std::string& sceneName, const std::function<void()>& onStart) {
    if (onStart)
        onStart();
    if (engine::World* world = Current())
        world->LoadScene(sceneName);
}

void SceneManager::LoadScene(int sceneIndex, const std::function<void()>& onStart) {
    if (onStart)
        onStart();
    if (engine::World* world = Current())
        world->LoadScene(sceneIndex);
}

} // namespace Oxbe::SceneManagement
