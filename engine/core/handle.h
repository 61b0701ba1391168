#pragma once
// Generation-checked references: a handle to an object or component that has
// been destroyed reads as empty instead of dangling.
#include <memory>

namespace engine {

// Shared liveness token owned by every object and component.
struct Life {};

template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* ptr, const std::shared_ptr<Life>& life) : ptr_(ptr), life_(life) {}
    template <class U> Handle(const Handle<U>& other) : ptr_(other.ptr_), life_(other.life_) {}
    // `ptr` living exactly as long as what `owner` refers to (a part of it).
    template <class U> Handle(T* ptr, const Handle<U>& owner) : ptr_(ptr), life_(owner.life_) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    template <class U> friend class Handle;
    T* ptr_ = nullptr;
    std::weak_ptr<Life> life_;
};

} // namespace engine
