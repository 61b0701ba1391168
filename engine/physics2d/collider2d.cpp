/*
 * Colliders keep their own settings and are tied to the physics world through entry_, which is
 * tested for null before each use. Enabling adds the collider to the world; disabling or
 * destroying removes it. Setters check and store a value, then Rebuild has the world renew the
 * fixtures if there is an entry. Each shape class describes itself in BuildShapes, applying the
 * scale to its size and offset. The queries work on the Box2D fixtures rather than the settings,
 * and give a neutral answer when there is no entry.
 */
#include "engine/physics2d/collider2d.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/detail/world2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using detail2d::ToB2;
using detail2d::ToGlm;

// Floor for half extents and radii, so a zero size or zero scale still gives Box2D a shape with
// some extent.
constexpr float kMin = 0.0005f;

// Zero passes; negative numbers, NaN and infinities are replaced with a warning. A density of -1,
// for example, is stored as 1.
float Positive(float v, float fallback, const Collider2D& c, const char* what) {
    if (std::isfinite(v) && v >= 0)
        return v;
    Log::Warning(c.TypeName() + " on '" + c.name() + "': " + what + " " + std::to_string(v) +
                 " is not a non-negative number; " + std::to_string(fallback) + " used");
    return fallback;
}

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Lets a lambda serve as a Box2D query callback. Returning true carries the search on, false ends
// it.
template <class F> class Query : public b2QueryCallback {
public:
    explicit Query(F f) : fn_(std::move(f)) {}
    bool ReportFixture(b2Fixture* f) override { return fn_(f); }

private:
    F fn_;
};

} // namespace

