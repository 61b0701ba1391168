/*
 * Mirrors colliders, rigidbodies and joints into a Box2D world, steps it and turns its contacts
 * into component callbacks. A step syncs transforms into bodies, builds waiting joints, applies
 * requested moves, runs Box2D, writes poses back and then searches for trigger overlaps Box2D does
 * not report. The contacts of two colliders share one pair record, so colliders made of several
 * fixtures still give one enter and one exit. Events are queued and delivered only outside a step,
 * because callbacks may change the world. Fixtures point back to their collider entry, which must
 * therefore outlive them.
 */
#include "engine/physics2d/detail/world2d.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine::detail2d {
namespace {

constexpr float kMinSize = 0.0005f;
// Used for scale, relative position and relative angle in radians, so rounding in a moving
// hierarchy does not rebuild fixtures.
constexpr float kPoseTolerance = 1e-4f;

bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(glm::vec3 v) {
    return Finite(v.x) && Finite(v.y) && Finite(v.z);
}

// True when `o` is `top` or one of its descendants.
bool Below(const Object& top, const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &top)
            return true;
    return false;
}

// The key is the same in both orders: ids 7 and 3 give 3 in the upper half and 7 in the lower.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b)
        std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// Layers outside 0..31 count as 0, the same rule as in LayersMeet, so the shift or index made from
// the result stays in range.
int LayerOf(const ColliderEntry& e) {
    int l = e.collider->object().layer();
    return (l >= 0 && l < 32) ? l : 0;
}

bool Moving(const ColliderEntry& e) {
    const b2Body* b = e.body ? e.body->body : nullptr;
    return b && b->GetType() != b2_staticBody && b->IsAwake();
}

// Turns counter-clockwise by radians: (1,0) turned by pi/2 becomes (0,1). A negative angle takes a
// world offset into a body's own frame.
b2Vec2 Rotate(b2Vec2 v, float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Fills a Box2D polygon from a convex counter-clockwise outline without Box2D's
// welding, which would turn tiny pieces into a unit box.
void MakePolygon(b2PolygonShape& shape, const std::vector<b2Vec2>& pts) {
    // Points past Box2D's limit would be cut off here; ShapeList::Polygon has already split larger
    // outlines.
    const int n = static_cast<int>(std::min<size_t>(pts.size(), b2_maxPolygonVertices));
    shape.m_count = n;
    b2Vec2 c(0, 0);
    float area = 0;
    for (int i = 0; i < n; ++i) {
        shape.m_vertices[i] = pts[static_cast<size_t>(i)];
        const b2Vec2 e = pts[static_cast<size_t>((i + 1) % n)] - pts[static_cast<size_t>(i)];
        // This is the outward side only for counter-clockwise points: a bottom edge along (1,0)
        // gets the normal (0,-1).
        b2Vec2 normal(e.y, -e.x);
        normal.Normalize();
        shape.m_normals[i] = normal;
        const b2Vec2 p1 = pts[0], p2 = pts[static_cast<size_t>(i)],
                     p3 = pts[static_cast<size_t>((i + 1) % n)];
        // The outline is summed as triangles fanned from the first point, each centre weighted by
        // its area. The triangles that contain the first point twice have no area and add nothing.
        const float tri = 0.5f * b2Cross(p2 - p1, p3 - p1);
        area += tri;
        c += tri * (1.0f / 3.0f) * (p1 + p2 + p3);
    }
    // A sliver has no usable area to divide by, so its centre is the plain average of the
    // vertices.
    if (area > 1e-12f) {
        c *= 1.0f / area;
    } else {
        c.SetZero();
        for (int i = 0; i < n; ++i)
            c += shape.m_vertices[i];
        c *= 1.0f / static_cast<float>(n);
    }
    shape.m_centroid = c;
}

// A throwing callback is logged and the remaining recipients still get theirs. If the exception
// left Flush, delivering_ would stay raised and later events would never be sent.
template <class F> void Guard(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + c.TypeName() + " on '" + c.name() +
                   "' failed: " + e.what());
    }
}

// Every live component of the collider's object, then of its body's object.
template <class F> void ForRecipients(Collider2D& col, Rigidbody2D* rb, F&& f) {
    auto run = [&](Object& o) {
        const auto& comps = o.components();
        // The size and element are read anew on each turn, because a callback may add components
        // and move the vector's storage.
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (!c->destroyed())
                f(*c);
        }
    };
    Object& own = col.object();
    run(own);
    // When collider and body sit on the same object, the second pass is skipped so no component is
    // called twice.
    if (rb && &rb->object() != &own)
        run(rb->object());
}

// Adapts a lambda to Box2D's box query. Returning true continues the search, false ends it.
template <class F> class Query : public b2QueryCallback {
public:
    explicit Query(F f) : fn_(std::move(f)) {}
    bool ReportFixture(b2Fixture* f) override { return fn_(f); }

private:
    F fn_;
};

} // namespace

World2D::World2D(World& w) : world(w), b2w(b2Vec2(0.0f, -9.81f)) {
    b2w.SetContactListener(this);
    b2w.SetContactFilter(this);
    b2w.SetDestructionListener(this);
}

World2D::~World2D() {
    // Components that outlive the world must not point into it.
    for (auto& c : colliders)
        c->collider->entry_ = nullptr;
    for (auto& b : bodies)
        if (b->rb)
            b->rb->entry_ = nullptr;
    for (auto& j : joints)
        j->joint->entry_ = nullptr;
    b2w.SetContactListener(nullptr);
    b2w.SetDestructionListener(nullptr);
}

b2Vec2 World2D::Pos(const Object& o) {
    const glm::vec3 p = o.transform().position();
    return {p.x, p.y};
}

// Projects the turned x axis onto the plane, so a transform tilted out of the plane still gives an
// angle. The result lies within -pi..pi: a turn of 270 degrees reads as -pi/2.
float World2D::Angle(const Object& o) {
    const glm::vec3 r = o.transform().rotation() * glm::vec3(1, 0, 0);
    return std::atan2(r.y, r.x);
}

bool World2D::LayersMeet(int a, int b) const {
    if (a < 0 || a >= 32)
        a = 0;
    if (b < 0 || b >= 32)
        b = 0;
    // The table holds 32 rows of 32 bits: layers 2 and 5 use bit 69. Only the bit for (a, b) is
    // read, so ignoring a pair in both orders needs both bits set.
    return !ignore.test(static_cast<size_t>(a * 32 + b));
}

// A collider is seen when its layer is in the mask, triggers are wanted or it is none, and its
// body is enabled.
bool World2D::Visible(const ColliderEntry& e, int mask) const {
    if (!Layers::InMask(LayerOf(e), mask))
        return false;
    if (!hitTriggers && e.collider->isTrigger())
        return false;
    return e.body && e.body->body && e.body->body->IsEnabled();
}

