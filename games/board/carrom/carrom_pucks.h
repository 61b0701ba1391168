#pragma once
// The pieces of the carrom board: pucks and the queen on 2D bodies, each player's
// striker (placed by a baseline slider, then dragged back and let go like a
// slingshot), the ring under a striker that shows the pull and a blocked spot,
// the pockets and the bot's flick. The rules that score and pass the turn live in
// CarromController.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/gradient.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>

namespace engine {
class AudioSource;
class Camera;
class LineRenderer;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine

enum class PuckType { Red = 0, Blue = 1, Queen = 2, StrikerRed = 3, StrikerBlue = 4, None = 5 };

// Touches are ignored while the time scale is below this (pause, notices).
inline constexpr float kCarromMinTimeScale = 0.15f;

class CarromObject : public engine::Component {
public:
    static constexpr float kZoomTime = 0.33f;
    glm::vec2 defaultPos{0.0f};
    glm::vec2 defaultScale{1.0f};

    // Records the local position and scale it comes back to.
    virtual void Init();
    void Zoom(bool zoomIn);
};

class CarromPuck : public CarromObject {
public:
    PuckType puckType = PuckType::Red;
    engine::Handle<engine::Rigidbody2D> rb;
    bool inHole = false;
    std::function<void(CarromPuck*)> OnInHole;
    std::string collisionClip = "hit_soft";
    std::string inHoleClip = "pop";
    bool puckQueenInHole = false;

    void Init() override;
    // Sets the local x, keeps the local y, z 0.
    virtual void MovePosition(float x);
    // Back on its spot at full size, in play.
    void Reset();
    void MoveInHole();
    engine::Rigidbody2D* body() const { return rb.get(); }
    bool IsStriker() const {
        return puckType == PuckType::StrikerRed || puckType == PuckType::StrikerBlue;
    }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    engine::Handle<engine::AudioSource> collisionSound_;
    engine::Handle<engine::AudioSource> inHoleSound_;
};

// The ring under a striker: its size shows the pull, its colour the pull or a
// spot the striker may not stay on.
class CarromColor : public engine::Component {
public:
    static constexpr float kMaxSize = 2.5f;
    static constexpr float kMaxPull = 3.0f;
    static constexpr float kBlendSpeed = 4.0f;
    engine::Gradient color;
    glm::vec2 defaultSize{1.0f};
    float evaluate = 0.0f;
    float temp = 0.0f;
    bool isRed = true;
    float sizeValue = 100.0f;
    engine::Handle<engine::SpriteRenderer> ring;

    void SetSize(float v);
    void SetSizeColor(float v);

protected:
    void Awake() override;
    void Update() override;
};

class CarromStriker : public CarromPuck {
public:
    static constexpr float kAimLength = 60.0f;
    static constexpr float kLeastForce = 2.0f;
    static constexpr float kStopSpeed = 0.1f;
    bool isCanMove = true;
    bool isShoot = false;
    bool selectable = false; // takes a finger
    bool botControlled = false;
    engine::Handle<engine::Camera> cameraMain;
    engine::Handle<engine::LineRenderer> forceLineRenderer;
    engine::Handle<engine::LineRenderer> directLineRenderer;
    float speed = 5.0f;
    float touchRadius = 4.0f;
    // Without an aim hit yet, the flick goes straight ahead this far.
    float straightReach = 12.0f;
    std::function<void(CarromStriker*)> OnShootCallback;
    std::function<void()> OnShoot;
    engine::Handle<CarromColor> carromColor;
    glm::vec2 startPoint{0.0f}, endPoint{0.0f}, forceDir{0.0f};

    void Init() override;
    void Reset();
    void SetCanMove(bool on);
    void AddForceToBall(float x, float y);
    bool Aiming() const { return finger_ >= 0; }
    // The held finger's world point as the pull's end, and its lift.
    void AimFrom(glm::vec2 fingerWorld);
    void Flick();

protected:
    void Update() override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

private:
    engine::Routine CheckStopStriker();
    void ShowLines(bool on);
    int finger_ = -1;
    bool aimHit_ = false;
};

// A player's baseline slider: the knob follows the finger along the line and the
// striker follows the knob.
class CarromPlayerInput : public CarromObject {
public:
    static constexpr float kKnobReturn = 0.25f;
    engine::Handle<engine::Camera> cameraMain;
    float range = 7.5f;
    glm::vec2 touchHalf{8.0f, 2.0f}; // the area a finger takes hold in
    bool selectable = false;
    bool botControlled = false;                 // the bot's slider takes no finger
    engine::Handle<CarromPuck> carromPuckInput; // the knob
    std::function<void(bool)> OnTouchInput;
    std::function<void(float)> OnValueChange;
    float value = 0.0f;
    engine::Handle<CarromStriker> Striker;

    void Reset();
    void OnShoot();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine ReturnKnob();
    int finger_ = -1;
    bool returning_ = false;
    bool returned_ = false; // once per release
    engine::RoutineId knobReturn_{};
};

class CarromPlayer : public engine::Component {
public:
    engine::Handle<CarromPlayerInput> playerInput;
    engine::Handle<CarromStriker> carromStriker;

    void Init(std::function<void(CarromStriker*)> onShoot);
    void SetTurn(bool value);
    void OnTouchInput(bool down);
    void OnValueChange(float x);
};

class CarrormPocket : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> effect;
    glm::vec4 redMaterial{1.0f}, blueMaterial{1.0f}, queenMaterial{1.0f};

    void InHole(PuckType type);
};

// Blue in a bot match: a random flick towards the board, drawn again while too
// short to shoot.
class CarrormBot : public engine::Component {
public:
    static constexpr int kDraws = 16;
    engine::Handle<CarromStriker> carromStriker;
    float force = 27.0f;

    void Shoot();
    // The bot's flick from two draws in 0..1: towards the board (down the screen)
    // and to either side.
    static glm::vec2 Flick(float r1, float r2, float force);
};
