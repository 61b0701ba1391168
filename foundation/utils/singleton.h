#pragma once
// Per-scene single instance: the accessor finds or creates one; every copy that
// wakes takes the reference (the last one wins) and earlier copies stay alive.
//
//   class BrellController : public Tools::Singleton<BrellController> { ... };
//   Tools::Singleton<BrellController>::Instance()   // also finds a derived game
#include "foundation/utils/detail/singleton_lookup.h"

namespace Tools {

template <class T> class Singleton : public engine::Component {
public:
    static T* Instance() { return detail::FindOrCreate(instance_, true); }

protected:
    // The creation hook; subclasses that override it call this first.
    void Awake() override { instance_ = detail::HandleOf(dynamic_cast<T*>(this)); }

private:
    inline static engine::Handle<T> instance_;
};

} // namespace Tools