// Made on first use as a static body at the origin, so its local coordinates equal world
// coordinates. It has no BodyEntry and is thus never synced with a transform.
b2Body* World2D::Ground() {
    if (!ground_) {
        b2BodyDef def;
        ground_ = b2w.CreateBody(&def);
    }
    return ground_;
}

// ---- bodies and colliders -------------------------------------------------------

BodyEntry* World2D::FindBody(const Object& o) {
    for (auto& b : bodies)
        if (b->owner == &o)
            return b.get();
    return nullptr;
}

// Walks up from the collider's own object and takes the first rigidbody that is registered here.
// Null means the collider is static.
BodyEntry* World2D::OwnerFor(const Collider2D& c) {
    for (Object* o = &c.object(); o; o = o->parent())
        for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
            if (rb->entry_)
                return rb->entry_;
    return nullptr;
}

BodyEntry& World2D::NewBody(Object& o) {
    auto e = std::make_unique<BodyEntry>();
    e->world = this;
    e->owner = &o;
    b2BodyDef def;
    // Each body starts static; ApplyBody sets the real type once a rigidbody takes the entry.
    def.type = b2_staticBody;
    def.position = Pos(o);
    def.angle = Angle(o);
    def.userData.pointer = reinterpret_cast<uintptr_t>(e.get());
    e->body = b2w.CreateBody(&def);
    // Both sides of the pose are recorded as equal, so neither SyncBody nor WriteBack sees a
    // change until something moves.
    e->syncedPos = o.transform().position();
    e->syncedRot = o.transform().rotation();
    e->bodyPos = def.position;
    e->bodyAngle = def.angle;
    // Entries live on the heap, so the pointer in the Box2D body and the returned reference
    // survive growth of the vector.
    bodies.push_back(std::move(e));
    return *bodies.back();
}

// Several static colliders on one object share one body.
BodyEntry& World2D::StaticBodyFor(Object& o) {
    if (BodyEntry* e = FindBody(o))
        return *e;
    return NewBody(o);
}

// A body stays as long as a rigidbody or a collider uses it. After this call the caller must treat
// e as gone.
void World2D::DropBodyIfEmpty(BodyEntry* e) {
    if (!e || e->rb || !e->colliders.empty())
        return;
    b2w.DestroyBody(e->body);
    std::erase_if(bodies, [e](const std::unique_ptr<BodyEntry>& p) { return p.get() == e; });
}

void World2D::AddCollider(Collider2D& c) {
    if (c.entry_)
        return;
    const int layer = c.object().layer();
    if (layer < 0 || layer >= 32)
        Log::Warning("Collider2D on '" + c.name() + "': layer " + std::to_string(layer) +
                     " is outside 0..31, treated as 0");
    auto e = std::make_unique<ColliderEntry>();
    e->world = this;
    e->collider = &c;
    e->handle = c.handle();
    // Ids rise with creation and decide which collider is a and which is b in a pair.
    e->id = nextId++;
    BodyEntry* owner = OwnerFor(c);
    e->body = owner ? owner : &StaticBodyFor(c.object());
    e->body->colliders.push_back(e.get());
    c.entry_ = e.get();
    CreateFixtures(*e);
    // The move below leaves e null, so the body is kept for the mass update.
    BodyEntry* body = e->body;
    colliders.push_back(std::move(e));
    UpdateMass(*body);
}

void World2D::RemoveCollider(Collider2D& c, bool silent) {
    ColliderEntry* e = c.entry_;
    if (!e)
        return;
    // Comes first, while the entry is whole: the exit events copy the collider, handle and body
    // from it. A silent removal queues none.
    EndPairs(*e, silent);
    if (!ignoredPairs.empty())
        std::erase_if(ignoredPairs, [id = e->id](std::uint64_t k) {
            return static_cast<std::uint32_t>(k >> 32) == id ||
                   static_cast<std::uint32_t>(k & 0xffffffffu) == id;
        });
    // While this is set, EndContact ignores the contacts that Box2D ends with the fixtures; their
    // pairs have been dealt with above.
    suspended_ = e;
    DestroyFixtures(*e);
    suspended_ = nullptr;
    BodyEntry* body = e->body;
    std::erase(body->colliders, e);
    c.entry_ = nullptr;
    std::erase_if(colliders, [e](const std::unique_ptr<ColliderEntry>& p) { return p.get() == e; });
    // A rigidbody's body remains and loses this collider's share of the mass; a static body goes
    // with its last collider.
    if (body->rb)
        UpdateMass(*body);
    else
        DropBodyIfEmpty(body);
    if (!silent)
        Flush();
}

// With keepContacts the touching pairs are only marked for a recheck, so colliders that still
// touch after the next step get no exit and enter. Without it the pairs end now, and touching
// again counts as a new enter.
void World2D::RebuildCollider(ColliderEntry& e, bool keepContacts) {
    if (keepContacts)
        SuspendPairs(e);
    else
        EndPairs(e, false);
    suspended_ = &e;
    DestroyFixtures(e);
    suspended_ = nullptr;
    CreateFixtures(e);
    UpdateMass(*e.body);
    if (!keepContacts)
        Flush();
}

// Moves the body at once and lets the transform follow. WriteBack also records the new pose, so
// the next SyncBody does not take it for an outside change. Non-finite values are refused and
// leave the body where it is.
void World2D::Teleport(BodyEntry& e, b2Vec2 p, float angle) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) {
        Log::Error("physics: non-finite position for '" + e.owner->name() + "' ignored");
        return;
    }
    e.body->SetTransform(p, angle);
    if (e.body->GetType() == b2_dynamicBody)
        e.body->SetAwake(true);
    WriteBack(e);
}

bool World2D::IsTouching(const ColliderEntry& a, const ColliderEntry& b) const {
    auto it = pairs_.find(PairKey(a.id, b.id));
    // A pair awaiting its recheck counts as touching: its contacts were dropped by a rebuild, and
    // the next step decides whether it really ended.
    return it != pairs_.end() && (it->second->touching() || it->second->recheck);
}

