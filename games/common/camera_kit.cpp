/*
 * Creates the tagged orthographic camera under the game's root, and for turn-based games adds the
 * component that colours its background. AddTurnCamera builds on AddMainCamera, so a change to the
 * basic set-up reaches both.
 */
#include "games/common/camera_kit.h"

#include "shell/framework/change_turn_camera.h"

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
    // This is half the visible height: a size of 5 shows 10 units from bottom to top.
    camera->orthographicSize = size;
    camera->backgroundColor = background;
    return camera;
}

engine::Camera* AddTurnCamera(engine::World& world, engine::Object& root, float size,
                              glm::vec4 background, glm::vec4 red, glm::vec4 blue,
                              std::string name) {
    engine::Camera* camera = AddMainCamera(world, root, size, background, std::move(name));
    auto* turn = camera->object().AddComponent<ChangeTurnCamera>();
    turn->Colors = engine::Gradient::Linear(red, blue);
    // The component works on the camera it sits beside, held as a handle and not as a raw pointer.
    turn->mainCamera = camera->handleAs<engine::Camera>();
    return camera;
}

} // namespace games