bool Bounds2D::Contains(glm::vec2 p) const {
    const glm::vec2 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

Object* Collision2D::gameObject() const {
    return collider ? &collider->object() : nullptr;
}
Transform* Collision2D::transform() const {
    return collider ? &collider->object().transform() : nullptr;
}
ContactPoint2D Collision2D::GetContact(int index) const {
    if (index < 0 || index >= contactCount)
        return {};
    return points[static_cast<size_t>(index)];
}

// ---- the base ---------------------------------------------------------------------

Collider2D::~Collider2D() {
    // Covers a collider that still has its entry when it is destroyed; after an earlier removal
    // that cleared the entry, nothing happens.
    if (entry_)
        entry_->world->RemoveCollider(*this, true);
}

void Collider2D::OnEnable() {
    Physics2D::Of(world()).impl().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (entry_)
        entry_->world->RemoveCollider(*this, false);
}

void Collider2D::OnDestroy() {
    if (entry_)
        entry_->world->RemoveCollider(*this, true);
}

void Collider2D::Rebuild() {
    if (entry_)
        entry_->world->RebuildCollider(*entry_);
}

// Setting the same value returns early, so current contacts are not disturbed.
void Collider2D::setIsTrigger(bool on) {
    if (on == trigger_)
        return;
    trigger_ = on;
    // A collision does not turn into a trigger contact: end it and start over.
    if (entry_)
        entry_->world->RebuildCollider(*entry_, false);
}

void Collider2D::setOffset(glm::vec2 o) {
    if (!Finite(o)) {
        Log::Warning(TypeName() + " on '" + name() + "': non-finite offset ignored");
        return;
    }
    offset_ = o;
    Rebuild();
}

void Collider2D::setDensity(float d) {
    density_ = Positive(d, 1.0f, *this, "density");
    Rebuild();
}

// The two values are checked separately: a bad friction falls back to 0.4 while a good bounciness
// is kept.
void Collider2D::setSharedMaterial(PhysicsMaterial2D m) {
    material_.friction = Positive(m.friction, 0.4f, *this, "friction");
    material_.bounciness = Positive(m.bounciness, 0.0f, *this, "bounciness");
    Rebuild();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return entry_ && entry_->body ? entry_->body->rb : nullptr;
}

// The world-space box around all fixtures, as a centre and half the size. Without fixtures it is a
// box of zero size at the transform's position.
Bounds2D Collider2D::bounds() const {
    const glm::vec3 p = transform().position();
    if (!entry_ || entry_->fixtures.empty())
        return {glm::vec2(p.x, p.y), glm::vec2(0.0f)};
    // Starting inside out lets the first point replace both corners. Circles of radius 0.5 at (0,
    // 1) and (0, -1) give corners (-0.5, -1.5) and (0.5, 1.5), so centre (0, 0) and half size
    // (0.5, 1.5).
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    auto add = [&](b2Vec2 v, float r) {
        lo = glm::min(lo, glm::vec2(v.x - r, v.y - r));
        hi = glm::max(hi, glm::vec2(v.x + r, v.y + r));
    };
    for (b2Fixture* f : entry_->fixtures) {
        // Shapes are stored relative to the body, so each point goes through the body's transform
        // first.
        const b2Transform& xf = f->GetBody()->GetTransform();
        const b2Shape* s = f->GetShape();
        switch (s->GetType()) {
        case b2Shape::e_circle: {
            auto* c = static_cast<const b2CircleShape*>(s);
            add(b2Mul(xf, c->m_p), c->m_radius);
            break;
        }
        case b2Shape::e_polygon: {
            auto* poly = static_cast<const b2PolygonShape*>(s);
            // Corners are added with radius 0, which leaves out the thin skin Box2D gives
            // polygons.
            for (int i = 0; i < poly->m_count; ++i)
                add(b2Mul(xf, poly->m_vertices[i]), 0);
            break;
        }
        case b2Shape::e_edge: {
            auto* e = static_cast<const b2EdgeShape*>(s);
            add(b2Mul(xf, e->m_vertex1), 0);
            add(b2Mul(xf, e->m_vertex2), 0);
            break;
        }
        default:
            break;
        }
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// Measures from a circle of radius 0 at the point to each child shape and keeps the nearest
// result. A point inside or touching a shape is returned unchanged, as is any point when there are
// no fixtures or it is not finite.
glm::vec2 Collider2D::ClosestPoint(glm::vec2 point) const {
    if (!entry_ || entry_->fixtures.empty() || !Finite(point))
        return point;
    b2CircleShape probe;
    probe.m_radius = 0;
    probe.m_p = ToB2(point);
    b2DistanceProxy proxyA;
    proxyA.Set(&probe, 0);
    float best = std::numeric_limits<float>::max();
    glm::vec2 out = point;
    for (b2Fixture* f : entry_->fixtures) {
        const b2Shape* s = f->GetShape();
        for (int child = 0; child < s->GetChildCount(); ++child) {
            if (f->TestPoint(probe.m_p))
                return point;
            b2DistanceInput in;
            in.proxyA = proxyA;
            in.proxyB.Set(s, child);
            in.transformA.SetIdentity();
            in.transformB = f->GetBody()->GetTransform();
            // Counts a circle's radius: from (5, 0) to a circle of radius 2 at the origin the
            // distance is 3 and the result (2, 0). Without it the answer would be the circle's
            // centre.
            in.useRadii = true;
            b2SimplexCache cache;
            // Box2D reads the cache as a starting guess, so it must be marked empty for each new
            // pair.
            cache.count = 0;
            b2DistanceOutput res;
            b2Distance(&res, &cache, &in);
            if (res.distance <= 0)
                return point;
            if (res.distance < best) {
                best = res.distance;
                out = ToGlm(res.pointB);
            }
        }
    }
    return out;
}

// Box2D's edge and chain shapes have no inside, so their fixtures never contain a point.
bool Collider2D::OverlapPoint(glm::vec2 point) const {
    if (!entry_ || !Finite(point))
        return false;
    for (b2Fixture* f : entry_->fixtures)
        if (f->TestPoint(ToB2(point)))
            return true;
    return false;
}

// Works in two passes: the tree query finds fixtures whose boxes meet, then an exact shape test
// decides. Each other collider is listed once, however many of its fixtures overlap.
std::vector<Collider2D*> Collider2D::Overlap(int layerMask) const {
    std::vector<Collider2D*> out;
    if (!entry_)
        return out;
    detail2d::World2D& w = *entry_->world;
    std::vector<detail2d::ColliderEntry*> found;
    for (b2Fixture* f : entry_->fixtures) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            Query q([&](b2Fixture* g) {
                detail2d::ColliderEntry* other = detail2d::EntryOf(g);
                if (!other || other == entry_ || !w.Visible(*other, layerMask))
                    return true;
                // A collider with several fixtures, such as a capsule, can come up again for each
                // of them.
                if (std::find(found.begin(), found.end(), other) != found.end())
                    return true;
                for (int gc = 0; gc < g->GetShape()->GetChildCount(); ++gc) {
                    if (b2TestOverlap(f->GetShape(), child, g->GetShape(), gc,
                                      f->GetBody()->GetTransform(), g->GetBody()->GetTransform())) {
                        found.push_back(other);
                        break;
                    }
                }
                return true;
            });
            w.b2w.QueryAABB(&q, f->GetAABB(child));
        }
    }
    // The query's order depends on the state of Box2D's tree; sorting by id gives callers a steady
    // order.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->id < b->id; });
    for (auto* e : found)
        out.push_back(e->collider);
    return out;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!entry_ || !other.entry_ || entry_->world != other.entry_->world)
        return false;
    return entry_->world->IsTouching(*entry_, *other.entry_);
}

