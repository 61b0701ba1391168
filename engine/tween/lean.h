#pragma once
// The small tweening facade some menus are written against: value tweens with a
// callback, delayed calls and cancel by target. Everything runs on the current
// TweenEngine; the default ease here is Linear (the small library's default), and the
// returned handles take the usual settings (SetEase, SetDelay, OnComplete, SetTarget).
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/tween.h"

namespace engine::lean {

// Calls onUpdate with the value going from `from` to `to` over `time` seconds.
Tween Value(float from, float to, float time, std::function<void(float)> onUpdate);
Tween Value(glm::vec2 from, glm::vec2 to, float time, std::function<void(glm::vec2)> onUpdate);
Tween Value(glm::vec3 from, glm::vec3 to, float time, std::function<void(glm::vec3)> onUpdate);
Tween Value(glm::vec4 from, glm::vec4 to, float time, std::function<void(glm::vec4)> onUpdate);

// Calls fn once after `time` seconds.
Tween Delay(float time, std::function<void()> fn);

// Stops every tween of the target; callOnComplete jumps them to their end first.
// Returns how many were stopped.
int Cancel(const void* target, bool callOnComplete = false);

} // namespace engine::lean
