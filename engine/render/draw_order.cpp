/*
 * Gives each 2D renderer passed in a key of layer, order, depth and sequence and sorts the list by
 * it. DrawsBefore compares the four in turn, and a later one counts only when the earlier ones
 * tie.
 */
#include "engine/render/draw_order.h"

#include "engine/render/scene_renderer.h"
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <utility>

namespace engine {

DrawOrder2D DrawOrderOf(const Renderer2D& r, const CameraView& view, int sequence) {
    return {SortingLayers::Order(r.sortingLayerName), r.sortingOrder, view.Depth(r.sortPoint()),
            sequence};
}

bool DrawsBefore(const DrawOrder2D& a, const DrawOrder2D& b) {
    if (a.layer != b.layer)
        return a.layer < b.layer;
    if (a.order != b.order)
        return a.order < b.order;
    // The greater depth goes first, so nearer renderers cover farther ones.
    if (a.depth != b.depth)
        return a.depth > b.depth;
    return a.sequence < b.sequence;
}

void SortForDrawing(std::vector<Renderer2D*>& renderers, const CameraView& view) {
    // Keys are computed once, not per comparison. The index makes each key unique, so std::sort,
    // which is not stable, still keeps hierarchy order on ties.
    std::vector<std::pair<DrawOrder2D, Renderer2D*>> keyed;
    keyed.reserve(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i)
        keyed.push_back({DrawOrderOf(*renderers[i], view, static_cast<int>(i)), renderers[i]});
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        renderers[i] = keyed[i].second;
}

} // namespace engine
