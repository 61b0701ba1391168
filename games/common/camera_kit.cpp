#include "games/common/camera_kit.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace games {

engine::Camera* AddMainCamera(engine::World& world, engine::Object& root, float size,
                              glm::vec4 background, std::string name) {
    engine::Object* o = world.CreateObject(std::move(name), &root);
    o->transform().setLocalPosition({0.0f, 0.0f, -kCameraDistance});
    o->setTag("MainCamera");
    auto* camera = o->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = size;
    camera->backgroundColor = background;
    return camera;
}

} // namespace games
