#pragma once
// Oxbe's persistent manager instance: the first copy to wake stores the T on its
// object as `instance` and survives scene loads; a later copy destroys its whole
// object (at the end of the frame).
#include "engine/core/world.h"

namespace Oxbe {

template <class T> class ManagerSingletonOxbe : public engine::Component {
public:
    // Reads empty once its object has been destroyed.
    inline static engine::Handle<T> instance;

protected:
    // The creation hook; subclasses that override it call this first and may
    // check instance == this to skip their work on a duplicate.
    void Awake() override {
        if (!instance) {
            T* t = GetComponent<T>();
            instance = t ? t->template handleAs<T>() : engine::Handle<T>{};
            world().DontDestroyOnLoad(&object());
        } else {
            world().Destroy(&object());
        }
    }
};

} // namespace Oxbe
