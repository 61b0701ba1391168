#pragma once
// The rectangle of an interface element inside its parent's rectangle: anchors
// (0..1 of the parent), a pivot (0..1 of its own size), an anchored position and
// a size delta. Units are canvas units; the canvas maps them to screen pixels.
// The object's Transform supplies the local scale and the z rotation; its local
// position mirrors the anchored layout (a write to it moves the element).
#include "engine/core/component.h"
#include "engine/render/types.h"

#include <array>
#include <glm/glm.hpp>

namespace engine::ui {

using Rect = gfx::Rect;
class Canvas;

enum class Axis { Horizontal, Vertical };
enum class Edge { Left, Right, Top, Bottom };

// Anchor presets: a corner, an edge midpoint or the centre (size kept), or a
// stretch along one or both axes.
enum class AnchorPreset {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    StretchTop,    // full width, along the top edge
    StretchMiddle, // full width, vertically centred
    StretchBottom, // full width, along the bottom edge
    StretchLeft,   // full height, along the left edge
    StretchCenter, // full height, horizontally centred
    StretchRight,  // full height, along the right edge
    Stretch,       // fills the parent
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f}; // pivot relative to the anchors' reference point
    glm::vec2 sizeDelta{100.0f};      // size minus the anchors' span

    // Edges relative to the anchors (lower-left and upper-right corner offsets).
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void setOffsetMin(glm::vec2 v);
    void setOffsetMax(glm::vec2 v);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    glm::vec2 size() const { return {rect().w, rect().h}; }
    // Keeps anchors and pivot; changes sizeDelta so the size on `axis` is `size`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(glm::vec2 size);
    // Anchors to one parent edge at `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Applies a preset. setPivot: the pivot follows the anchors; setPosition:
    // the anchored position is reset to zero (and a stretch fills its span).
    void SetAnchors(AnchorPreset preset, bool setPivot = true, bool setPosition = true);
    // Fills the parent minus `inset` canvas units on every side.
    void Stretch(float inset = 0.0f);

    RectTransform* parentRect() const; // null at a canvas root or outside any canvas
    Canvas* canvas() const;            // the nearest canvas at or above this element
    Canvas* rootCanvas() const;        // the top canvas of the hierarchy

    // Pivot position in the parent's local space (what the Transform mirrors).
    glm::vec2 localPosition2D() const;
    // Local units -> logical screen pixels (bottom-left origin, y up).
    glm::mat3 LocalToScreen() const;
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;
    // Corners on screen: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> GetScreenCorners() const;
    // Axis-aligned screen bounds of the corners.
    Rect screenRect() const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // Screen pixels per local unit (canvas scale times the scales above).
    glm::vec2 lossyScreenScale() const;

    // The same, given the parent's rect (layout passes walk top-down with it).
    Rect RectIn(const Rect& parentRect) const;
    glm::vec2 PivotIn(const Rect& parentRect) const;
    glm::mat3 LocalMatrixIn(const Rect& parentRect) const; // local -> parent local

    // Writes the layout into the Transform's local position; picks up a write the
    // Transform got since the last sync as a move of anchoredPosition.
    void SyncTransform();
    void SyncTransformIn(const Rect& parentRect);

private:
    glm::vec2 lastWritten_{0.0f};
    const void* lastParent_ = nullptr;
    bool synced_ = false;
};

// The rect transform of an object, added when missing.
RectTransform& RectOf(Object& obj);

} // namespace engine::ui