void World2D::CreateFixtures(ColliderEntry& e) {
    Collider2D& c = *e.collider;
    Object& obj = c.object();
    const glm::vec3 scale3 = obj.transform().lossyScale();
    ShapeList list;
    c.BuildShapes(list, glm::vec2(scale3.x, scale3.y));
    // The scale and relative pose used here are remembered; SyncBody compares them with the
    // current ones to decide on a rebuild.
    e.builtScale = scale3;

    b2Vec2 relPos(0, 0);
    float relAngle = 0;
    if (&obj != e.body->owner) {
        const float ba = Angle(*e.body->owner);
        // Fixtures live in the body's frame, so a child's world offset is turned back by the
        // body's angle. With the body at (2,0) turned 90 degrees and the child at (2,1), the
        // offset (0,1) becomes (1,0).
        relPos = Rotate(Pos(obj) - Pos(*e.body->owner), -ba);
        relAngle = Angle(obj) - ba;
    }
    e.builtRelPos = ToGlm(relPos);
    e.builtRelAngle = relAngle;
    auto place = [&](glm::vec2 p) { return Rotate(ToB2(p), relAngle) + relPos; };

    b2FixtureDef def;
    // A negative or NaN density fails the comparison and becomes 0.
    def.density = c.density_ > 0 ? c.density_ : 0.0f;
    def.friction = std::max(0.0f, c.material_.friction);
    def.restitution = std::max(0.0f, c.material_.bounciness);
    def.isSensor = c.trigger_;
    // Contact and query callbacks get from a fixture back to its collider through this pointer.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
    for (const Shape& s : list.shapes) {
        switch (s.kind) {
        case Shape::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = place(s.center);
            // A collider scaled down to nothing keeps a tiny radius instead of zero.
            circle.m_radius = std::max(s.radius, kMinSize);
            def.shape = &circle;
            e.fixtures.push_back(e.body->body->CreateFixture(&def));
            break;
        }
        case Shape::Kind::Polygon: {
            std::vector<b2Vec2> pts;
            for (glm::vec2 p : s.points)
                pts.push_back(place(p));
            b2PolygonShape poly;
            MakePolygon(poly, pts);
            def.shape = &poly;
            e.fixtures.push_back(e.body->body->CreateFixture(&def));
            break;
        }
        case Shape::Kind::Chain: {
            // Separate two-sided edges: Box2D chains collide from one side only.
            const size_t n = s.points.size();
            // Four points give three segments, or four when looped, the last one running back to
            // point 0. ShapeList::Chain stores no chain under two points, so n - 1 does not wrap
            // around.
            const size_t segs = s.loop ? n : n - 1;
            for (size_t i = 0; i < segs; ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided(place(s.points[i]), place(s.points[(i + 1) % n]));
                def.shape = &edge;
                e.fixtures.push_back(e.body->body->CreateFixture(&def));
            }
            break;
        }
        }
    }
}

void World2D::DestroyFixtures(ColliderEntry& e) {
    // Box2D wakes the bodies a destroyed touching contact held.
    for (b2Fixture* f : e.fixtures)
        e.body->body->DestroyFixture(f);
    e.fixtures.clear();
}

void World2D::AddBody(Rigidbody2D& rb) {
    if (rb.entry_)
        return;
    Object& o = rb.object();
    // An object with static colliders already has a body. It is taken over together with its
    // fixtures, while a second rigidbody on the object is turned away.
    BodyEntry* e = FindBody(o);
    if (e && e->rb) {
        Log::Warning("Rigidbody2D on '" + o.name() + "': the object already has a body; ignored");
        return;
    }
    if (!e)
        e = &NewBody(o);
    e->rb = &rb;
    e->moved = false;
    // Must be set before the collider loop below, since OwnerFor only finds rigidbodies with an
    // entry.
    rb.entry_ = e;
    ApplyBody(*e);
    // Set after ApplyBody, because Box2D ignores velocities given to a static body and a new body
    // starts as one.
    e->body->SetLinearVelocity(ToB2(rb.velocity_));
    e->body->SetAngularVelocity(glm::radians(rb.angularVelocity_));
    // Colliders below this object that now belong to it move over.
    for (auto& ce : colliders) {
        // A collider under a nearer rigidbody keeps that owner; only those whose nearest body is
        // now this one move over.
        if (ce->body == e || !Below(o, ce->collider->object()) || OwnerFor(*ce->collider) != e)
            continue;
        BodyEntry* old = ce->body;
        // Changing the owner is no reason for an exit, so the pairs wait for a recheck.
        SuspendPairs(*ce);
        suspended_ = ce.get();
        DestroyFixtures(*ce);
        suspended_ = nullptr;
        std::erase(old->colliders, ce.get());
        if (old->rb)
            UpdateMass(*old);
        else
            DropBodyIfEmpty(old);
        ce->body = e;
        ce->checkedStamp = 0;
        e->colliders.push_back(ce.get());
        CreateFixtures(*ce);
    }
    UpdateMass(*e);
}

void World2D::RemoveBody(Rigidbody2D& rb, bool silent) {
    BodyEntry* e = rb.entry_;
    if (!e)
        return;
    // The last velocities go back into the component, and AddBody starts from them if the
    // rigidbody returns.
    rb.velocity_ = ToGlm(e->body->GetLinearVelocity());
    rb.angularVelocity_ = glm::degrees(e->body->GetAngularVelocity());
    // A copy, because the entry and its list are erased before the colliders get their new bodies.
    std::vector<ColliderEntry*> moving = e->colliders;
    for (ColliderEntry* ce : moving) {
        EndPairs(*ce, silent);
        suspended_ = ce;
        DestroyFixtures(*ce);
        suspended_ = nullptr;
    }
    // Box2D destroys joints along with a body, so the entries let go first. They stay registered
    // and marked dirty, and later steps try to build them again.
    for (auto& j : joints) {
        if (!j->b2)
            continue;
        if (j->b2->GetBodyA() == e->body || j->b2->GetBodyB() == e->body)
            DestroyJoint(*j);
    }
    b2w.DestroyBody(e->body);
    // Cleared before OwnerFor runs below, or the colliders would be handed back to the body just
    // destroyed.
    rb.entry_ = nullptr;
    std::erase_if(bodies, [e](const std::unique_ptr<BodyEntry>& p) { return p.get() == e; });
    // The colliders stay: on a parent's body, or static on their own objects.
    for (ColliderEntry* ce : moving) {
        BodyEntry* owner = OwnerFor(*ce->collider);
        ce->body = owner ? owner : &StaticBodyFor(ce->collider->object());
        ce->checkedStamp = 0;
        ce->body->colliders.push_back(ce);
        CreateFixtures(*ce);
        UpdateMass(*ce->body);
    }
    if (!silent)
        Flush();
}

void World2D::ApplyBody(BodyEntry& e) {
    Rigidbody2D& rb = *e.rb;
    b2Body* b = e.body;
    const b2BodyType type = rb.type_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                            : rb.type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                     : b2_staticBody;
    if (b->GetType() != type) {
        // Same contacts before and after: no exit and enter for a type change.
        for (ColliderEntry* ce : e.colliders)
            SuspendPairs(*ce);
        // Box2D ends the body's contacts inside SetType. This makes EndContact ignore them for all
        // of the body's colliders, whose pairs now wait for a recheck.
        suspendedBody_ = &e;
        b->SetType(type);
        suspendedBody_ = nullptr;
    }
    b->SetLinearDamping(std::max(0.0f, rb.linearDrag_));
    b->SetAngularDamping(std::max(0.0f, rb.angularDrag_));
    b->SetGravityScale(rb.gravityScale_);
    b->SetBullet(rb.ccd_ == CollisionDetectionMode2D::Continuous);
    const bool fixed = (rb.constraints_ & RigidbodyConstraints2D::FreezeRotation) != 0;
    if (b->IsFixedRotation() != fixed)
        b->SetFixedRotation(fixed);
    // Disabling a body destroys its contacts too, but nothing is suspended here, so EndContact
    // queues real exits.
    if (b->IsEnabled() != rb.simulated_)
        b->SetEnabled(rb.simulated_);
    // Comes last because SetType and SetFixedRotation make Box2D recompute the mass from the
    // densities, which would overwrite a mass set by hand.
    UpdateMass(e);
}

