#pragma once
// A critically damped approach to a target: the spring that reaches it fastest
// without overshooting, for a given smoothing time. `velocity` carries the state
// between calls; there is no speed limit.
#include <algorithm>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

inline glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity,
                            float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec2 change = current - target;
    const glm::vec2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec2 out = target + (change + temp) * decay;
    // Never past the target: that would be an overshoot the spring does not make.
    const glm::vec2 toTarget = target - current;
    const glm::vec2 toOut = out - target;
    if (toTarget.x * toOut.x + toTarget.y * toOut.y > 0.0f) {
        out = target;
        velocity = deltaTime > 0.0f ? (out - target) / deltaTime : glm::vec2(0.0f);
    }
    return out;
}

// The same spring on one number and in space (each axis alike).
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime) {
    glm::vec2 v{velocity, 0.0f};
    const float out =
        SmoothDamp(glm::vec2(current, 0.0f), glm::vec2(target, 0.0f), v, smoothTime, deltaTime).x;
    velocity = v.x;
    return out;
}

inline glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity,
                            float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 out = target + (change + temp) * decay;
    const glm::vec3 toTarget = target - current;
    const glm::vec3 toOut = out - target;
    if (toTarget.x * toOut.x + toTarget.y * toOut.y + toTarget.z * toOut.z > 0.0f) {
        out = target;
        velocity = glm::vec3(0.0f);
    }
    return out;
}

} // namespace engine
