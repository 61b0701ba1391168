#pragma once
// The world: every live object, the scenes, the clock, the routines, the tweens,
// the input and the engine systems (physics, drawing, sound), run frame by frame:
//   1 input   2 fixed steps (physics, contacts, FixedUpdate)   3 Update, routines,
//   delayed calls, tweens   4 LateUpdate   5 end-of-frame routines, destroys, scene
//   loads   6 render.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler;
class InputSystem;
class TweenEngine;

class Scene {
public:
    int buildIndex = -1;
    std::string name;
    bool isLoaded = false;
    std::vector<Object*> roots;
};

// Engine services stepped by the world (physics worlds, renderers, audio).
class System {
public:
    virtual ~System() = default;
    // After input was polled, before fixed steps.
    virtual void OnInput(World&) {}
    // One fixed step: advance and deliver contact callbacks.
    virtual void FixedStep(World&, float /*dt*/) {}
    // After updates and tweens, before late updates.
    virtual void OnUpdate(World&, float /*dt*/) {}
    virtual void Render(World&) {}
    virtual void OnObjectDestroyed(Object&) {}
    virtual void OnSceneLoaded(Scene&) {}
};

using SceneFactory = std::function<void(World&)>;

// A scene load asked for by name that runs over several frames. Its progress
// climbs to 0.9 while the scene "loads"; with activation held it waits there, and
// once activation is allowed the scene replaces the current one at the end of the
// next frame (progress 1, done), so what the frame of the release drew is seen.
class SceneLoad {
public:
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    int sceneIndex() const { return index_; }

private:
    friend class World;
    int index_ = -1;
    float progress_ = 0.0f;
    bool done_ = false;
    int allowedFrames_ = 0;
};
// Builds a template's content on `root`, an object made for it.
using TemplateFactory = std::function<void(World&, Object& root)>;

struct Template {
    std::string name;
    TemplateFactory build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that static facades (Time, Input, single-instance bases) read.
    static World* Current();
    void MakeCurrent();

    // Objects.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // Deferred to the end of the frame; takes the children with it.
    void Destroy(Object* obj);
    void Destroy(Object* obj, float delay);
    void Destroy(Component* c);
    // At once (tests and shutdown only).
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(Object* obj);
    int objectCount() const { return static_cast<int>(objects_.size()); }

    // Lookups, in hierarchy order across the loaded scenes. Candidates come from
    // the per-type registry; only when several qualify is hierarchy order decided.
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        scratch_.clear();
        types_.ForEach<T>([&](Component* c) {
            if (Visible(*c, includeInactive))
                scratch_.push_back(c);
        });
        Component* first = FirstByHierarchy(scratch_, includeInactive);
        return first ? types_.Cast<T>(first) : nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<Component*> found;
        types_.ForEach<T>([&](Component* c) {
            if (Visible(*c, includeInactive))
                found.push_back(c);
        });
        SortByHierarchy(found, includeInactive);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found)
            out.push_back(types_.Cast<T>(c));
        return out;
    }
    // Changes whenever a lookup's answer may change (components added or
    // destroyed, activity, hierarchy, scenes); caches compare it.
    uint64_t lookupStamp() const { return lookupStamp_; }
    // Changes whenever an object is made, queued for destruction or destroyed,
    // or a lookup's answer may change: the shape of the trees and their activity.
    uint64_t structureStamp() const { return structureStamp_; }
    // Distinct for every world made in this process.
    uint64_t serial() const { return serial_; }
    Object* Find(std::string_view nameOrPath) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindGameObjectsWithTag(std::string_view tag) const;
    // Visits objects depth first; return false from `fn` to stop.
    void Walk(const std::function<bool(Object&)>& fn, bool includeInactive) const;

    // Scenes: a build list by index and name.
    int AddScene(std::string name, SceneFactory factory);
    int sceneCount() const { return static_cast<int>(sceneList_.size()); }
    // Replaces the current scene at the end of the frame.
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    // The build index of the scene of that name, -1 when there is none.
    int SceneIndex(std::string_view name) const;
    // Null (logged) when no scene has that name. A later load of any kind replaces it.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }
    Event<Scene&> sceneLoaded;

    // Templates.
    void RegisterTemplate(std::string name, TemplateFactory factory);
    bool HasTemplate(std::string_view name) const;
    Template GetTemplate(std::string_view name) const;
    std::vector<std::string> TemplateNames() const;
    // The copy is named "<name>(Clone)" unless keepName is set. Unknown: null, logged.
    // The tree is built inactive and woken once built (and placed), so every Awake and
    // OnEnable sees what the builder set, parent before children, siblings in order.
    // A builder that throws is logged and leaves nothing behind.
    Object* Instantiate(std::string_view templateName, Object* parent = nullptr,
                        bool keepName = false);
    Object* Instantiate(const Template& t, Object* parent = nullptr, bool keepName = false);
    Object* Instantiate(const Template& t, glm::vec3 position, glm::quat rotation,
                        Object* parent = nullptr);
    // Completes on a later frame; `done` gets null for an unknown template.
    void InstantiateAsync(std::string templateName, Object* parent,
                          std::function<void(Object*)> done);

    // Time.
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    // Runs one whole frame of `unscaledDt` seconds (headless: 1/60).
    void Frame(float unscaledDt, float realDt = -1);
    // Extra phase hook for tests and the front-end: runs before the render phase.
    Event<> beforeRender;

    // Systems.
    template <class T, class... Args> T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        // Indexed loops in the frame keep adding a system mid-frame safe.
        systems_.push_back(std::move(s));
        return raw;
    }
    // Asked every frame by many callers: the answer per type is kept while the
    // systems stay the same (they are only ever added).
    template <class T> T* GetSystem() const {
        const auto id = static_cast<size_t>(RequestedTypeId<T>());
        if (id >= systemFound_.size())
            systemFound_.resize(id + 1);
        FoundSystem& f = systemFound_[id];
        if (f.systems != systems_.size()) {
            f.found = nullptr;
            for (auto& s : systems_)
                if (auto* t = dynamic_cast<T*>(s.get())) {
                    f.found = t;
                    break;
                }
            f.systems = systems_.size();
        }
        return static_cast<T*>(f.found);
    }
    template <class T> std::vector<T*> GetSystems() const {
        std::vector<T*> out;
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get()))
                out.push_back(t);
        return out;
    }
    bool renderEnabled = false;

    Scheduler& scheduler() { return *scheduler_; }
    InputSystem& input() { return *input_; }
    TweenEngine& tweens() { return *tweens_; }

    // Application events, sent to every component of every live object.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