// ---- shapes -----------------------------------------------------------------------

void BoxCollider2D::setSize(glm::vec2 s) {
    if (!Finite(s)) {
        Log::Warning("BoxCollider2D on '" + name() + "': non-finite size ignored");
        return;
    }
    size_ = glm::abs(s);
    Rebuild();
}

void BoxCollider2D::BuildShapes(detail2d::ShapeList& out, glm::vec2 scale) const {
    // A negative scale mirrors the offset but must not turn the extents negative: size (2, 1) at
    // scale (-3, 1) gives half extents (3, 0.5).
    const glm::vec2 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec2(kMin));
    out.Box(offset() * scale, half);
}

void CircleCollider2D::setRadius(float r) {
    radius_ = Positive(r, 0.5f, *this, "radius");
    Rebuild();
}

void CircleCollider2D::BuildShapes(detail2d::ShapeList& out, glm::vec2 scale) const {
    // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3)
    // becomes 1.5.
    const float s = std::max(std::abs(scale.x), std::abs(scale.y));
    out.Circle(offset() * scale, std::max(radius_ * s, kMin));
}

void CapsuleCollider2D::setSize(glm::vec2 s) {
    if (!Finite(s)) {
        Log::Warning("CapsuleCollider2D on '" + name() + "': non-finite size ignored");
        return;
    }
    size_ = glm::abs(s);
    Rebuild();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
    direction_ = d;
    Rebuild();
}

void CapsuleCollider2D::BuildShapes(detail2d::ShapeList& out, glm::vec2 scale) const {
    const glm::vec2 size = glm::abs(size_ * scale);
    const glm::vec2 c = offset() * scale;
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float across = vertical ? size.x : size.y;
    const float along = vertical ? size.y : size.x;
    // The radius is half the width across, and half is the distance from the centre to each end
    // circle. A vertical capsule of size (1, 3) gets r = 0.5 and half = 1: circles 1 above and
    // below the centre, joined by a box, 3 tall in all.
    const float r = std::max(across * 0.5f, kMin);
    const float half = along * 0.5f - r;
    // A vertical size of (2, 1) gives r = 1 and half = -0.5, which leaves no room for a box.
    if (half <= kMin) {
        // Shorter than wide: a circle as wide as the capsule.
        out.Circle(c, std::max(std::max(across, along) * 0.5f, kMin));
        return;
    }
    const glm::vec2 axis = vertical ? glm::vec2(0, 1) : glm::vec2(1, 0);
    out.Circle(c + axis * half, r);
    out.Circle(c - axis * half, r);
    out.Box(c, vertical ? glm::vec2(r, half) : glm::vec2(half, r));
}

void PolygonCollider2D::setPoints(std::vector<glm::vec2> pts) {
    points_ = std::move(pts);
    Rebuild();
}

void PolygonCollider2D::BuildShapes(detail2d::ShapeList& out, glm::vec2 scale) const {
    std::vector<glm::vec2> pts;
    pts.reserve(points_.size());
    for (glm::vec2 p : points_)
        pts.push_back((p + offset()) * scale);
    const size_t before = out.shapes.size();
    out.Polygon(pts);
    // An unchanged count means Polygon added nothing. An empty outline stays silent, as there is
    // nothing to warn about yet.
    if (out.shapes.size() == before && !points_.empty())
        Log::Warning("PolygonCollider2D on '" + name() + "': the outline has no area; no shape");
}

void EdgeCollider2D::setPoints(std::vector<glm::vec2> pts) {
    points_ = std::move(pts);
    Rebuild();
}

void EdgeCollider2D::setLoop(bool on) {
    loop_ = on;
    Rebuild();
}

void EdgeCollider2D::BuildShapes(detail2d::ShapeList& out, glm::vec2 scale) const {
    std::vector<glm::vec2> pts;
    pts.reserve(points_.size());
    // The offset is added before scaling, so it is scaled along with the points, as in the other
    // shapes.
    for (glm::vec2 p : points_)
        pts.push_back((p + offset()) * scale);
    const size_t before = out.shapes.size();
    out.Chain(pts, loop_);
    // Unlike the polygon, an empty point list warns here too.
    if (out.shapes.size() == before)
        Log::Warning("EdgeCollider2D on '" + name() +
                     "': fewer than two distinct points; no shape");
}

} // namespace engine
