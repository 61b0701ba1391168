#pragma once
// Inside the 2D physics: the Box2D world behind one Physics2D and the records that
// tie Box2D bodies, fixtures and joints to our components. Only our .cpp files
// include this header.
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <bitset>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace engine::detail2d {

// One convex piece, circle or chain in collider space.
struct Shape {
    enum class Kind { Circle, Polygon, Chain } kind = Kind::Circle;
    glm::vec2 center{0.0f};
    float radius = 0;
    std::vector<glm::vec2> points;
    bool loop = false;
};

struct ShapeList {
    std::vector<Shape> shapes;
    void Circle(glm::vec2 c, float r);
    // Convex pieces of any simple polygon (concave ones are cut into triangles).
    void Polygon(const std::vector<glm::vec2>& pts);
    void Box(glm::vec2 center, glm::vec2 halfSize);
    void Chain(const std::vector<glm::vec2>& pts, bool loop);
};

struct ColliderEntry;
class World2D;

struct BodyEntry {
    World2D* world = nullptr;
    Object* owner = nullptr;
    Rigidbody2D* rb = nullptr; // null: the implicit static body of bare colliders
    b2Body* body = nullptr;
    std::vector<ColliderEntry*> colliders;
    glm::vec3 syncedPos{0.0f};
    glm::quat syncedRot{1, 0, 0, 0};
    std::uint64_t syncedStamp = 0; // the transform's stamp when it was last synced
    b2Vec2 bodyPos{0, 0};          // the body's pose when the transform was last synced
    float bodyAngle = 0;
    bool moved = false; // a static body its transform has moved
    bool hasMove = false, hasTurn = false;
    b2Vec2 moveTarget{0, 0};
    float turnTarget = 0;
    b2Vec2 savedVel{0, 0};
    float savedSpin = 0;
    b2Vec2 frozenPos{0, 0};
};

struct ColliderEntry {
    World2D* world = nullptr;
    Collider2D* collider = nullptr;
    Handle<Component> handle;
    std::uint32_t id = 0;
    BodyEntry* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    glm::vec3 builtScale{1.0f};
    glm::vec2 builtRelPos{0.0f};
    float builtRelAngle = 0;
    // The collider's and its body owner's transform stamps when the shape was
    // last found current (0: check again).
    std::uint64_t checkedStamp = 0, checkedOwnerStamp = 0;
};

struct JointEntry {
    World2D* world = nullptr;
    Joint2D* joint = nullptr;
    b2Joint* b2 = nullptr;
    bool dirty = true;
};

// Collider pairs that touch, keyed by their ids.
struct PairRecord {
    std::uint64_t key = 0;
    ColliderEntry* a = nullptr; // lower id
    ColliderEntry* b = nullptr;
    std::vector<b2Contact*> contacts;
    bool customTouch = false; // found by our overlap pass for non-dynamic pairs
    bool recheck = false;     // fixtures were rebuilt; decided after the next step
    bool trigger = false;
    std::uint32_t enterStep = 0;
    std::uint32_t customStamp = 0;
    bool touching() const { return !contacts.empty() || customTouch; }
};

enum class EventKind : std::uint8_t { Enter, Stay, Exit };

struct Event {
    EventKind kind = EventKind::Enter;
    bool trigger = false;
    bool cancelled = false;
    std::uint64_t key = 0;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    Handle<Component> ha, hb;
    Rigidbody2D* ra = nullptr;
    Rigidbody2D* rb = nullptr;
    glm::vec2 relVel{0.0f}; // b's velocity minus a's
    glm::vec2 normal{0.0f}; // from a towards b
    int firstPoint = 0, pointCount = 0;
};

class World2D : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    explicit World2D(World& world);
    ~World2D() override;
    World2D(const World2D&) = delete;
    World2D& operator=(const World2D&) = delete;

    World& world;
    b2World b2w;
    std::bitset<32 * 32> ignore; // layer pairs that do not meet
    // Collider pairs that do not meet, keyed by their ids (lower id high); a
    // collider leaving the world takes its pairs with it.
    std::set<std::uint64_t> ignoredPairs;
    static std::uint64_t PairKeyOf(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
    }
    void IgnorePair(ColliderEntry& a, ColliderEntry& b, bool ignore);
    bool hitTriggers = true;
    bool startInColliders = true;
    bool debugDraw = false;

    // Registration (components call these from their lifecycle).
    void AddCollider(Collider2D& c);
    // silent: no exit callbacks (world teardown).
    void RemoveCollider(Collider2D& c, bool silent);
    // keepContacts: touching pairs carry on unless the new shapes miss them.
    void RebuildCollider(ColliderEntry& e, bool keepContacts = true);
    // Moves a body at once; the transform follows.
    void Teleport(BodyEntry& e, b2Vec2 p, float angle);
    bool IsTouching(const ColliderEntry& a, const ColliderEntry& b) const;
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb, bool silent);
    void ApplyBody(BodyEntry& e);
    void UpdateMass(BodyEntry& e);
    void AddJoint(Joint2D& j);
    void RemoveJoint(Joint2D& j);
    void DestroyJoint(JointEntry& j);
    void ForgetObject(Object& o);

    void Step(float dt);
    // Delivers queued callbacks unless a delivery is already running.
    void Flush();

    bool LayersMeet(int a, int b) const;
    bool Visible(const ColliderEntry& e, int mask) const;
    b2Body* Ground();
    std::uint32_t nextId = 1;

    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::vector<std::unique_ptr<JointEntry>> joints;

    // Pose of an object in 2D.
    static b2Vec2 Pos(const Object& o);
    static float Angle(const Object& o);

    // b2 callbacks.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* c) override;
    void EndContact(b2Contact* c) override;
    void SayGoodbye(b2Joint* j) override;
    void SayGoodbye(b2Fixture*) override {}

