#pragma once
// One corn-hole bag: waits in its owner's tray, is called to the launch point,
// is held and released. A release hands its velocity to the throw routine: a
// scripted flight that lands the bag, follows it with the camera, scores it in
// the hole (3) or on the board (1) or shrinks it away when it missed, and ends
// the turn. Scored bags watch whether later bags knock them off (-1).
#include "shell/types.h"

#include "engine/core/component.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class CornHolePlayer;
class CornHoleGameController;

namespace engine {
class Rigidbody2D;
class CircleCollider2D;
class BoxCollider2D;
class SpriteRenderer;
class TrailRenderer;
} // namespace engine

enum class CornHoleBagState { InUI = 0, InGame = 1 };

class CornHoleBag : public engine::Component {
public:
    static constexpr float kFlightSpeed = 7.0f; // the routine moves 7 x dir a second
    static constexpr float kFlightSeconds = 2.0f;
    static constexpr float kCameraFollowFromY = 5.0f;
    static constexpr float kLandWait = 0.5f;
    static constexpr float kWatchEvery = 0.25f;
    static constexpr float kPushSpeed = 1.0f;
    static constexpr float kPushForce = 50.0f;
    static constexpr float kReadySeconds = 0.1f;

    // Authored.
    engine::Handle<engine::SpriteRenderer> spriteBag, spriteActiveCircle;
    engine::Handle<engine::TrailRenderer> trailRenderer;
    engine::Handle<engine::Object> Shadow;
    float minXGotScore = -4, maxXGotScore = 4, minYGotScore = 11.15f, maxYGotScore = 22.5f;
    glm::vec3 highestLocalScale{2.0f};
    float timeMoveToHole = 1.5f;
    float minSizeCamera = 15;
    glm::vec3 localScaleWhenDrag{1.1f};
    float timeDestroy = 1.5f;
    // How a release becomes a flight (see CornHoleConfig).
    float reachSeconds = 2.93f;
    float landingSlide = 0.1f;
    // Makes the land effect at a point under the controller.
    std::function<void(glm::vec2)> landEffect;

    // State.
    CornHoleBagState cornHoleBagState = CornHoleBagState::InUI;
    glm::vec3 startingPos{0.0f};
    bool isInHole = false, isInBoard = false;
    bool allowToContinue = false;
    bool isFlying = false;
    bool hasTriggerWithBoard = false;
    // Set once released: a thrown bag is never taken hold of again.
    bool thrown = false;
    // Set once its throw has switched the turn.
    bool turnDone = false;

    void SetUp(CornHolePlayer& player);
    void SetSimulated(bool on);
    void SetLayerInOrder(int order);
    void ActiveWhenDraging(bool isActive);
    float GetYPosition() const;
    void AddForce(glm::vec2 force);
    bool CanGotScore() const;
    bool CanGotScore(glm::vec2 at) const;
    void SetCircleCollider(bool on);

    // The release: a velocity in world units per second, flown by the routine.
    // A zero or non-finite velocity throws nothing (the bag stays ready).
    void Throw(glm::vec2 velocity);
    // The throw routine; `force` is not used.
    void Throw(glm::vec2 dir, float force);
    void CheckOutSideBag();
    // Starts the watch that scores the bag in the hole or on the board (part of
    // the throw routine; a bag laid on the board by hand needs it alone).
    void Watch();

    CornHolePlayer* owner() const { return player_.get(); }
    engine::Rigidbody2D* body() const;
    glm::vec2 position() const;

    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;

private:
    engine::Routine ScaleTo(glm::vec3 from, glm::vec3 to, float seconds, bool remember);
    engine::Routine CameraFollow();
    engine::Routine Flight(glm::vec2 dir);
    engine::Routine HoleWatch();
    engine::Routine EnumDestroyAnim(float duration, std::function<void()> onComplete);
    engine::Routine EnumDestroy(std::function<void()> onComplete);
    void Play(const char* sound) const;

    engine::Handle<CornHolePlayer> player_;
    engine::Handle<CornHoleGameController> controller_;
    engine::RoutineId readyScale_;
    bool removing_ = false;
    glm::vec2 slide_{0.0f};
};