void World2D::UpdateMass(BodyEntry& e) {
    if (!e.rb || e.body->GetType() != b2_dynamicBody)
        return;
    // Gives the mass that follows from fixture areas and densities. With automatic mass that is
    // the result; otherwise it only supplies the centre and the proportions for the wanted mass.
    e.body->ResetMassData();
    if (e.rb->autoMass_)
        return;
    b2MassData md;
    e.body->GetMassData(&md);
    const float m = std::max(e.rb->mass_, 1e-4f);
    bool hasArea = false;
    for (b2Fixture* f = e.body->GetFixtureList(); f; f = f->GetNext())
        if (f->GetDensity() > 0)
            hasArea = true;
    if (hasArea && md.mass > 0) {
        // Inertia grows in proportion to mass: shapes that give mass 4 and inertia 2 end with
        // inertia 0.5 for a wanted mass of 1.
        md.I *= m / md.mass;
        md.mass = m;
    } else {
        // Without usable area, as for a body with no collider, the mass sits at the body's origin.
        // The inertia is a tenth of the mass, so torque still turns the body.
        md.mass = m;
        md.center.SetZero();
        md.I = m * 0.1f;
    }
    e.body->SetMassData(&md);
}

void World2D::ForgetObject(Object& o) {
    // Components unregister themselves; this only guards against a stale owner.
    std::vector<Collider2D*> cs;
    // Gathered first, because RemoveCollider erases from the list being walked; the joints below
    // are handled the same way.
    for (auto& ce : colliders)
        if (&ce->collider->object() == &o)
            cs.push_back(ce->collider);
    for (Collider2D* c : cs)
        RemoveCollider(*c, true);
    std::vector<Joint2D*> js;
    for (auto& j : joints)
        if (&j->joint->object() == &o)
            js.push_back(j->joint);
    for (Joint2D* j : js)
        RemoveJoint(*j);
    if (BodyEntry* e = FindBody(o); e && e->rb)
        RemoveBody(*e->rb, true);
}

// ---- joints -------------------------------------------------------------------------

void World2D::AddJoint(Joint2D& j) {
    if (j.entry_)
        return;
    auto e = std::make_unique<JointEntry>();
    e->world = this;
    e->joint = &j;
    j.entry_ = e.get();
    joints.push_back(std::move(e));
    // During a step the entry is left without a Box2D joint, and the next step's joint pass builds
    // it.
    if (!stepping_)
        BuildJoint(*joints.back());
}

void World2D::RemoveJoint(Joint2D& j) {
    JointEntry* e = j.entry_;
    if (!e)
        return;
    DestroyJoint(*e);
    j.entry_ = nullptr;
    std::erase_if(joints, [e](const std::unique_ptr<JointEntry>& p) { return p.get() == e; });
}

void World2D::DestroyJoint(JointEntry& j) {
    if (j.b2)
        b2w.DestroyJoint(j.b2);
    j.b2 = nullptr;
    j.dirty = true;
}

// Box2D calls this when destroying a body takes a joint with it. The joint is about to be freed,
// so the entry drops its pointer and waits to be rebuilt.
void World2D::SayGoodbye(b2Joint* joint) {
    if (auto* e = reinterpret_cast<JointEntry*>(joint->GetUserData().pointer)) {
        e->b2 = nullptr;
        e->dirty = true;
    }
}

