/*
 * Turns anchors, pivot and size delta into rectangles and matrices by walking up the parents until
 * a root canvas supplies the screen size and scale. No result is cached: rect() and
 * LocalToScreen() recurse through parentRect() on each call, so a changed field shows in the next
 * query. RectIn(), PivotIn() and LocalMatrixIn() hold the layout maths for a given parent rect,
 * and the recursive queries build on them. SyncTransformIn() writes the pivot position to the
 * Transform and first takes outside moves of it back into anchoredPosition.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/math2d.h"

namespace engine::ui {

using namespace detail;

namespace {

glm::vec2 SizeOf(const Rect& r) {
    return {r.w, r.h};
}

// Root canvases cover the screen in canvas units.
bool RootCanvasOn(const Object& obj, const Canvas*& out) {
    // An object with a nested canvas fails this test and is laid out like any other element. `out`
    // is written only on success.
    const Canvas* c = obj.GetComponent<Canvas>();
    if (c && c->isRootCanvas()) {
        out = c;
        return true;
    }
    return false;
}

} // namespace

RectTransform& RectOf(Object& obj) {
    if (auto* rt = obj.GetComponent<RectTransform>())
        return *rt;
    return *obj.AddComponent<RectTransform>();
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}
glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot);
}
void RectTransform::setOffsetMin(glm::vec2 v) {
    // Moves the lower-left corner while the upper-right one stays put. With pivot 0.5, position 0
    // and size delta 100, offsetMin is -50; setting -30 gives d = 20, size delta 80 and position
    // 10, so offsetMax is still 50.
    glm::vec2 d = v - offsetMin();
    sizeDelta -= d;
    anchoredPosition += d * (glm::vec2(1.0f) - pivot);
}
void RectTransform::setOffsetMax(glm::vec2 v) {
    glm::vec2 d = v - offsetMax();
    sizeDelta += d;
    anchoredPosition += d * pivot;
}

RectTransform* RectTransform::parentRect() const {
    const Canvas* root = nullptr;
    if (RootCanvasOn(object(), root))
        return nullptr;
    // Ancestors without a RectTransform are stepped over, so the result may be several levels up.
    for (Object* p = object().parent(); p; p = p->parent())
        if (auto* rt = p->GetComponent<RectTransform>())
            return rt;
    return nullptr;
}

Canvas* RectTransform::canvas() const {
    return object().GetComponentInParent<Canvas>();
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* c = canvas();
    return c ? c->rootCanvas() : nullptr;
}

Rect RectTransform::RectIn(const Rect& p) const {
    // anchoredPosition plays no part, as the result is relative to the pivot. In a parent 1000
    // wide, anchors 0..1 with size delta -40 and pivot 0.5 give width 960 and x = -480.
    glm::vec2 amin = p.Min() + anchorMin * SizeOf(p);
    glm::vec2 amax = p.Min() + anchorMax * SizeOf(p);
    glm::vec2 size = amax - amin + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::PivotIn(const Rect& p) const {
    glm::vec2 amin = p.Min() + anchorMin * SizeOf(p);
    glm::vec2 amax = p.Min() + anchorMax * SizeOf(p);
    // The reference point lies between the anchors at the pivot's fraction: for anchors 0..1
    // across -500..500 and pivot 0.25 it is -250.
    return glm::mix(amin, amax, pivot) + anchoredPosition;
}

glm::mat3 RectTransform::LocalMatrixIn(const Rect& p) const {
    const Transform& t = transform();
    glm::vec3 s = t.localScale();
    // Most interface transforms are never turned: no Euler conversion for them.
    const glm::quat q = t.localRotation();
    // The test on w keeps an all-zero quaternion from passing as unrotated.
    const bool still = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w != 0.0f;
    const float angle = still ? 0.0f : Transform::ToEuler(q).z;
    // Read right to left: scale, then turn about the pivot, then move. Scaling after the turn
    // would skew a rotated element with uneven scale.
    glm::mat3 m = Translate(PivotIn(p));
    if (angle != 0.0f)
        m = m * Rotate(angle);
    return m * Scale({s.x, s.y});
}

Rect RectTransform::rect() const {
    const Canvas* root = nullptr;
    if (RootCanvasOn(object(), root)) {
        // Pixels divided by pixels per unit: 1080 pixels at scale 0.5 make 2160 units. The root's
        // own anchors and size delta are ignored.
        glm::vec2 size = root->screenSize() / root->scaleFactor();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    if (RectTransform* p = parentRect())
        return RectIn(p->rect());
    return RectIn(Rect{});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* p = parentRect();
    Rect pr = p ? p->rect() : Rect{};
    int i = axis == Axis::Horizontal ? 0 : 1;
    float span = (anchorMax[i] - anchorMin[i]) * (i == 0 ? pr.w : pr.h);
    // The anchors already contribute `span`. For size 960 between anchors 0..1 of a 1000-wide
    // parent the delta is -40; with both anchors at one point the span is 0 and the delta is the
    // size itself.
    sizeDelta[i] = size - span;
}

void RectTransform::SetSize(glm::vec2 size) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    // Top and right insets run against the axis, hence the negative offset below. Right edge,
    // inset 20, size 100, pivot 0.5: the pivot lands at -70 and the right side at -20 from the
    // parent's edge.
    bool end = edge == Edge::Top || edge == Edge::Right;
    float a = end ? 1.0f : 0.0f;
    anchorMin[axis] = a;
    anchorMax[axis] = a;
    sizeDelta[axis] = size;
    anchoredPosition[axis] =
        end ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
}

void RectTransform::SetAnchors(AnchorPreset preset, bool setPivot, bool setPosition) {
    // Size before the change, so a corner preset keeps the element's size.
    glm::vec2 oldSize = size();
    glm::vec2 lo{0.5f}, hi{0.5f};
    auto point = [&](float x, float y) { lo = hi = {x, y}; };
    switch (preset) {
    case AnchorPreset::TopLeft:
        point(0, 1);
        break;
    case AnchorPreset::Top:
        point(0.5f, 1);
        break;
    case AnchorPreset::TopRight:
        point(1, 1);
        break;
    case AnchorPreset::Left:
        point(0, 0.5f);
        break;
    case AnchorPreset::Center:
        point(0.5f, 0.5f);
        break;
    case AnchorPreset::Right:
        point(1, 0.5f);
        break;
    case AnchorPreset::BottomLeft:
        point(0, 0);
        break;
    case AnchorPreset::Bottom:
        point(0.5f, 0);
        break;
    case AnchorPreset::BottomRight:
        point(1, 0);
        break;
    case AnchorPreset::StretchTop:
        lo = {0, 1};
        hi = {1, 1};
        break;
    case AnchorPreset::StretchMiddle:
        lo = {0, 0.5f};
        hi = {1, 0.5f};
        break;
    case AnchorPreset::StretchBottom:
        lo = {0, 0};
        hi = {1, 0};
        break;
    case AnchorPreset::StretchLeft:
        lo = {0, 0};
        hi = {0, 1};
        break;
    case AnchorPreset::StretchCenter:
        lo = {0.5f, 0};
        hi = {0.5f, 1};
        break;
    case AnchorPreset::StretchRight:
        lo = {1, 0};
        hi = {1, 1};
        break;
    case AnchorPreset::Stretch:
        lo = {0, 0};
        hi = {1, 1};
        break;
    }
    anchorMin = lo;
    anchorMax = hi;
    if (setPivot) {
        // An axis with a single anchor puts the pivot on it, a stretched axis centres it:
        // StretchTop gives (0.5, 1).
        for (int i = 0; i < 2; ++i)
            pivot[i] = lo[i] == hi[i] ? lo[i] : 0.5f;
    }
    // Each axis is settled alone, so StretchTop fills the width but keeps the old height. With
    // setPosition false a stretched axis keeps its size delta, and its size then changes with the
    // new anchor span.
    for (int i = 0; i < 2; ++i) {
        if (lo[i] == hi[i]) {
            sizeDelta[i] = oldSize[i];
            if (setPosition)
                anchoredPosition[i] = 0;
        } else if (setPosition) {
            sizeDelta[i] = 0;
            anchoredPosition[i] = 0;
        }
    }
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    // Inset 20 gives delta -40, which the centred pivot splits into 20 units off each side.
    sizeDelta = glm::vec2(-2.0f * inset);
}

glm::vec2 RectTransform::localPosition2D() const {
    RectTransform* p = parentRect();
    return PivotIn(p ? p->rect() : Rect{});
}

glm::mat3 RectTransform::LocalToScreen() const {
    const Canvas* root = nullptr;
    if (RootCanvasOn(object(), root)) {
        float s = root->scaleFactor();
        // Puts the root's pivot at the same fraction of the screen, so the lower-left corner of
        // its rect falls on pixel (0, 0).
        return Translate(pivot * root->screenSize()) * Scale({s, s});
    }
    if (RectTransform* p = parentRect())
        return p->LocalToScreen() * LocalMatrixIn(p->rect());
    return LocalMatrixIn(Rect{});
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    glm::mat3 m = LocalToScreen();
    // A zero scale here or above leaves no inverse; the pivot, local (0, 0), stands in for the
    // answer.
    if (!Invertible(m))
        return glm::vec2(0.0f);
    return Apply(glm::inverse(m), screen);
}

std::array<glm::vec2, 4> RectTransform::GetScreenCorners() const {
    glm::mat3 m = LocalToScreen();
    Rect r = rect();
    return {Apply(m, {r.x, r.y}), Apply(m, {r.x, r.y + r.h}), Apply(m, {r.x + r.w, r.y + r.h}),
            Apply(m, {r.x + r.w, r.y})};
}

Rect RectTransform::screenRect() const {
    auto c = GetScreenCorners();
    // For a turned element this box is larger than the element itself.
    return Bounds(c.data(), 4);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::mat3 m = LocalToScreen();
    // Doesn't go through ScreenToLocal(): its fallback (0, 0) usually lies inside the rect, so a
    // collapsed element would count as hit.
    if (!Invertible(m))
        return false;
    return rect().Contains(Apply(glm::inverse(m), screen));
}

glm::vec2 RectTransform::lossyScreenScale() const {
    return AxisScale(LocalToScreen());
}

void RectTransform::SyncTransform() {
    RectTransform* p = parentRect();
    SyncTransformIn(p ? p->rect() : Rect{});
}

void RectTransform::SyncTransformIn(const Rect& parentRect) {
    Transform& t = transform();
    const void* parent = object().parent();
    glm::vec3 lp = t.localPosition();
    // On the first sync or under a new parent, the Transform's position isn't compared with
    // lastWritten_, so the layout wins and overwrites it.
    if (synced_ && parent == lastParent_) {
        glm::vec2 moved = glm::vec2(lp) - lastWritten_;
        // A script or tween moved the Transform: the layout follows.
        if (moved != glm::vec2(0.0f) && Finite(moved))
            anchoredPosition += moved;
    }
    // Must follow the pickup above, or the write below would erase the move. If the last write was
    // x = 10 and a tween set 25, anchoredPosition gains 15 and, in an unchanged parent, x stays
    // 25.
    glm::vec2 p = PivotIn(parentRect);
    if (!Finite(p))
        p = glm::vec2(0.0f);
    // z is passed through, as the layout only decides x and y.
    t.setLocalPosition({p.x, p.y, lp.z});
    lastWritten_ = p;
    lastParent_ = parent;
    synced_ = true;
}

} // namespace engine::ui
