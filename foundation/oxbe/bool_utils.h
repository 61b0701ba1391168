#pragma once
// Tests on colours, points and references.
#include "engine/log/log.h"

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Oxbe {

class Bool {
public:
    // Each channel times acurate, truncated toward zero, is the same int.
    static bool ColorCompare(const glm::vec4& a, const glm::vec4& b, int acurate);
    // Only x and y count.
    static bool insideCircle(float radius, const glm::vec3& from, const glm::vec3& to);

    // True when the interface hit test of `eventSystem` at the screen point finds
    // any element, whatever other fingers or the mouse do. The event system answers
    // RaycastAll(point) with the elements hit; a missing one is logged and hits
    // nothing.
    template <class EventSystem>
    static bool IsPointerOverUIObject(const EventSystem* eventSystem, const glm::vec2& position) {
        if (!eventSystem) {
            engine::Log::Error("Oxbe.Bool.IsPointerOverUIObject: no event system");
            return false;
        }
        return !eventSystem->RaycastAll(position).empty();
    }
    template <class EventSystem>
    static bool IsPointerOverUIObject(const EventSystem* eventSystem, float x, float y) {
        return IsPointerOverUIObject(eventSystem, glm::vec2(x, y));
    }

    // True for an empty reference; plain values are never empty.
    template <class T>
    requires(!std::is_pointer_v<T>) static bool nullPtr(const T&) { return false; }
    template <class T> static bool nullPtr(const T* value) { return value == nullptr; }
    template <class T> static bool nullPtr(const std::shared_ptr<T>& value) { return !value; }
    // An array is empty when it is missing or has no elements.
    template <class T> static bool nullPtr(const std::vector<T>* value) {
        return value == nullptr || value->empty();
    }
    // The callback runs after the test in every case.
    template <class T> static bool nullPtr(const T& value, const std::function<void()>& callback) {
        bool result = nullPtr(value);
        if (callback)
            callback();
        return result;
    }
    template <class T>
    static bool nullPtr(const std::vector<T>* value, const std::function<void(bool)>& callback) {
        bool result = nullPtr(value);
        if (callback)
            callback(result);
        return result;
    }
};

} // namespace Oxbe
