/*
 * Runs a world: it owns the objects, scenes, templates, input, routines and tweens, and takes each
 * component from Awake through OnEnable, Start and the update phases to OnDisable and OnDestroy.
 * Frame fixes the order of all this work. Destroy and LoadScene only record a request, which is
 * carried out near the end of the frame. Changes to the tree or to what is started mark the phase
 * lists stale, and they are rebuilt before the next phase. Callbacks may create, disable or
 * destroy almost anything, so loops here use copies, handles, indices or cleared entries.
 */
#include "engine/core/world.h"

#include "engine/core/main_thread.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/routine/scheduler.h"
#include "engine/tween/tween_engine.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {
namespace {
// The world made current last. Each world remembers the one it replaced, so its destructor can
// hand the role back.
World* g_current = nullptr;
// Counts up only, so a serial is not reused after a world is gone; the first world gets 1.
uint64_t g_worlds = 0;

// Logs a std::exception and carries on, so one failing callback does not end the frame. Callers
// set their state flags before the call, so an Awake that throws still counts as done and is not
// repeated.
template <class F> void Guarded(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + c.TypeName() + " on '" + c.name() +
                   "' failed: " + e.what());
    }
}
} // namespace

World::World()
    : scheduler_(std::make_unique<Scheduler>(clock_)), input_(std::make_unique<InputSystem>()),
      tweens_(std::make_unique<TweenEngine>()), active_(std::make_unique<Scene>()) {
    active_->name = "Untitled";
    active_->isLoaded = true;
    // A scene of its own for roots that outlive scene loads; FlushSceneLoad only empties the
    // active one.
    persistent_.name = "DontDestroyOnLoad";
    persistent_.isLoaded = true;
    serial_ = ++g_worlds;
    MakeCurrent();
}

World::~World() {
    // Tear down while this world is still current so OnDestroy can reach it.
    MakeCurrent();
    // Routines and tweens stop first, so none of them acts on objects that are halfway through
    // teardown.
    scheduler_->Clear();
    tweens_->KillAll(false);
    // Copies the pointers because an OnDestroy may create objects and so grow objects_ during the
    // walk.
    std::vector<Object*> all;
    for (auto& o : objects_)
        all.push_back(o.get());
    for (Object* o : all) {
        for (auto& c : o->components_) {
            if (c->destroyed_)
                continue;
            // Only a component that got Awake gets OnDestroy. No OnDisable is sent on this path,
            // unlike in RetireComponent.
            if (c->awoken_)
                Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            c->destroyed_ = true;
            types_.Remove(*c);
        }
    }
    // Systems hear of the objects after all these callbacks but before any memory is freed, so
    // they can still read them.
    for (auto& s : systems_)
        for (Object* o : all)
            s->OnObjectDestroyed(*o);
    objects_.clear();
    systems_.clear();
    // Cleared only if it still points at this world's input, since an OnDestroy above may have
    // made another world current.
    if (InputSystem::Active() == input_.get())
        InputSystem::SetActive(nullptr);
    if (TweenEngine::Current() == tweens_.get())
        TweenEngine::SetCurrent(nullptr);
    if (g_current == this)
        g_current = previous_;
}

World* World::Current() {
    return g_current;
}

// Repeating the call for the same world leaves previous_ alone; otherwise previous_ would point at
// the world itself.
void World::MakeCurrent() {
    if (g_current != this)
        previous_ = g_current;
    g_current = this;
    InputSystem::SetActive(input_.get());
    TweenEngine::SetCurrent(tweens_.get());
}

// Looks at the object only: a disabled component on an active object still counts as live.
bool World::IsLive(const Component& c) {
    return !c.destroyed_ && c.object_->activeInHierarchy();
}

// ---- objects ---------------------------------------------------------------

Object* World::CreateObject(std::string name, Object* parent) {
    // The object starts as a root of the active scene even when a parent is given; SetParent then
    // moves it from there.
    auto obj = std::make_unique<Object>(*this, std::move(name));
    Object* raw = obj.get();
    objects_.push_back(std::move(obj));
    ++structureStamp_;
    raw->scene_ = active_.get();
    raw->rooted_ = true;
    active_->roots.push_back(raw);
    if (parent)
        raw->SetParent(parent, false);
    return raw;
}

// Appends, so the object becomes the last root in walk order. Only its own scene_ is set here, not
// that of its children.
void World::AddRoot(Object* obj) {
    Scene* s = obj->dontDestroyOnLoad_ ? &persistent_ : active_.get();
    obj->scene_ = s;
    obj->rooted_ = true;
    s->roots.push_back(obj);
}

