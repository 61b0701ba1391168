#pragma once
// A scene object: name, tag, layer, active flag, parent and ordered children, a
// transform and a list of components. Objects are owned by their world.
#include "engine/core/component.h"
#include "engine/core/transform.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
// True when no class from Component down to T declares the member, so the type
// keeps the empty base callback and its phase can skip it. Anything unclear
// (overloads, access) counts as declared.
template <class T>
concept KeepsBaseUpdate = requires {
    { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsBaseFixedUpdate = requires {
    { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept KeepsBaseLateUpdate = requires {
    { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
};
template <class T> constexpr uint8_t PhasesOf() {
    return static_cast<uint8_t>((KeepsBaseFixedUpdate<T> ? 0 : Component::kFixedUpdate) |
                                (KeepsBaseUpdate<T> ? 0 : Component::kUpdate) |
                                (KeepsBaseLateUpdate<T> ? 0 : Component::kLateUpdate));
}
} // namespace detail

class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    // While its template is being built, a root reports the activity it will wake with.
    bool activeSelf() const { return building_ ? wantActive_ : active_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool destroyed() const { return pendingDestroy_; }

    Handle<Object> handle() const { return {const_cast<Object*>(this), life_}; }

    // Hierarchy.
    Object* parent() const { return parent_; }
    void SetParent(Object* parent, bool worldPositionStays = true);
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int index) const;
    // Finds a descendant by name, or a path "a/b/c" of names.
    Object* Find(std::string_view path) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);

    // Components.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), detail::PhasesOf<T>());
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = types_.Cast<T>(c.get()))
                    return t;
        return nullptr;
    }
    // Calls fn(T*) for each live component that is a T, in order, without a list.
    template <class T, class F> void ForEachComponent(F&& fn) const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = types_.Cast<T>(c.get()))
                    fn(t);
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = types_.Cast<T>(c.get()))
                    out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        return FirstInSubtree<T>(includeInactive);
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        AllInSubtree<T>(out, includeInactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    // Lookup by registered type name ("Brimo::BrimoManager").
    Component* GetComponentByName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Component;
    // The subtree walks below know this object is active (or inactive ones count),
    // so a child needs only its own flag checked.
    template <class T> T* FirstInSubtree(bool includeInactive) const {
        if (auto* t = GetComponent<T>())
            return t;
        for (Object* ch : children_)
            if (includeInactive || ch->active_)
                if (auto* t = ch->FirstInSubtree<T>(includeInactive))
                    return t;
        return nullptr;
    }
    template <class T> void AllInSubtree(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = types_.Cast<T>(c.get()))
                    out.push_back(t);
        for (Object* ch : children_)
            if (includeInactive || ch->active_)
                ch->AllInSubtree<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c, uint8_t phases);
    void PropagateActive(bool wasActive);

    World& world_;
    TypeRegistry& types_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool pendingDestroy_ = false;
    // Set on a template's root while its builder runs: the tree stays inactive and
    // SetActive only records what to wake with.
    bool building_ = false;
    bool wantActive_ = true;
    bool dontDestroyOnLoad_ = false;
    bool rooted_ = false; // listed in a scene's roots (a root that is not is never visited)
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

template <class T> T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}

} // namespace engine