// Makes the Box2D joint from the component's current values, replacing an earlier one. A false
// result leaves the entry without a joint, and Step tries again each time, so a joint may be
// enabled before its bodies are.
bool World2D::BuildJoint(JointEntry& j) {
    if (j.b2)
        b2w.DestroyJoint(j.b2);
    j.b2 = nullptr;
    Joint2D& jc = *j.joint;
    Rigidbody2D* own = nullptr;
    for (Rigidbody2D* rb : jc.object().GetComponents<Rigidbody2D>())
        if (rb->entry_)
            own = rb;
    if (!own)
        return false;
    // The joint's own body is always B; A is the connected body, or the ground when none is set.
    b2Body* bodyB = own->entry_->body;
    b2Body* bodyA = nullptr;
    if (Rigidbody2D* other = jc.connected_.get()) {
        if (!other->entry_)
            return false;
        bodyA = other->entry_->body;
        if (bodyA == bodyB) {
            Log::Warning(jc.TypeName() + " on '" + jc.name() + "' is connected to its own body");
            return false;
        }
    } else {
        bodyA = Ground();
    }
    // Cleared only once both bodies are known, so the early returns above do not mark the joint as
    // built.
    j.dirty = false;
    const glm::vec3 s3 = jc.object().transform().lossyScale();
    const glm::vec2 scale(s3.x, s3.y);
    b2JointUserData ud;
    ud.pointer = reinterpret_cast<uintptr_t>(&j);

    // The own anchor is scaled with the object. With autoAnchor_ the other anchor is placed on the
    // same world point and stored: a body at (3,0), anchor (0,1) and scale 2 give the world point
    // (3,2), which is also connectedAnchor_ when A is the ground.
    auto anchors = [&](AnchoredJoint2D& a, b2Vec2& localA, b2Vec2& localB, b2Vec2& worldA,
                       b2Vec2& worldB) {
        localB = ToB2(a.anchor_ * scale);
        worldB = bodyB->GetWorldPoint(localB);
        if (a.autoAnchor_) {
            worldA = worldB;
            localA = bodyA->GetLocalPoint(worldA);
            a.connectedAnchor_ = ToGlm(localA);
        } else {
            localA = ToB2(a.connectedAnchor_);
            worldA = bodyA->GetWorldPoint(localA);
        }
    };
    // Turns a frequency and damping ratio into stiffness and damping. Box2D derives these from the
    // masses of both bodies, so bodyA must be final before the call. A frequency of 0 gives zero
    // for both.
    auto soft = [&](float hz, float ratio, float& stiffness, float& damping) {
        stiffness = damping = 0;
        if (hz > 0)
            b2LinearStiffness(stiffness, damping, hz, std::max(0.0f, ratio), bodyA, bodyB);
    };

    if (auto* h = dynamic_cast<HingeJoint2D*>(&jc)) {
        b2RevoluteJointDef def;
        b2Vec2 wa, wb;
        anchors(*h, def.localAnchorA, def.localAnchorB, wa, wb);
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        // The relative angle at build time becomes the joint's zero angle.
        def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
        def.collideConnected = jc.enableCollision_;
        def.userData = ud;
        j.b2 = b2w.CreateJoint(&def);
        h->ApplyLive();
    } else if (auto* sp = dynamic_cast<SpringJoint2D*>(&jc)) {
        b2DistanceJointDef def;
        b2Vec2 wa, wb;
        anchors(*sp, def.localAnchorA, def.localAnchorB, wa, wb);
        // The rest length is measured between the anchors now and stored in the component.
        if (sp->autoDistance_)
            sp->distance_ = (wb - wa).Length();
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        def.length = std::max(sp->distance_, b2_linearSlop);
        // A spring may take any length and is held by stiffness alone. With frequency 0, equal
        // limits make it a rigid rod.
        if (sp->frequency_ > 0) {
            def.minLength = 0;
            def.maxLength = b2_maxFloat;
        } else {
            def.minLength = def.maxLength = def.length;
        }
        soft(sp->frequency_, sp->damping_, def.stiffness, def.damping);
        def.collideConnected = jc.enableCollision_;
        def.userData = ud;
        j.b2 = b2w.CreateJoint(&def);
    } else if (auto* d = dynamic_cast<DistanceJoint2D*>(&jc)) {
        b2DistanceJointDef def;
        b2Vec2 wa, wb;
        anchors(*d, def.localAnchorA, def.localAnchorB, wa, wb);
        if (d->autoDistance_)
            d->distance_ = (wb - wa).Length();
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        def.length = std::max(d->distance_, b2_linearSlop);
        def.maxLength = def.length;
        // With maxOnly_ the joint acts like a rope: for a distance of 2 the anchors may be
        // anywhere from 0 to 2 apart, otherwise exactly 2.
        def.minLength = d->maxOnly_ ? 0.0f : def.length;
        def.stiffness = def.damping = 0;
        def.collideConnected = jc.enableCollision_;
        def.userData = ud;
        j.b2 = b2w.CreateJoint(&def);
    } else if (auto* f = dynamic_cast<FixedJoint2D*>(&jc)) {
        b2WeldJointDef def;
        b2Vec2 wa, wb;
        anchors(*f, def.localAnchorA, def.localAnchorB, wa, wb);
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
        // Zero stiffness makes the weld rigid; a frequency above 0 lets it flex in rotation.
        def.stiffness = def.damping = 0;
        if (f->frequency_ > 0)
            b2AngularStiffness(def.stiffness, def.damping, f->frequency_,
                               std::max(0.0f, f->damping_), bodyA, bodyB);
        def.collideConnected = jc.enableCollision_;
        def.userData = ud;
        j.b2 = b2w.CreateJoint(&def);
    } else if (auto* sl = dynamic_cast<SliderJoint2D*>(&jc)) {
        b2PrismaticJointDef def;
        b2Vec2 wa, wb;
        anchors(*sl, def.localAnchorA, def.localAnchorB, wa, wb);
        // The angle is in degrees and in world space at build time. Stored in A's frame, the axis
        // then turns with A.
        const float a = glm::radians(sl->angle_);
        def.localAxisA = bodyA->GetLocalVector(b2Vec2(std::cos(a), std::sin(a)));
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
        def.collideConnected = jc.enableCollision_;
        def.userData = ud;
        j.b2 = b2w.CreateJoint(&def);
        sl->ApplyLive();
    } else if (auto* t = dynamic_cast<TargetJoint2D*>(&jc)) {
        b2MouseJointDef def;
        // A target joint pulls towards a world point, so it ignores any connected body. The ground
        // is set before soft, which reads bodyA.
        bodyA = Ground();
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        // The joint holds the body where the target starts: put it on the anchor.
        def.target = bodyB->GetWorldPoint(ToB2(t->anchor_ * scale));
        def.maxForce = std::max(0.0f, t->maxForce_);
        soft(t->frequency_, t->damping_, def.stiffness, def.damping);
        def.collideConnected = jc.enableCollision_;
        def.userData = ud;
        // Without a target of its own the joint aims at the anchor's present place, so the body is
        // not pulled.
        if (!t->targetSet_)
            t->target_ = ToGlm(def.target);
        j.b2 = b2w.CreateJoint(&def);
        t->ApplyLive();
    } else {
        j.dirty = true;
        return false;
    }
    // Box2D does not wake bodies for a new joint, and a sleeping body would not react to it.
    bodyB->SetAwake(true);
    return true;
}

// ---- stepping -----------------------------------------------------------------------

void World2D::SyncBody(BodyEntry& e) {
    Transform& t = e.owner->transform();
    // A stamp climbs to the root, so it is read once while the pose is unchanged.
    const std::uint64_t seen = t.stamp();
    // An untouched transform still has the pose last synced or written back.
    if (seen != e.syncedStamp) {
        const glm::vec3 pos = t.position();
        const glm::quat rot = t.rotation();
        // A stamp can change without the pose changing, for example through scale. Only the stamp
        // is noted then, and the body keeps its sleep and contacts.
        if (pos == e.syncedPos && rot == e.syncedRot) {
            e.syncedStamp = seen;
        } else if (!Finite(pos) || !std::isfinite(rot.w)) {
            Log::Error("physics: '" + e.owner->name() + "' has a non-finite transform; restored");
            t.setPosition(e.syncedPos);
            t.setRotation(e.syncedRot);
        } else {
            e.body->SetTransform(b2Vec2(pos.x, pos.y), Angle(*e.owner));
            e.syncedPos = pos;
            e.syncedRot = rot;
            e.syncedStamp = seen;
            // Read back from Box2D so that WriteBack, which compares exactly, finds no difference.
            e.bodyPos = e.body->GetPosition();
            e.bodyAngle = e.body->GetAngle();
            const b2BodyType type = e.body->GetType();
            if (type == b2_dynamicBody) {
                e.body->SetAwake(true);
            } else {
                // CustomTriggerPass searches from a static body only after it has moved.
                if (type == b2_staticBody)
                    e.moved = true;
                // Box2D leaves sleeping bodies asleep under a teleported one.
                for (b2Fixture* f = e.body->GetFixtureList(); f; f = f->GetNext()) {
                    Query wake([](b2Fixture* g) {
                        if (g->GetBody()->GetType() == b2_dynamicBody)
                            g->GetBody()->SetAwake(true);
                        return true;
                    });
                    // SetTransform has already moved the fixtures' boxes, so the query covers the
                    // new place.
                    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
                        b2w.QueryAABB(&wake, f->GetAABB(i));
                }
            }
        }
    }
    // Scale changes and moved child colliders rebuild their shapes.
    const std::uint64_t ownerStamp = t.stamp(); // again: a restore above moved it
    for (ColliderEntry* ce : e.colliders) {
        Object& co = ce->collider->object();
        const std::uint64_t stamp = &co == e.owner ? ownerStamp : co.transform().stamp();
        // A child's relative pose depends on both transforms, so both stamps must be unchanged to
        // skip the comparison.
        if (stamp == ce->checkedStamp && ownerStamp == ce->checkedOwnerStamp)
            continue;
        const glm::vec3 s = co.transform().lossyScale();
        bool rebuild =
            glm::any(glm::greaterThan(glm::abs(s - ce->builtScale), glm::vec3(kPoseTolerance)));
        if (!rebuild && &co != e.owner) {
            // The pose is compared in the body's frame; a child carried along by its body stays
            // the same there and needs no rebuild.
            const float ba = Angle(*e.owner);
            const glm::vec2 rp = ToGlm(Rotate(Pos(co) - Pos(*e.owner), -ba));
            rebuild = glm::length(rp - ce->builtRelPos) > kPoseTolerance ||
                      std::abs(Angle(co) - ba - ce->builtRelAngle) > kPoseTolerance;
        }
        // A rebuild leaves the stamps alone. The next step compares once more, now with the new
        // built values, and records them.
        if (rebuild) {
            RebuildCollider(*ce);
        } else {
            ce->checkedStamp = stamp;
            ce->checkedOwnerStamp = ownerStamp;
        }
    }
}

