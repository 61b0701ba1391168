#pragma once
// Colour tints the game looks share. Each keeps its exact arithmetic: drawn
// colours are compared bit for bit between runs.
#include <glm/glm.hpp>

namespace games {

// The colour's rgb scaled by `f`, alpha kept (may leave 0..1).
glm::vec4 Shade(glm::vec4 c, float f);
// The same, each channel held at 1 at the most (a brightening that stays a colour).
glm::vec4 ShadeClamped(glm::vec4 c, float f);
// `a` moved a fraction `t` of the way to `b`, alpha too: a + (b - a) t.
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t);
// The rgb mixed a fraction `t` towards white, alpha kept.
glm::vec4 Lighten(glm::vec4 c, float t);
// The colour with another alpha.
glm::vec4 Alpha(glm::vec4 c, float a);

} // namespace games