// Tries both lists, as erasing an absent pointer does nothing.
void World::RemoveRoot(Object* obj) {
    obj->rooted_ = false;
    std::erase(active_->roots, obj);
    std::erase(persistent_.roots, obj);
}

// Only marks and queues. The object stays usable until FlushDestroys, and a second call for it is
// ignored.
void World::Destroy(Object* obj) {
    if (!obj || obj->pendingDestroy_)
        return;
    obj->pendingDestroy_ = true;
    ++structureStamp_;
    destroyQueue_.push_back(obj);
}

void World::Destroy(Object* obj, float delay) {
    if (!obj)
        return;
    if (delay <= 0)
        return Destroy(obj);
    // Keeps a handle, so an object freed earlier is simply dropped. The due time is on scaled
    // time: a delay of 2 asked at time 5 falls due at 7, and not at all while timeScale is 0.
    delayedDestroys_.push_back({obj->handle(), clock_.time + delay});
}

void World::Destroy(Component* c) {
    // Queued once: the flush frees it, a second entry would read freed memory.
    if (!c || c->destroyed_ || c->destroyQueued_)
        return;
    c->destroyQueued_ = true;
    componentDestroyQueue_.push_back(c);
}

void World::DontDestroyOnLoad(Object* obj) {
    if (!obj)
        return;
    // Scene lists hold only roots, so the whole tree around the object moves, not just the object.
    while (obj->parent_)
        obj = obj->parent_;
    if (obj->dontDestroyOnLoad_)
        return;
    // Walks visit the persistent scene after the active one, so the move changes the update order.
    HierarchyChanged();
    std::erase(active_->roots, obj);
    obj->dontDestroyOnLoad_ = true;
    obj->scene_ = &persistent_;
    persistent_.roots.push_back(obj);
    std::vector<Object*> stack(obj->children_.begin(), obj->children_.end());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->scene_ = &persistent_;
        stack.insert(stack.end(), o->children_.begin(), o->children_.end());
    }
}

// Each flag is set before its callback, so a callback that toggles its own component or object
// does not get the same call twice.
void World::ActivateComponent(Component& c) {
    if (c.destroyed_)
        return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
        // Awake may have deactivated or destroyed its own object.
        if (c.destroyed_ || !c.object_->activeInHierarchy())
            return;
    }
    if (c.enabled_ && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
        if (!c.started_) {
            // The turn is taken at the first enable, even if OnEnable undid it.
            if (!c.startSeq_)
                c.startSeq_ = ++startCounter_;
            // OnEnable may have disabled the component again. It then stays out of the queue but
            // keeps startSeq_ for its next enable.
            if (c.enabledCalled_ && !c.destroyed_)
                EnqueueStart(c);
        }
    }
}

// A component waits for its start only while it is active and enabled. Back in
// the queue it keeps its first turn, unless that turn was passed in the start
// pass now running: then it goes last, as a fresh entry would.
void World::EnqueueStart(Component& c) {
    // Say the pass has reached key 5 and a component with turn 3 comes back: its place is already
    // passed. It takes a new key from the counter, higher than any handed out so far, so appending
    // keeps the queue sorted.
    if (runningStarts_ && c.startSeq_ <= startCursorKey_) {
        c.queueKey_ = ++startCounter_;
        pendingStart_.push_back({&c, c.queueKey_});
        return;
    }
    c.queueKey_ = c.startSeq_;
    // Searches from the back, where new entries usually belong. With keys 2, 4, 7 a component with
    // turn 3 lands between 2 and 4. During a pass the key is above the cursor, so the entry goes
    // behind the current index and is still reached.
    size_t at = pendingStart_.size();
    while (at > 0 && pendingStart_[at - 1].key > c.queueKey_)
        --at;
    pendingStart_.insert(pendingStart_.begin() + static_cast<std::ptrdiff_t>(at),
                         {&c, c.queueKey_});
}

// A queueKey_ of 0 means not queued; real keys start at 1.
void World::DequeueStart(Component& c) {
    if (!c.queueKey_)
        return;
    // Binary search relies on the queue being sorted by key, which is why holes keep their key
    // when their pointer is cleared.
    auto it = std::lower_bound(pendingStart_.begin(), pendingStart_.end(), c.queueKey_,
                               [](const PendingStart& p, uint64_t key) { return p.key < key; });
    c.queueKey_ = 0;
    if (it == pendingStart_.end() || it->c != &c)
        return;
    // The start pass walks the queue by index: leave a hole there.
    if (runningStarts_)
        it->c = nullptr;
    else
        pendingStart_.erase(it);
}

