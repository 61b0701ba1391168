/*
 * Builds the camera, light and stick marks of a 3D stage from one StageView. The view is read from
 * a record first, then handed to both builders, so the marks' depth follows the same camera
 * position the camera itself was given.
 */
#include "games/arcade/shared/stage_view.h"

#include "games/common/ground_mark.h"
#include "games/common/side_stick.h"

#include "engine/assets/record_reader.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

#include <glm/geometric.hpp>

namespace arcade {

void ReadStageView(const engine::RecordReader& r, StageView& view) {
    using engine::Bounds;
    r.Vec3("cameraPosition", view.position);
    r.FloatFields(Bounds::Between(10, 90), "cameraPitch", view.pitch);
    r.FloatFields(Bounds::Between(10, 120), "fieldOfView", view.fieldOfView);
}

engine::Camera* AddStageCamera(engine::World& world, engine::Object& root, const StageView& view,
                               glm::vec4 background) {
    engine::Object* camObj = world.CreateObject("Main Camera", &root);
    camObj->setTag("MainCamera");
    camObj->transform().setLocalPosition(view.position);
    // With the default view, 10 up, 5 back and pitched 60 degrees, the line of sight meets the
    // floor at about z = 0.77, close to the field's centre.
    camObj->transform().setLocalEulerAngles({view.pitch, 0.0f, 0.0f});
    auto* camera = camObj->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = view.fieldOfView;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 60.0f;
    camera->backgroundColor = background;
    games::AddFloorCamera(world, *camera);
    engine::Object* sun = world.CreateObject("Light", &root);
    sun->transform().setLocalEulerAngles({55.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>();
    return camera;
}

games::StickMark* AddStageStickMark(engine::World& world, engine::Object& root, bool red,
                                    float stickDiameter, float stickInset, const StageView& view) {
    engine::Object* o = world.CreateObject(red ? "RedStickMark" : "BlueStickMark", &root);
    // Added switched off, so the target does nothing until other code enables it.
    o->AddComponent<engine::MonkeyTarget>()->setEnabled(false);
    auto* mark = o->AddComponent<games::StickMark>();
    mark->stickCentre = games::SideStickCentre(!red, stickInset);
    mark->stickRadius = stickDiameter / 2.0f;
    // The camera's distance from the origin, which stands for the field's centre: (0, 10, -5)
    // gives about 11.2.
    mark->depth = glm::length(view.position);
    return mark;
}

} // namespace arcade
