#pragma once
// The cars: a stick-driven car (each player's, the car goes where the stick
// points), the blue car's waypoint bot, the waypoint loop it drives, and the
// engine sound that follows a stick.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/joystick.h"

#include <glm/vec2.hpp>

#include <span>
#include <string>

namespace engine {
class Rigidbody2D;
class Transform;
class AudioSource;
} // namespace engine

namespace racing {
// The index of the point a car at `at` drives to next along the loop: the one
// after the nearest.
std::size_t NextOnLoop(std::span<const glm::vec2> loop, glm::vec2 at);
} // namespace racing

class RacingCarPlayer : public engine::Component {
public:
    engine::Handle<engine::ui::Joystick> joystick;
    float defaultMoveSpeed = 10.0f;
    float MoveSpeedOutRange = 7.0f; // 70 % of the default, set at start
    float moveSpeed = 10.0f;
    engine::Handle<engine::Rigidbody2D> rigi;
    float rotateSpeed = 720.0f;
    bool isTopPlayer = false;
    bool isSoundCar = false;

    void AudioRacingCar();
    // The stick's value; a bare car (no stick) reads a centred one.
    glm::vec2 Stick() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Contacts reach the car while it is off, so the bot's car keeps them too.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

// The loop the bot drives: its child transforms in sibling order.
class WayPoints : public engine::Component {
public:
    // The first child with none given; else the next, wrapping after the last.
    engine::Transform* GetNextWayPoint(engine::Transform* current) const;
};

class RacingCarCom : public engine::Component {
public:
    engine::Handle<engine::Rigidbody2D> thisRigidBody;
    engine::Handle<WayPoints> waypoints;
    engine::Transform* currentWaypoint = nullptr; // a child of `waypoints`
    float moveSpeed = 5.0f;
    float distance = 0.1f;
    float speedRotation = 0.1f;
    bool rotating = false;
    float rotationTime = 0.0f;
    glm::vec2 relativePosition{0.0f};
    float targetRotation = 0.0f; // degrees about z
    float timerRun = 3.0f;
    bool isRun = false;
    bool isSound = false;
    std::string soundName = "RacingCarBlue";

    // Easy 0, Normal 1, Hard 2 set the speed; any other level keeps it.
    void SetDifficulty(int level);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Place(glm::vec2 at);
};

// A human car's engine sound: on while its stick is pulled, off once it is let go.
class AudioRacingCar : public engine::Component {
public:
    engine::Handle<engine::ui::Joystick> joystick;
    std::string soundName = "RacingCarRed";

protected:
    void Update() override;
    void OnDisable() override;
};

class AudioRacingCarBlue : public AudioRacingCar {
public:
    AudioRacingCarBlue() { soundName = "RacingCarBlue"; }
};
