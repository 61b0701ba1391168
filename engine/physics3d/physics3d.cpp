/*
 * Answers ray and overlap queries on a Bullet world and ties that world to an engine World.
 * PhysicsScene3D works on the World3D that Physics3D owns. The static Physics3D functions find the
 * current world, get or create its system through Of, and forward to its scene. Queries check
 * their arguments before calling Bullet, gather results in callbacks that map Bullet objects to
 * collider entries, and sort them, with entry ids settling the order where distance does not.
 * Without a current world the static calls log an error and fall back to an empty or default
 * result.
 */
#include "engine/physics3d/physics3d.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/physics3d/detail/world3d.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using detail3d::ColliderEntry;
using detail3d::ToBt;
using detail3d::ToGlm;
using detail3d::World3D;

// Longest ray handed to Bullet; it turns an infinite maxDistance into a finite end point.
constexpr float kLongRay = 100000.0f;

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

RaycastHit MakeHit(ColliderEntry* e, glm::vec3 point, glm::vec3 normal, float distance) {
    RaycastHit h;
    h.collider = e->collider;
    // A collider without a body is still a valid hit; its rigidbody is null.
    h.rigidbody = e->body ? e->body->rb : nullptr;
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    return h;
}

// Every ray hit, one per collider (its nearest), filtered by layer and triggers.
struct RayAll : btCollisionWorld::RayResultCallback {
    const World3D& w;
    int mask;
    btVector3 from, to;
    float length;
    std::vector<std::pair<ColliderEntry*, RaycastHit>> hits;
    RayAll(const World3D& world, int m, btVector3 f, btVector3 t, float len)
        : w(world), mask(m), from(f), to(t), length(len) {}
    // Bullet calls this for each candidate hit. The return value is the fraction beyond which it
    // may skip further hits, so returning the unchanged m_closestHitFraction keeps farther
    // colliders in play.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // The triangle index is passed on as the child number that lets EntryAt pick one collider
        // of an object; -1 stands for no child information.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* e = World3D::EntryAt(r.m_collisionObject, child);
        if (!e || !w.Visible(*e, mask))
            return m_closestHitFraction;
        // Bullet may give the normal in the object's own space; the object's rotation then brings
        // it into world space.
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        if (n.length2() > 0)
            n.normalize();
        // The fraction runs from 0 at `from` to 1 at `to`: a fraction of 0.25 on a ray of length
        // 10 is a distance of 2.5.
        const btVector3 p = from.lerp(to, r.m_hitFraction);
        RaycastHit h = MakeHit(e, ToGlm(p), ToGlm(n), r.m_hitFraction * length);
        // One collider can report several hits, for instance from several triangles, and they need
        // not come nearest first, so a later one replaces the stored hit only if it is closer.
        auto it = std::find_if(hits.begin(), hits.end(), [e](auto& kv) { return kv.first == e; });
        if (it == hits.end())
            hits.emplace_back(e, h);
        else if (h.distance < it->second.distance)
            it->second = h;
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction; // keep collecting
    }
};

struct OverlapAll : btCollisionWorld::ContactResultCallback {
    const World3D& w;
    const btCollisionObject* probe;
    int mask;
    std::vector<ColliderEntry*> found;
    OverlapAll(const World3D& world, const btCollisionObject* p, int m)
        : w(world), probe(p), mask(m) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // A positive distance means that the shapes are still apart; touching (0) and penetrating
        // (negative) points count as overlap.
        if (cp.getDistance() > 0)
            return 0;
        // The probe can be on either side of the contact pair, so the other side, with its
        // matching index, is the one to look up.
        const bool first = w0->getCollisionObject() == probe;
        ColliderEntry* e = World3D::EntryAt(
            first ? w1->getCollisionObject() : w0->getCollisionObject(), first ? i1 : i0);
        // A pair can yield several contact points; the search keeps each collider in the list
        // once.
        if (e && w.Visible(*e, mask) && std::find(found.begin(), found.end(), e) == found.end())
            found.push_back(e);
        return 0;
    }
};

