#pragma once
// The 3D physics of a world (Bullet, one discrete dynamics world). Physics3D is
// the system the world steps: every fixed step it moves bodies whose transform was
// changed (kinematic ones by velocity), runs one 0.02 s step, writes dynamic bodies
// back to their transforms, then sends the contact callbacks to every component of
// both objects, enabled or not. Static functions act on the current world;
// PhysicsScene3D holds the same for one world.
#include "engine/core/world.h"
#include "engine/physics2d/layers.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"

#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

namespace detail3d {
class World3D;
}

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

inline constexpr float kInfiniteDistance3D = std::numeric_limits<float>::infinity();

class PhysicsScene3D {
public:
    explicit PhysicsScene3D(detail3d::World3D& w) : w_(&w) {}

    glm::vec3 gravity() const;
    void setGravity(glm::vec3 g);

    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool queriesHitTriggers() const;
    void setQueriesHitTriggers(bool on);

    // Rays starting inside a collider do not see it.
    RaycastHit Raycast(const Ray& ray, float maxDistance = kInfiniteDistance3D,
                       int layerMask = Layers::DefaultRaycastLayers) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfiniteDistance3D,
                                       int layerMask = Layers::DefaultRaycastLayers) const;
    // Colliders touching the sphere or box, in creation order.
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                         int layerMask = Layers::AllLayers) const;
    std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents,
                                      glm::quat rotation = glm::quat(1, 0, 0, 0),
                                      int layerMask = Layers::AllLayers) const;

    int bodyCount() const;
    std::vector<Collider*> AllColliders() const;

private:
    detail3d::World3D* w_;
};

class Physics3D : public System {
public:
    static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    explicit Physics3D(World& world);
    ~Physics3D() override;

    static Physics3D& Of(World& world);
    static Physics3D* Current();

    PhysicsScene3D& scene() { return scene_; }
    const PhysicsScene3D& scene() const { return scene_; }
    void Step(float dt);

    static glm::vec3 gravity();
    static void setGravity(glm::vec3 g);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static RaycastHit Raycast(const Ray& ray, float maxDistance = kInfiniteDistance3D,
                              int layerMask = Layers::DefaultRaycastLayers);
    static RaycastHit Raycast(glm::vec3 origin, glm::vec3 direction,
                              float maxDistance = kInfiniteDistance3D,
                              int layerMask = Layers::DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = kInfiniteDistance3D,
                                              int layerMask = Layers::DefaultRaycastLayers);
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                                int layerMask = Layers::AllLayers);
    static std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents,
                                             glm::quat rotation = glm::quat(1, 0, 0, 0),
                                             int layerMask = Layers::AllLayers);

    void FixedStep(World&, float dt) override;
    void OnObjectDestroyed(Object& obj) override;

    detail3d::World3D& impl() { return *impl_; }

private:
    std::unique_ptr<detail3d::World3D> impl_;
    PhysicsScene3D scene_;
};

} // namespace engine
