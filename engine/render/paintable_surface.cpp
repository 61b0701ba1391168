#include "engine/render/paintable_surface.h"

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(
        std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
}

} // namespace

PaintableSurface::PaintableSurface(glm::ivec2 resolution) {
    Resize(resolution);
}

void PaintableSurface::Resize(glm::ivec2 r) {
    const glm::ivec2 c = glm::clamp(r, glm::ivec2(1), glm::ivec2(kMaxResolution));
    if (c != r)
        Log::Warning("PaintableSurface: resolution " + std::to_string(r.x) + "x" +
                     std::to_string(r.y) + " clamped to " + std::to_string(c.x) + "x" +
                     std::to_string(c.y));
    mask_ = gfx::Image(c.x, c.y);
    indices_.assign(static_cast<std::size_t>(c.x) * c.y, 0);
    counts_.assign(palette_.size(), 0);
    counts_[0] = static_cast<std::int64_t>(indices_.size());
    changedMin_ = glm::ivec2(0);
    changedMax_ = c;
    ++version_;
}

int PaintableSurface::AddColor(glm::vec4 colour) {
    if (int i = ColorIndex(colour); i >= 0)
        return i;
    if (colorCount() > kMaxColors) {
        Log::Warning("PaintableSurface: palette full, colour not added");
        return -1;
    }
    palette_.push_back(colour);
    counts_.push_back(0);
    return colorCount() - 1;
}

int PaintableSurface::ColorIndex(glm::vec4 colour) const {
    for (int i = 1; i < colorCount(); ++i)
        if (glm::all(glm::lessThanEqual(glm::abs(palette_[i] - colour), glm::vec4(1.0f / 512.0f))))
            return i;
    return -1;
}

glm::vec4 PaintableSurface::Color(int index) const {
    return index > 0 && index < colorCount() ? palette_[index] : glm::vec4(0.0f);
}

std::int64_t PaintableSurface::Count(int index) const {
    return index >= 0 && index < colorCount() ? counts_[index] : 0;
}

int PaintableSurface::IndexAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= mask_.width || y >= mask_.height)
        return -1;
    return indices_[static_cast<std::size_t>(y) * mask_.width + x];
}

void PaintableSurface::SetTexel(std::size_t i, std::uint8_t index) {
    --counts_[indices_[i]];
    ++counts_[index];
    indices_[i] = index;
    const glm::ivec2 at(static_cast<int>(i % static_cast<std::size_t>(mask_.width)),
                        static_cast<int>(i / static_cast<std::size_t>(mask_.width)));
    if (changedMax_.x <= changedMin_.x || changedMax_.y <= changedMin_.y) {
        changedMin_ = at;
        changedMax_ = at + 1;
    } else {
        changedMin_ = glm::min(changedMin_, at);
        changedMax_ = glm::max(changedMax_, at + 1);
    }
    const glm::vec4 c = palette_[index];
    std::uint8_t* px = &mask_.rgba[i * 4];
    px[0] = Byte(c.r);
    px[1] = Byte(c.g);
    px[2] = Byte(c.b);
    px[3] = index == 0 ? 0 : Byte(c.a);
}

void PaintableSurface::Clear() {
    for (std::size_t i = 0; i < indices_.size(); ++i)
        if (indices_[i] != 0)
            SetTexel(i, 0);
    ++version_;
}

bool PaintableSurface::WorldToTexel(glm::vec3 world, glm::vec2& texel) const {
    if (size.x == 0 || size.y == 0 || !std::isfinite(size.x) || !std::isfinite(size.y))
        return false;
    const glm::vec3 local = transform().InverseTransformPoint(world);
    if (!std::isfinite(local.x) || !std::isfinite(local.y))
        return false;
    const float u = local.x / size.x + 0.5f, v = local.y / size.y + 0.5f;
    texel = {u * static_cast<float>(mask_.width), (1.0f - v) * static_cast<float>(mask_.height)};
    return true;
}

