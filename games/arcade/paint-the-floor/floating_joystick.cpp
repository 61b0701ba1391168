/*
 * Turns one finger into a direction of length 1 at most. While no finger is held, Update looks for
 * a new press inside the area; once it has one, it follows that finger id and ignores the other
 * touches. A finger_ of -1 separates the two states, and Release is the way back to it.
 * AddFloatingJoystick builds the object, its screen area and its two sprites.
 */
#include "games/arcade/paint-the-floor/floating_joystick.h"

#include "games/common/build_helpers.h"
#include "games/common/portrait.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_system.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace {

// The painting plane lies this far in front of the camera.
constexpr float kPlaneDistance = 10.0f;

} // namespace

void FloatingJoystick::Start() {
    Show(false);
}

void FloatingJoystick::Update() {
    const auto& touches = engine::Input::touches();
    if (finger_ >= 0) {
        const engine::Touch* held = nullptr;
        for (const engine::Touch& t : touches)
            if (t.fingerId == finger_)
                held = &t;
        // A finger that is no longer in the list counts as lifted, so the stick cannot stay held
        // when no end phase is seen.
        if (!held || held->phase == engine::TouchPhase::Ended ||
            held->phase == engine::TouchPhase::Canceled) {
            Release();
            return;
        }
        // With a radius of 150, a drag of 75 pixels to the right gives (0.5, 0). A drag of 300
        // gives length 2 and is cut to (1, 0), which also keeps the knob on the ring.
        glm::vec2 d = (held->position - origin_) / (radius > 0 ? radius : 1.0f);
        const float len = glm::length(d);
        if (!std::isfinite(len))
            d = glm::vec2(0.0f);
        else if (len > 1.0f)
            d /= len;
        input_ = d;
        Place(origin_ + input_ * radius);
        return;
    }
    for (const engine::Touch& t : touches) {
        if (t.phase != engine::TouchPhase::Began)
            continue;
        const glm::vec2 p = t.position;
        if (p.x < areaMin.x || p.y < areaMin.y || p.x > areaMax.x || p.y > areaMax.y)
            continue;
        // A press on a button of the interface is the button's.
        if (engine::ui::UiSystem::IsPointerOverUI(t.fingerId))
            continue;
        finger_ = t.fingerId;
        origin_ = p;
        input_ = glm::vec2(0.0f);
        Show(true);
        Place(origin_);
        // Raised last, so a listener already finds the stick held with a zero direction.
        if (onDown)
            onDown();
        return;
    }
}

void FloatingJoystick::OnDisable() {
    Release();
}

void FloatingJoystick::Release() {
    // Remembered before finger_ is cleared: isHeld() is already false inside onUp, and a second
    // Release, such as OnDisable after a lift, does not raise onUp again.
    const bool held = finger_ >= 0;
    finger_ = -1;
    if (held && onUp)
        onUp();
    input_ = glm::vec2(0.0f);
    Show(false);
}

void FloatingJoystick::Show(bool on) {
    for (engine::Object* part : {ring.get(), knob.get()})
        if (part)
            part->SetActive(on);
}

void FloatingJoystick::Place(glm::vec2 knobScreen) {
    engine::Camera* cam = camera.get();
    if (!cam)
        return;
    auto toWorld = [cam](glm::vec2 s) {
        glm::vec3 w = cam->ScreenToWorldPoint({s, kPlaneDistance});
        w.z = 0.0f;
        return w;
    };
    if (engine::Object* r = ring.get())
        r->transform().setPosition(toWorld(origin_));
    if (engine::Object* k = knob.get())
        k->transform().setPosition(toWorld(knobScreen));
}

FloatingJoystick* AddFloatingJoystick(engine::World& world, engine::Object& root, std::string name,
                                      bool top, engine::Camera& camera, float radius,
                                      engine::Sprite2D knob, glm::vec4 knobTint, int ringOrder,
                                      int knobOrder) {
    engine::Object* o = games::Child(world, root, std::move(name), {0, 0});
    auto* stick = o->AddComponent<FloatingJoystick>();
    const games::ScreenHalf area = games::HalfOfScreen(top, engine::Camera::ScreenSize());
    stick->areaMin = area.min;
    stick->areaMax = area.max;
    stick->radius = radius;
    stick->camera = camera.handleAs<engine::Camera>();
    // The view is twice orthographicSize high. With a size of 20 and 800 pixels, one pixel is 0.05
    // units, so a radius of 150 gives a ring 15 units across. This is measured once, so a later
    // change of the camera's size does not resize the sprites.
    const float unitsPerPixel = 2.0f * camera.orthographicSize / camera.pixelRect().h;
    const float ring = 2.0f * radius * unitsPerPixel;
    stick->ring = games::Sprite(world, *o, "Ring", {0, 0}, glm::vec2(ring),
                                engine::Sprite2D::Ring(0.08f * ring), {1, 1, 1, 0.55f}, ringOrder)
                      ->object()
                      .handle();
    stick->knob = games::Sprite(world, *o, "Knob", {0, 0}, glm::vec2(0.42f * ring), std::move(knob),
                                knobTint, knobOrder)
                      ->object()
                      .handle();
    return stick;
}