// A component freed while a phase walks it must not be reached.
void World::ForgetInWalk(Component& c) {
    if (!walking_)
        return;
    // Entries are cleared and not erased, so the index in RunPhase keeps its meaning.
    for (Component*& p : *walking_)
        if (p == &c)
            p = nullptr;
}

void World::DeactivateComponent(Component& c) {
    // Without a matching OnEnable there is nothing to undo, so OnDisable is not sent.
    if (!c.enabledCalled_)
        return;
    // Cleared before the callback, so an OnDisable that deactivates again ends at the check above.
    c.enabledCalled_ = false;
    if (!c.started_)
        DequeueStart(c);
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

// Skips the queue: the object and its components are freed on return, and plain pointers to them
// must not be used afterwards.
void World::DestroyImmediate(Object* obj) {
    if (!obj)
        return;
    DestroyNow(obj);
}

void World::DestroyNow(Object* obj) {
    ++structureStamp_;
    // Children first, so a parent's OnDestroy sees its children already gone.
    std::vector<Object*> kids = obj->children_;
    // Walks a copy, because each child removes itself from this object's children_ as it goes.
    for (Object* k : kids)
        DestroyNow(k);
    for (auto& c : obj->components_) {
        if (c->destroyed_)
            continue;
        // The component is about to be freed with its object, so its request leaves the queue. In
        // a batch being flushed it is replaced by null instead, since FlushDestroys is walking
        // that vector.
        if (c->destroyQueued_) {
            std::erase(componentDestroyQueue_, c.get());
            if (destroyBatch_)
                std::replace(destroyBatch_->begin(), destroyBatch_->end(), c.get(),
                             static_cast<Component*>(nullptr));
        }
        RetireComponent(*c);
    }
    // By index with a fresh size, so a system added during the callback does not break the loop.
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnObjectDestroyed(*obj);
    if (obj->parent_)
        std::erase(obj->parent_->children_, obj);
    else
        RemoveRoot(obj);
    // The copied children are gone by now; any left were attached by a callback. They are cut
    // loose so that they do not point at a freed parent.
    for (Object* k : obj->children_) {
        k->parent_ = nullptr;
        k->transform_.Touch();
    }
    // FlushDestroys loops until this queue is empty, so it relies on the object being taken out
    // here.
    std::erase(destroyQueue_, obj);
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [obj](const std::unique_ptr<Object>& p) { return p.get() == obj; });
    // Last step: erasing the owner frees the object and its components, so nothing may touch obj
    // after it.
    if (it != objects_.end())
        objects_.erase(it);
}

// OnDisable runs while the component is still registered; OnDestroy runs last, when lookups, phase
// walks and routines no longer reach it. The memory is not freed here; that is up to the caller.
void World::RetireComponent(Component& c) {
    if (c.enabledCalled_)
        DeactivateComponent(c);
    c.destroyed_ = true;
    c.destroyQueued_ = false;
    types_.Remove(c);
    ForgetInWalk(c);
    HierarchyChanged();
    scheduler_->StopAll(&c);
    scheduler_->CancelInvoke(&c, nullptr);
    if (c.awoken_)
        Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
}

