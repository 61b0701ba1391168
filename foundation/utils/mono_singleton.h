#pragma once
// Single instance whose first copy wins: a later copy destroys its own object. The
// reference is only set by a waking copy (or the setter), never looked up. A root
// winner survives scene loads; one under a parent dies with its scene.
//
// The type argument need not be the deriving class: a component that is not a T
// stores nothing, so its slot stays empty and it never destroys a duplicate.
#include "foundation/utils/detail/singleton_lookup.h"

template <class T> class MonoSingleton : public engine::Component {
public:
    // Null when unset or when the stored copy has been destroyed.
    static T* Instance() { return instance_.get(); }
    static void SetInstance(T* value) { instance_ = Tools::detail::HandleOf(value); }

protected:
    // The creation hook; subclasses that override it call this first.
    void Awake() override {
        if (instance_) {
            world().Destroy(&object());
            return;
        }
        instance_ = Tools::detail::HandleOf(dynamic_cast<T*>(this));
        if (!object().parent())
            world().DontDestroyOnLoad(&object());
    }

private:
    inline static engine::Handle<T> instance_;
};
