/*
 * Draws text straight onto its object's plane by setting a plane-to-screen transform on the
 * renderer for the duration of the call. Draw measures the text first and keeps the result in
 * measured_, which bounds then reads. Both place the block with AnchorOffset, so the drawn and
 * reported rectangles agree.
 */
#include "engine/render/world_text.h"

#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"

#include <cmath>

namespace engine {

glm::vec2 AnchorOffset(gfx::TextAnchor anchor, glm::vec2 size) {
    // Depends on the order of TextAnchor: three columns per row, upper row first. LowerRight is 8,
    // so col 2 and row 2, and a 4 x 2 block gets (-4, 0); UpperLeft gets (0, -2).
    const int a = static_cast<int>(anchor);
    const int col = a % 3, row = a / 3; // row 0 = upper
    return {-size.x * 0.5f * static_cast<float>(col),
            -size.y * (1.0f - 0.5f * static_cast<float>(row))};
}

float WorldText::emSize() const {
    const float em = fontSize * characterSize / 10.0f;
    return std::isfinite(em) && em > 0 ? em : 0.0f;
}

RenderBounds WorldText::bounds() const {
    const glm::vec2 off = AnchorOffset(anchor, measured_);
    const glm::mat4 m = transform().localToWorld();
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (glm::vec2 c :
         {off, off + glm::vec2(measured_.x, 0), off + measured_, off + glm::vec2(0, measured_.y)}) {
        glm::vec3 p(m * glm::vec4(c, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return RenderBounds::FromMinMax(lo, hi);
}

void WorldText::Draw(SceneDrawContext& ctx) {
    const float em = emSize();
    if (text.empty() || em <= 0 || color.a <= 0)
        return;
    glm::mat3 plane;
    float depth = 0;
    if (!ctx.view.PlaneToScreen(transform().localToWorld(), plane, depth))
        return;
    gfx::TextStyle style;
    style.size = em;
    style.colour = color;
    style.bold = bold;
    style.anchor = anchor;
    style.wrap = false;
    style.richText = richText;
    style.lineSpacing = lineSpacing;
    ctx.renderer.SetTransform(plane);
    gfx::TextRenderer& tr = ctx.renderer.Text();
    // Measured before the visibility test, so bounds stays current even for text outside the view.
    measured_ = tr.Measure(text, style);
    const glm::vec2 off = AnchorOffset(anchor, measured_);
    // A generous reach around the anchor on each screen axis, valid under rotation: with off.x =
    // -2 and width 4 it allows 6 units along the plane's x axis.
    const glm::vec2 reach = glm::abs(glm::vec2(plane[0])) * (std::abs(off.x) + measured_.x) +
                            glm::abs(glm::vec2(plane[1])) * (std::abs(off.y) + measured_.y);
    if (ctx.view.Touches(glm::vec2(plane[2]) - reach, glm::vec2(plane[2]) + reach))
        tr.Draw(text, {off.x, off.y, measured_.x, measured_.y}, style);
    // Reset even when the text was culled, or later draws would land on this plane.
    ctx.renderer.SetTransform(glm::mat3(1.0f));
}

} // namespace engine
