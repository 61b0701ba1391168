#pragma once
// Base of every behaviour attached to an object. Each callback has one meaning:
//   Awake      once, inside AddComponent/instantiate (or at first activation)
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first update or fixed update
//   Update / FixedUpdate / LateUpdate   per frame / per fixed step / after updates
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, at the end of the frame in which it was destroyed
// Contact callbacks reach a component whether or not it is enabled.
#include "engine/core/fwd.h"
#include "engine/core/handle.h"
#include "engine/core/type_registry.h"
#include "engine/routine/routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    const std::string& tag() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    Handle<Component> handle() const { return {const_cast<Component*>(this), life_}; }
    template <class T> Handle<T> handleAs() const {
        return {dynamic_cast<T*>(const_cast<Component*>(this)), life_};
    }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Routines: run at once to their first wait. They stop for good when the
    // object is destroyed or deactivated, not when this component is disabled.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Delayed and repeating calls on scaled time, keyed by name for cancelling.
    void Invoke(const std::string& key, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& key, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string& key);
    void CancelInvoke();
    bool IsInvoking(const std::string& key) const;

    // Lifecycle callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Contact callbacks (2D and 3D physics).
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // The component's registered type name, namespace included ("Brimo::BrimoManager").
    std::string TypeName() const;

    // Which per-frame phases a component type declares (see Object::AddComponent).
    enum Phase : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllPhases = 7 };

private:
    friend class Object;
    friend class World;
    friend class TypeRegistry;
    friend int TypeSlotOf(const Component& c) noexcept;
    Object* object_ = nullptr;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable delivered and not yet undone
    bool destroyed_ = false;
    bool destroyQueued_ = false; // in the world's end-of-frame queue
    uint8_t phases_ = kAllPhases;
    int typeSlot_ = -1;
    // Place in the start queue, kept from the first enable so a component
    // disabled before its start keeps its turn.
    uint64_t startSeq_ = 0;
    uint64_t queueKey_ = 0; // its entry in the start queue, 0 when not queued
};

inline int TypeSlotOf(const Component& c) noexcept {
    return c.typeSlot_;
}

} // namespace engine

// The lookup templates above are defined with Object; including it here means a
// file that only includes this header still gets them.
#include "engine/core/object.h"