// Copies the pose Box2D computed to the transform. An unchanged body returns early, so resting
// objects do not raise their stamps.
void World2D::WriteBack(BodyEntry& e) {
    b2Body* b = e.body;
    const b2Vec2 p = b->GetPosition();
    const float a = b->GetAngle();
    if (p == e.bodyPos && a == e.bodyAngle)
        return;
    Transform& t = e.owner->transform();
    const glm::vec3 cur = t.position();
    // Physics does not know z, so the transform keeps its own.
    t.setPosition(glm::vec3(p.x, p.y, cur.z));
    if (a != e.bodyAngle) {
        const glm::quat q = t.rotation();
        // A rotation purely about z is set outright and gathers no rounding. A tilted one is
        // turned about world z by the difference alone, which keeps the tilt.
        if (std::abs(q.x) < 1e-7f && std::abs(q.y) < 1e-7f)
            t.setRotation(glm::angleAxis(a, glm::vec3(0, 0, 1)));
        else
            t.setRotation(glm::angleAxis(a - Angle(*e.owner), glm::vec3(0, 0, 1)) * q);
        e.syncedRot = t.rotation();
    }
    // Read back rather than copied from p: setting a world position under a parent can round, and
    // SyncBody compares with what position() returns.
    e.syncedPos = t.position();
    e.syncedStamp = t.stamp();
    e.bodyPos = p;
    e.bodyAngle = a;
}

void World2D::Step(float dt) {
    // Written as a negation so that NaN is refused as well.
    if (!(dt > 0) || !std::isfinite(dt)) {
        Log::Warning("Physics2D: step of " + std::to_string(dt) + " s skipped");
        return;
    }
    // Raised before anything can touch, so new pairs carry this step's number and get no stay in
    // the step of their enter.
    ++step_;
    stepping_ = true;
    // Bodies are synced before joints are built, since the joints take anchors and angles from the
    // body poses.
    for (size_t i = 0; i < bodies.size(); ++i)
        SyncBody(*bodies[i]);
    for (auto& j : joints)
        if (!j->b2 || j->dirty)
            BuildJoint(*j);
    for (auto& be : bodies) {
        BodyEntry& e = *be;
        if (!e.rb)
            continue;
        b2Body* b = e.body;
        // A requested move becomes the velocity that covers the way in one step, so the body meets
        // what lies between. From x = 1 to 1.5 in 0.02 s that is 25 units per second. A static
        // body has no velocity and jumps.
        if (e.hasMove || e.hasTurn) {
            if (b->GetType() == b2_staticBody) {
                b->SetTransform(e.hasMove ? e.moveTarget : b->GetPosition(),
                                e.hasTurn ? e.turnTarget : b->GetAngle());
                e.hasMove = e.hasTurn = false;
            } else {
                e.savedVel = b->GetLinearVelocity();
                e.savedSpin = b->GetAngularVelocity();
                if (e.hasMove)
                    b->SetLinearVelocity((1.0f / dt) * (e.moveTarget - b->GetPosition()));
                if (e.hasTurn)
                    b->SetAngularVelocity((e.turnTarget - b->GetAngle()) / dt);
                b->SetAwake(true);
            }
        }
        const int frozen = e.rb->constraints_ & RigidbodyConstraints2D::FreezePosition;
        if (frozen && b->GetType() == b2_dynamicBody) {
            // Box2D can only lock rotation, so a frozen axis loses its velocity before the step,
            // and its coordinate is put back afterwards.
            e.frozenPos = b->GetPosition();
            b2Vec2 v = b->GetLinearVelocity();
            if (frozen & RigidbodyConstraints2D::FreezePositionX)
                v.x = 0;
            if (frozen & RigidbodyConstraints2D::FreezePositionY)
                v.y = 0;
            b->SetLinearVelocity(v);
        }
    }

    // Eight velocity and three position iterations. BeginContact and EndContact run inside this
    // call and only queue events.
    b2w.Step(dt, 8, 3);

    for (auto& be : bodies) {
        BodyEntry& e = *be;
        b2Body* b = e.body;
        if (e.rb) {
            if (e.hasMove || e.hasTurn) {
                // A kinematic body is set exactly on its target, which removes rounding. A dynamic
                // one stays where contacts let it get.
                if (b->GetType() == b2_kinematicBody) {
                    b->SetTransform(e.hasMove ? e.moveTarget : b->GetPosition(),
                                    e.hasTurn ? e.turnTarget : b->GetAngle());
                }
                // The velocity that carried out the move must not live on; a part that was not
                // overridden keeps what the step gave it.
                b->SetLinearVelocity(e.hasMove ? e.savedVel : b->GetLinearVelocity());
                b->SetAngularVelocity(e.hasTurn ? e.savedSpin : b->GetAngularVelocity());
                e.hasMove = e.hasTurn = false;
            }
            const int frozen = e.rb->constraints_ & RigidbodyConstraints2D::FreezePosition;
            if (frozen && b->GetType() == b2_dynamicBody) {
                b2Vec2 p = b->GetPosition();
                b2Vec2 v = b->GetLinearVelocity();
                if (frozen & RigidbodyConstraints2D::FreezePositionX)
                    p.x = e.frozenPos.x, v.x = 0;
                if (frozen & RigidbodyConstraints2D::FreezePositionY)
                    p.y = e.frozenPos.y, v.y = 0;
                // Undoes any push along a frozen axis: with x frozen at 5, a result of (5.2, 3)
                // goes back to (5, 3).
                b->SetTransform(p, b->GetAngle());
                b->SetLinearVelocity(v);
            }
        }
        // For static bodies the transform leads and the body follows, so they are left out.
        if (b->GetType() != b2_staticBody && b->IsEnabled())
            WriteBack(e);
    }

    // Runs on the final poses and before the recheck loop, because it clears the recheck of new
    // overlaps it finds.
    CustomTriggerPass();

    std::vector<PairRecord*> gone;
    for (PairRecord* r : pairOrder_) {
        // A pair whose fixtures were rebuilt had this step to touch again; if it did not, its exit
        // is due now.
        if (r->recheck) {
            r->recheck = false;
            if (!r->touching()) {
                Queue(EventKind::Exit, *r, nullptr);
                gone.push_back(r);
                continue;
            }
        }
        // Like a resting pile, a pair of sleeping bodies sends no collision stays.
        if (r->touching() && r->enterStep != step_ &&
            (r->trigger || Moving(*r->a) || Moving(*r->b)))
            Queue(EventKind::Stay, *r, nullptr);
    }
    // Erased after the loop, since ErasePair removes from the list being walked.
    for (PairRecord* r : gone)
        ErasePair(r);
    // Lowered first, because Flush returns at once during a step.
    stepping_ = false;
    Flush();
}

