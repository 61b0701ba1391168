/*
 * Answers ray and overlap queries against a Box2D world and exposes its collision settings. The
 * static Physics2D functions find the current world's system and forward to its PhysicsScene2D,
 * which works directly on the World2D owned by that system. Queries follow one path: Box2D offers
 * candidate fixtures, EntryOf maps each to its collider entry, Visible filters by mask, and an
 * exact test decides. A collider can own several fixtures, so results are reduced to one per
 * collider and then sorted, which makes their order independent of Box2D's internal tree.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics2d/detail/world2d.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using detail2d::ColliderEntry;
using detail2d::EntryOf;
using detail2d::ToB2;
using detail2d::ToGlm;
using detail2d::World2D;

// An endless ray stops here; far beyond any table a game builds.
constexpr float kLongRay = 100000.0f;

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Adapts a lambda to Box2D's callback interface, with F deduced from the constructor argument. The
// lambda returns true to continue the search and false to end it. Those used here capture locals
// by reference, so the adapter must not outlive the function that made it.
template <class F> class Query : public b2QueryCallback {
public:
    explicit Query(F f) : fn_(std::move(f)) {}
    bool ReportFixture(b2Fixture* f) override { return fn_(f); }

private:
    F fn_;
};

// The same adapter for ray casts. The returned float steers the cast: 1 continues at full length,
// 0 stops, and the hit's own fraction would shorten the ray to that point.
template <class F> class RayQuery : public b2RayCastCallback {
public:
    explicit RayQuery(F f) : fn_(std::move(f)) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        return fn_(f, p, n, fraction);
    }

private:
    F fn_;
};

// Maps a layer pair to its two mirrored bits in a 32 by 32 table. Layers 2 and 5 give 2*32+5 = 69
// and 5*32+2 = 162; a layer paired with itself gives the same bit twice. The outputs are left
// untouched when either layer is out of range.
bool IgnoreBit(int a, int b, size_t& bit1, size_t& bit2) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32)
        return false;
    bit1 = static_cast<size_t>(a * 32 + b);
    bit2 = static_cast<size_t>(b * 32 + a);
    return true;
}

// Colliders whose shapes overlap `probe`, in creation order.
std::vector<Collider2D*> OverlapShape(const World2D& w, const b2Shape& probe, int mask) {
    // Callers build the probe in world coordinates, so it is tested with an identity transform,
    // while each fixture uses its body's transform.
    b2Transform id;
    id.SetIdentity();
    b2AABB box;
    probe.ComputeAABB(&box, id, 0);
    std::vector<ColliderEntry*> found;
    Query q([&](b2Fixture* f) {
        ColliderEntry* e = EntryOf(f);
        if (!e || !w.Visible(*e, mask))
            return true;
        // Another fixture of this collider has already matched, so the costlier shape test can be
        // skipped.
        if (std::find(found.begin(), found.end(), e) != found.end())
            return true;
        // A chain shape has one child per edge, so each child is tested until one overlaps.
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            // The tree query compares only bounding boxes, which can overlap while the shapes do
            // not; this is the exact test.
            if (b2TestOverlap(&probe, 0, f->GetShape(), child, id, f->GetBody()->GetTransform())) {
                found.push_back(e);
                break;
            }
        }
        return true;
    });
    w.b2w.QueryAABB(&q, box);
    // Box2D reports fixtures in tree order, which shifts as bodies move. Sorting by id keeps
    // results repeatable and gives the single-result forms a well-defined first element.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->id < b->id; });
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (auto* e : found)
        out.push_back(e->collider);
    return out;
}

} // namespace

// Null for a miss, so test the hit before using the result.
Transform* RaycastHit2D::transform() const {
    return collider ? &collider->object().transform() : nullptr;
}

// ---- scene ------------------------------------------------------------------------

glm::vec2 PhysicsScene2D::gravity() const {
    return ToGlm(w_->b2w.GetGravity());
}

void PhysicsScene2D::setGravity(glm::vec2 g) {
    if (!Finite(g)) {
        Log::Warning("Physics2D: non-finite gravity ignored");
        return;
    }
    w_->b2w.SetGravity(ToB2(g));
    // Sleeping bodies are not integrated and would hang still under the new gravity until
    // something disturbed them.
    for (auto& b : w_->bodies)
        b->body->SetAwake(true);
}

void PhysicsScene2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    size_t i1 = 0, i2 = 0;
    if (!IgnoreBit(a, b, i1, i2)) {
        Log::Warning("Physics2D: IgnoreLayerCollision(" + std::to_string(a) + ", " +
                     std::to_string(b) + ") names a layer outside 0..31");
        return;
    }
    // Both mirrored bits are written together, which is why a lookup may test just one of them and
    // still accept the layers in either order.
    w_->ignore.set(i1, ignore);
    w_->ignore.set(i2, ignore);
}

bool PhysicsScene2D::GetIgnoreLayerCollision(int a, int b) const {
    size_t i1 = 0, i2 = 0;
    // An out-of-range layer reads as "not ignored" and, unlike in the setter, logs nothing.
    return IgnoreBit(a, b, i1, i2) && w_->ignore.test(i1);
}

void PhysicsScene2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    // Both colliders need an entry in this very world, because the pair rule is recorded through
    // those entries. A disabled collider is refused with a warning, not remembered for later.
    if (!a.entry_ || !b.entry_ || a.entry_->world != w_ || b.entry_->world != w_) {
        Log::Warning("Physics2D: IgnoreCollision between '" + a.name() + "' and '" + b.name() +
                     "' needs two enabled colliders of this world");
        return;
    }
    w_->IgnorePair(*a.entry_, *b.entry_, ignore);
}

bool PhysicsScene2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    // Without an entry there is no id to build the pair key from, so the answer is false.
    if (!a.entry_ || !b.entry_)
        return false;
    return w_->ignoredPairs.count(detail2d::World2D::PairKeyOf(a.entry_->id, b.entry_->id)) != 0;
}

bool PhysicsScene2D::queriesHitTriggers() const {
    return w_->hitTriggers;
}
void PhysicsScene2D::setQueriesHitTriggers(bool on) {
    w_->hitTriggers = on;
}
bool PhysicsScene2D::queriesStartInColliders() const {
    return w_->startInColliders;
}
// RaycastAll reads this once it knows which colliders contain the origin. When off, they are left
// out entirely, including any hit the ray made on them.
void PhysicsScene2D::setQueriesStartInColliders(bool on) {
    w_->startInColliders = on;
}
bool PhysicsScene2D::debugDraw() const {
    return w_->debugDraw;
}
// Only stores the flag; DebugShapes() returns its segments whether it is on or off.
void PhysicsScene2D::setDebugDraw(bool on) {
    w_->debugDraw = on;
}

// Collects hits in two passes: a ray cast for shapes ahead of the origin, then a point test for
// shapes around it. Both feed `best`, which holds at most one hit per collider and is sorted at
// the end.
std::vector<RaycastHit2D> PhysicsScene2D::RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                     float distance, int layerMask) const {
    std::vector<RaycastHit2D> hits;
    const float len = glm::length(direction);
    // The direction is checked through its length, which must also be large enough to divide by.
    // An infinite distance is legal and is cut down below, so only NaN is refused here.
    if (!Finite(origin) || !std::isfinite(len) || len < 1e-9f || std::isnan(distance)) {
        Log::Warning("Physics2D: raycast with a bad origin, direction or distance ignored");
        return hits;
    }
    // A negative distance yields no hits and no warning. Zero goes on: the ray cast is skipped,
    // but colliders containing the origin can still be found.
    if (distance < 0)
        return hits;
    const glm::vec2 dir = direction / len;
    // Keeps the end point finite, as an infinite distance would otherwise put infinities or NaN
    // into p2.
    const float maxDist = std::min(distance, kLongRay);
    const b2Vec2 p1 = ToB2(origin);
    const b2Vec2 p2 = ToB2(origin + dir * maxDist);
    std::vector<std::pair<ColliderEntry*, RaycastHit2D>> best;
    auto keep = [&](ColliderEntry* e, RaycastHit2D h) {
        // Box2D reports hits in no particular order, and one collider may be hit through several
        // fixtures. If hits at 7 and then 4 arrive for the same collider, the one at 4 replaces
        // the other.
        for (auto& [k, v] : best) {
            if (k != e)
                continue;
            if (h.distance < v.distance)
                v = h;
            return;
        }
        best.emplace_back(e, h);
    };
    auto makeHit = [&](ColliderEntry* e, glm::vec2 point, glm::vec2 normal, float d) {
        RaycastHit2D h;
        h.collider = e->collider;
        h.rigidbody = e->body ? e->body->rb : nullptr;
        h.point = point;
        h.normal = normal;
        h.distance = d;
        // A hit at 5 on a ray of length 20 gives 0.25. The guard covers a ray of length zero,
        // where the division would be 0/0.
        h.fraction = maxDist > 0 ? d / maxDist : 0;
        return h;
    };
    if (maxDist > 0) {
        RayQuery ray([&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) {
            ColliderEntry* e = EntryOf(f);
            // The fraction runs from p1 to p2, which lie maxDist apart, so the product is the
            // distance in world units.
            if (e && w_->Visible(*e, layerMask))
                keep(e, makeHit(e, ToGlm(p), ToGlm(n), fraction * maxDist));
            return 1.0f; // keep going: every hit is wanted
        });
        w_->b2w.RayCast(&ray, p1, p2);
    }
    // Box2D does not report shapes that contain the origin.
    std::vector<ColliderEntry*> inside;
    // A tiny box around the origin gathers candidates from the tree; TestPoint then decides which
    // shapes really contain it.
    b2AABB box;
    box.lowerBound = p1 - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p1 + b2Vec2(1e-4f, 1e-4f);
    Query q([&](b2Fixture* f) {
        ColliderEntry* e = EntryOf(f);
        if (e && w_->Visible(*e, layerMask) && f->TestPoint(p1) &&
            std::find(inside.begin(), inside.end(), e) == inside.end())
            inside.push_back(e);
        return true;
    });
    w_->b2w.QueryAABB(&q, box);
    for (ColliderEntry* e : inside) {
        // The ray may have hit another fixture of a collider that contains the origin. That hit is
        // dropped first, so the collider ends up either at distance 0 or not in the list at all.
        std::erase_if(best, [e](auto& kv) { return kv.first == e; });
        if (w_->startInColliders)
            keep(e, makeHit(e, origin, -dir, 0));
    }
    // Equal distances are settled by id, so several colliders around the origin, all at distance
    // 0, come out in a fixed order.
    std::sort(best.begin(), best.end(), [](auto& x, auto& y) {
        if (x.second.distance != y.second.distance)
            return x.second.distance < y.second.distance;
        return x.first->id < y.first->id;
    });
    hits.reserve(best.size());
    for (auto& kv : best)
        hits.push_back(kv.second);
    return hits;
}

RaycastHit2D PhysicsScene2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                     int layerMask) const {
    // Does the full search and takes the nearest hit, so it costs as much as RaycastAll. A miss is
    // a default hit that converts to false.
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<Collider2D*> PhysicsScene2D::OverlapCircleAll(glm::vec2 center, float radius,
                                                          int layerMask) const {
    // A radius of 0 is accepted and probes a single point.
    if (!Finite(center) || !std::isfinite(radius) || radius < 0) {
        Log::Warning("Physics2D: OverlapCircle with a bad centre or radius ignored");
        return {};
    }
    b2CircleShape probe;
    probe.m_p = ToB2(center);
    probe.m_radius = radius;
    return OverlapShape(*w_, probe, layerMask);
}

Collider2D* PhysicsScene2D::OverlapCircle(glm::vec2 center, float radius, int layerMask) const {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsScene2D::OverlapBoxAll(glm::vec2 center, glm::vec2 size,
                                                       float angleDegrees, int layerMask) const {
    if (!Finite(center) || !Finite(size) || !std::isfinite(angleDegrees)) {
        Log::Warning("Physics2D: OverlapBox with a bad centre, size or angle ignored");
        return {};
    }
    // Negative sizes count as positive, and each half extent is at least 1e-4 so that the polygon
    // keeps an area. A size of (-2, 0) gives half extents (1, 0.0001).
    const glm::vec2 half = glm::max(glm::abs(size) * 0.5f, glm::vec2(1e-4f));
    b2PolygonShape probe;
    // Centre and rotation are baked into the vertices, which puts the probe in world space as
    // OverlapShape expects.
    probe.SetAsBox(half.x, half.y, ToB2(center), glm::radians(angleDegrees));
    return OverlapShape(*w_, probe, layerMask);
}

Collider2D* PhysicsScene2D::OverlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                       int layerMask) const {
    auto all = OverlapBoxAll(center, size, angleDegrees, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsScene2D::OverlapPointAll(glm::vec2 point, int layerMask) const {
    std::vector<Collider2D*> out;
    if (!Finite(point)) {
        Log::Warning("Physics2D: OverlapPoint with a non-finite point ignored");
        return out;
    }
    const b2Vec2 p = ToB2(point);
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    std::vector<ColliderEntry*> found;
    Query q([&](b2Fixture* f) {
        ColliderEntry* e = EntryOf(f);
        // TestPoint needs a shape with an interior. Box2D's edge and chain shapes have none, so a
        // point query does not find them, though a circle or box query can.
        if (e && w_->Visible(*e, layerMask) && f->TestPoint(p) &&
            std::find(found.begin(), found.end(), e) == found.end())
            found.push_back(e);
        return true;
    });
    w_->b2w.QueryAABB(&q, box);
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->id < b->id; });
    for (auto* e : found)
        out.push_back(e->collider);
    return out;
}

Collider2D* PhysicsScene2D::OverlapPoint(glm::vec2 point, int layerMask) const {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<DebugSegment2D> PhysicsScene2D::DebugShapes() const {
    std::vector<DebugSegment2D> out;
    for (auto& e : w_->colliders) {
        for (b2Fixture* f : e->fixtures) {
            const b2Transform& xf = f->GetBody()->GetTransform();
            const bool trig = f->IsSensor();
            // Shape coordinates are local to the body; its transform carries both ends into world
            // space.
            auto seg = [&](b2Vec2 a, b2Vec2 b) {
                out.push_back({ToGlm(b2Mul(xf, a)), ToGlm(b2Mul(xf, b)), trig});
            };
            const b2Shape* s = f->GetShape();
            switch (s->GetType()) {
            case b2Shape::e_circle: {
                auto* c = static_cast<const b2CircleShape*>(s);
                constexpr int kSides = 24;
                for (int i = 0; i < kSides; ++i) {
                    // The circle is drawn as 24 chords of 15 degrees each: i = 6 runs from 90 to
                    // 105 degrees.
                    const float a0 = 2 * b2_pi * static_cast<float>(i) / kSides;
                    const float a1 = 2 * b2_pi * static_cast<float>(i + 1) / kSides;
                    seg(c->m_p + c->m_radius * b2Vec2(std::cos(a0), std::sin(a0)),
                        c->m_p + c->m_radius * b2Vec2(std::cos(a1), std::sin(a1)));
                }
                break;
            }
            case b2Shape::e_polygon: {
                auto* p = static_cast<const b2PolygonShape*>(s);
                // The modulo closes the outline: with 4 vertices, i = 3 joins vertex 3 back to
                // vertex 0.
                for (int i = 0; i < p->m_count; ++i)
                    seg(p->m_vertices[i], p->m_vertices[(i + 1) % p->m_count]);
                break;
            }
            case b2Shape::e_edge: {
                auto* ed = static_cast<const b2EdgeShape*>(s);
                seg(ed->m_vertex1, ed->m_vertex2);
                break;
            }
            default:
                break;
            }
        }
    }
    return out;
}

int PhysicsScene2D::bodyCount() const {
    return static_cast<int>(w_->bodies.size());
}
int PhysicsScene2D::colliderCount() const {
    return static_cast<int>(w_->colliders.size());
}

// Returns a snapshot in the world's own list order. The vector is the caller's, but the colliders
// are not, and the pointers say nothing about later removals.
std::vector<Collider2D*> PhysicsScene2D::AllColliders() const {
    std::vector<Collider2D*> out;
    for (auto& e : w_->colliders)
        out.push_back(e->collider);
    return out;
}

// ---- system -----------------------------------------------------------------------

Physics2D::Physics2D(World& world) : impl_(std::make_unique<World2D>(world)), scene_(*impl_) {}

// Defined here, where World2D is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Physics2D::~Physics2D() = default;

// Looks for an existing system before adding one, so repeated calls for a world share the same
// bodies and settings.
Physics2D& Physics2D::Of(World& world) {
    if (auto* p = world.GetSystem<Physics2D>())
        return *p;
    return *world.AddSystem<Physics2D>(world);
}

// Goes through Of(), so even a static query adds the 2D system to a current world that lacks it.
// Null therefore means there is no current world.
Physics2D* Physics2D::Current() {
    World* w = World::Current();
    if (!w) {
        Log::Error("Physics2D: no current world");
        return nullptr;
    }
    return &Of(*w);
}

void Physics2D::Step(float dt) {
    impl_->Step(dt);
}
// Ignores the world argument, because impl_ was bound to its world at construction. It does the
// same work as Step(), so calling both advances the simulation twice.
void Physics2D::FixedStep(World&, float dt) {
    impl_->Step(dt);
}
void Physics2D::OnObjectDestroyed(Object& obj) {
    impl_->ForgetObject(obj);
}

glm::vec2 Physics2D::gravity() {
    auto* p = Current();
    // Without a current world this reports the default gravity, not zero.
    return p ? p->scene().gravity() : kDefaultGravity;
}
void Physics2D::setGravity(glm::vec2 g) {
    if (auto* p = Current())
        p->scene().setGravity(g);
}
// Without a current world two messages appear: the error from Current() and then the warning here.
void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (auto* p = Current())
        p->scene().IgnoreCollision(a, b, ignore);
    else
        Log::Warning("Physics2D: IgnoreCollision without a 2D physics world");
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (auto* p = Current())
        p->scene().IgnoreLayerCollision(a, b, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    auto* p = Current();
    return p && p->scene().GetIgnoreLayerCollision(a, b);
}
// This and the query wrappers below return an empty result when there is no current world, which
// looks the same as finding nothing; the error logged by Current() is the only difference.
RaycastHit2D Physics2D::Raycast(glm::vec2 o, glm::vec2 d, float dist, int mask) {
    auto* p = Current();
    return p ? p->scene().Raycast(o, d, dist, mask) : RaycastHit2D{};
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 o, glm::vec2 d, float dist, int mask) {
    auto* p = Current();
    return p ? p->scene().RaycastAll(o, d, dist, mask) : std::vector<RaycastHit2D>{};
}
Collider2D* Physics2D::OverlapCircle(glm::vec2 c, float r, int mask) {
    auto* p = Current();
    return p ? p->scene().OverlapCircle(c, r, mask) : nullptr;
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 c, float r, int mask) {
    auto* p = Current();
    return p ? p->scene().OverlapCircleAll(c, r, mask) : std::vector<Collider2D*>{};
}
Collider2D* Physics2D::OverlapBox(glm::vec2 c, glm::vec2 s, float a, int mask) {
    auto* p = Current();
    return p ? p->scene().OverlapBox(c, s, a, mask) : nullptr;
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(glm::vec2 c, glm::vec2 s, float a, int mask) {
    auto* p = Current();
    return p ? p->scene().OverlapBoxAll(c, s, a, mask) : std::vector<Collider2D*>{};
}
Collider2D* Physics2D::OverlapPoint(glm::vec2 pt, int mask) {
    auto* p = Current();
    return p ? p->scene().OverlapPoint(pt, mask) : nullptr;
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(glm::vec2 pt, int mask) {
    auto* p = Current();
    return p ? p->scene().OverlapPointAll(pt, mask) : std::vector<Collider2D*>{};
}
std::vector<DebugSegment2D> Physics2D::DebugShapes() {
    auto* p = Current();
    return p ? p->scene().DebugShapes() : std::vector<DebugSegment2D>{};
}

} // namespace engine
