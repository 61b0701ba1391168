#pragma once
// Oxbe's self-creating component: the first access makes a persistent object
// "----------<T>----------" carrying the one T. A T placed in a scene by hand is
// not picked up.
#include "foundation/oxbe/detail/short_type_name.h"

#include "engine/core/world.h"

#include <string>
#include <string_view>

namespace Oxbe {

namespace detail {
// Logs "<name> Initialized." in blue.
void LogScriptonInitialized(const std::string& objectName);
engine::World* ScriptonWorld(std::string_view typeName);
} // namespace detail

template <class T> class Scripton : public engine::Component {
public:
    static constexpr std::string_view pattern = "----------";

    // Reads empty once its object has been destroyed.
    inline static engine::Handle<T> _instance;

    // The one T, made on first access; null (logged) with no running world.
    static T* instance() {
        if (T* t = _instance.get())
            return t;
        const std::string shortName = detail::ShortTypeName(typeid(T));
        engine::World* world = detail::ScriptonWorld(shortName);
        if (!world)
            return nullptr;
        engine::Object* host =
            world->CreateObject(std::string(pattern) + shortName + std::string(pattern));
        T* made = host->AddComponent<T>();
        _instance = made->template handleAs<T>();
        world->DontDestroyOnLoad(host);
        return made;
    }

    // Makes the instance when there is none and logs its object's name.
    static void Init() {
        if (_instance)
            return;
        if (T* t = instance())
            detail::LogScriptonInitialized(t->name());
    }
};

} // namespace Oxbe