void World2D::CustomTriggerPass() {
    // Box2D only makes contacts when a dynamic body takes part; triggers meeting
    // kinematic or moved static colliders are found here.
    const std::uint32_t stamp = step_;
    for (auto& be : bodies) {
        BodyEntry& e = *be;
        b2Body* b = e.body;
        if (b->GetType() == b2_dynamicBody || !b->IsEnabled())
            continue;
        // A static body that has not moved starts no search, but a kinematic trigger still finds
        // it as the other side.
        if (b->GetType() == b2_staticBody && !e.moved)
            continue;
        for (ColliderEntry* ce : e.colliders) {
            for (b2Fixture* f : ce->fixtures) {
                for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                    Query q([&](b2Fixture* g) {
                        ColliderEntry* other = EntryOf(g);
                        if (!other || other->body == &e)
                            return true;
                        // With a dynamic partner Box2D makes the contact itself, and BeginContact
                        // reports it.
                        b2Body* gb = g->GetBody();
                        if (gb->GetType() == b2_dynamicBody)
                            return true;
                        if (!f->IsSensor() && !g->IsSensor())
                            return true;
                        if (!LayersMeet(LayerOf(*ce), LayerOf(*other)))
                            return true;
                        bool hit = false;
                        // The query compares boxes only, so the real shapes are tested before the
                        // pair counts.
                        for (int gc = 0; gc < g->GetShape()->GetChildCount() && !hit; ++gc)
                            hit = b2TestOverlap(f->GetShape(), child, g->GetShape(), gc,
                                                b->GetTransform(), gb->GetTransform());
                        if (!hit)
                            return true;
                        PairRecord* r = Pair(*ce, *other, true);
                        // Several fixtures, or a search from each body, can hit the same pair; the
                        // first hit of the step handles it.
                        if (r->customStamp == stamp)
                            return true;
                        r->customStamp = stamp;
                        r->trigger = true;
                        if (!r->customTouch) {
                            const bool was = r->touching();
                            r->customTouch = true;
                            if (!was) {
                                // A pair waiting for its recheck was already touching before the
                                // rebuild, so it goes on without a second enter.
                                if (r->recheck) {
                                    r->recheck = false;
                                } else {
                                    r->enterStep = step_;
                                    Queue(EventKind::Enter, *r, nullptr);
                                }
                            }
                        }
                        return true;
                    });
                    b2w.QueryAABB(&q, f->GetAABB(child));
                }
            }
        }
    }
    std::vector<PairRecord*> gone;
    for (PairRecord* r : pairOrder_) {
        // Pairs overlapping in an earlier step but not stamped in this one have parted. One still
        // held by Box2D contacts or a recheck gets no exit here.
        if (!r->customTouch || r->customStamp == stamp)
            continue;
        r->customTouch = false;
        if (!r->touching() && !r->recheck) {
            Queue(EventKind::Exit, *r, nullptr);
            gone.push_back(r);
        }
    }
    for (PairRecord* r : gone)
        ErasePair(r);
}

// ---- contacts -----------------------------------------------------------------------

PairRecord* World2D::Pair(ColliderEntry& a, ColliderEntry& b, bool create) {
    const std::uint64_t key = PairKey(a.id, b.id);
    auto it = pairs_.find(key);
    if (it != pairs_.end())
        return it->second.get();
    if (!create)
        return nullptr;
    auto r = std::make_unique<PairRecord>();
    r->key = key;
    // The lower id is always a, which fixes the direction of normals and the order of callbacks.
    r->a = a.id < b.id ? &a : &b;
    r->b = a.id < b.id ? &b : &a;
    PairRecord* raw = r.get();
    pairs_.emplace(key, std::move(r));
    // The map finds pairs by key, the list keeps creation order for events; both must be changed
    // together.
    pairOrder_.push_back(raw);
    return raw;
}

void World2D::ErasePair(PairRecord* r) {
    // Stays of this pair that wait for delivery are void now.
    for (size_t i = deliverIndex_; i < events_.size(); ++i)
        if (events_[i].key == r->key && events_[i].kind == EventKind::Stay)
            events_[i].cancelled = true;
    std::erase(pairOrder_, r);
    pairs_.erase(r->key);
}

void World2D::SuspendPairs(ColliderEntry& e) {
    for (PairRecord* r : pairOrder_) {
        if (r->a != &e && r->b != &e)
            continue;
        // The contacts are about to be destroyed, so the pointers go now. Overlaps found by
        // CustomTriggerPass hold none and are left to it.
        if (!r->contacts.empty()) {
            r->contacts.clear();
            r->recheck = true;
        }
    }
}

void World2D::EndPairs(ColliderEntry& e, bool silent) {
    std::vector<PairRecord*> gone;
    for (PairRecord* r : pairOrder_)
        if (r->a == &e || r->b == &e)
            gone.push_back(r);
    for (PairRecord* r : gone) {
        // A pair waiting for its recheck has had an enter, so it is owed an exit as well.
        if (!silent && (r->touching() || r->recheck))
            Queue(EventKind::Exit, *r, nullptr);
        ErasePair(r);
    }
}

// Box2D asks this before it makes a contact. An ignored pair is refused whatever its layers say.
bool World2D::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    ColliderEntry* a = EntryOf(fa);
    ColliderEntry* b = EntryOf(fb);
    if (!a || !b)
        return true;
    if (!ignoredPairs.empty() && ignoredPairs.count(PairKeyOf(a->id, b->id)))
        return false;
    return LayersMeet(LayerOf(*a), LayerOf(*b));
}

void World2D::IgnorePair(ColliderEntry& a, ColliderEntry& b, bool ignore) {
    if (&a == &b)
        return;
    const std::uint64_t key = PairKeyOf(a.id, b.id);
    if (ignore)
        ignoredPairs.insert(key);
    else
        ignoredPairs.erase(key);
    // Box2D drops (or finds again) the pair's contacts at the next step.
    for (b2Fixture* f : a.fixtures)
        f->Refilter();
    for (b2Fixture* f : b.fixtures)
        f->Refilter();
}