// The probe is a temporary object that is never added to the world, so it takes no part in the
// simulation. The shape is borrowed and must outlive the call.
std::vector<Collider*> Overlap(const World3D& w, btCollisionShape& shape, const btTransform& xf,
                               int mask) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(xf);
    OverlapAll cb(w, &probe, mask);
    w.dynamics->contactTest(&probe, cb);
    // Sorting by id makes the result independent of the order in which Bullet finds contacts.
    std::sort(cb.found.begin(), cb.found.end(), [](auto* a, auto* b) { return a->id < b->id; });
    std::vector<Collider*> out;
    out.reserve(cb.found.size());
    for (auto* e : cb.found)
        out.push_back(e->collider);
    return out;
}

} // namespace

// The direction need not be unit length: (0, 0, 2) with distance 3 moves 3 units along z. A zero
// direction returns the origin instead of dividing by zero.
glm::vec3 Ray::GetPoint(float distance) const {
    const float len = glm::length(direction);
    return len > 0 ? origin + direction / len * distance : origin;
}

// Null when the hit has no collider, so check it before use.
Transform* RaycastHit::transform() const {
    return collider ? &collider->object().transform() : nullptr;
}

// ---- scene -------------------------------------------------------------------------------

glm::vec3 PhysicsScene3D::gravity() const {
    return ToGlm(w_->dynamics->getGravity());
}

void PhysicsScene3D::setGravity(glm::vec3 g) {
    if (!Finite(g)) {
        Log::Warning("Physics3D: non-finite gravity ignored");
        return;
    }
    w_->dynamics->setGravity(ToBt(g));
    for (auto& b : w_->bodies)
        if (b->dynamic())
            b->body->activate(true);
}

// The table holds 32 x 32 bits, and both orders are set so that the pair reads the same either
// way: layers 2 and 5 use bits 69 and 162.
void PhysicsScene3D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Warning("Physics3D: IgnoreLayerCollision(" + std::to_string(a) + ", " +
                     std::to_string(b) + ") names a layer outside 0..31");
        return;
    }
    w_->ignore.set(static_cast<size_t>(a * 32 + b), ignore);
    w_->ignore.set(static_cast<size_t>(b * 32 + a), ignore);
}

// One lookup is enough because the setter writes both orders. A layer out of range reads as not
// ignored, without a warning.
bool PhysicsScene3D::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32)
        return false;
    return w_->ignore.test(static_cast<size_t>(a * 32 + b));
}

bool PhysicsScene3D::queriesHitTriggers() const {
    return w_->hitTriggers;
}
void PhysicsScene3D::setQueriesHitTriggers(bool on) {
    w_->hitTriggers = on;
}

// Hits come back nearest first. A malformed ray is logged, while a maxDistance of zero or less
// gives an empty list silently.
std::vector<RaycastHit> PhysicsScene3D::RaycastAll(const Ray& ray, float maxDistance,
                                                   int layerMask) const {
    std::vector<RaycastHit> out;
    const float len = glm::length(ray.direction);
    if (!Finite(ray.origin) || !std::isfinite(len) || len < 1e-9f || std::isnan(maxDistance)) {
        Log::Warning("Physics3D: raycast with a bad origin, direction or distance ignored");
        return out;
    }
    if (maxDistance <= 0)
        return out;
    const float dist = std::min(maxDistance, kLongRay);
    const btVector3 from = ToBt(ray.origin);
    // Dividing by len makes dist a world distance whatever the length of the direction, which the
    // callback relies on when it scales fractions.
    const btVector3 to = ToBt(ray.origin + ray.direction / len * dist);
    RayAll cb(*w_, layerMask, from, to, dist);
    w_->dynamics->rayTest(from, to, cb);
    std::sort(cb.hits.begin(), cb.hits.end(), [](auto& x, auto& y) {
        if (x.second.distance != y.second.distance)
            return x.second.distance < y.second.distance;
        // Equal distances fall back to the id, so ties do not depend on the order of the
        // callbacks.
        return x.first->id < y.first->id;
    });
    for (auto& kv : cb.hits)
        out.push_back(kv.second);
    return out;
}

// Collects and sorts all hits, then takes the first, so it costs as much as RaycastAll.
RaycastHit PhysicsScene3D::Raycast(const Ray& ray, float maxDistance, int layerMask) const {
    auto all = RaycastAll(ray, maxDistance, layerMask);
    return all.empty() ? RaycastHit{} : all.front();
}

