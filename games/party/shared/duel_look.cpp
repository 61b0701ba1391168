/*
 * Builds the scene pieces of the 3D turn duels: coloured mesh blocks, a perspective camera with
 * its light, and the two turn banners. Everything is created under the parent, root or canvas it
 * is given. The banners are left hidden; TurnDuelSystem shows one by switching its object on, and
 * the TurnNoti it carries hides it again.
 */
#include "games/party/shared/duel_look.h"

#include "games/party/shared/turn_duel.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/make.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace games {

engine::MeshRenderer* Block(engine::World& world, engine::Object& parent, std::string name,
                            std::shared_ptr<const engine::gfx::Mesh> mesh, glm::vec3 at,
                            glm::vec3 scale, glm::vec4 colour) {
    engine::Object* o = world.CreateObject(std::move(name), &parent);
    o->transform().setLocalPosition(at);
    o->transform().setLocalScale(scale);
    // The mesh is held by shared pointer, so several blocks can draw the same one while each sets
    // a colour on its own renderer.
    o->AddComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->material.color = colour;
    return r;
}

engine::Camera* AddDuelCamera(engine::World& world, engine::Object& root, float fov, float distance,
                              glm::vec4 background) {
    engine::Object* rig = world.CreateObject("Camera", &root);
    // The field lies at z = 0, so this is its distance from the camera. At a distance of 10 the
    // far plane below is 40, which leaves 30 behind the field.
    rig->transform().setLocalPosition({0.0f, 0.0f, -distance});
    // Marks the main camera, the one TurnDuelSystem::HitUnder casts its ray from.
    rig->setTag("MainCamera");
    auto* camera = rig->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = fov;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = distance * 4.0f;
    camera->backgroundColor = background;
    engine::Object* sun = world.CreateObject("Light", &root);
    sun->transform().setLocalEulerAngles({-35.0f, 25.0f, 0.0f});
    sun->AddComponent<engine::Light>();
    return camera;
}

namespace {

engine::Object* Banner(engine::Object& canvas, const std::string& name, const std::string& text,
                       glm::vec4 colour, float y, bool turned) {
    auto* panel = engine::ui::MakePanel(canvas, name, colour, 40.0f);
    panel->raycastTarget = false;
    auto* rect = panel->object().GetComponent<engine::ui::RectTransform>();
    rect->sizeDelta = {760.0f, 170.0f};
    rect->anchoredPosition = {0.0f, y};
    // The label is a child of the panel, so this one turn makes both readable from the top of the
    // screen.
    if (turned)
        panel->object().transform().setLocalEulerAngles({0.0f, 0.0f, 180.0f});
    auto* label = engine::ui::MakeText(*panel, "Text", text, 76.0f);
    label->object().GetComponent<engine::ui::RectTransform>()->sizeDelta = {760.0f, 170.0f};
    panel->object().AddComponent<TurnNoti>();
    // Has to end up hidden, because TurnNoti starts its one second when the object is switched on.
    panel->object().SetActive(false);
    return &panel->object();
}

} // namespace

TurnBanners BuildTurnBanners(engine::World& world, engine::Object& root, glm::vec4 red,
                             glm::vec4 blue, float redY, float blueY) {
    auto* canvas = engine::ui::MakeCanvas(world, "TurnCanvas", 10, &root);
    TurnBanners b;
    b.red = Banner(canvas->object(), "RedTurnShow", "RED'S TURN", red, redY, false);
    b.blue = Banner(canvas->object(), "BlueTurnShow", "BLUE'S TURN", blue, blueY, true);
    return b;
}

} // namespace games
