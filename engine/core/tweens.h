#pragma once
// Tween shortcuts on transforms. Each tween targets its object (kill by target
// with KillTweens) and stops quietly once the object is destroyed.
#include "engine/core/object.h"
#include "engine/tween/tween_engine.h"

namespace engine {

Tween DOMove(Transform& t, glm::vec3 to, float duration);
Tween DOMoveX(Transform& t, float to, float duration);
Tween DOMoveY(Transform& t, float to, float duration);
Tween DOMoveZ(Transform& t, float to, float duration);
Tween DOLocalMove(Transform& t, glm::vec3 to, float duration);
Tween DOLocalMoveX(Transform& t, float to, float duration);
Tween DOLocalMoveY(Transform& t, float to, float duration);
Tween DOScale(Transform& t, glm::vec3 to, float duration);
Tween DOScale(Transform& t, float to, float duration);
// Euler degrees, world or local; the shortest way, as quaternions blend.
Tween DORotate(Transform& t, glm::vec3 euler, float duration);
Tween DOLocalRotate(Transform& t, glm::vec3 euler, float duration);
Tween DOPunchScale(Transform& t, glm::vec3 strength, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchPosition(Transform& t, glm::vec3 strength, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOShakePosition(Transform& t, float duration, glm::vec3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, glm::vec3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, glm::vec3 strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);

// Ties any tween to an object's lifetime and to it as the kill target.
Tween& BindTo(Tween& tween, Object& obj);
// Kills every tween targeting the object (as DOKill).
int KillTweens(Object& obj, bool complete = false);

} // namespace engine
