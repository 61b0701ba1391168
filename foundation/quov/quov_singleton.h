#pragma once
// The Quov framework's per-scene single instance: the accessor finds or creates
// one; every copy that wakes takes the reference (the last one wins).
#include "foundation/utils/detail/singleton_lookup.h"

template <class T> class QuovSingletonMB : public engine::Component {
public:
    static T* Instance() { return Tools::detail::FindOrCreate(instance_, true); }

protected:
    // The creation hook; subclasses that override it call this first.
    void Awake() override { instance_ = Tools::detail::HandleOf(dynamic_cast<T*>(this)); }

private:
    inline static engine::Handle<T> instance_;
};
