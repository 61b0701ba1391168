#pragma once
// A critically damped approach to a target: the spring that reaches it fastest
// without overshooting, for a given smoothing time. `velocity` carries the state
// between calls; there is no speed limit.
#include <algorithm>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

namespace detail {

inline float SpringDot(glm::vec2 a, glm::vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float SpringDot(glm::vec3 a, glm::vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <class V> V Spring(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V change = current - target;
    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    V out = target + (change + temp) * decay;
    // Never past the target: that would be an overshoot the spring does not make.
    if (SpringDot(target - current, out - target) > 0.0f) {
        out = target;
        velocity = V(0.0f);
    }
    return out;
}

} // namespace detail

inline glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity,
                            float smoothTime, float deltaTime) {
    return detail::Spring(current, target, velocity, smoothTime, deltaTime);
}

// The same spring in space (each axis alike) and on one number.
inline glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity,
                            float smoothTime, float deltaTime) {
    return detail::Spring(current, target, velocity, smoothTime, deltaTime);
}

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime) {
    glm::vec2 v{velocity, 0.0f};
    const float out =
        detail::Spring(glm::vec2(current, 0.0f), glm::vec2(target, 0.0f), v, smoothTime, deltaTime)
            .x;
    velocity = v.x;
    return out;
}

} // namespace engine
