#pragma once
// A wide line whose width and colour change along it (line and trail renderers):
// mitred joins, flat ends and a soft fringe fading to transparent.
#include "engine/render/geometry2d.h"

#include <span>

namespace engine::gfx {

struct StripPoint {
    glm::vec2 position{0.0f};
    float width = 1;
    glm::vec4 colour{1.0f};
};

// Points closer than a thousandth of a unit to the previous one are skipped.
// Widths below `fringe` fade the colour instead of thinning further.
void AppendStrip(Mesh2D& out, std::span<const StripPoint> points, bool closed, float fringe);

} // namespace engine::gfx