void World::FlushDestroys() {
    // After an erase the next entry slides into place i, so i moves on only when the entry stays.
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (!delayedDestroys_[i].obj) {
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else if (clock_.time >= delayedDestroys_[i].due) {
            // Only queues the object; the loop below frees it in this same flush.
            Destroy(delayedDestroys_[i].obj.get());
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; keep going until the queues are empty.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        // Takes the batch out first, so components queued by an OnDestroy collect in a fresh queue
        // for the next round.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        // An OnDestroy below may free another queued component's object at once, or
        // its own: the batch entry is cleared and the object's handle goes empty.
        std::vector<Component*>* outer = std::exchange(destroyBatch_, &comps);
        for (Component*& entry : comps) {
            Component* c = entry;
            if (!c || c->destroyed_)
                continue;
            Object& o = *c->object_;
            // Taken before the callbacks, as OnDestroy may free the object. If the handle is empty
            // afterwards, `o` and `c` are gone and must not be touched.
            const Handle<Object> owner = o.handle();
            RetireComponent(*c);
            if (!owner)
                continue;
            // Searches only now, because the callbacks may have added or removed components and
            // moved the others.
            auto it = std::find_if(o.components_.begin(), o.components_.end(),
                                   [c](auto& p) { return p.get() == c; });
            if (it != o.components_.end())
                o.components_.erase(it);
        }
        // Restores the outer batch, so a flush started from within a callback leaves the enclosing
        // one tracked.
        destroyBatch_ = outer;
        // One object per round, so components queued by its callbacks are retired before the next
        // object goes.
        if (!destroyQueue_.empty()) {
            Object* o = destroyQueue_.front();
            // Its children go with it; skip objects whose ancestor is queued too.
            Object* top = o;
            // Picks the highest queued ancestor. If A and its grandchild C are both queued, A goes
            // first and takes C along, and DestroyNow drops C's own entry.
            for (Object* p = o->parent_; p; p = p->parent_)
                if (p->pendingDestroy_)
                    top = p;
            DestroyNow(top);
        }
    }
}

// ---- lookups ----------------------------------------------------------------

template <class F> void World::Visit(F&& fn, bool includeInactive) const {
    // Depth first, parent before children, active scene before the persistent one. Pushing in
    // reverse makes the first sibling come off the stack first: for roots R1 and R2, all of R1's
    // tree is visited before R2.
    std::vector<Object*> stack;
    for (const Scene* s : {static_cast<const Scene*>(active_.get()), &persistent_}) {
        stack.assign(s->roots.rbegin(), s->roots.rend());
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            // Skipping an inactive object also skips its whole subtree, so testing active_ alone
            // is enough here.
            if (!includeInactive && !o->active_)
                continue;
            // A false result ends the entire walk, including the scene not yet visited.
            if (!fn(*o))
                return;
            stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
        }
    }
}

// Non-template way into Visit, whose body exists only in this file.
void World::Walk(const std::function<bool(Object&)>& fn, bool includeInactive) const {
    Visit(fn, includeInactive);
}

bool World::Visible(const Component& c, bool includeInactive) {
    if (c.destroyed_)
        return false;
    // Tells whether Visit would reach this component's object by climbing from it, which costs its
    // depth and not a tree walk. The topmost object must also be in a root list: FlushSceneLoad
    // clears rooted_ on leftovers of an old scene.
    for (const Object* o = c.object_;; o = o->parent_) {
        if (!includeInactive && !o->active_)
            return false;
        if (!o->parent_)
            return o->rooted_;
    }
}

// Gives the same order as Visit without walking the tree: lift the deeper object to the other's
// depth, climb both until they are siblings, then compare their places.
bool World::ObjectBefore(const Object* a, const Object* b) const {
    if (a == b)
        return false;
    int da = 0, db = 0;
    for (const Object* o = a->parent_; o; o = o->parent_)
        ++da;
    for (const Object* o = b->parent_; o; o = o->parent_)
        ++db;
    const Object* pa = a;
    const Object* pb = b;
    // With a at depth 3 and b at depth 1, pa climbs two levels and the second loop does nothing.
    for (int d = da; d > db; --d)
        pa = pa->parent_;
    for (int d = db; d > da; --d)
        pb = pb->parent_;
    // One is the other's ancestor: the ancestor comes first.
    if (pa == pb)
        return da < db;
    // Two roots both have a null parent, so the loop ends there too.
    while (pa->parent_ != pb->parent_) {
        pa = pa->parent_;
        pb = pb->parent_;
    }
    const std::vector<Object*>* siblings = nullptr;
    if (pa->parent_) {
        siblings = &pa->parent_->children_;
    } else {
        // Roots of different scenes share no sibling list; the active scene comes first, as in
        // Visit.
        if (pa->dontDestroyOnLoad_ != pb->dontDestroyOnLoad_)
            return !pa->dontDestroyOnLoad_;
        siblings = pa->dontDestroyOnLoad_ ? &persistent_.roots : &active_->roots;
    }
    for (const Object* o : *siblings) {
        if (o == pa)
            return true;
        if (o == pb)
            return false;
    }
    // Reached when neither is in the list, as with objects outside every scene; neither then comes
    // before the other.
    return false;
}

// Components of one object are ordered by their place in components_.
bool World::ComesBefore(const Component& a, const Component& b) const {
    if (a.object_ != b.object_)
        return ObjectBefore(a.object_, b.object_);
    for (auto& c : a.object_->components_) {
        if (c.get() == &a)
            return true;
        if (c.get() == &b)
            return false;
    }
    return false;
}

namespace {
// Beyond this many candidates one walk of the tree beats pairwise ordering.
constexpr size_t kPairwiseLimit = 16;
} // namespace

