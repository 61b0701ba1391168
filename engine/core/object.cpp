/*
 * Links objects into a tree and carries changes of activity down it. SetActive and SetParent
 * sample the hierarchy activity before they change it, and PropagateActive compares that sample
 * with the new state to decide whether the world must activate or deactivate the subtree's
 * components. Parent and child links are plain pointers that own nothing, while components belong
 * to their object.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/routine/scheduler.h"

#include <algorithm>

namespace engine {

Object::Object(World& world, std::string name)
    : world_(world), types_(world.types_), name_(std::move(name)) {}
Object::~Object() = default;

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_)
            return false;
    return true;
}

void Object::SetActive(bool on) {
    if (building_) {
        wantActive_ = on;
        return;
    }
    if (active_ == on)
        return;
    // Must be read before the flag changes. Under an inactive parent it is false before and after,
    // so no callbacks run.
    const bool was = activeInHierarchy();
    active_ = on;
    world_.HierarchyChanged();
    PropagateActive(was);
}

// Delivers enable/disable (and a first Awake) to the subtree whose hierarchy
// activity changed, and stops routines of objects that went inactive.
void Object::PropagateActive(bool wasActive) {
    const bool now = activeInHierarchy();
    if (now == wasActive)
        return;
    // Collects the subtree before any callback runs. Children are pushed in reverse so they pop in
    // sibling order: a root with children A (holding A1) and B gives root, A, A1, B.
    std::vector<Object*> stack{this};
    std::vector<Object*> order;
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // A child that is itself inactive keeps its state either way.
        if (o != this && !o->active_)
            continue;
        order.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(*it);
    }
    for (Object* o : order) {
        // Copy: callbacks may add components.
        std::vector<Component*> comps;
        for (auto& c : o->components_)
            comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->destroyed_)
                continue;
            if (now)
                world_.ActivateComponent(*c);
            else {
                world_.DeactivateComponent(*c);
                world_.scheduler().StopAll(c);
            }
        }
    }
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // Walks up from the new parent; meeting this object there would close a loop and make upward
    // walks endless.
    for (Object* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: " + name_ + " cannot become a child of its own descendant");
            return;
        }
    }
    // World values derive from the parent chain, so they are saved before the link changes.
    const glm::vec3 pos = transform_.position();
    const glm::quat rot = transform_.rotation();
    const glm::vec3 scale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy();
    world_.HierarchyChanged();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        world_.RemoveRoot(this);
    }
    parent_ = parent;
    // The new parents may carry older stamps than this transform, which would leave stale cached
    // world values looking current.
    transform_.Touch();
    if (parent_) {
        parent_->children_.push_back(this);
        if (!dontDestroyOnLoad_)
            scene_ = parent_->scene_;
    } else {
        world_.AddRoot(this);
    }
    if (worldPositionStays) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        // Divides out the parent's scale: world scale 6 under a parent of 2 becomes local 3. An
        // axis where the parent is 0 keeps the saved world scale.
        const glm::vec3 ps = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1.0f);
        transform_.setLocalScale(glm::vec3(ps.x != 0 ? scale.x / ps.x : scale.x,
                                           ps.y != 0 ? scale.y / ps.y : scale.y,
                                           ps.z != 0 ? scale.z / ps.z : scale.z));
    }
    PropagateActive(wasActive);
}

Object* Object::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Each name matches direct children only. If one match lacks the rest of the path, the next child
// of the same name is tried.
Object* Object::Find(std::string_view path) const {
    std::string_view head = path;
    std::string_view rest;
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        head = path.substr(0, slash);
        rest = path.substr(slash + 1);
    }
    for (Object* c : children_) {
        if (c->name_ == head) {
            if (rest.empty())
                return c;
            if (Object* r = c->Find(rest))
                return r;
        }
    }
    return nullptr;
}

int Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots : children_);
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>* list =
        parent_ ? &parent_->children_ : (scene_ ? &scene_->roots : nullptr);
    if (!list)
        return;
    world_.HierarchyChanged();
    std::erase(*list, this);
    // Clamped after the removal, when the list is one shorter: in a, b, c, moving a to 5 clamps to
    // 2 and gives b, c, a.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, this);
}

void Object::Attach(std::unique_ptr<Component> c, uint8_t phases) {
    Component* raw = c.get();
    raw->object_ = this;
    raw->phases_ = phases;
    types_.Add(*raw);
    components_.push_back(std::move(c));
    world_.HierarchyChanged();
    // On an inactive object the component waits until PropagateActive finds the object active.
    if (activeInHierarchy())
        world_.ActivateComponent(*raw);
}

Component* Object::GetComponentByName(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroyed_ && types_.Name(c->typeSlot_) == typeName)
            return c.get();
    return nullptr;
}

} // namespace engine
