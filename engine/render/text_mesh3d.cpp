/*
 * Turns a string into one textured quad for the 3D pass. Collect drops text that can't be seen,
 * chooses a raster density from the view, has the text renderer bake the image and appends the
 * quad to the draw list. The baked size is kept in size_, which bounds reads, so both work from
 * the same anchor arithmetic and describe the same rectangle.
 */
#include "engine/render/text_mesh3d.h"

#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/render/world_text.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// A non-finite or non-positive product becomes 0, which Collect treats as nothing to draw; its
// divisions by em rely on that.
float TextMesh3D::emSize() const {
    const float em = fontSize * characterSize / 10.0f;
    return std::isfinite(em) && em > 0 ? em : 0.0f;
}

RenderBounds TextMesh3D::bounds() const {
    // Centre of the block relative to the anchor point: a 4 x 2 block anchored UpperLeft gives (0,
    // -2) + (2, 1) = (2, -1).
    const glm::vec2 off = AnchorOffset(anchor, size_) + size_ * 0.5f;
    const glm::mat4 m = transform().localToWorld();
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        glm::vec3 p(m * glm::vec4(off + c * size_ * 0.5f, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return RenderBounds::FromMinMax(lo, hi);
}

void TextMesh3D::Collect(SceneDrawContext& ctx, std::vector<gfx::MeshDraw>& out) {
    const float em = emSize();
    if (text.empty() || em <= 0 || color.a <= 0)
        return;
    const glm::mat4 model = transform().localToWorld();
    const float depth = ctx.view.Depth(glm::vec3(model[3]));
    if (!ctx.view.InDepthRange(depth))
        return;
    // Raster pixels per local unit near the shown size, in quarter-octave steps
    // so a moving text re-bakes rarely; em kept between 8 and 256 raster pixels.
    const float scale =
        std::max(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])));
    float ppu = ctx.view.PixelsPerUnit(depth) * ctx.view.outputScale() * scale;
    ppu = std::clamp(ppu, 8.0f / em, 256.0f / em);
    // Rounds up to the next step, so the texture is not coarser than the clamped density: 100
    // becomes 2^6.75, about 107.6.
    ppu = std::exp2(std::ceil(std::log2(ppu) * 4.0f) / 4.0f);

    gfx::TextStyle style;
    style.size = em;
    style.colour = color;
    style.bold = bold;
    style.anchor = anchor;
    style.wrap = false;
    style.richText = richText;
    gfx::BakedText baked = ctx.renderer.Text().Bake(text, style, glm::vec2(0.0f), ppu);
    if (!baked.texture)
        return;
    // Stored only after a successful bake; a failed one leaves the previous bounds in place.
    size_ = baked.size;
    const glm::vec2 centre = AnchorOffset(anchor, size_) + size_ * 0.5f;
    gfx::MeshDraw d;
    d.mesh = Meshes::Quad().get(); // shared and immutable: outlives the frame
    d.model = glm::scale(glm::translate(model, glm::vec3(centre, 0.0f)),
                         glm::vec3(size_.x, size_.y, 1.0f));
    d.material.texture = baked.texture;
    d.material.shading = shading;
    d.material.doubleSided = true;
    out.push_back(d);
}

} // namespace engine