void World::SortByHierarchy(std::vector<Component*>& list, bool includeInactive) const {
    if (list.size() < 2)
        return;
    if (list.size() <= kPairwiseLimit) {
        std::sort(list.begin(), list.end(),
                  [this](Component* a, Component* b) { return ComesBefore(*a, *b); });
        return;
    }
    // For long lists, 17 entries or more, the copy is sorted by address for quick membership tests
    // and the walk supplies the order. The list is refilled from the walk, so it ends up with just
    // the components reachable under includeInactive.
    std::vector<Component*> wanted = list;
    std::sort(wanted.begin(), wanted.end());
    list.clear();
    Visit(
        [&](Object& o) {
            for (auto& c : o.components_)
                if (std::binary_search(wanted.begin(), wanted.end(), c.get()))
                    list.push_back(c.get());
            return true;
        },
        includeInactive);
}

Component* World::FirstByHierarchy(const std::vector<Component*>& list,
                                   bool includeInactive) const {
    if (list.empty())
        return nullptr;
    if (list.size() <= kPairwiseLimit) {
        // Only the smallest is wanted, so one pass of comparisons does and nothing is sorted.
        Component* best = list.front();
        for (Component* c : list)
            if (ComesBefore(*c, *best))
                best = c;
        return best;
    }
    std::vector<Component*> wanted = list;
    std::sort(wanted.begin(), wanted.end());
    Component* found = nullptr;
    Visit(
        [&](Object& o) {
            for (auto& c : o.components_)
                if (std::binary_search(wanted.begin(), wanted.end(), c.get())) {
                    // The walk runs in hierarchy order, so the first hit is the answer and the
                    // rest of the tree is skipped.
                    found = c.get();
                    return false;
                }
            return true;
        },
        includeInactive);
    return found;
}

Object* World::Find(std::string_view path) const {
    // A leading path segment names a root; otherwise any active object by name.
    if (auto slash = path.find('/'); slash != std::string_view::npos) {
        // For "a/b/c" the head is "a" and "b/c" is looked up below that root. Roots sharing the
        // name are tried in turn until one has the rest of the path.
        std::string_view head = path.substr(0, slash);
        for (const Scene* s : {static_cast<const Scene*>(active_.get()), &persistent_})
            for (Object* r : s->roots)
                if (r->name_ == head && r->activeInHierarchy())
                    if (Object* o = r->Find(path.substr(slash + 1)))
                        return o;
        return nullptr;
    }
    Object* found = nullptr;
    Walk(
        [&](Object& o) {
            if (o.name_ == path) {
                found = &o;
                return false;
            }
            return true;
        },
        false);
    return found;
}

// Finds the first match in walk order among active objects, or null if there is none.
Object* World::FindWithTag(std::string_view tag) const {
    Object* found = nullptr;
    Walk(
        [&](Object& o) {
            if (o.tag_ == tag) {
                found = &o;
                return false;
            }
            return true;
        },
        false);
    return found;
}

// Results come in walk order, those of the persistent scene last; inactive objects are left out.
std::vector<Object*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    Walk(
        [&](Object& o) {
            if (o.tag_ == tag)
                out.push_back(&o);
            return true;
        },
        false);
    return out;
}

// ---- scenes -----------------------------------------------------------------

int World::AddScene(std::string name, SceneFactory factory) {
    sceneList_.push_back({std::move(name), std::move(factory)});
    // The index is the position in the list; LoadScene takes it and the loaded scene gets it as
    // buildIndex.
    return static_cast<int>(sceneList_.size()) - 1;
}

void World::LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("LoadScene: no scene with index " + std::to_string(index));
        return;
    }
    // A direct load drops an async one still in progress. The scene changes only in
    // FlushSceneLoad, so of several calls in one frame the last wins.
    asyncLoad_.reset();
    pendingScene_ = index;
}

void World::LoadScene(std::string_view name) {
    const int i = SceneIndex(name);
    if (i >= 0)
        return LoadScene(i);
    Log::Error("LoadScene: no scene named " + std::string(name));
}

