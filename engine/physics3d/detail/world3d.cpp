/*
 * Keeps a Bullet world in step with the engine's transforms and turns its contacts into enter,
 * stay and exit callbacks. Step first pushes transform changes and pending moves into Bullet,
 * simulates, writes poses back, then ScanContacts compares touching collider pairs with the pairs
 * remembered from before. Resulting events go through Queue into a list that Flush delivers once
 * the step is over, because callbacks may add or remove colliders and bodies. Adding or removing a
 * component regroups the colliders under their nearest body and calls Refresh, which rebuilds that
 * body's shapes and settings. Pairs have to be ended before a collider changes body, since the
 * events read the old body.
 */
#include "engine/physics3d/detail/world3d.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine::detail3d {
namespace {

// Limit for scale, child offset and child rotation drift in SyncBody before the shapes are
// rebuilt; it absorbs rounding from recomputing relative poses at each step.
constexpr float kPoseTolerance = 1e-4f;
constexpr float kTouching = 0.01f; // Bullet keeps points a little apart; count them as touching

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// True when `o` is `top` or one of its descendants.
bool Below(const Object& top, const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &top)
            return true;
    return false;
}

// Gives an unordered pair one key by putting the smaller id in the high half: ids 7 and 3 yield (3
// << 32) | 7 in either order, so Bullet swapping its two bodies does not create a second record.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b)
        std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// Out-of-range layers fall back to 0, which keeps the shifts and bit indices built from a layer
// within 32 values.
int LayerOf(const Object& o) {
    const int l = o.layer();
    return (l >= 0 && l < 32) ? l : 0;
}

// Unity-like drag per step becomes Bullet's per-second damping factor.
float Damping(float drag, float dt) {
    // The drag model multiplies velocity by keep once per step, while Bullet multiplies by pow(1 -
    // damping, dt). Solving for damping gives 1 - keep^(1/dt): drag 1 at dt 0.02 has keep 0.98,
    // and 0.98^50 is about 0.364, so damping is about 0.636.
    const float keep = 1.0f - drag * dt;
    // Drag of 1/dt or more would stop the body within a step; full damping stands for that and
    // keeps pow away from a negative base.
    if (keep <= 0)
        return 1.0f;
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

// Runs one callback and logs a std::exception instead of passing it on, so the remaining
// recipients and queued events still get their turn. Other thrown types pass through.
template <class F> void Guard(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + c.TypeName() + " on '" + c.name() +
                   "' failed: " + e.what());
    }
}

// Calls f for the live components on the collider's own object, then for those on the rigidbody's
// object if that is a different one. The loop uses an index and rereads the size because a
// callback may add components, which would invalidate iterators.
template <class F> void ForRecipients(Collider& col, Rigidbody* rb, F&& f) {
    auto run = [&](Object& o) {
        const auto& comps = o.components();
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (!c->destroyed())
                f(*c);
        }
    };
    Object& own = col.object();
    run(own);
    if (rb && &rb->object() != &own)
        run(rb->object());
}

} // namespace

// When both dynamic() and kinematic() are false, the entry has no Rigidbody and is the static body
// of bare colliders.
bool BodyEntry::dynamic() const {
    return rb && !rb->isKinematic();
}
bool BodyEntry::kinematic() const {
    return rb && rb->isKinematic();
}

// Per-child friction and bounce with the engine's combine modes.
bool World3D::CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                               const btCollisionObjectWrapper* w1, int, int i1) {
    // Runs for new contact points of bodies that carry CF_CUSTOM_MATERIAL_CALLBACK, which Refresh
    // sets. The child index picks the collider, so two colliders on one body can have different
    // friction. With an unknown collider, the values Bullet computed stay in place.
    ColliderEntry* a = EntryAt(w0->getCollisionObject(), i0);
    ColliderEntry* b = EntryAt(w1->getCollisionObject(), i1);
    if (!a || !b)
        return false;
    const PhysicMaterial& ma = a->collider->material_;
    const PhysicMaterial& mb = b->collider->material_;
    cp.m_combinedFriction = PhysicMaterial::Combine(ma.dynamicFriction, ma.frictionCombine,
                                                    mb.dynamicFriction, mb.frictionCombine);
    cp.m_combinedRestitution =
        PhysicMaterial::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
    return true;
}

World3D::World3D(World& w) : world(w) {
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The dynamics world holds plain pointers to the four objects above it. It is declared after
    // them in the class, so it is destroyed before them.
    dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                         solver.get(), config.get());
    dynamics->setGravity(ToBt(Physics3D::kDefaultGravity));
    // From here needBroadphaseCollision decides which pairs exist; Bullet's group and mask bits
    // count only for objects without a BodyEntry.
    dynamics->getPairCache()->setOverlapFilterCallback(this);
    // Bullet's hook is process-wide; every world installs the same function.
    gContactAddedCallback = &World3D::CombineMaterials;
}

