/*
 * Splits drawing between two cameras by layer and keeps a disc under each marked target.
 * AddFloorCamera changes the main camera as well as adding its own, and OnFloorLayer must be
 * applied to the floors for the split to take effect. Each frame the two components copy what they
 * follow in LateUpdate: the lens and viewport for the camera, the position and height for the
 * mark.
 */
#include "games/common/ground_mark.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>

namespace games {

// ---- set-up -----------------------------------------------------------------------

engine::Camera* AddFloorCamera(engine::World& world, engine::Camera& main) {
    engine::Object* o = world.CreateObject("FloorCamera", &main.object());
    auto* cam = o->AddComponent<engine::Camera>();
    cam->orthographic = main.orthographic;
    cam->fieldOfView = main.fieldOfView;
    cam->orthographicSize = main.orthographicSize;
    // Copied once: the follower carries only lens and viewport, so a later background change has
    // to be made on this camera.
    cam->backgroundColor = main.backgroundColor;
    // The lower depth makes this camera draw before the main one.
    cam->depth = main.depth - 1;
    cam->cullingMask = 1u << kFloorLayer;
    // Clearing only depth keeps the floor picture already drawn; clearing colour too would wipe it
    // out.
    main.clearFlags = engine::CameraClearFlags::Depth;
    // Removes just the floor's bit from the mask, so the main camera's other layers stay as they
    // were and floors are not drawn twice.
    main.cullingMask &= ~(1u << kFloorLayer);
    auto* follow = o->AddComponent<FloorCameraFollow>();
    follow->main = main.handleAs<engine::Camera>();
    follow->self = cam->handleAs<engine::Camera>();
    return cam;
}

void OnFloorLayer(engine::Object& o) {
    o.setLayer(kFloorLayer);
    // Recurses through all descendants as they are now; children added later keep their own layer
    // until this is called again.
    for (engine::Object* child : o.children())
        OnFloorLayer(*child);
}

GroundMark* AddGroundMark(engine::World& world, engine::Object& parent, engine::Object& target,
                          float floorY, float size, glm::vec4 colour) {
    // One disc mesh is built on first use and shared by all marks, which differ only in scale and
    // material.
    static const auto disc =
        std::make_shared<const engine::gfx::Mesh>(engine::gfx::Mesh::Cylinder(0.5f, 0.002f, 20));
    engine::Object* o = world.CreateObject(target.name() + "Mark", &parent);
    o->AddComponent<engine::MeshFilter>()->mesh = disc;
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->material.color = colour;
    r->material.shading = engine::gfx::Shading::Unlit;
    auto* mark = o->AddComponent<GroundMark>();
    mark->target = target.handle();
    mark->floorY = floorY;
    mark->size = size;
    mark->look = r->handleAs<engine::MeshRenderer>();
    return mark;
}

// ---- draw -------------------------------------------------------------------------

void GroundMark::LateUpdate() {
    engine::MeshRenderer* r = look.get();
    if (!r)
        return;
    engine::Object* t = target.get();
    // The zero vector only fills in for a missing target; shown is then false and the position is
    // never used.
    const glm::vec3 p = t ? t->transform().position() : glm::vec3(0.0f);
    const float height = p.y - floorY;
    // The small allowance below zero keeps the mark from blinking when a resting target dips
    // slightly into the floor.
    const bool shown = t && t->activeInHierarchy() && height > -0.05f && height < fadeHeight;
    if (r->enabled() != shown)
        r->setEnabled(shown);
    if (!shown)
        return;
    // With a fadeHeight of 4, a target 2 above the floor gives 0.7 of the size; one slightly below
    // the floor is held at 1.
    const float s = size * std::clamp(1.0f - 0.6f * height / fadeHeight, 0.3f, 1.0f);
    transform().setPosition({p.x, floorY + 0.002f, p.z});
    transform().setRotation(glm::quat(1, 0, 0, 0)); // flat, whatever its parent's spin
    transform().setLocalScale({s, 1.0f, s});
}

void FloorCameraFollow::LateUpdate() {
    engine::Camera* m = main.get();
    engine::Camera* c = self.get();
    if (!m || !c)
        return;
    c->fieldOfView = m->fieldOfView;
    c->orthographic = m->orthographic;
    c->orthographicSize = m->orthographicSize;
    c->rect = m->rect;
}

} // namespace games