// With duplicate names the scene added first is found; -1 means none.
int World::SceneIndex(std::string_view name) const {
    for (int i = 0; i < sceneCount(); ++i)
        if (sceneList_[static_cast<size_t>(i)].name == name)
            return i;
    return -1;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
    const int i = SceneIndex(name);
    if (i < 0) {
        Log::Error("LoadSceneAsync: no scene named " + std::string(name));
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->index_ = i;
    // Replaces any earlier load, whose holder keeps the object but sees no more progress.
    asyncLoad_ = load;
    return load;
}

// Progress climbs in thirds of 0.9 a frame, so a loader sees a few values
// below 0.9 before the scene is ready; only the newest load counts.
void World::StepAsyncLoad() {
    if (!asyncLoad_)
        return;
    SceneLoad& load = *asyncLoad_;
    if (load.progress_ < 0.9f) {
        // From 0 the calls give 0.3, 0.6 and 0.9. The min pins the last value to exactly 0.9f, so
        // rounding cannot upset the comparison above.
        load.progress_ = std::min(0.9f, load.progress_ + 0.3f);
        return;
    }
    if (!load.allowSceneActivation) {
        // Holding activation back restarts the count, so two allowed frames in a row are needed.
        load.allowedFrames_ = 0;
        return;
    }
    if (++load.allowedFrames_ < 2)
        return;
    pendingScene_ = load.index_;
    // The move empties asyncLoad_, which ends the stepping; activating_ is kept so that
    // FlushSceneLoad can mark the load done.
    activating_ = std::move(asyncLoad_);
}

void World::FlushSceneLoad() {
    StepAsyncLoad();
    if (pendingScene_ < 0)
        return;
    const int index = pendingScene_;
    // Reset before any callback or factory runs, so a LoadScene called from one of them survives
    // until the next frame.
    pendingScene_ = -1;
    if (activating_ && activating_->index_ == index) {
        // The load reads as done before the old scene is torn down and the new one built.
        activating_->progress_ = 1.0f;
        activating_->done_ = true;
    }
    activating_.reset();
    // Everything of the old scene goes; survivors live in the persistent scene.
    std::vector<Object*> roots = active_->roots;
    // Queues all the roots, then frees them in one flush, so the new scene is built only after the
    // old one's OnDestroy calls.
    for (Object* r : roots)
        Destroy(r);
    FlushDestroys();
    // Whatever the old scene's OnDestroy made is left out of every scene.
    for (Object* r : active_->roots)
        r->rooted_ = false;
    HierarchyChanged();
    active_->roots.clear();
    active_->buildIndex = index;
    active_->name = sceneList_[static_cast<size_t>(index)].name;
    active_->isLoaded = true;
    if (auto& f = sceneList_[static_cast<size_t>(index)].factory) {
        // A factory that throws leaves what it had built so far, and systems and listeners are
        // still told of the scene.
        try {
            f(*this);
        } catch (const std::exception& e) {
            Log::Error("scene " + active_->name + " failed to build: " + e.what());
        }
    }
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnSceneLoaded(*active_);
    sceneLoaded.Invoke(*active_);
}

// ---- templates --------------------------------------------------------------

void World::RegisterTemplate(std::string name, TemplateFactory factory) {
    // Registering a name again replaces its factory.
    templates_[std::move(name)] = std::move(factory);
}

bool World::HasTemplate(std::string_view name) const {
    return templates_.count(std::string(name)) != 0;
}

// An unknown name gives an empty Template, which tests false; Instantiate relies on that.
Template World::GetTemplate(std::string_view name) const {
    auto it = templates_.find(std::string(name));
    if (it == templates_.end())
        return {};
    return Template{it->first, it->second};
}

std::vector<std::string> World::TemplateNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : templates_)
        out.push_back(k);
    // Sorted, so callers do not depend on the order of the container.
    std::sort(out.begin(), out.end());
    return out;
}

Object* World::Instantiate(std::string_view name, Object* parent, bool keepName) {
    Template t = GetTemplate(name);
    if (!t) {
        Log::Error("Instantiate: unknown template " + std::string(name));
        return nullptr;
    }
    return Instantiate(t, parent, keepName);
}

Object* World::Instantiate(const Template& t, Object* parent, bool keepName) {
    return Build(t, parent, keepName, nullptr);
}

Object* World::Instantiate(const Template& t, glm::vec3 position, glm::quat rotation,
                           Object* parent) {
    const Pose pose{position, rotation};
    return Build(t, parent, false, &pose);
}

