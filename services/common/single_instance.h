#pragma once
// Single-instance bases of the services that the foundation's family does not
// cover (the facade, remote configuration, analytics logger and collapsible
// banner use the foundation's MonoSingleton: first copy wins, its object goes).
//   KeptComponent<T>:  the first copy wins and, as a root, survives scene loads;
//                      a later copy removes only itself, never its object (the
//                      shell parents panels under the ad-error popup's object).
//   LatestInstance<T>: every copy that wakes becomes the instance.
// The reference reads as empty once its component is destroyed.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace services {

template <class T> class KeptComponent : public engine::Component {
public:
    static T* Instance() { return instance_.get(); }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (T* kept = instance_.get(); kept && kept != self) {
            world().Destroy(static_cast<engine::Component*>(this));
            return;
        }
        instance_ = handleAs<T>();
        if (!object().parent())
            world().DontDestroyOnLoad(&object());
    }

private:
    static inline engine::Handle<T> instance_;
};

template <class T> class LatestInstance : public engine::Component {
public:
    static T* Instance() { return instance_.get(); }
    void Awake() override { instance_ = handleAs<T>(); }

private:
    static inline engine::Handle<T> instance_;
};

} // namespace services
