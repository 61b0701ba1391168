#pragma once
// The 2D physics of a world (Box2D). Physics2D is the system the world steps:
// every fixed step it moves bodies whose transform was changed, runs one 0.02 s
// step, writes dynamic and kinematic bodies back to their transforms, then sends
// the contact callbacks (enter, stay, exit) to every component of both objects,
// enabled or not. Static functions query the current world; PhysicsScene2D holds
// the same queries and settings for one world.
#include "engine/core/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/rigidbody2d.h"

#include <glm/vec2.hpp>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

namespace detail2d {
class World2D;
}

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0;
    // distance / the ray's length (an endless ray counts as 100000 units).
    float fraction = 0;
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

struct DebugSegment2D {
    glm::vec2 a{0.0f};
    glm::vec2 b{0.0f};
    bool trigger = false;
};

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

class PhysicsScene2D {
public:
    explicit PhysicsScene2D(detail2d::World2D& w) : w_(&w) {}

    glm::vec2 gravity() const;
    void setGravity(glm::vec2 g);

    // Layers a and b stop (or start again) meeting; contacts already made stay.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // These two colliders stop (or start again) meeting; a touching pair parts at
    // the next step. Both must be in this world (enabled); otherwise logged. The
    // rule ends when either collider leaves the world.
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

    // Queries see triggers (on by default).
    bool queriesHitTriggers() const;
    void setQueriesHitTriggers(bool on);
    // A ray starting inside a collider hits it at distance 0 with the normal against
    // the ray (on by default); off: such colliders are skipped.
    bool queriesStartInColliders() const;
    void setQueriesStartInColliders(bool on);

    RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kInfiniteDistance,
                         int layerMask = Layers::DefaultRaycastLayers) const;
    // Every collider on the ray, nearest first.
    std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                         float distance = kInfiniteDistance,
                                         int layerMask = Layers::DefaultRaycastLayers) const;
    // The "all" forms list colliders in creation order; the single forms give the first.
    Collider2D* OverlapCircle(glm::vec2 center, float radius,
                              int layerMask = Layers::DefaultRaycastLayers) const;
    std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius,
                                              int layerMask = Layers::DefaultRaycastLayers) const;
    Collider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                           int layerMask = Layers::DefaultRaycastLayers) const;
    std::vector<Collider2D*> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                           int layerMask = Layers::DefaultRaycastLayers) const;
    Collider2D* OverlapPoint(glm::vec2 point, int layerMask = Layers::DefaultRaycastLayers) const;
    std::vector<Collider2D*> OverlapPointAll(glm::vec2 point,
                                             int layerMask = Layers::DefaultRaycastLayers) const;

    // Outlines of every collider in world space, for a debug overlay.
    bool debugDraw() const;
    void setDebugDraw(bool on);
    std::vector<DebugSegment2D> DebugShapes() const;

    int bodyCount() const;
    int colliderCount() const;
    std::vector<Collider2D*> AllColliders() const;

private:
    detail2d::World2D* w_;
};

class Physics2D : public System {
public:
    static constexpr glm::vec2 kDefaultGravity{0.0f, -9.81f};

    explicit Physics2D(World& world);
    ~Physics2D() override;

    // The world's system, added on first use.
    static Physics2D& Of(World& world);
    // The current world's system; null (logged) without a current world.
    static Physics2D* Current();

    PhysicsScene2D& scene() { return scene_; }
    const PhysicsScene2D& scene() const { return scene_; }
    // One step by hand (tests, benchmarks); the world calls FixedStep.
    void Step(float dt);

    // Static facade over the current world's scene; without one: logged, empty.
    static glm::vec2 gravity();
    static void setGravity(glm::vec2 g);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction,
                                float distance = kInfiniteDistance,
                                int layerMask = Layers::DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                float distance = kInfiniteDistance,
                                                int layerMask = Layers::DefaultRaycastLayers);
    static Collider2D* OverlapCircle(glm::vec2 center, float radius,
                                     int layerMask = Layers::DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius,
                                                     int layerMask = Layers::DefaultRaycastLayers);
    static Collider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                  int layerMask = Layers::DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(glm::vec2 center, glm::vec2 size,
                                                  float angleDegrees,
                                                  int layerMask = Layers::DefaultRaycastLayers);
    static Collider2D* OverlapPoint(glm::vec2 point, int layerMask = Layers::DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(glm::vec2 point,
                                                    int layerMask = Layers::DefaultRaycastLayers);
    static std::vector<DebugSegment2D> DebugShapes();

    void FixedStep(World&, float dt) override;
    void OnObjectDestroyed(Object& obj) override;

    detail2d::World2D& impl() { return *impl_; }

private:
    std::unique_ptr<detail2d::World2D> impl_;
    PhysicsScene2D scene_;
};

} // namespace engine