// The root stays inactive while the template fills it, so no Awake runs on a half-built tree.
// Switching it on at the end wakes everything together.
Object* World::Build(const Template& t, Object* parent, bool keepName, const Pose* pose) {
    if (!t) {
        Log::Error("Instantiate: empty template");
        return nullptr;
    }
    Object* root = CreateObject(keepName ? t.name : t.name + "(Clone)", parent);
    // Nothing is attached yet, so turning it off sends no callbacks.
    root->active_ = false;
    root->building_ = true;
    // Read back after the build, so a root can also end up inactive.
    root->wantActive_ = true;
    try {
        t.build(*this, *root);
    } catch (const std::exception& e) {
        Log::Error("template " + t.name + " failed to build: " + e.what());
        // Nothing of it has woken, so it goes at once and no callback sees it.
        DestroyNow(root);
        return nullptr;
    }
    root->building_ = false;
    if (pose) {
        // Placed before activation, so Awake and OnEnable already see the final pose. It is set in
        // world space, after any parent is attached.
        root->transform().setPosition(pose->position);
        root->transform().setRotation(pose->rotation);
    }
    root->SetActive(root->wantActive_);
    return root;
}

void World::InstantiateAsync(std::string name, Object* parent, std::function<void(Object*)> done) {
    // The handle alone cannot tell "no parent asked for" from "parent destroyed since", so a flag
    // is stored too. The frame number holds the job back until a later frame.
    asyncJobs_.push_back(AsyncJob{std::move(name), parent ? parent->handle() : Handle<Object>{},
                                  parent != nullptr, std::move(done), clock_.frameCount});
}

// ---- frame ------------------------------------------------------------------

void World::RunStarts() {
    // Starts may create or enable more components; those start in this pass too.
    runningStarts_ = true;
    // The size is read at each step because Start may lengthen the queue, and an index survives
    // the vector moving its storage.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].c;
        // Tells EnqueueStart how far the pass has come, even for entries that turn out to be
        // holes.
        startCursorKey_ = pendingStart_[i].key;
        if (!c)
            continue;
        // Emptied before Start runs, so the entry is already spent if the callback disables or
        // destroys its component.
        pendingStart_[i].c = nullptr;
        c->queueKey_ = 0;
        if (c->started_ || !c->isActiveAndEnabled())
            continue;
        // Set before the call, so a Start that throws is not run again.
        c->started_ = true;
        // A started component may now belong in the update lists.
        PhasesChanged();
        Guarded(*c, "Start", [&] { c->Start(); });
    }
    runningStarts_ = false;
    // Holes could not be erased during the pass without shifting the index, so they all go here.
    std::erase_if(pendingStart_, [](const PendingStart& p) { return !p.c; });
}

// Refills the lists in hierarchy order. Components that have not started are left out, so no
// update callback comes before Start.
void World::RebuildPhases() {
    fixedList_.clear();
    updateList_.clear();
    lateList_.clear();
    Visit(
        [&](Object& o) {
            for (auto& c : o.components_) {
                if (!c->started_ || !c->enabled_ || c->destroyed_)
                    continue;
                // phases_ is a bit mask, so one component can sit in several lists.
                if (c->phases_ & Component::kFixedUpdate)
                    fixedList_.push_back(c.get());
                if (c->phases_ & Component::kUpdate)
                    updateList_.push_back(c.get());
                if (c->phases_ & Component::kLateUpdate)
                    lateList_.push_back(c.get());
            }
            return true;
        },
        false);
    phasesDirty_ = false;
}

// The list is fixed for the walk: what starts, enables or moves meanwhile joins
// from the next phase; what is disabled, deactivated or destroyed is skipped.
void World::RunPhase(std::vector<Component*>& list, const char* what, void (Component::*fn)()) {
    if (phasesDirty_)
        RebuildPhases();
    // Remembers the enclosing walk, if any, so ForgetInWalk goes back to clearing entries in that
    // list afterwards.
    std::vector<Component*>* outer = walking_;
    walking_ = &list;
    for (size_t i = 0; i < list.size(); ++i)
        if (Component* c = list[i]; c && c->isActiveAndEnabled())
            Guarded(*c, what, [&] { (c->*fn)(); });
    walking_ = outer;
}

