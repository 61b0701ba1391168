#pragma once
// 3D colliders. A collider belongs to the nearest Rigidbody on its object or its
// parents; without one it is static and follows its transform. Queries and the
// collision matrix use the layer of the body's object; the object's scale
// applies to sizes and centres.
#include "engine/core/component.h"
#include "engine/physics2d/layers.h"
#include "engine/physics3d/physic_material.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

class btCollisionShape;

namespace engine {

class Rigidbody;

namespace detail3d {
struct ColliderEntry;
class World3D;
} // namespace detail3d

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }
    bool Contains(glm::vec3 p) const;
};

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setIsTrigger(bool on);
    PhysicMaterial sharedMaterial() const { return material_; }
    void setSharedMaterial(PhysicMaterial m);

    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider (zero extents when not in the world).
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The shape with `scale` applied (null: none) and, in `center`, where its
    // middle sits in the object's space.
    virtual std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale,
                                                         glm::vec3& center) const = 0;
    void Rebuild();

private:
    friend class detail3d::World3D;
    detail3d::ColliderEntry* entry_ = nullptr;
    bool trigger_ = false;
    PhysicMaterial material_{};
};

class BoxCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 c);
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 s);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale, glm::vec3& center) const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

class SphereCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 c);
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale, glm::vec3& center) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

// Axis 0 = x, 1 = y, 2 = z. Height is the full length, round ends included.
class CapsuleCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 c);
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    void setDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale, glm::vec3& center) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

class CylinderCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 c);
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    void setDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale, glm::vec3& center) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// A flat floor facing local +y: `size` on x and z (10 x 10 like a default plane),
// solid for 0.1 below its surface so fast bodies do not pass through.
class PlaneCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 c);
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 s);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale, glm::vec3& center) const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec2 size_{10.0f, 10.0f};
};

// The convex hull of the given points (in the object's space).
class MeshCollider : public Collider {
public:
    const std::vector<glm::vec3>& points() const { return points_; }
    void setPoints(std::vector<glm::vec3> pts);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(glm::vec3 scale, glm::vec3& center) const override;

private:
    std::vector<glm::vec3> points_;
};

} // namespace engine