private:
    BodyEntry* FindBody(const Object& o);
    BodyEntry* OwnerFor(const Collider2D& c);
    BodyEntry& StaticBodyFor(Object& o);
    void DropBodyIfEmpty(BodyEntry* e);
    void CreateFixtures(ColliderEntry& e);
    void DestroyFixtures(ColliderEntry& e);
    void SyncBody(BodyEntry& e);
    void WriteBack(BodyEntry& e);
    BodyEntry& NewBody(Object& o);
    bool BuildJoint(JointEntry& j);
    void CustomTriggerPass();
    void SuspendPairs(ColliderEntry& e);
    void EndPairs(ColliderEntry& e, bool silent);
    PairRecord* Pair(ColliderEntry& a, ColliderEntry& b, bool create);
    void ErasePair(PairRecord* r);
    void Queue(EventKind kind, PairRecord& r, b2Contact* pointsFrom);
    void Deliver(const Event& ev);
    glm::vec2 VelocityAt(const ColliderEntry& e, b2Vec2 p) const;

    std::unordered_map<std::uint64_t, std::unique_ptr<PairRecord>> pairs_;
    std::vector<PairRecord*> pairOrder_; // creation order, for deterministic stays
    std::vector<Event> events_;
    std::vector<ContactPoint2D> points_;
    std::uint32_t step_ = 0;
    int delivering_ = 0;
    bool stepping_ = false;
    size_t deliverIndex_ = 0;
    // Contact ends of these fixtures are ignored (they are being rebuilt).
    const ColliderEntry* suspended_ = nullptr;
    const BodyEntry* suspendedBody_ = nullptr;
    b2Body* ground_ = nullptr;
};

inline b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}
inline glm::vec2 ToGlm(b2Vec2 v) {
    return {v.x, v.y};
}
inline ColliderEntry* EntryOf(b2Fixture* f) {
    return reinterpret_cast<ColliderEntry*>(f->GetUserData().pointer);
}

} // namespace engine::detail2d