void World::Frame(float unscaledDt, float realDt) {
    MakeCurrent();
    if (unscaledDt < 0)
        unscaledDt = 0;
    clock_.frameCount++;
    clock_.unscaledDeltaTime = unscaledDt;
    // The cap comes before the scale: with a maximum of 0.1 and timeScale 2, a frame of 0.5 gives
    // 0.2. Unscaled time takes the full 0.5.
    clock_.deltaTime = std::min(unscaledDt, clock_.maximumDeltaTime) * clock_.timeScale;
    clock_.unscaledTime += unscaledDt;
    // A negative realDt means none was measured, so the unscaled step stands in.
    clock_.realtime += realDt >= 0 ? realDt : unscaledDt;
    clock_.time += clock_.deltaTime;

    // 1. Input and work handed back by other threads.
    MainThread::Drain();
    // Runs before every component callback of the frame, so they all read the same input state.
    input_->BeginFrame(unscaledDt);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnInput(*this);

    // Async instantiations asked in an earlier frame arrive now.
    if (!asyncJobs_.empty()) {
        // Taken out first, since building a template or a `done` callback may queue further jobs.
        auto jobs = std::move(asyncJobs_);
        asyncJobs_.clear();
        for (auto& j : jobs) {
            // A job asked for earlier in this same frame, say by drained work, waits: stamped 10,
            // it runs in frame 11.
            if (j.frame >= clock_.frameCount) {
                asyncJobs_.push_back(std::move(j));
                continue;
            }
            Object* obj = nullptr;
            if (!HasTemplate(j.name))
                Log::Error("InstantiateAsync: unknown template " + j.name);
            else if (j.hadParent && !j.parent)
                Log::Warning("InstantiateAsync: parent of " + j.name + " is gone");
            else
                obj = Instantiate(j.name, j.parent.get(), false);
            // Called on failure as well, with null, so the requester always learns the outcome.
            if (j.done)
                j.done(obj);
        }
    }

    // 2. Fixed steps on scaled time.
    fixedAccumulator_ += clock_.deltaTime;
    int steps = 0;
    // Adding 0.5 rounds to the nearest count: 0.1 / 0.02 gives 5 even if the division lands just
    // below. At least one step is allowed.
    const int maxSteps =
        std::max(1, static_cast<int>(clock_.maximumDeltaTime / clock_.fixedDeltaTime + 0.5f));
    // The small tolerance lets a step run when rounding leaves the sum a hair short of it.
    while (fixedAccumulator_ + 1e-9 >= clock_.fixedDeltaTime && steps < maxSteps) {
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        ++steps;
        clock_.fixedTime += clock_.fixedDeltaTime;
        clock_.inFixedStep = true;
        // Runs before each step, so components created in one step have started before the next
        // FixedUpdate.
        RunStarts();
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->FixedStep(*this, clock_.fixedDeltaTime);
        RunPhase(fixedList_, "FixedUpdate", &Component::FixedUpdate);
        scheduler_->Run(RoutinePhase::FixedStep);
        clock_.inFixedStep = false;
    }
    // When the cap is hit with more than a step left over, the backlog is dropped, or slow frames
    // would pile up more and more steps. With 0.15 gathered, steps of 0.02 and a cap of 5, the
    // remaining 0.05 is discarded.
    if (steps == maxSteps && fixedAccumulator_ > clock_.fixedDeltaTime)
        fixedAccumulator_ = 0;

    // 3. Updates, routines, delayed calls, tweens.
    RunStarts();
    RunPhase(updateList_, "Update", &Component::Update);
    scheduler_->Run(RoutinePhase::Update);
    scheduler_->RunInvokes();
    // Tweens move after Update and routines but before LateUpdate, so late updates see this
    // frame's tweened values.
    tweens_->Update(clock_.deltaTime, unscaledDt);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnUpdate(*this, clock_.deltaTime);

    // 4. Late updates.
    RunPhase(lateList_, "LateUpdate", &Component::LateUpdate);

    // 5. End of frame: routines, destroys, scene loads.
    scheduler_->Run(RoutinePhase::EndOfFrame);
    // Objects destroyed during the frame were still present up to here. Scene loads come next, so
    // rendering already sees the new scene.
    FlushDestroys();
    FlushSceneLoad();

    // 6. Render.
    beforeRender.Invoke();
    // Switching rendering off skips only the systems; beforeRender has fired all the same.
    if (renderEnabled)
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->Render(*this);
}

// ---- application events -----------------------------------------------------

void World::Broadcast(const std::function<void(Component&)>& fn) {
    // Collects handles before calling anyone, so a callback may destroy other receivers: their
    // handles come up null and are skipped. Disabled components on active objects are included.
    std::vector<Handle<Component>> all;
    Walk(
        [&](Object& o) {
            for (auto& c : o.components_)
                if (c->awoken_ && !c->destroyed_)
                    all.push_back(c->handle());
            return true;
        },
        false);
    for (auto& h : all)
        if (Component* c = h.get())
            Guarded(*c, "application event", [&] { fn(*c); });
}

void World::SendApplicationPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
    Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}
// Only sends the event; the world itself keeps running until its owner ends it.
void World::SendApplicationQuit() {
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

} // namespace engine
