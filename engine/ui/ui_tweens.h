#pragma once
// Tween shortcuts for interface elements. Each tween targets the element's object
// (KillTweens(object) stops it) and ends quietly once the object is destroyed.
#include "engine/core/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Slider;

Tween DOColor(Graphic& g, glm::vec4 to, float duration);
Tween DOFade(Graphic& g, float toAlpha, float duration);
Tween DOFade(CanvasGroup& group, float toAlpha, float duration);
Tween DOFillAmount(Image& image, float to, float duration);
Tween DOAnchorPos(RectTransform& rt, glm::vec2 to, float duration, bool snapping = false);
Tween DOAnchorPosX(RectTransform& rt, float to, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform& rt, float to, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform& rt, glm::vec2 to, float duration, bool snapping = false);
Tween DOScale(RectTransform& rt, glm::vec3 to, float duration);
Tween DOScale(RectTransform& rt, float to, float duration);
Tween DOValue(Slider& slider, float to, float duration);

} // namespace engine::ui