int PaintableSurface::Paint(glm::vec3 worldPoint, float radius, glm::vec4 colour, BrushShape shape,
                            float rotation) {
    const int index = AddColor(colour);
    return index < 0 ? 0 : Paint(worldPoint, radius, index, shape, rotation);
}

int PaintableSurface::Paint(glm::vec3 worldPoint, float radius, int index, BrushShape shape,
                            float rotation) {
    if (index < 0 || index >= colorCount()) {
        Log::Warning("PaintableSurface: unknown colour index " + std::to_string(index));
        return 0;
    }
    glm::vec2 c;
    if (!(radius > 0) || !std::isfinite(radius) || !WorldToTexel(worldPoint, c))
        return 0;
    const glm::vec3 scale = transform().lossyScale();
    // World units per texel along each axis.
    const float ux = std::abs(size.x * scale.x) / static_cast<float>(mask_.width);
    const float uy = std::abs(size.y * scale.y) / static_cast<float>(mask_.height);
    if (!(ux > 0) || !(uy > 0))
        return 0;
    const float reach = shape == BrushShape::Square ? radius * 1.41422f : radius;
    const int x0 = std::max(0, static_cast<int>(std::floor(c.x - reach / ux)));
    const int x1 = std::min(mask_.width - 1, static_cast<int>(std::ceil(c.x + reach / ux)));
    const int y0 = std::max(0, static_cast<int>(std::floor(c.y - reach / uy)));
    const int y1 = std::min(mask_.height - 1, static_cast<int>(std::ceil(c.y + reach / uy)));
    const float a = glm::radians(std::isfinite(rotation) ? rotation : 0.0f);
    const float ca = std::cos(a), sa = std::sin(a);
    const float r2 = radius * radius;
    const auto target = static_cast<std::uint8_t>(index);
    int changed = 0;
    for (int y = y0; y <= y1; ++y) {
        const float dy = (c.y - (static_cast<float>(y) + 0.5f)) * uy; // y up
        for (int x = x0; x <= x1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - c.x) * ux;
            bool inside;
            if (shape == BrushShape::Circle) {
                inside = dx * dx + dy * dy <= r2;
            } else {
                const float bx = dx * ca + dy * sa, by = -dx * sa + dy * ca;
                inside = std::abs(bx) <= radius && std::abs(by) <= radius;
            }
            const std::size_t i = static_cast<std::size_t>(y) * mask_.width + x;
            if (inside && indices_[i] != target) {
                SetTexel(i, target);
                ++changed;
            }
        }
    }
    if (changed)
        ++version_;
    return changed;
}

RenderBounds PaintableSurface::bounds() const {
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

void PaintableSurface::Draw(SceneDrawContext& ctx) {
    if (counts_[0] == texelCount() || opacity <= 0)
        return; // nothing painted
    glm::mat3 plane;
    float depth = 0;
    if (!ctx.view.PlaneToScreen(transform().localToWorld(), plane, depth))
        return;
    const glm::vec2 ax = glm::vec2(plane[0]) * (size.x * 0.5f);
    const glm::vec2 ay = glm::vec2(plane[1]) * (size.y * 0.5f);
    const glm::vec2 centre(plane[2]);
    const glm::vec2 reach = glm::abs(ax) + glm::abs(ay);
    if (!ctx.view.Touches(centre - reach, centre + reach))
        return;
    const glm::ivec2 box = changedMax_ - changedMin_;
    const SpriteCache::Change change{drawnVersion_, changedMin_.x, changedMin_.y, box.x, box.y};
    const gfx::SpriteId id = ctx.sprites.Dynamic(this, mask_, version_, &change);
    drawnVersion_ = version_;
    changedMin_ = changedMax_ = glm::ivec2(0);
    if (!id)
        return;
    glm::mat3 unit(1.0f);
    unit[0] = glm::vec3(ax * 2.0f, 0.0f);
    unit[1] = glm::vec3(ay * 2.0f, 0.0f);
    unit[2] = glm::vec3(centre - ax - ay, 1.0f);
    ctx.renderer.DrawSprite(id, unit, glm::vec4(1.0f, 1.0f, 1.0f, opacity));
}

} // namespace engine
