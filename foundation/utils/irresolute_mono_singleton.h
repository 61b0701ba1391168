#pragma once
// Per-scene single instance whose first copy wins: a later copy marks itself and
// destroys its own object. The reference is only set by a waking copy (or the
// setter), never looked up.
#include "foundation/utils/detail/singleton_lookup.h"

template <class T> class IrresoluteMonoSingleton : public engine::Component {
public:
    // Null when unset or when the stored copy has been destroyed.
    static T* Instance() { return instance_.get(); }
    static void SetInstance(T* value) { instance_ = Tools::detail::HandleOf(value); }

    // True on a copy that destroyed itself as a duplicate; a subclass's own
    // creation work checks it to stop early (the object lives to the frame's end).
    bool isDestroyedBySingleton = false;

protected:
    // The creation hook; subclasses that override it call this first.
    void Awake() override {
        if (instance_) {
            isDestroyedBySingleton = true;
            world().Destroy(&object());
            return;
        }
        instance_ = Tools::detail::HandleOf(dynamic_cast<T*>(this));
    }

private:
    inline static engine::Handle<T> instance_;
};