private:
    friend class Object;
    friend class Component;
    static bool IsLive(const Component& c);
    // Registered, not destroyed, reachable from a loaded scene and, unless
    // inactive ones count, active in the hierarchy.
    static bool Visible(const Component& c, bool includeInactive);
    // Hierarchy order: depth first, active scene before the persistent one,
    // components in their object's order.
    bool ComesBefore(const Component& a, const Component& b) const;
    bool ObjectBefore(const Object* a, const Object* b) const;
    void SortByHierarchy(std::vector<Component*>& list, bool includeInactive) const;
    Component* FirstByHierarchy(const std::vector<Component*>& list, bool includeInactive) const;
    template <class F> void Visit(F&& fn, bool includeInactive) const;
    // Something that lookups or the phase lists depend on changed.
    void HierarchyChanged() {
        phasesDirty_ = true;
        ++lookupStamp_;
        ++structureStamp_;
    }
    // Only the phase lists depend on it (a start, an enable).
    void PhasesChanged() { phasesDirty_ = true; }
    void RebuildPhases();
    void RunPhase(std::vector<Component*>& list, const char* what, void (Component::*fn)());
    void EnqueueStart(Component& c);
    void DequeueStart(Component& c);
    void ForgetInWalk(Component& c);
    void RunStarts();
    void FlushDestroys();
    void FlushSceneLoad();
    void DestroyNow(Object* obj);
    // Marks a component destroyed and delivers its last callbacks (not its removal).
    void RetireComponent(Component& c);
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };
    Object* Build(const Template& t, Object* parent, bool keepName, const Pose* pose);
    void RemoveRoot(Object* obj);
    void AddRoot(Object* obj);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void Broadcast(const std::function<void(Component&)>& fn);

    Clock clock_;
    // Before the objects: they keep a reference to it.
    mutable TypeRegistry types_;
    mutable std::vector<Component*> scratch_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<TweenEngine> tweens_;
    std::vector<std::unique_ptr<System>> systems_;
    struct FoundSystem {
        size_t systems = SIZE_MAX; // how many systems there were when it was found
        void* found = nullptr;     // the T*, or null
    };
    mutable std::vector<FoundSystem> systemFound_; // by RequestedTypeId
    std::vector<std::unique_ptr<Object>> objects_;
    // Enabled, active components not yet started, in the order of their first
    // enable (keys increase along the queue).
    struct PendingStart {
        Component* c;
        uint64_t key;
    };
    std::vector<PendingStart> pendingStart_;
    uint64_t startCounter_ = 0;
    bool runningStarts_ = false;
    uint64_t startCursorKey_ = 0;
    // Started, enabled components of active objects that declare the phase, in
    // hierarchy order; rebuilt at the start of a phase after a change.
    std::vector<Component*> fixedList_, updateList_, lateList_;
    bool phasesDirty_ = true;
    std::vector<Component*>* walking_ = nullptr;
    uint64_t lookupStamp_ = 0;
    uint64_t structureStamp_ = 0;
    uint64_t serial_ = 0;
    std::vector<Object*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    // The queued components being retired now: an object freed meanwhile clears its own.
    std::vector<Component*>* destroyBatch_ = nullptr;
    struct DelayedDestroy {
        Handle<Object> obj;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    struct SceneEntry {
        std::string name;
        SceneFactory factory;
    };
    std::vector<SceneEntry> sceneList_;
    std::unique_ptr<Scene> active_;
    Scene persistent_;
    int pendingScene_ = -1;
    std::shared_ptr<SceneLoad> asyncLoad_;
    std::shared_ptr<SceneLoad> activating_;
    void StepAsyncLoad();
    std::unordered_map<std::string, TemplateFactory> templates_;
    struct AsyncJob {
        std::string name;
        Handle<Object> parent;
        bool hadParent;
        std::function<void(Object*)> done;
        long frame;
    };
    std::vector<AsyncJob> asyncJobs_;
    double fixedAccumulator_ = 0;
    World* previous_ = nullptr;
};

} // namespace engine
