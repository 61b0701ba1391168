#pragma once
// The dragonfly: steered by the flier's fixed joystick inside the flight area, or,
// for the bot, by a fresh random heading every few seconds.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>

#include <array>
#include <functional>

namespace engine {
class Object;
class Rigidbody2D;
namespace ui {
class Joystick;
}
} // namespace engine

class ST_Libellula : public engine::Component {
public:
    static constexpr const char* kName = "Libellula";
    static constexpr const char* kTag = "Palla";

    // The stick that steers the dragonfly now, whichever component is current.
    static engine::Handle<engine::ui::Joystick>& joyStick();

    float speed = 5.0f;
    bool isPlaying = false;
    bool isCatch = false;
    int isFlipped = 1;
    engine::Handle<engine::Rigidbody2D> rb;
    float moveH = 0.0f;
    float moveV = 0.0f;
    engine::Handle<engine::Object> mesh;
    engine::Handle<engine::Object> ombra;
    glm::vec2 topLeft{-4.0f, 6.0f};
    glm::vec2 bottomRight{4.0f, -4.0f};

    void Init();
    void AuthorizationToMove() { isPlaying = true; }
    engine::Routine GetJoyStick(engine::Handle<engine::ui::Joystick> joy);
    void Flip();
    void SetFlip();
    void RestrictThearea();
    virtual void MoveToJoyStick(glm::vec2 direction);
    virtual void HideJoyStick();
    // Stops the dragonfly where it is, caught.
    void Catch();
    // Moves it at once (the body follows).
    void Place(glm::vec2 at);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    // The steering of this frame: the stick's values for the human.
    virtual void Steer();
};

class ST_Libellula_Bot : public ST_Libellula {
public:
    std::array<float, 3> timeToMove{0.9f, 0.6f, 0.35f};
    int difficulty = 0;
    float timeDelay = 0.0f;

    void HideJoyStick() override;

protected:
    void Start() override;
    void Steer() override;
};

// Lets go of a stick's finger, so its values read 0.
void ReleaseStick(engine::ui::Joystick& stick);
// Grows or shrinks a stick's knob over `seconds`; `then` runs at the end.
void ScaleStick(engine::ui::Joystick& stick, float to, float seconds,
                std::function<void()> then = {});
