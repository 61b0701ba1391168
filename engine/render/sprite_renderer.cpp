/*
 * Draws a flat sprite by projecting its object's plane to the screen and handing the renderer a
 * matrix for the unit square. Draw rejects sprites that would not show before it asks the cache
 * for anything, then picks a shape raster to suit the projected size. Negative sizes mirror the
 * sprite, as the flips do.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"

#include <algorithm>
#include <cmath>

namespace engine {

RenderBounds SpriteRenderer::bounds() const {
    // All four corners are transformed, since rotation can make any of them the extreme one.
    const glm::mat4 m = transform().localToWorld();
    const glm::vec2 h = size * 0.5f;
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (glm::vec2 c :
         {glm::vec2(-h.x, -h.y), glm::vec2(h.x, -h.y), glm::vec2(h.x, h.y), glm::vec2(-h.x, h.y)}) {
        glm::vec3 p(m * glm::vec4(c, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return RenderBounds::FromMinMax(lo, hi);
}

void SpriteRenderer::Draw(SceneDrawContext& ctx) {
    // A zero side must stop here because the raster scale below divides by it.
    if (sprite.empty() || color.a <= 0.0f || !(size.x != 0.0f && size.y != 0.0f))
        return;
    glm::mat3 plane;
    float depth = 0;
    if (!ctx.view.PlaneToScreen(transform().localToWorld(), plane, depth))
        return;
    // Half extents on screen.
    const glm::vec2 ax = glm::vec2(plane[0]) * (size.x * 0.5f);
    const glm::vec2 ay = glm::vec2(plane[1]) * (size.y * 0.5f);
    const glm::vec2 centre(plane[2]);
    // Half the upright box around the rotated sprite: ax (3, 1) and ay (-1, 2) reach (4, 3).
    const glm::vec2 reach = glm::abs(ax) + glm::abs(ay);
    if (!ctx.view.Touches(centre - reach, centre + reach))
        return;

    gfx::SpriteId id;
    if (sprite.shape) {
        const float sx = glm::length(ax) * 2.0f * ctx.view.outputScale();
        const float sy = glm::length(ay) * 2.0f * ctx.view.outputScale();
        gfx::ShapeDesc d = *sprite.shape;
        d.width = QuantiseRaster(sx);
        d.height = QuantiseRaster(sy);
        // Corner radius and ring thickness are in the sprite's own units.
        const float unitsToRaster = static_cast<float>(d.height) / std::abs(size.y);
        const float unitsToRasterX = static_cast<float>(d.width) / std::abs(size.x);
        // The sides are quantised separately, so their scales can differ; the smaller one is used
        // for both. A 2 x 1 sprite on a 128 x 64 raster has 64 pixels per unit, making a radius of
        // 0.25 into 16.
        const float k = std::min(unitsToRaster, unitsToRasterX);
        d.cornerRadius = sprite.shape->cornerRadius * k;
        d.thickness = sprite.shape->thickness * k;
        id = ctx.sprites.Shape(this, d);
    } else {
        id = ctx.sprites.Image(sprite.image);
    }
    if (!id)
        return;
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    glm::mat3 unit(1.0f);
    unit[0] = glm::vec3(ax * (2.0f * fx), 0.0f);
    unit[1] = glm::vec3(ay * (2.0f * fy), 0.0f);
    // Starting from the flipped corner keeps (0.5, 0.5) on the centre whichever way the axes
    // point.
    unit[2] = glm::vec3(centre - ax * fx - ay * fy, 1.0f);
    ctx.renderer.DrawSprite(id, unit, color);
}

} // namespace engine
