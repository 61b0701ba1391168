/*
 * Scrolls by changing only content->anchoredPosition, whether from a drag, the wheel, a normalised
 * position or LateUpdate(). ContentBounds() expresses the content in the view's units, and
 * OutOfBounds() turns that into the correction that the movement code adds to stay in range. Drag
 * events place the content directly; meanwhile LateUpdate() measures its speed, and after release
 * it uses that speed for inertia or springs the content back. LateUpdate() also reports changes,
 * by comparing the position with the one it stored a frame earlier.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/detail/math2d.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

using namespace detail;

namespace {

// Critically damped spring toward `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the elasticity is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays bounded for long frames. With smooth time 0.1 and dt 0.05, x
    // = 1 and e is about 0.368.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that passes the target is cut to it and the speed dropped, so the spring doesn't
    // swing around the edge.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

} // namespace

RectTransform& ScrollRect::viewRect() const {
    return viewport ? *viewport : RectOf(object());
}

Rect ScrollRect::ContentBounds() const {
    if (!content)
        return {};
    RectTransform& view = viewRect();
    glm::mat3 toView = glm::mat3(1.0f);
    glm::mat3 vm = view.LocalToScreen();
    // Going through the screen accounts for scales and rects between content and view. If the view
    // has no inverse, the identity stays and the content's own units are used.
    if (Invertible(vm))
        toView = glm::inverse(vm) * content->LocalToScreen();
    Rect r = content->rect();
    glm::vec2 c[4] = {Apply(toView, r.Min()), Apply(toView, {r.x, r.y + r.h}),
                      Apply(toView, r.Max()), Apply(toView, {r.x + r.w, r.y})};
    Rect b = Bounds(c, 4);
    // Content smaller than the view is padded out around its pivot.
    Rect v = view.rect();
    glm::vec2 pivot = content->pivot;
    if (b.w < v.w) {
        float d = v.w - b.w;
        b.x -= d * pivot.x;
        b.w = v.w;
    }
    if (b.h < v.h) {
        // Content 400 high in a view of 1200 with pivot y = 1 gets all 800 added below, so its top
        // stays aligned with the view's top. The padded size equals the view's, leaving nothing to
        // scroll.
        float d = v.h - b.h;
        b.y -= d * pivot.y;
        b.h = v.h;
    }
    return b;
}

glm::vec2 ScrollRect::OutOfBounds(glm::vec2 delta) const {
    glm::vec2 off{0.0f};
    if (!content || movementType == MovementType::Unrestricted)
        return off;
    Rect v = viewRect().rect();
    Rect b = ContentBounds();
    // Tests the bounds as if already moved by `delta`. The result is what to add to get back: a
    // left edge 30 units inside the view gives -30. Padded bounds are at least as large as the
    // view, so only one side per axis can be open.
    glm::vec2 lo = b.Min() + delta, hi = b.Max() + delta;
    if (horizontal) {
        if (lo.x > v.x)
            off.x = v.x - lo.x;
        else if (hi.x < v.x + v.w)
            off.x = v.x + v.w - hi.x;
    }
    if (vertical) {
        if (hi.y < v.y + v.h)
            off.y = v.y + v.h - hi.y;
        else if (lo.y > v.y)
            off.y = v.y - lo.y;
    }
    return off;
}

bool ScrollRect::isMoving() const {
    return !dragging_ && (velocity_ != glm::vec2(0.0f) || OutOfBounds() != glm::vec2(0.0f));
}

glm::vec2 ScrollRect::normalizedPosition() const {
    if (!content)
        return glm::vec2(0.0f);
    Rect v = viewRect().rect();
    Rect b = ContentBounds();
    glm::vec2 out;
    for (int i = 0; i < 2; ++i) {
        float hidden = (i == 0 ? b.w - v.w : b.h - v.h);
        float gap = (i == 0 ? v.x - b.x : v.y - b.y);
        // With 800 units hidden and the content's bottom 800 below the view's, the result is 1,
        // the top of the list. Nothing is clamped, so a stretched view reports values outside
        // 0..1. When nothing is hidden, the sign of the gap picks 0 or 1 and avoids a division by
        // zero.
        out[i] = std::abs(hidden) < 1e-4f ? (gap > 0 ? 1.0f : 0.0f) : gap / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    if (!content || !std::isfinite(x))
        return;
    Rect v = viewRect().rect();
    Rect b = ContentBounds();
    // The inverse of normalizedPosition(): with 800 hidden, 0.25 puts the content's left edge 200
    // left of the view's. Values outside 0..1 are accepted.
    float target = v.x - x * (b.w - v.w);
    content->anchoredPosition.x += target - b.x;
    // Otherwise leftover inertia would carry the content away from the position just set.
    velocity_.x = 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    if (!content || !std::isfinite(y))
        return;
    Rect v = viewRect().rect();
    Rect b = ContentBounds();
    float target = v.y - y * (b.h - v.h);
    content->anchoredPosition.y += target - b.y;
    velocity_.y = 0;
}

ScrollRect* ScrollRect::Forward() const {
    for (Object* p = object().parent(); p; p = p->parent())
        if (auto* s = p->GetComponent<ScrollRect>(); s && s->isActiveAndEnabled())
            return s;
    return nullptr;
}

float ScrollRect::Rubber(float over, float viewSize) const {
    if (viewSize <= 0)
        return 0;
    // Resistance grows with the pull and the result never reaches viewSize: in a view of 1000, a
    // pull of 100 shows about 52 and a pull of 1000 about 355.
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize *
           (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData& e) {
    velocity_ = glm::vec2(0.0f);
    // The view above may yet receive this drag, so its inertia stops at the press too.
    if (ScrollRect* p = Forward())
        p->OnInitializePotentialDrag(e);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    // A target left from an earlier drag would swallow this one's events.
    handedTo_.reset();
    glm::vec2 d = e.position - e.pressPosition;
    // One-axis views pass drags that run mostly across their axis up the tree.
    bool across = (horizontal && !vertical && std::abs(d.y) > std::abs(d.x)) ||
                  (vertical && !horizontal && std::abs(d.x) > std::abs(d.y));
    // An exact diagonal stays here, and so does a crosswise drag with no enabled scroll view
    // above. The receiver runs the same test and may pass the drag further up.
    if (across) {
        if (ScrollRect* p = Forward()) {
            handedTo_ = p->handleAs<ScrollRect>();
            p->OnBeginDrag(e);
            return;
        }
    }
    if (!content)
        return;
    dragging_ = true;
    // From the press point, so the content stays under the finger after the slop.
    pointerStartLocal_ = viewRect().ScreenToLocal(e.pressPosition);
    contentStart_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (ScrollRect* p = handedTo_.get()) {
        p->OnDrag(e);
        return;
    }
    if (!dragging_ || !content)
        return;
    glm::vec2 local = viewRect().ScreenToLocal(e.position);
    // Measured from the start of the drag, not added up frame by frame, so clamping and rubber
    // leave no lasting offset under the finger.
    glm::vec2 pos = contentStart_ + (local - pointerStartLocal_);
    if (!horizontal)
        pos.x = content->anchoredPosition.x;
    if (!vertical)
        pos.y = content->anchoredPosition.y;
    glm::vec2 off = OutOfBounds(pos - content->anchoredPosition);
    // Clamps to the edge first; elastic views then give part of it back. Pulled 100 past the edge
    // of a 1000-unit view, `off` is -100 and the content ends 52 past it.
    pos += off;
    if (movementType == MovementType::Elastic) {
        Rect v = viewRect().rect();
        if (off.x != 0)
            pos.x -= Rubber(off.x, v.w);
        if (off.y != 0)
            pos.y -= Rubber(off.y, v.h);
    }
    MoveContent(pos - content->anchoredPosition);
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
    if (ScrollRect* p = handedTo_.get()) {
        p->OnEndDrag(e);
        handedTo_.reset();
        return;
    }
    // velocity_ is kept, and LateUpdate() carries on from it.
    dragging_ = false;
}

void ScrollRect::Scroll(float notches) {
    if (!content || dragging_ || !std::isfinite(notches) || notches == 0)
        return;
    const float step = notches * scrollSensitivity;
    // A vertical list's start is its top; a horizontal one's is its left.
    glm::vec2 delta = vertical ? glm::vec2(0.0f, -step) : glm::vec2(horizontal ? step : 0.0f, 0.0f);
    // Stops at the edge with no rubber, even in elastic views.
    delta += OutOfBounds(delta);
    velocity_ = glm::vec2(0.0f);
    MoveContent(delta);
}

void ScrollRect::MoveContent(glm::vec2 delta) {
    if (!content || delta == glm::vec2(0.0f) || !Finite(delta))
        return;
    content->anchoredPosition += delta;
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    float dt = Time::unscaledDeltaTime();
    glm::vec2 pos = content->anchoredPosition;
    // Guards the division by dt below; a frame with no time passed still reports changes at the
    // end.
    if (dt > 0) {
        glm::vec2 off = OutOfBounds();
        if (!dragging_ && (off != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
            for (int i = 0; i < 2; ++i) {
                // Each axis picks its own mode, so one can spring back while the other glides. The
                // spring also works with inertia off.
                if (movementType == MovementType::Elastic && off[i] != 0) {
                    float v = velocity_[i];
                    float target = pos[i] + off[i];
                    pos[i] = SmoothDamp(pos[i], target, v, elasticity, dt);
                    if (std::abs(v) < 1)
                        v = 0;
                    // The spring only nears its target: land on it once close.
                    if (std::abs(target - pos[i]) < 0.05f && v == 0)
                        pos[i] = target;
                    velocity_[i] = v;
                } else if (inertia) {
                    // Raising the rate to dt makes the slowdown independent of the frame rate:
                    // 0.135 keeps about 96.7% per frame at 60 fps. Below 1 unit per second the
                    // speed is cut to zero, since decay alone would never end.
                    velocity_[i] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                    if (std::abs(velocity_[i]) < 1)
                        velocity_[i] = 0;
                    pos[i] += velocity_[i] * dt;
                } else {
                    velocity_[i] = 0;
                }
            }
            if (!horizontal)
                velocity_.x = 0, pos.x = content->anchoredPosition.x;
            if (!vertical)
                velocity_.y = 0, pos.y = content->anchoredPosition.y;
            // Also brings content back at once if it was already outside.
            if (movementType == MovementType::Clamped)
                pos += OutOfBounds(pos - content->anchoredPosition);
            MoveContent(pos - content->anchoredPosition);
        }
        if (dragging_ && inertia) {
            // Relies on prevContentPos_ still holding last frame's position. Blending smooths
            // uneven finger movement: a 1/60 s frame takes a sixth of the new speed, one of 0.1 s
            // or more takes all of it.
            glm::vec2 nv = (content->anchoredPosition - prevContentPos_) / dt;
            velocity_ = glm::mix(velocity_, nv, std::min(1.0f, dt * 10.0f));
        }
        if (!Finite(velocity_))
            velocity_ = glm::vec2(0.0f);
    }
    // Catches a move from any source, at most once per frame. The position is stored after the
    // call, so a listener that moves the content doesn't trigger another event for it.
    if (content->anchoredPosition != prevContentPos_)
        onValueChanged.Invoke(normalizedPosition());
    prevContentPos_ = content->anchoredPosition;
}

} // namespace engine::ui
