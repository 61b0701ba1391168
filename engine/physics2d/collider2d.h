#pragma once
// 2D colliders. A collider belongs to the nearest Rigidbody2D on its object or
// its parents; without one it is static and follows its transform. The object's
// layer decides which layers it meets (Physics2D::IgnoreLayerCollision) and which
// query masks see it; the object's scale applies to sizes and offsets.
#include "engine/core/component.h"
#include "engine/physics2d/layers.h"
#include "engine/physics2d/physics_material2d.h"

#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class Rigidbody2D;

namespace detail2d {
struct ColliderEntry;
struct ShapeList;
class World2D;
} // namespace detail2d

struct Bounds2D {
    glm::vec2 center{0.0f};
    glm::vec2 extents{0.0f};
    glm::vec2 min() const { return center - extents; }
    glm::vec2 max() const { return center + extents; }
    glm::vec2 size() const { return extents * 2.0f; }
    bool Contains(glm::vec2 p) const;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return trigger_; }
    void setIsTrigger(bool on);
    glm::vec2 offset() const { return offset_; }
    void setOffset(glm::vec2 o);
    // Used for the body's mass only when it has useAutoMass.
    float density() const { return density_; }
    void setDensity(float d);
    PhysicsMaterial2D sharedMaterial() const { return material_; }
    void setSharedMaterial(PhysicsMaterial2D m);

    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the collider; empty (zero extents at the object) when
    // the collider is not in the physics world.
    Bounds2D bounds() const;
    // The point of the collider nearest to `point`; a point inside is returned as is.
    glm::vec2 ClosestPoint(glm::vec2 point) const;
    bool OverlapPoint(glm::vec2 point) const;
    // Every other collider overlapping this one, in creation order.
    std::vector<Collider2D*> Overlap(int layerMask = Layers::AllLayers) const;
    bool IsTouching(const Collider2D& other) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Shapes in the collider's own space, scale and offset applied.
    virtual void BuildShapes(detail2d::ShapeList& out, glm::vec2 scale) const = 0;
    // Call after a size change.
    void Rebuild();

private:
    friend class detail2d::World2D;
    friend class PhysicsScene2D;
    detail2d::ColliderEntry* entry_ = nullptr;
    bool trigger_ = false;
    glm::vec2 offset_{0.0f};
    float density_ = 1.0f;
    PhysicsMaterial2D material_{};
};

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 s);

protected:
    void BuildShapes(detail2d::ShapeList& out, glm::vec2 scale) const override;

private:
    glm::vec2 size_{1.0f, 1.0f};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    void BuildShapes(detail2d::ShapeList& out, glm::vec2 scale) const override;

private:
    float radius_ = 0.5f;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
public:
    // Full width and height, the round ends included.
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 s);
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D d);

protected:
    void BuildShapes(detail2d::ShapeList& out, glm::vec2 scale) const override;

private:
    glm::vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

// Any simple polygon; concave outlines are split into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    void setPoints(std::vector<glm::vec2> pts);

protected:
    void BuildShapes(detail2d::ShapeList& out, glm::vec2 scale) const override;

private:
    std::vector<glm::vec2> points_;
};

// An open chain of segments (a closed loop when `loop` is set); it has no inside.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    void setPoints(std::vector<glm::vec2> pts);
    bool loop() const { return loop_; }
    void setLoop(bool on);

protected:
    void BuildShapes(detail2d::ShapeList& out, glm::vec2 scale) const override;

private:
    std::vector<glm::vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    bool loop_ = false;
};

} // namespace engine
