#pragma once
// Single instance kept across scene loads where the newest copy wins: a waking copy
// destroys every copy that woke strictly earlier (copies of the same game time
// both stay). The accessor finds or creates one.
#include "foundation/utils/detail/singleton_lookup.h"

#include "engine/core/time.h"

namespace Tools {

template <class T> class PersistentHumbleSingleton : public engine::Component {
public:
    static T* Instance() { return detail::FindOrCreate(instance_, true); }

    // Game time in seconds at which this copy woke.
    float InitializationTime = 0;

protected:
    // The creation hook; subclasses that override it call this first.
    void Awake() override {
        InitializationTime = engine::Time::time();
        world().DontDestroyOnLoad(&object());
        for (T* other : world().template FindObjectsOfType<T>()) {
            auto* copy = dynamic_cast<PersistentHumbleSingleton*>(other);
            if (copy && copy != this && copy->InitializationTime < InitializationTime)
                world().Destroy(&copy->object());
        }
        if (!instance_)
            instance_ = detail::HandleOf(dynamic_cast<T*>(this));
    }

private:
    inline static engine::Handle<T> instance_;
};

} // namespace Tools
