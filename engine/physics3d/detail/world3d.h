#pragma once
// Inside the 3D physics: the Bullet world behind one Physics3D and the records
// that tie Bullet objects to our components. Each body owner holds one rigid body
// with a compound of its solid colliders and, when it has triggers, a second
// object without contact response that carries them. Only our .cpp files include
// this header.
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <bitset>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::detail3d {

class World3D;
struct ColliderEntry;

struct BodyEntry {
    World3D* world = nullptr;
    Object* owner = nullptr;
    Rigidbody* rb = nullptr; // null: the static body of bare colliders
    std::unique_ptr<btCompoundShape> solid, triggers;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionObject> triggerObj;
    std::vector<ColliderEntry*> colliders;
    std::vector<ColliderEntry*> solidChildren, triggerChildren; // by compound index
    glm::vec3 syncedPos{0.0f};
    glm::quat syncedRot{1, 0, 0, 0};
    bool moved = false;
    bool hasMove = false, hasTurn = false;
    glm::vec3 moveTarget{0.0f};
    glm::quat turnTarget{1, 0, 0, 0};
    btVector3 savedVel{0, 0, 0}, savedSpin{0, 0, 0};
    glm::vec3 preVel{0.0f};
    bool dynamic() const;
    bool kinematic() const;
};

struct ColliderEntry {
    World3D* world = nullptr;
    Collider* collider = nullptr;
    Handle<Component> handle;
    std::uint32_t id = 0;
    BodyEntry* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    glm::vec3 builtScale{1.0f};
    glm::vec3 builtRelPos{0.0f};
    glm::quat builtRelRot{1, 0, 0, 0};
};

// Point and normal from a towards b.
struct RawPoint {
    glm::vec3 point;
    glm::vec3 normal;
    float separation;
};

struct PairRecord {
    std::uint64_t key = 0;
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
    bool trigger = false;
    bool fresh = false; // first seen in this step
    std::uint32_t stamp = 0;
    std::vector<RawPoint> pts; // this step's points, reused
};

enum class EventKind : std::uint8_t { Enter, Stay, Exit };

struct Event {
    EventKind kind = EventKind::Enter;
    bool trigger = false;
    bool cancelled = false;
    std::uint64_t key = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    Handle<Component> ha, hb;
    Rigidbody* ra = nullptr;
    Rigidbody* rb = nullptr;
    glm::vec3 relVel{0.0f}; // b minus a
    int firstPoint = 0, pointCount = 0;
};

class World3D : public btOverlapFilterCallback {
public:
    explicit World3D(World& world);
    ~World3D() override;
    World3D(const World3D&) = delete;
    World3D& operator=(const World3D&) = delete;

    World& world;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    std::bitset<32 * 32> ignore;
    bool hitTriggers = true;

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c, bool silent);
    // Rebuilds a body's shapes and settings (colliders, scale, type changed).
    void Refresh(BodyEntry& e);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb, bool silent);
    void Teleport(BodyEntry& e, glm::vec3 p, glm::quat q);
    void ForgetObject(Object& o);
    void Step(float dt);
    void Flush();

    bool LayersMeet(int a, int b) const;
    bool Visible(const ColliderEntry& e, int mask) const;
    // The collider behind a child of a Bullet object; null when unknown.
    static ColliderEntry* EntryAt(const btCollisionObject* obj, int child);
    // Layer decisions for the pair cache.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::uint32_t nextId = 1;

private:
    BodyEntry* FindBody(const Object& o);
    BodyEntry* OwnerFor(const Collider& c);
    BodyEntry& StaticBodyFor(Object& o);
    BodyEntry& NewBody(Object& o);
    void DropBody(BodyEntry* e);
    void RemoveFromWorld(BodyEntry& e);
    void SyncBody(BodyEntry& e, float dt);
    void WriteBack(BodyEntry& e);
    void ScanContacts();
    void EndPairs(ColliderEntry& e, bool silent);
    void Queue(EventKind kind, PairRecord& r, const std::vector<RawPoint>* pts, bool pre);
    void Deliver(const Event& ev);

    static bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int p0,
                                 int i0, const btCollisionObjectWrapper* w1, int p1, int i1);

    std::unordered_map<std::uint64_t, std::unique_ptr<PairRecord>> pairs_;
    std::vector<PairRecord*> pairOrder_;
    std::vector<PairRecord*> touched_;
    std::vector<Event> events_;
    std::vector<ContactPoint> points_;
    std::uint32_t step_ = 0;
    int delivering_ = 0;
    size_t deliverIndex_ = 0;
    bool stepping_ = false;
};

inline btVector3 ToBt(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

} // namespace engine::detail3d
