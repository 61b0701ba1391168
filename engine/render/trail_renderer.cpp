/*
 * Remembers where an object has been and draws the path as a screen-space strip. LateUpdate drops
 * aged points from the front of points_ and appends new ones at the back, so the deque stays
 * ordered by age. Draw walks it from newest to oldest, starting at the live position while
 * emitting, and gives each point a width and colour by its age. Ages are measured against now_,
 * which OnEnable and LateUpdate copy from the world clock.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/render/strip2d.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

void TrailRenderer::Clear() {
    points_.clear();
    // With no last point, the next emitting LateUpdate adds one wherever the object is, instead of
    // measuring from the old place.
    lastAdded_.reset();
}

glm::vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("TrailRenderer: GetPosition index " + std::to_string(index) +
                     " out of range (count " + std::to_string(positionCount()) + ")");
        return glm::vec3(0.0f);
    }
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::OnEnable() {
    now_ = world().clock().time;
}

void TrailRenderer::LateUpdate() {
    now_ = world().clock().time;
    const double life = std::max(0.0f, std::isfinite(time) ? time : 0.0f);
    // Checking the front is enough because births are in ascending order. This runs before the
    // emitting test, so a trail that has stopped emitting still fades away.
    while (!points_.empty() && now_ - points_.front().born > life)
        points_.pop_front();
    if (!emitting)
        return;
    const glm::vec3 head = transform().position();
    const float step = std::max(0.0f, std::isfinite(minVertexDistance) ? minVertexDistance : 0.0f);
    // Measured from the last point added even when it has aged out, so an object
    // standing still leaves no trail; the slack keeps a steady step equal to the
    // distance from being lost to rounding.
    if (!lastAdded_ || glm::distance(*lastAdded_, head) >= std::max(step * 0.9999f, 1e-5f)) {
        points_.push_back({head, now_});
        lastAdded_ = head;
    }
}

RenderBounds TrailRenderer::bounds() const {
    if (points_.empty())
        return {transform().position(), glm::vec3(0.0f)};
    // Starts from the live position, which may lie beyond the newest stored point by up to about
    // one step.
    glm::vec3 lo = transform().position(), hi = lo;
    for (const Point& p : points_) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
    }
    const float pad = std::max(startWidth, endWidth) * 0.5f;
    return RenderBounds::FromMinMax(lo - glm::vec3(pad, pad, 0), hi + glm::vec3(pad, pad, 0));
}

void TrailRenderer::Draw(SceneDrawContext& ctx) {
    if (points_.empty())
        return;
    // The floor avoids dividing by zero when time is 0.
    const float life = std::max(1e-6f, time);
    std::vector<gfx::StripPoint> pts;
    pts.reserve(points_.size() + 1);
    glm::vec2 lo(1e30f), hi(-1e30f);
    auto add = [&](glm::vec3 world, double born) {
        glm::vec3 s;
        if (!ctx.view.Project(world, s) || !ctx.view.InDepthRange(s.z))
            return false;
        const float t = std::clamp(static_cast<float>((now_ - born) / life), 0.0f, 1.0f);
        // With widths 1 to 0 and time 5, a point aged 2 has t = 0.4 and width 0.6, which is 60
        // pixels at 100 pixels per unit.
        const float w = (startWidth + (endWidth - startWidth) * t) * ctx.view.PixelsPerUnit(s.z);
        pts.push_back({glm::vec2(s), w, colorGradient.Evaluate(t)});
        lo = glm::min(lo, glm::vec2(s) - w);
        hi = glm::max(hi, glm::vec2(s) + w);
        return true;
    };
    // Head first, so the strip runs from the object back along its path.
    if (emitting && !add(transform().position(), now_))
        return;
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        if (!add(it->position, it->born))
            return;
    if (pts.size() < 2 || !ctx.view.Touches(lo, hi))
        return;
    // The scratch buffers belong to the context and are shared, so they are emptied before this
    // strip is appended.
    ctx.scratch.Clear();
    gfx::AppendStrip(ctx.scratch, pts, false, 1.0f / ctx.view.outputScale());
    ctx.renderer.DrawTriangles(ctx.scratch.vertices, ctx.scratch.indices);
}

} // namespace engine
