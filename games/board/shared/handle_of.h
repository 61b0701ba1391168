#pragma once
// A handle to a component the builder just made, typed as it is (empty for null),
// so a template wires its parts to each other in one line each.
#include "engine/core/handle.h"

namespace games {

template <class T> engine::Handle<T> H(T* c) {
    return c ? c->template handleAs<T>() : engine::Handle<T>();
}

} // namespace games
