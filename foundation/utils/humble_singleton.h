#pragma once
// Per-scene single instance that is only looked up, never created: with no copy in
// the scene the accessor logs an error and answers null. Every copy that wakes
// takes the reference (the last one wins).
#include "foundation/utils/detail/singleton_lookup.h"

#include "engine/log/log.h"

namespace Tools {

template <class T> class HumbleSingleton : public engine::Component {
public:
    // Callers test the result.
    static T* Instance() {
        T* t = detail::FindOrCreate(instance_, false);
        if (!t)
            engine::Log::Error("The HumbleSingleton is not found (NULL) on scene");
        return t;
    }

protected:
    // The creation hook; subclasses that override it call this first.
    void Awake() override { instance_ = detail::HandleOf(dynamic_cast<T*>(this)); }

private:
    inline static engine::Handle<T> instance_;
};

} // namespace Tools
