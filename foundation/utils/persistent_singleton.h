#pragma once
// Single instance kept across scene loads: the accessor finds or creates one; the
// first copy to wake wins and survives scene loads, a later copy destroys its
// whole object (at the end of the frame).
#include "foundation/utils/detail/singleton_lookup.h"

namespace Tools {

template <class T> class PersistentSingleton : public engine::Component {
public:
    static T* Instance() { return detail::FindOrCreate(instance_, true); }

    // Set by the copy that took the reference in its own wake-up.
    bool _enabled = false;

protected:
    // The creation hook; subclasses that override it call this first and may
    // check Instance() == this to skip their work on a duplicate.
    void Awake() override {
        T* self = dynamic_cast<T*>(this);
        if (!instance_) {
            instance_ = detail::HandleOf(self);
            world().DontDestroyOnLoad(&object());
            _enabled = true;
        } else if (instance_.get() != self) {
            world().Destroy(&object());
        }
    }

private:
    inline static engine::Handle<T> instance_;
};

} // namespace Tools
