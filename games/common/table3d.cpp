/*
 * Builds a throwing table from box colliders and separate painted boxes under a given root. The
 * colliders come from Block and are not drawn; the felt and rims are drawn by Paint and have no
 * collider, so their look can change without changing the physics. Each painted box is a child of
 * the collider it belongs to, so its position is relative to that collider's centre.
 */
#include "games/common/table3d.h"

#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace games {
namespace {

constexpr float kFloorThickness = 1.0f;
constexpr float kRimWidth = 0.35f;
constexpr float kRimHeight = 0.4f;

engine::Object* Block(engine::World& world, engine::Object& parent, std::string name,
                      glm::vec3 centre, glm::vec3 size) {
    engine::Object* o = world.CreateObject(std::move(name), &parent);
    o->transform().setLocalPosition(centre);
    o->AddComponent<engine::BoxCollider>()->setSize(size);
    return o;
}

void Paint(engine::Object& o, glm::vec3 size, glm::vec4 colour) {
    o.AddComponent<engine::MeshFilter>()->mesh =
        std::make_shared<const engine::gfx::Mesh>(engine::gfx::Mesh::Box(size));
    o.AddComponent<engine::MeshRenderer>()->material.color = colour;
}

} // namespace

Table3D BuildTable3D(engine::World& world, engine::Object& root, const TableLook& look) {
    Table3D t;
    engine::Object* cam = world.CreateObject("Camera", &root);
    cam->setTag("MainCamera");
    cam->transform().setLocalPosition({0, look.feltY + look.cameraHeight, 0});
    // Looking down -y with +z at the top of the screen.
    cam->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    t.camera = cam->AddComponent<engine::Camera>();
    t.camera->orthographic = false;
    t.camera->fieldOfView = 45;
    t.camera->backgroundColor = look.background;

    const glm::vec2 h = look.half;
    // The centre is half a thickness below feltY: with -0.5 it is at -1, which puts the top at
    // -0.5. The extra 4 carries the floor 2 past the felt on each side, under the walls.
    t.floor = Block(world, root, "Floor", {0, look.feltY - kFloorThickness / 2, 0},
                    {2 * h.x + 4, kFloorThickness, 2 * h.y + 4});
    t.floor->setTag(kGroundTag);
    t.floor->setLayer(kGroundLayer);
    engine::Object* felt = world.CreateObject("Felt", t.floor);
    // The felt is sunk so that its top is level with the floor's: 0.49 + 0.01 = 0.5 above the
    // floor's centre.
    felt->transform().setLocalPosition({0, kFloorThickness / 2 - 0.01f, 0});
    Paint(*felt, {2 * h.x, 0.02f, 2 * h.y}, look.felt);

    const float wy = look.feltY + look.wallHeight / 2;
    const float wide = 2 * h.x + 2 * kRimWidth;
    struct Side {
        const char* name;
        glm::vec3 at;
        glm::vec3 size;
    };
    // Walls are 1 thick and centred 0.5 outside the half extent, so their inner faces lie at h;
    // the extra 2 in length closes the corners.
    const Side sides[] = {{"WallLeft", {-h.x - 0.5f, wy, 0}, {1, look.wallHeight, 2 * h.y + 2}},
                          {"WallRight", {h.x + 0.5f, wy, 0}, {1, look.wallHeight, 2 * h.y + 2}},
                          {"WallBottom", {0, wy, -h.y - 0.5f}, {2 * h.x + 2, look.wallHeight, 1}},
                          {"WallTop", {0, wy, h.y + 0.5f}, {2 * h.x + 2, look.wallHeight, 1}}};
    for (const Side& s : sides) {
        engine::Object* wall = Block(world, root, s.name, s.at, s.size);
        // Only a low wooden rim is drawn; the rest of the wall is glass.
        engine::Object* rim = world.CreateObject("Rim", wall);
        const bool alongX = s.size.x > s.size.z;
        const glm::vec3 rimSize = alongX ? glm::vec3(wide, kRimHeight, kRimWidth)
                                         : glm::vec3(kRimWidth, kRimHeight, 2 * h.y);
        // Sets the rim flush with the wall's inner face: 0.5 - 0.175 = 0.325, so with the default
        // half width the left rim covers x from -2.95 to -2.6.
        const float inward = 0.5f - kRimWidth / 2;
        // Brings the rim down from the wall's centre to the felt: -0.5 + 0.2 - 9.5 = -9.8 with the
        // defaults.
        glm::vec3 at{0, look.feltY + kRimHeight / 2 - wy, 0};
        if (alongX)
            at.z = s.at.z < 0 ? inward : -inward;
        else
            at.x = s.at.x < 0 ? inward : -inward;
        rim->transform().setLocalPosition(at);
        Paint(*rim, rimSize, look.rim);
    }
    return t;
}

} // namespace games