void World2D::BeginContact(b2Contact* c) {
    ColliderEntry* a = EntryOf(c->GetFixtureA());
    ColliderEntry* b = EntryOf(c->GetFixtureB());
    if (!a || !b || a == b)
        return;
    PairRecord* r = Pair(*a, *b, true);
    // Read before the contact is added. A box landing on a polygon of three pieces may begin three
    // contacts, but only the first finds the pair not touching and queues an enter.
    const bool was = r->touching();
    r->contacts.push_back(c);
    r->trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    if (r->recheck) {
        r->recheck = false;
        return;
    }
    if (!was) {
        r->enterStep = step_;
        Queue(EventKind::Enter, *r, c);
    }
}

void World2D::EndContact(b2Contact* c) {
    ColliderEntry* a = EntryOf(c->GetFixtureA());
    ColliderEntry* b = EntryOf(c->GetFixtureB());
    if (!a || !b)
        return;
    if (suspended_ && (a == suspended_ || b == suspended_))
        return;
    if (suspendedBody_ && (a->body == suspendedBody_ || b->body == suspendedBody_))
        return;
    PairRecord* r = Pair(*a, *b, false);
    if (!r)
        return;
    // The pair ends with its last contact; the others still hold it.
    std::erase(r->contacts, c);
    if (!r->touching() && !r->recheck) {
        // Delivered by whoever changed the world, once Box2D is done.
        Queue(EventKind::Exit, *r, nullptr);
        ErasePair(r);
    }
}

glm::vec2 World2D::VelocityAt(const ColliderEntry& e, b2Vec2 p) const {
    if (!e.body || !e.body->body)
        return glm::vec2(0.0f);
    return ToGlm(e.body->body->GetLinearVelocityFromWorldPoint(p));
}

// Copies what delivery needs, because the pair and its contacts may be gone by then. The handles
// tell Deliver whether both colliders still exist.
void World2D::Queue(EventKind kind, PairRecord& r, b2Contact* from) {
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
    ev.firstPoint = static_cast<int>(points_.size());
    if (!r.trigger && kind != EventKind::Exit) {
        std::vector<b2Contact*> single;
        if (from)
            single.push_back(from);
        // An enter describes the contact that began it, a stay all contacts of the pair.
        const std::vector<b2Contact*>& list = from ? single : r.contacts;
        b2Vec2 sum(0, 0);
        int n = 0;
        for (b2Contact* c : list) {
            const int count = c->GetManifold()->pointCount;
            if (count == 0)
                continue;
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            // Box2D's normal runs from fixture A to fixture B, whose order can differ from the
            // pair's. After the flip it runs from r.a to r.b.
            const bool flip = EntryOf(c->GetFixtureA()) != r.a;
            ev.normal = flip ? -ToGlm(wm.normal) : ToGlm(wm.normal);
            for (int i = 0; i < count && ev.pointCount < Collision2D::kMaxContacts; ++i) {
                points_.push_back({ToGlm(wm.points[i]), ev.normal, wm.separations[i]});
                ++ev.pointCount;
                sum += wm.points[i];
                ++n;
            }
        }
        if (n > 0) {
            const b2Vec2 p = (1.0f / static_cast<float>(n)) * sum;
            // Taken at the mean contact point, so spin counts too. It is b's velocity minus a's.
            ev.relVel = VelocityAt(*r.b, p) - VelocityAt(*r.a, p);
        }
    }
    // Exits carry no points, so they use the plain linear velocities.
    if (ev.pointCount == 0 && !r.trigger) {
        auto lin = [](const ColliderEntry& e) {
            return e.body && e.body->body ? ToGlm(e.body->body->GetLinearVelocity())
                                          : glm::vec2(0.0f);
        };
        ev.relVel = lin(*r.b) - lin(*r.a);
    }
    events_.push_back(ev);
}

void World2D::Flush() {
    // A callback that changes the world ends up here again. Its events are appended, and the outer
    // loop delivers them, as it reads the size on each turn.
    if (delivering_ > 0 || stepping_)
        return;
    ++delivering_;
    for (size_t i = 0; i < events_.size(); ++i) {
        // ErasePair cancels stays from here on, leaving the event in delivery alone.
        deliverIndex_ = i + 1;
        // A copy, because a callback may queue events and move the vector's storage.
        const Event ev = events_[i];
        if (!ev.cancelled)
            Deliver(ev);
    }
    events_.clear();
    points_.clear();
    deliverIndex_ = 0;
    --delivering_;
}

void World2D::Deliver(const Event& ev) {
    if (!ev.ha || !ev.hb)
        return; // a collider was destroyed at once
    Collider2D& a = *ev.a;
    Collider2D& b = *ev.b;
    if (ev.trigger) {
        auto send = [&](Collider2D& self, Rigidbody2D* selfRb, Collider2D& other) {
            ForRecipients(self, selfRb, [&](Component& c) {
                switch (ev.kind) {
                case EventKind::Enter:
                    Guard(c, "OnTriggerEnter2D", [&] { c.OnTriggerEnter2D(other); });
                    break;
                case EventKind::Stay:
                    Guard(c, "OnTriggerStay2D", [&] { c.OnTriggerStay2D(other); });
                    break;
                case EventKind::Exit:
                    Guard(c, "OnTriggerExit2D", [&] { c.OnTriggerExit2D(other); });
                    break;
                }
            });
        };
        send(a, ev.ra, b);
        // Checked again, since a callback on the first side may have destroyed either collider.
        if (ev.hb && ev.ha)
            send(b, ev.rb, a);
        return;
    }
    auto send = [&](Collider2D& self, Rigidbody2D* selfRb, Collider2D& other, Rigidbody2D* otherRb,
                    float sign) {
        Collision2D col;
        col.collider = &other;
        col.otherCollider = &self;
        col.rigidbody = otherRb;
        col.otherRigidbody = selfRb;
        // Gives each receiver the incoming velocity minus its own. With a at rest and b moving at
        // (-2,0), a gets (-2,0) and b gets (2,0).
        col.relativeVelocity = -sign * ev.relVel;
        col.contactCount = ev.pointCount;
        for (int i = 0; i < ev.pointCount; ++i) {
            ContactPoint2D p = points_[static_cast<size_t>(ev.firstPoint + i)];
            p.normal *= sign;
            col.points[static_cast<size_t>(i)] = p;
        }
        ForRecipients(self, selfRb, [&](Component& c) {
            switch (ev.kind) {
            case EventKind::Enter:
                Guard(c, "OnCollisionEnter2D", [&] { c.OnCollisionEnter2D(col); });
                break;
            case EventKind::Stay:
                Guard(c, "OnCollisionStay2D", [&] { c.OnCollisionStay2D(col); });
                break;
            case EventKind::Exit:
                Guard(c, "OnCollisionExit2D", [&] { c.OnCollisionExit2D(col); });
                break;
            }
        });
    };
    // Normals point from the incoming collider to the receiver: for a that is b->a.
    send(a, ev.ra, b, ev.rb, -1.0f);
    if (ev.hb && ev.ha)
        send(b, ev.rb, a, ev.ra, 1.0f);
}

} // namespace engine::detail2d