std::vector<Collider*> PhysicsScene3D::OverlapSphere(glm::vec3 center, float radius,
                                                     int layerMask) const {
    if (!Finite(center) || !std::isfinite(radius) || radius < 0) {
        Log::Warning("Physics3D: OverlapSphere with a bad centre or radius ignored");
        return {};
    }
    // A radius of 0 is accepted as a point query and raised to a tiny sphere, so that Bullet gets
    // a shape with some volume.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Overlap(*w_, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask);
}

std::vector<Collider*> PhysicsScene3D::OverlapBox(glm::vec3 center, glm::vec3 half,
                                                  glm::quat rotation, int layerMask) const {
    if (!Finite(center) || !Finite(half) || !std::isfinite(rotation.w)) {
        Log::Warning("Physics3D: OverlapBox with a bad centre, size or rotation ignored");
        return {};
    }
    // Negative half extents are mirrored and flat ones thickened to 1e-4. The zero margin matters
    // because a box may be thinner than Bullet's default margin.
    btBoxShape box(ToBt(glm::max(glm::abs(half), glm::vec3(1e-4f))));
    box.setMargin(0);
    return Overlap(*w_, box, btTransform(ToBt(glm::normalize(rotation)), ToBt(center)), layerMask);
}

int PhysicsScene3D::bodyCount() const {
    return static_cast<int>(w_->bodies.size());
}

// Applies no layer or trigger filter; callers such as the grid builder do their own.
std::vector<Collider*> PhysicsScene3D::AllColliders() const {
    std::vector<Collider*> out;
    for (auto& e : w_->colliders)
        out.push_back(e->collider);
    return out;
}

// ---- system ------------------------------------------------------------------------------

Physics3D::Physics3D(World& world) : impl_(std::make_unique<World3D>(world)), scene_(*impl_) {}
// Defined here, where World3D is a complete type, as deleting it through impl_ requires.
Physics3D::~Physics3D() = default;

// Creates the system on first use, so even a query can add physics to a world.
Physics3D& Physics3D::Of(World& world) {
    if (auto* p = world.GetSystem<Physics3D>())
        return *p;
    return *world.AddSystem<Physics3D>(world);
}

// Can return null, so each static function below tests the result before using it.
Physics3D* Physics3D::Current() {
    World* w = World::Current();
    if (!w) {
        Log::Error("Physics3D: no current world");
        return nullptr;
    }
    return &Of(*w);
}

void Physics3D::Step(float dt) {
    impl_->Step(dt);
}
void Physics3D::FixedStep(World&, float dt) {
    impl_->Step(dt);
}
// Lets the Bullet side drop what it holds for an object that is going away.
void Physics3D::OnObjectDestroyed(Object& obj) {
    impl_->ForgetObject(obj);
}

// Without a world this gives the default gravity rather than zero.
glm::vec3 Physics3D::gravity() {
    auto* p = Current();
    return p ? p->scene().gravity() : kDefaultGravity;
}
void Physics3D::setGravity(glm::vec3 g) {
    if (auto* p = Current())
        p->scene().setGravity(g);
}
void Physics3D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (auto* p = Current())
        p->scene().IgnoreLayerCollision(a, b, ignore);
}
RaycastHit Physics3D::Raycast(const Ray& ray, float d, int mask) {
    auto* p = Current();
    return p ? p->scene().Raycast(ray, d, mask) : RaycastHit{};
}
RaycastHit Physics3D::Raycast(glm::vec3 o, glm::vec3 dir, float d, int mask) {
    return Raycast(Ray{o, dir}, d, mask);
}
std::vector<RaycastHit> Physics3D::RaycastAll(const Ray& ray, float d, int mask) {
    auto* p = Current();
    return p ? p->scene().RaycastAll(ray, d, mask) : std::vector<RaycastHit>{};
}
std::vector<Collider*> Physics3D::OverlapSphere(glm::vec3 c, float r, int mask) {
    auto* p = Current();
    return p ? p->scene().OverlapSphere(c, r, mask) : std::vector<Collider*>{};
}
std::vector<Collider*> Physics3D::OverlapBox(glm::vec3 c, glm::vec3 h, glm::quat q, int mask) {
    auto* p = Current();
    return p ? p->scene().OverlapBox(c, h, q, mask) : std::vector<Collider*>{};
}

} // namespace engine