// Components can outlive this world, so their entry_ pointers are cleared first. Bullet objects
// leave the dynamics world before they are freed, and bodies go before colliders because their
// compounds point at shapes the collider entries own.
World3D::~World3D() {
    for (auto& c : colliders)
        c->collider->entry_ = nullptr;
    for (auto& b : bodies) {
        if (b->rb)
            b->rb->entry_ = nullptr;
        RemoveFromWorld(*b);
    }
    bodies.clear();
    colliders.clear();
}

bool World3D::LayersMeet(int a, int b) const {
    if (a < 0 || a >= 32)
        a = 0;
    if (b < 0 || b >= 32)
        b = 0;
    // Reads the bit for (a, b) only: layers 2 and 5 test bit 69, while 5 and 2 test bit 162. Code
    // that changes `ignore` has to set both for a symmetric result.
    return !ignore.test(static_cast<size_t>(a * 32 + b));
}

// Uses the layer of the collider's own object, unlike the broadphase filter, which uses the layer
// of the body's owner.
bool World3D::Visible(const ColliderEntry& e, int mask) const {
    if (!Layers::InMask(LayerOf(e.collider->object()), mask))
        return false;
    return hitTriggers || !e.collider->isTrigger();
}

ColliderEntry* World3D::EntryAt(const btCollisionObject* obj, int child) {
    if (!obj)
        return nullptr;
    auto* e = static_cast<BodyEntry*>(obj->getUserPointer());
    if (!e)
        return nullptr;
    // User index 1 marks the trigger object, 0 the rigid body; the two have separate child lists,
    // so the same index means different colliders.
    const auto& list = obj->getUserIndex() == 1 ? e->triggerChildren : e->solidChildren;
    // When Refresh gives Bullet a plain shape instead of a compound, contacts carry no valid child
    // index (-1). The sole child is then the answer; with several children the collider can't be
    // told, and the result is null.
    if (child < 0 || child >= static_cast<int>(list.size()))
        return list.size() == 1 ? list.front() : nullptr;
    return list[static_cast<size_t>(child)];
}

bool World3D::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    auto* e0 = o0 ? static_cast<BodyEntry*>(o0->getUserPointer()) : nullptr;
    auto* e1 = o1 ? static_cast<BodyEntry*>(o1->getUserPointer()) : nullptr;
    if (!e0 || !e1)
        return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
               (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
    // The solid body and the trigger object of one owner share an entry, so they don't report each
    // other.
    if (e0 == e1)
        return false;
    if (!LayersMeet(LayerOf(*e0->owner), LayerOf(*e1->owner)))
        return false;
    if (e0->dynamic() || e1->dynamic())
        return true;
    // Neither moves by itself: only triggers meeting something that moves report.
    const bool trig = o0->getUserIndex() == 1 || o1->getUserIndex() == 1;
    return trig && (e0->kinematic() || e1->kinematic() || e0->moved || e1->moved);
}

// ---- bodies and colliders -------------------------------------------------------------

BodyEntry* World3D::FindBody(const Object& o) {
    for (auto& b : bodies)
        if (b->owner == &o)
            return b.get();
    return nullptr;
}

// Finds the nearest Rigidbody at or above the collider's object. A Rigidbody without an entry is
// passed over, for instance a second one on the same object that AddBody turned down.
BodyEntry* World3D::OwnerFor(const Collider& c) {
    for (Object* o = &c.object(); o; o = o->parent())
        for (Rigidbody* rb : o->GetComponents<Rigidbody>())
            if (rb->entry_)
                return rb->entry_;
    return nullptr;
}

// Entries are held by unique_ptr, so pointers to them, including Bullet's user pointers, stay
// valid when `bodies` grows.
BodyEntry& World3D::NewBody(Object& o) {
    auto e = std::make_unique<BodyEntry>();
    e->world = this;
    e->owner = &o;
    e->syncedPos = o.transform().position();
    e->syncedRot = o.transform().rotation();
    bodies.push_back(std::move(e));
    return *bodies.back();
}

BodyEntry& World3D::StaticBodyFor(Object& o) {
    if (BodyEntry* e = FindBody(o))
        return *e;
    return NewBody(o);
}

void World3D::RemoveFromWorld(BodyEntry& e) {
    if (e.body && e.body->isInWorld())
        dynamics->removeRigidBody(e.body.get());
    if (e.triggerObj && e.triggerObj->getBroadphaseHandle())
        dynamics->removeCollisionObject(e.triggerObj.get());
}

void World3D::DropBody(BodyEntry* e) {
    RemoveFromWorld(*e);
    std::erase_if(bodies, [e](const std::unique_ptr<BodyEntry>& p) { return p.get() == e; });
}

