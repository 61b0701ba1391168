#pragma once
// The basketball and what a finger does with it. A ball that lands on a court
// belongs to that side: a finger on it carries it at hold height inside that half
// (never over the middle), and letting go makes it jump and fly on at the speed it
// was carried. Against the bot a ball on blue's court goes to the bot instead.
// The effect child shows the owner's colour as a halo and a trail.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <functional>

namespace engine {
class Rigidbody;
class Camera;
class MeshRenderer;
class MonkeyTarget;
struct Collision;
} // namespace engine

class BasketBall;

class BasketBallEffect : public engine::Component {
public:
    enum class KPlayer { Player1 = 0, Player2 = 1 };
    static constexpr int kTrailLength = 6;

    engine::Handle<engine::Object> BallScale;
    engine::Handle<engine::MeshRenderer> Outline;
    std::array<engine::Handle<engine::MeshRenderer>, kTrailLength> Trail{};
    glm::vec4 gradient1{1.0f}, gradient2{1.0f};
    bool trailOn = true;

    void SetColor(KPlayer side);
    void ShowOutline(bool on);
    void ShowTrail(bool on);

    void Start() override;
    void LateUpdate() override;

private:
    std::array<glm::vec3, kTrailLength> past_{};
    int filled_ = 0;
};

class DragVelocityBasket : public engine::Component {
public:
    static constexpr float kHoldY = 3.5f;
    static constexpr float kFollow = 10.0f;
    static constexpr float kFreezeBand = 0.05f;
    // A finger this many ball radii from the ball's centre takes it.
    static constexpr float kReach = 1.8f;

    engine::Handle<engine::Rigidbody> Rb;
    bool IsPlayerRed = true;
    bool IsDrag = false;
    engine::Handle<engine::Camera> _camera;
    float radius = 0.5f;
    int finger = -1;

    // Where a finger's screen point meets the plane of the held ball.
    glm::vec3 WorldPoint(glm::vec2 screen) const;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool Touches(glm::vec2 screen) const;
};

class BasketBall : public engine::Component {
public:
    engine::Handle<engine::Rigidbody> Rb;
    engine::Handle<BasketBallEffect> BallEffect;
    engine::Handle<::DragVelocityBasket> DragVelocityBasket;
    engine::Handle<engine::MonkeyTarget> mark; // where a player's finger would go
    float Force = 5.0f;
    std::function<void(BasketBall&)> OnMoveToShotPoint;
    bool IsPvP = true;
    bool takenIn = false; // a basket is taking it in
    float radius = 0.5f;
    glm::vec2 tableHalf{3.6f, 10.0f};
    float outMargin = 1.5f;

    // The side it was last held to or landed on: the side that loses it when it
    // leaves the table.
    bool OwnerIsRed() const;
    void OnDrag();
    void OnDrop();

    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& c) override;

private:
    void Land(bool red);
};
