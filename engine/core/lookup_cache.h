#pragma once
// A FindObjectOfType answer kept across frames: asked again only when the world
// changed something a lookup depends on (or another world is current).
#include "engine/core/world.h"

#include <cstdint>
#include <type_traits>

namespace engine {

template <class T> class LookupCache {
    static_assert(std::is_base_of_v<Component, T>, "kept by the component's liveness");

public:
    explicit LookupCache(bool includeInactive = false) : includeInactive_(includeInactive) {}

    T* Find(const World& world) {
        if (world.serial() != serial_ || world.lookupStamp() != stamp_) {
            T* found = world.FindObjectOfType<T>(includeInactive_);
            found_ =
                found ? Handle<T>(found, static_cast<Component*>(found)->handle()) : Handle<T>{};
            serial_ = world.serial();
            stamp_ = world.lookupStamp();
        }
        return found_.get();
    }

private:
    Handle<T> found_;
    uint64_t serial_ = 0;
    uint64_t stamp_ = 0;
    bool includeInactive_;
};

} // namespace engine