// Rebuilds an entry from its collider list. The Bullet objects leave the world first and are added
// again at the end, because Bullet sorts a body into its static or moving lists and fills the pair
// cache when it is added. An entry with neither Rigidbody nor colliders is deleted here, so
// callers must not use the reference afterwards unless one of the two remains.
void World3D::Refresh(BodyEntry& e) {
    if (!e.rb && e.colliders.empty())
        return DropBody(&e);
    RemoveFromWorld(e);
    Transform& ot = e.owner->transform();
    const glm::vec3 opos = ot.position();
    const glm::quat orot = ot.rotation();
    const glm::quat inv = glm::inverse(orot);
    auto solid = std::make_unique<btCompoundShape>();
    auto triggers = std::make_unique<btCompoundShape>();
    std::vector<std::unique_ptr<btCollisionShape>> old; // the old compounds still use these
    e.solidChildren.clear();
    e.triggerChildren.clear();
    for (ColliderEntry* ce : e.colliders) {
        Collider& c = *ce->collider;
        Object& co = c.object();
        const glm::vec3 scale = co.transform().lossyScale();
        glm::vec3 relPos(0.0f);
        glm::quat relRot(1, 0, 0, 0);
        if (&co != e.owner) {
            // Offset in the owner's rotated but unscaled frame; scale goes into the shape itself.
            // With an unrotated owner at (2,0,0) and a child at (5,1,0) this is (3,1,0), and a
            // shape center of (0,1,0) then puts the compound child at (3,2,0).
            relPos = inv * (co.transform().position() - opos);
            relRot = glm::normalize(inv * co.transform().rotation());
        }
        // SyncBody compares against these values to notice a collider that was scaled or moved
        // relative to its body.
        ce->builtScale = scale;
        ce->builtRelPos = relPos;
        ce->builtRelRot = relRot;
        glm::vec3 center(0.0f);
        old.push_back(std::move(ce->shape));
        ce->shape = c.BuildShape(scale, center);
        // A collider without a shape stays in e.colliders and is tried again at the next rebuild,
        // but gets no child. The child lists must match the compound indices exactly, as EntryAt
        // looks colliders up by them.
        if (!ce->shape)
            continue;
        const btTransform xf(ToBt(relRot), ToBt(relPos + relRot * center));
        if (c.trigger_) {
            triggers->addChildShape(xf, ce->shape.get());
            e.triggerChildren.push_back(ce);
        } else {
            solid->addChildShape(xf, ce->shape.get());
            e.solidChildren.push_back(ce);
        }
    }
    const btTransform start(ToBt(orot), ToBt(opos));
    // Only a new body takes its pose from the transform; an existing one keeps the pose it has in
    // Bullet.
    if (!e.body) {
        btRigidBody::btRigidBodyConstructionInfo ci(0, nullptr, solid.get());
        e.body = std::make_unique<btRigidBody>(ci);
        e.body->setUserPointer(&e);
        e.body->setUserIndex(0);
        e.body->setWorldTransform(start);
        e.body->setInterpolationWorldTransform(start);
    }
    btRigidBody& b = *e.body;
    // One plain shape needs no compound (Bullet's box-box path is much faster).
    auto direct = [](btCompoundShape& c, const std::vector<ColliderEntry*>& kids) {
        if (kids.size() != 1)
            return static_cast<btCollisionShape*>(&c);
        const btTransform& xf = c.getChildTransform(0);
        const bool plain = xf.getOrigin().isZero() && xf.getRotation().getAngle() < 1e-6f;
        return plain ? kids[0]->shape.get() : static_cast<btCollisionShape*>(&c);
    };
    b.setCollisionShape(direct(*solid, e.solidChildren));
    int flags = (b.getCollisionFlags() &
                 ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT)) |
                btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (e.dynamic()) {
        const Rigidbody& rb = *e.rb;
        // Without solid children the inertia stays zero, which Bullet treats as infinite: the body
        // can move but torques don't turn it.
        btVector3 inertia(0, 0, 0);
        if (b.getCollisionShape() != solid.get())
            b.getCollisionShape()->calculateLocalInertia(rb.mass_, inertia);
        else if (!e.solidChildren.empty())
            solid->calculateLocalInertia(rb.mass_, inertia);
        b.setMassProps(rb.mass_, inertia);
        b.setCollisionFlags(flags);
        b.forceActivationState(ACTIVE_TAG);
        b.setDeactivationTime(0);
        b.setSleepingThresholds(0.05f, 0.05f);
        // Bullet damping is per second, so the conversion is made once for a 0.02 s step and gives
        // the same decay per second at other step lengths.
        b.setDamping(Damping(rb.drag_, 0.02f), Damping(rb.angularDrag_, 0.02f));
        const int c = rb.constraints_;
        b.setLinearFactor(btVector3((c & RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                    (c & RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                    (c & RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
        b.setAngularFactor(btVector3((c & RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                     (c & RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                     (c & RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
        b.setFlags(rb.useGravity_ ? b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                  : b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (rb.ccd_ == CollisionDetectionMode::Continuous) {
            btVector3 lo, hi;
            solid->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 ext = hi - lo;
            // Both CCD values follow the thinnest side of the solid bounds: 0.2 gives a threshold
            // of 0.1 and a sphere radius of 0.08. The floor of 0.01 keeps the threshold above
            // zero, since zero switches CCD off.
            const float smallest = std::max(0.01f, std::min({ext.x(), ext.y(), ext.z()}));
            b.setCcdMotionThreshold(smallest * 0.5f);
            b.setCcdSweptSphereRadius(smallest * 0.4f);
        } else {
            b.setCcdMotionThreshold(0);
        }
    } else {
        // setMassProps with mass 0 sets Bullet's static flag, so the collision flags are written
        // after it; otherwise a kinematic body would be marked static too. The velocities are
        // cleared so that none remain from a time as a dynamic body.
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        if (e.kinematic()) {
            b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            b.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            b.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        }
    }
    b.updateInertiaTensor();
    dynamics->addRigidBody(&b);
    // addRigidBody does not touch the gravity of a body flagged BT_DISABLE_WORLD_GRAVITY, so a
    // value stored while useGravity_ was on would keep pulling.
    if (e.dynamic() && !e.rb->useGravity_)
        b.setGravity(btVector3(0, 0, 0));

    if (!e.triggerChildren.empty()) {
        if (!e.triggerObj) {
            e.triggerObj = std::make_unique<btCollisionObject>();
            e.triggerObj->setUserPointer(&e);
            e.triggerObj->setUserIndex(1);
        }
        e.triggerObj->setCollisionShape(direct(*triggers, e.triggerChildren));
        // Kinematic and without response: the object reports overlaps but pushes nothing, and its
        // pose is copied from the rigid body. Deactivation is disabled because Bullet skips pairs
        // in which neither object is active.
        e.triggerObj->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                        btCollisionObject::CF_KINEMATIC_OBJECT);
        e.triggerObj->forceActivationState(DISABLE_DEACTIVATION);
        e.triggerObj->setWorldTransform(b.getWorldTransform());
        dynamics->addCollisionObject(e.triggerObj.get());
    } else {
        e.triggerObj.reset();
    }
    // The previous compounds are freed here, after both Bullet objects have switched to the new
    // shapes; the shapes in `old` follow when the function returns.
    e.solid = std::move(solid);
    e.triggers = std::move(triggers);
}

void World3D::AddCollider(Collider& c) {
    if (c.entry_)
        return;
    const int layer = c.object().layer();
    if (layer < 0 || layer >= 32)
        Log::Warning(c.TypeName() + " on '" + c.name() + "': layer " + std::to_string(layer) +
                     " is outside 0..31, treated as 0");
    auto e = std::make_unique<ColliderEntry>();
    e->world = this;
    e->collider = &c;
    e->handle = c.handle();
    e->id = nextId++;
    BodyEntry* owner = OwnerFor(c);
    e->body = owner ? owner : &StaticBodyFor(c.object());
    e->body->colliders.push_back(e.get());
    c.entry_ = e.get();
    // Saved before the move below, which leaves `e` null.
    BodyEntry* body = e->body;
    colliders.push_back(std::move(e));
    Refresh(*body);
}

// The order matters: EndPairs reads e->body for the exit events, Refresh detaches the shape from
// Bullet while the entry still owns it, and only then is the entry freed. Flush comes last because
// it runs callbacks. With `silent` no exit is queued and nothing is delivered.
void World3D::RemoveCollider(Collider& c, bool silent) {
    ColliderEntry* e = c.entry_;
    if (!e)
        return;
    EndPairs(*e, silent);
    BodyEntry* body = e->body;
    std::erase(body->colliders, e);
    Refresh(*body);
    c.entry_ = nullptr;
    std::erase_if(colliders, [e](const std::unique_ptr<ColliderEntry>& p) { return p.get() == e; });
    if (!silent)
        Flush();
}

void World3D::AddBody(Rigidbody& rb) {
    if (rb.entry_)
        return;
    Object& o = rb.object();
    BodyEntry* e = FindBody(o);
    if (e && e->rb) {
        Log::Warning("Rigidbody on '" + o.name() + "': the object already has a body; ignored");
        return;
    }
    // An object with bare colliders already has a static entry; it is reused and becomes this
    // Rigidbody's body.
    if (!e)
        e = &NewBody(o);
    e->rb = &rb;
    e->moved = false;
    rb.entry_ = e;
    std::vector<BodyEntry*> touched;
    for (auto& ce : colliders) {
        // rb.entry_ is set by now, so OwnerFor can return e. A collider below a deeper Rigidbody
        // still resolves to that one and stays there.
        if (ce->body == e || !Below(o, ce->collider->object()) || OwnerFor(*ce->collider) != e)
            continue;
        // Ends the pairs while the collider is on its old body, so the exits carry the old
        // Rigidbody; contacts that persist enter again on the new body.
        EndPairs(*ce, false);
        std::erase(ce->body->colliders, ce.get());
        touched.push_back(ce->body);
        ce->body = e;
        e->colliders.push_back(ce.get());
    }
    // The list can hold the same entry twice, for example for two colliders on one object. The
    // first Refresh may delete that entry, so its address is looked up before it is used. Old
    // bodies are rebuilt before e so that their compounds let go of the moved shapes before e's
    // rebuild frees them.
    for (BodyEntry* t : touched)
        if (std::find_if(bodies.begin(), bodies.end(), [t](auto& p) { return p.get() == t; }) !=
            bodies.end())
            Refresh(*t);
    Refresh(*e);
    // Applied after Refresh, which creates or resets the Bullet body. RemoveBody stores the
    // velocities in the same fields, so a body that is removed and added again resumes its motion.
    e->body->setLinearVelocity(ToBt(rb.velocity_));
    e->body->setAngularVelocity(ToBt(rb.angularVelocity_));
    Flush();
}

void World3D::RemoveBody(Rigidbody& rb, bool silent) {
    BodyEntry* e = rb.entry_;
    if (!e)
        return;
    if (e->body) {
        rb.velocity_ = ToGlm(e->body->getLinearVelocity());
        rb.angularVelocity_ = ToGlm(e->body->getAngularVelocity());
    }
    // A copy, because the loop further down erases from e->colliders.
    std::vector<ColliderEntry*> moving = e->colliders;
    for (ColliderEntry* ce : moving)
        EndPairs(*ce, silent);
    // Cleared after the exits were queued, which need the Rigidbody, and before OwnerFor, which
    // would otherwise return this same body.
    e->rb = nullptr;
    rb.entry_ = nullptr;
    // The colliders stay: on a parent's body, or static on their own objects.
    std::vector<BodyEntry*> touched{e};
    for (ColliderEntry* ce : moving) {
        BodyEntry* owner = OwnerFor(*ce->collider);
        BodyEntry* target = owner ? owner : &StaticBodyFor(ce->collider->object());
        // With no body above, a collider on the Rigidbody's own object finds e again through
        // StaticBodyFor; e then lives on as a static body.
        if (target == ce->body)
            continue;
        std::erase(ce->body->colliders, ce);
        ce->body = target;
        target->colliders.push_back(ce);
        if (std::find(touched.begin(), touched.end(), target) == touched.end())
            touched.push_back(target);
    }
    // e last: Refresh drops it when nothing is left on it.
    for (size_t i = touched.size(); i-- > 0;)
        Refresh(*touched[i]);
    if (!silent)
        Flush();
}

void World3D::Teleport(BodyEntry& e, glm::vec3 p, glm::quat q) {
    if (!Finite(p) || !std::isfinite(q.w)) {
        Log::Error("physics: non-finite pose for '" + e.owner->name() + "' ignored");
        return;
    }
    Transform& t = e.owner->transform();
    t.setPosition(p);
    t.setRotation(q);
    // Reads the pose back instead of keeping p and q, so the exact comparison in SyncBody finds no
    // difference even if the transform rounded them.
    e.syncedPos = t.position();
    e.syncedRot = t.rotation();
    const btTransform xf(ToBt(e.syncedRot), ToBt(e.syncedPos));
    e.body->setWorldTransform(xf);
    // Bullet derives a kinematic body's velocity from the gap between interpolation and world
    // transform. Setting both means a teleport imparts no velocity to what it touches.
    e.body->setInterpolationWorldTransform(xf);
    e.body->activate(true);
    if (e.triggerObj)
        e.triggerObj->setWorldTransform(xf);
}

void World3D::ForgetObject(Object& o) {
    // Collected first because RemoveCollider erases from `colliders`. The body goes last; by then
    // it holds at most colliders of child objects, which RemoveBody hands on.
    std::vector<Collider*> cs;
    for (auto& ce : colliders)
        if (&ce->collider->object() == &o)
            cs.push_back(ce->collider);
    for (Collider* c : cs)
        RemoveCollider(*c, true);
    if (BodyEntry* e = FindBody(o); e && e->rb)
        RemoveBody(*e->rb, true);
}

// ---- stepping ----------------------------------------------------------------------------

void World3D::SyncBody(BodyEntry& e, float dt) {
    bool refresh = false;
    for (ColliderEntry* ce : e.colliders) {
        Object& co = ce->collider->object();
        const glm::vec3 s = co.transform().lossyScale();
        // One changed collider is enough to stop looking, as Refresh rebuilds them together.
        if (glm::any(glm::greaterThan(glm::abs(s - ce->builtScale), glm::vec3(kPoseTolerance)))) {
            refresh = true;
            break;
        }
        if (&co != e.owner) {
            const glm::quat inv = glm::inverse(e.owner->transform().rotation());
            const glm::vec3 rp =
                inv * (co.transform().position() - e.owner->transform().position());
            const glm::quat rr = inv * co.transform().rotation();
            // q and -q are the same rotation, so a dot product of 1 or -1 counts as unchanged;
            // hence the inner abs.
            if (glm::length(rp - ce->builtRelPos) > kPoseTolerance ||
                std::abs(std::abs(glm::dot(rr, ce->builtRelRot)) - 1.0f) > kPoseTolerance) {
                refresh = true;
                break;
            }
        }
    }
    Transform& t = e.owner->transform();
    const glm::vec3 pos = t.position();
    const glm::quat rot = t.rotation();
    // Exact comparison works because WriteBack and Teleport store what the transform returned. A
    // difference means something else set the pose, and that pose wins over the simulated one.
    if (pos != e.syncedPos || rot != e.syncedRot) {
        if (!Finite(pos) || !std::isfinite(rot.w)) {
            Log::Error("physics: '" + e.owner->name() + "' has a non-finite transform; restored");
            t.setPosition(e.syncedPos);
            t.setRotation(e.syncedRot);
        } else {
            e.syncedPos = pos;
            e.syncedRot = rot;
            const btTransform xf(ToBt(rot), ToBt(pos));
            e.body->setWorldTransform(xf);
            if (e.dynamic()) {
                e.body->setInterpolationWorldTransform(xf);
                e.body->activate(true);
            } else if (!e.kinematic() && !e.moved) {
                e.moved = true;
                refresh = true; // re-enter the pair cache with the moved flag
            }
        }
    }
    // Comes after the new pose is in the body, since Refresh copies the body's pose to the trigger
    // object.
    if (refresh)
        Refresh(e);
    // One-step moves.
    if (e.rb && (e.hasMove || e.hasTurn)) {
        btRigidBody& b = *e.body;
        const btTransform cur = b.getWorldTransform();
        if (e.kinematic()) {
            btTransform target = cur;
            if (e.hasMove)
                target.setOrigin(ToBt(e.moveTarget));
            if (e.hasTurn)
                target.setRotation(ToBt(e.turnTarget));
            // The interpolation transform keeps the old pose, so Bullet computes a velocity for
            // the move and can push dynamic bodies with it.
            b.setWorldTransform(target);
        } else {
            // A dynamic body gets there by velocity, so it still collides on the way: 0.1 units at
            // dt 0.02 becomes 5 units per second. Step restores the saved velocities afterwards.
            e.savedVel = b.getLinearVelocity();
            e.savedSpin = b.getAngularVelocity();
            if (e.hasMove)
                b.setLinearVelocity((ToBt(e.moveTarget) - cur.getOrigin()) / dt);
            if (e.hasTurn) {
                glm::quat d = glm::normalize(e.turnTarget * glm::inverse(ToGlm(cur.getRotation())));
                // Picks the shorter way round: a 350 degree turn has w = cos(175°) < 0, and
                // negating it gives 10 degrees about the opposite axis.
                if (d.w < 0)
                    d = -d;
                // Rounding can push w slightly past 1, where acos returns NaN. Near zero angle the
                // vector part has no usable direction, so any unit axis serves.
                const float angle = 2.0f * std::acos(std::clamp(d.w, -1.0f, 1.0f));
                const glm::vec3 axis =
                    angle > 1e-6f ? glm::normalize(glm::vec3(d.x, d.y, d.z)) : glm::vec3(0, 1, 0);
                b.setAngularVelocity(ToBt(axis * (angle / dt)));
            }
            b.activate(true);
        }
    }
}

void World3D::WriteBack(BodyEntry& e) {
    const btTransform& xf = e.body->getWorldTransform();
    Transform& t = e.owner->transform();
    const glm::vec3 p = ToGlm(xf.getOrigin());
    const glm::quat q = ToGlm(xf.getRotation());
    // Leaves the transform alone when nothing moved.
    if (p == e.syncedPos && q == e.syncedRot)
        return;
    t.setPosition(p);
    t.setRotation(q);
    e.syncedPos = t.position();
    e.syncedRot = t.rotation();
}

void World3D::Step(float dt) {
    // Written as !(dt > 0) so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0) || !std::isfinite(dt)) {
        Log::Warning("Physics3D: step of " + std::to_string(dt) + " s skipped");
        return;
    }
    ++step_;
    // Holds back Flush until poses and pairs are settled; events queued meanwhile wait in the
    // list.
    stepping_ = true;
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyEntry& e = *bodies[i];
        SyncBody(e, dt);
        // Taken before the solver changes velocities and after SyncBody, so the speed of a
        // one-step move counts; enter events report it.
        e.preVel = ToGlm(e.body->getLinearVelocity());
        if (e.triggerObj)
            e.triggerObj->setWorldTransform(e.body->getWorldTransform());
    }
    // A world with nothing in it has nothing to step (one variable step of dt keeps
    // no time of its own, so skipping it changes nothing later).
    if (dynamics->getNumCollisionObjects() > 0 || dynamics->getNumConstraints() > 0)
        dynamics->stepSimulation(dt, 0, dt);
    for (auto& be : bodies) {
        BodyEntry& e = *be;
        if (e.rb && (e.hasMove || e.hasTurn)) {
            if (e.dynamic()) {
                if (e.hasMove)
                    e.body->setLinearVelocity(e.savedVel);
                if (e.hasTurn)
                    e.body->setAngularVelocity(e.savedSpin);
            }
            // A move request lasts for one step, whether or not the body reached its target.
            e.hasMove = e.hasTurn = false;
            if (e.kinematic())
                WriteBack(e);
        }
        // Sleeping bodies have not moved, so their transforms need no update.
        if (e.dynamic() && e.body->isActive())
            WriteBack(e);
        if (e.triggerObj)
            e.triggerObj->setWorldTransform(e.body->getWorldTransform());
    }
    ScanContacts();
    stepping_ = false;
    Flush();
}

// ---- contacts ----------------------------------------------------------------------------

void World3D::ScanContacts() {
    // Marks the pairs that touch in this step with step_, then queues enter for new ones, stay for
    // known ones, and exit for records whose stamp is older.
    touched_.clear();
    const int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0)
            continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const bool trig = o0->getUserIndex() == 1 || o1->getUserIndex() == 1;
        ColliderEntry *lastA = nullptr, *lastB = nullptr;
        PairRecord* r = nullptr;
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            const float d = pt.getDistance();
            // Triggers need real overlap, while solids also count a small gap: at a distance of
            // 0.005 a solid pair touches but a trigger pair does not.
            if (trig ? d > 0 : d > kTouching)
                continue;
            ColliderEntry* a = EntryAt(o0, pt.m_index0);
            ColliderEntry* b = EntryAt(o1, pt.m_index1);
            if (!a || !b || a == b)
                continue;
            // Points of one manifold often belong to the same pair, so the map lookup is repeated
            // only when the pair changes.
            if (a != lastA || b != lastB) {
                lastA = a;
                lastB = b;
                const std::uint64_t key = PairKey(a->id, b->id);
                auto rec = pairs_.find(key);
                if (rec == pairs_.end()) {
                    auto nr = std::make_unique<PairRecord>();
                    nr->key = key;
                    // The lower id is `a` for the life of the record, whichever side Bullet puts
                    // it on; normals and relative velocity rely on this order.
                    nr->a = a->id < b->id ? a : b;
                    nr->b = a->id < b->id ? b : a;
                    nr->fresh = true;
                    r = nr.get();
                    pairs_.emplace(key, std::move(nr));
                    pairOrder_.push_back(r);
                } else {
                    r = rec->second.get();
                }
                // The first point in this step clears the old points; further manifolds of the
                // same pair add to the list.
                if (r->stamp != step_) {
                    r->stamp = step_;
                    r->trigger = trig;
                    r->pts.clear();
                    touched_.push_back(r);
                }
            }
            // The cap also guards Deliver, which copies the points into a fixed array of
            // kMaxContacts.
            if (r->trigger || r->pts.size() >= Collision::kMaxContacts)
                continue;
            // Bullet's normal on body 1 points at body 0; ours runs from a to b.
            glm::vec3 normal = ToGlm(pt.m_normalWorldOnB);
            if (a == r->a)
                normal = -normal;
            r->pts.push_back(
                {(ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f, normal,
                 d});
        }
    }
    auto moving = [](const ColliderEntry& e) {
        return e.body && e.body->rb && e.body->body->isActive();
    };
    for (PairRecord* r : touched_) {
        if (r->fresh) {
            r->fresh = false;
            Queue(EventKind::Enter, *r, &r->pts, true);
        } else if (r->trigger || moving(*r->a) || moving(*r->b)) { // sleeping pairs stay quiet
            Queue(EventKind::Stay, *r, &r->pts, false);
        }
    }
    // Gathered first because the loop below erases from pairOrder_.
    std::vector<PairRecord*> gone;
    for (PairRecord* r : pairOrder_)
        if (r->stamp != step_)
            gone.push_back(r);
    for (PairRecord* r : gone) {
        Queue(EventKind::Exit, *r, nullptr, false);
        // A stay still waiting from an earlier step would be outdated once the pair has ended.
        // Events before deliverIndex_ have already been handed out.
        for (size_t i = deliverIndex_; i < events_.size(); ++i)
            if (events_[i].key == r->key && events_[i].kind == EventKind::Stay)
                events_[i].cancelled = true;
        std::erase(pairOrder_, r);
        pairs_.erase(r->key);
    }
}

// Drops the pairs of one collider outside the contact scan. `silent` suppresses the exit, but
// pending stays are cancelled either way; an enter already queued remains.
void World3D::EndPairs(ColliderEntry& e, bool silent) {
    std::vector<PairRecord*> gone;
    for (PairRecord* r : pairOrder_)
        if (r->a == &e || r->b == &e)
            gone.push_back(r);
    for (PairRecord* r : gone) {
        if (!silent)
            Queue(EventKind::Exit, *r, nullptr, false);
        for (size_t i = deliverIndex_; i < events_.size(); ++i)
            if (events_[i].key == r->key && events_[i].kind == EventKind::Stay)
                events_[i].cancelled = true;
        std::erase(pairOrder_, r);
        pairs_.erase(r->key);
    }
}

// Copies what delivery needs out of the record, as the record may be erased before the event is
// delivered.
void World3D::Queue(EventKind kind, PairRecord& r, const std::vector<RawPoint>* pts, bool pre) {
    Event ev;
    ev.kind = kind;
    ev.trigger = r.trigger;
    ev.key = r.key;
    ev.a = r.a->collider;
    ev.b = r.b->collider;
    ev.ha = r.a->handle;
    ev.hb = r.b->handle;
    ev.ra = r.a->body ? r.a->body->rb : nullptr;
    ev.rb = r.b->body ? r.b->body->rb : nullptr;
    auto vel = [pre](const ColliderEntry& c) {
        if (!c.body || !c.body->body)
            return glm::vec3(0.0f);
        // By the time contacts are scanned the solver has altered the velocities, so an enter uses
        // the speed from before the impact.
        return pre ? c.body->preVel : ToGlm(c.body->body->getLinearVelocity());
    };
    ev.relVel = vel(*r.b) - vel(*r.a);
    // Stored as an index because points_ may reallocate as it grows. Exits and triggers end up
    // with no points.
    ev.firstPoint = static_cast<int>(points_.size());
    if (pts && !r.trigger) {
        for (const RawPoint& p : *pts) {
            ContactPoint cp;
            cp.point = p.point;
            cp.normal = p.normal;
            cp.separation = p.separation;
            points_.push_back(cp);
            ++ev.pointCount;
        }
    }
    events_.push_back(ev);
}

void World3D::Flush() {
    // A nested call returns at once; the running loop rereads events_.size() and so picks up
    // events queued by callbacks.
    if (delivering_ > 0 || stepping_)
        return;
    ++delivering_;
    for (size_t i = 0; i < events_.size(); ++i) {
        deliverIndex_ = i + 1;
        // A copy, because a callback can queue events and reallocate the vector while this one is
        // being delivered.
        const Event ev = events_[i];
        if (!ev.cancelled)
            Deliver(ev);
    }
    events_.clear();
    points_.clear();
    deliverIndex_ = 0;
    --delivering_;
}

void World3D::Deliver(const Event& ev) {
    // The handles are tested before the raw pointers are used, since a collider may be gone by
    // now. They are tested again before the second side, as the first side's callbacks can destroy
    // either collider.
    if (!ev.ha || !ev.hb)
        return;
    Collider& a = *ev.a;
    Collider& b = *ev.b;
    if (ev.trigger) {
        auto send = [&](Collider& self, Rigidbody* selfRb, Collider& other) {
            ForRecipients(self, selfRb, [&](Component& c) {
                switch (ev.kind) {
                case EventKind::Enter:
                    Guard(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
                    break;
                case EventKind::Stay:
                    Guard(c, "OnTriggerStay", [&] { c.OnTriggerStay(other); });
                    break;
                case EventKind::Exit:
                    Guard(c, "OnTriggerExit", [&] { c.OnTriggerExit(other); });
                    break;
                }
            });
        };
        send(a, ev.ra, b);
        if (ev.ha && ev.hb)
            send(b, ev.rb, a);
        return;
    }
    auto send = [&](Collider& self, Rigidbody* selfRb, Collider& other, Rigidbody* otherRb,
                    float sign) {
        Collision col;
        col.collider = &other;
        col.rigidbody = otherRb;
        // relVel is b minus a. If a falls at (0,-5,0) onto a static b, relVel is (0,5,0): a is
        // sent with sign -1 and gets (0,5,0), b with sign 1 and gets (0,-5,0), in both cases
        // incoming minus receiver.
        col.relativeVelocity = -sign * ev.relVel;
        col.contactCount = ev.pointCount;
        for (int i = 0; i < ev.pointCount; ++i) {
            ContactPoint p = points_[static_cast<size_t>(ev.firstPoint + i)];
            // Stored normals run from a to b, so b takes them unchanged and a gets them reversed.
            p.normal *= sign;
            p.thisCollider = &self;
            p.otherCollider = &other;
            col.points[static_cast<size_t>(i)] = p;
        }
        ForRecipients(self, selfRb, [&](Component& c) {
            switch (ev.kind) {
            case EventKind::Enter:
                Guard(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(col); });
                break;
            case EventKind::Stay:
                Guard(c, "OnCollisionStay", [&] { c.OnCollisionStay(col); });
                break;
            case EventKind::Exit:
                Guard(c, "OnCollisionExit", [&] { c.OnCollisionExit(col); });
                break;
            }
        });
    };
    send(a, ev.ra, b, ev.rb, -1.0f);
    if (ev.ha && ev.hb)
        send(b, ev.rb, a, ev.ra, 1.0f);
}

} // namespace engine::detail3d
