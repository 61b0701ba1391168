#pragma once
// Oxbe's scene single instance: every copy that wakes stores the T on its own
// object as `instance` (the last one wins); nothing is destroyed or kept across
// scene loads.
#include "engine/core/object.h"

namespace Oxbe {

template <class T> class SingletonOxbe : public engine::Component {
public:
    // Reads empty once its object has been destroyed.
    inline static engine::Handle<T> instance;

protected:
    // The creation hook; subclasses that override it call this first.
    void Awake() override {
        T* t = GetComponent<T>();
        instance = t ? t->template handleAs<T>() : engine::Handle<T>{};
    }
};

} // namespace Oxbe
