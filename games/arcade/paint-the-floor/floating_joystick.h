#pragma once
// An on-screen floating joystick: a finger put down inside its screen area (not on
// the interface) becomes its centre, and dragging away deflects it, fully at
// `radius` logical pixels. Values run -1..1 per axis; lifting recentres it. The
// ring and knob are shown under the finger while it is held.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite2d.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class Camera;
class Object;
class World;
} // namespace engine

class FloatingJoystick : public engine::Component {
public:
    // The screen area that takes a new finger (logical pixels, origin bottom-left).
    glm::vec2 areaMin{0.0f};
    glm::vec2 areaMax{0.0f};
    float radius = 150.0f;
    // Where the ring and knob are drawn; empty parts draw nothing.
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::Object> ring;
    engine::Handle<engine::Object> knob;
    // Raised when a finger takes the stick, and when it lets go while the values
    // still hold the last direction (they are cleared right after).
    std::function<void()> onDown;
    std::function<void()> onUp;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    glm::vec2 Direction() const { return input_; }
    bool isHeld() const { return finger_ >= 0; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Release();
    void Show(bool on);
    void Place(glm::vec2 screen);

    int finger_ = -1;
    glm::vec2 origin_{0.0f};
    glm::vec2 input_{0.0f};
};

// A hidden stick on a new child of `root` that takes fingers on the top or bottom
// half of the screen, with its ring and a knob of `knob` tinted `knobTint`.
FloatingJoystick* AddFloatingJoystick(engine::World& world, engine::Object& root, std::string name,
                                      bool top, engine::Camera& camera, float radius,
                                      engine::Sprite2D knob, glm::vec4 knobTint, int ringOrder,
                                      int knobOrder);
