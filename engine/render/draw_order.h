#pragma once
// The order 2D renderers are drawn in through one camera: sorting layer, then
// sortingOrder, then depth (farther first), then hierarchy order. What is drawn
// last is on top (and is what a finger picks).
#include "engine/render/scene_view.h"

#include <vector>

namespace engine {

class Renderer2D;

struct DrawOrder2D {
    int layer = 0;
    int order = 0;
    float depth = 0;
    int sequence = 0; // hierarchy position
};

DrawOrder2D DrawOrderOf(const Renderer2D& renderer, const CameraView& view, int sequence);
bool DrawsBefore(const DrawOrder2D& a, const DrawOrder2D& b);
// Sorts renderers given in hierarchy order into drawing order.
void SortForDrawing(std::vector<Renderer2D*>& renderers, const CameraView& view);

} // namespace engine
