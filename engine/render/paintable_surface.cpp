/*
 * Lets brushes paint palette colours onto a rectangle in the scene and draws the result as a
 * sprite. Each texel stores a palette index, mirrored as RGBA in mask_ for drawing and tallied per
 * colour in counts_; SetTexel keeps the three in step. Painting and clearing also grow a changed
 * rectangle and raise version_. Draw hands both to the sprite cache and then empties the
 * rectangle, so changes pile up between draws.
 */
#include "engine/render/paintable_surface.h"

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {
namespace {

// Non-finite input becomes 0, and the rest is rounded to nearest: 0.5 gives 127.5, stored as 128.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(
        std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
}

// std::floor and std::ceil, inline: without SSE4.1 those are library calls, two
// for every row of every brush. Doubles of 2^52 and more are whole already.
inline double Floor(double v) {
    // Written as a negation so that NaN is returned here too, before the integer cast that could
    // not represent it.
    if (!(std::abs(v) < 4503599627370496.0))
        return v;
    const double t = static_cast<double>(static_cast<long long>(v));
    // The cast truncates toward zero, which is one too high for negative fractions: -2.3 becomes
    // -2 and is corrected to -3.
    return t > v ? t - 1 : t;
}
inline double Ceil(double v) {
    return -Floor(-v);
}

// Columns [a, b] a brush row at `dy` covers, worked out in double; left as
// they are where a step does not bound them.
void RowEstimate(BrushShape shape, float dy, float radius, float ca, float sa, float cx, float ux,
                 int& a, int& b) {
    double lo = -1e18, hi = 1e18; // dx, in world units
    const double r = radius, y = dy;
    if (shape == BrushShape::Circle) {
        const double h2 = r * r - y * y;
        // A row beyond the circle gets a half-width of 0, leaving the columns around the centre
        // for the caller to test and reject.
        const double h = h2 > 0 ? std::sqrt(h2) : 0.0;
        lo = -h;
        hi = h;
    } else {
        // |dx ca + dy sa| <= r and |-dx sa + dy ca| <= r.
        auto bound = [&](double k, double off) {
            // When k is near zero this pair of sides runs almost along the row and hardly limits
            // dx; dividing by it would only give huge, inexact bounds.
            if (std::abs(k) < 1e-3)
                return;
            double p = (-r - off) / k, q = (r - off) / k;
            if (p > q)
                std::swap(p, q);
            lo = std::max(lo, p);
            hi = std::min(hi, q);
        };
        bound(ca, y * sa);
        bound(-static_cast<double>(sa), y * ca);
        // The row misses the square. Collapsing to the midpoint keeps the range ordered, and the
        // caller's exact test decides.
        if (lo > hi)
            lo = hi = 0.5 * (lo + hi);
    }
    // Converts offsets to columns, with texel centres at +0.5, and rounds outward. For dx -1..1,
    // ux = 0.5 and cx = 10 the ends are 7.5 and 11.5, giving columns 7 to 12; the texels really
    // inside are 8 to 11.
    const double fa = Floor(lo / ux + cx - 0.5), fb = Ceil(hi / ux + cx - 0.5);
    // Accepting only values strictly between the current ends keeps the columns on the mask and
    // makes the casts to int safe from overflow.
    if (fa > a && fa < b)
        a = static_cast<int>(fa);
    if (fb < b && fb > a)
        b = static_cast<int>(fb);
}

} // namespace

// The mask's bytes of a palette colour, worked out once rather than per texel.
std::array<std::uint8_t, 4> PaintableSurface::Packed(glm::vec4 c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

PaintableSurface::PaintableSurface(glm::ivec2 resolution) {
    Resize(resolution);
}

// Wipes the surface: every texel returns to index 0, the unpainted entry, while the palette
// survives. palette_ must already hold that entry, since counts_[0] is written. The whole mask is
// marked as changed.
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

// Returns the index of a matching colour if there is one, otherwise appends it, or gives -1 when
// the palette is full. palette_, paletteRgba_ and counts_ are indexed alike, so they must grow
// together.
int PaintableSurface::AddColor(glm::vec4 colour) {
    if (int i = ColorIndex(colour); i >= 0)
        return i;
    if (colorCount() > kMaxColors) {
        Log::Warning("PaintableSurface: palette full, colour not added");
        return -1;
    }
    palette_.push_back(colour);
    paletteRgba_.push_back(Packed(colour));
    counts_.push_back(0);
    return colorCount() - 1;
}

// Starts at 1 so that no colour matches the unpainted entry. The tolerance of 1/512 is about half
// of one 8-bit step.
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

// Does no range checks and does not touch the changed rectangle or the version; callers do both.
// Moving one count from the old index to the new keeps the sum equal to the number of texels.
void PaintableSurface::SetTexel(std::size_t i, std::uint8_t index) {
    --counts_[indices_[i]];
    ++counts_[index];
    indices_[i] = index;
    std::memcpy(&mask_.rgba[i * 4], &paletteRgba_[index], 4);
}

// The rectangle is half-open, [lo, hi). An empty one is replaced rather than merged, because its
// leftover corner at (0, 0) would stretch the result to the mask's origin.
void PaintableSurface::MarkChanged(glm::ivec2 lo, glm::ivec2 hi) {
    if (changedMax_.x <= changedMin_.x || changedMax_.y <= changedMin_.y) {
        changedMin_ = lo;
        changedMax_ = hi;
    } else {
        changedMin_ = glm::min(changedMin_, lo);
        changedMax_ = glm::max(changedMax_, hi);
    }
}

void PaintableSurface::Clear() {
    const auto w = static_cast<std::size_t>(mask_.width);
    for (std::size_t i = 0; i < indices_.size(); ++i)
        if (indices_[i] != 0) {
            SetTexel(i, 0);
            // Recovers column and row from the flat index: with w = 8, texel 21 is at (5, 2).
            const glm::ivec2 at(static_cast<int>(i % w), static_cast<int>(i / w));
            MarkChanged(at, at + 1);
        }
    ++version_;
}

// Drops the point onto the surface along local z and does not limit it to the mask, so a brush
// centred outside can still reach in. Row 0 is the top: with size 2 and 64 texels a side, local
// (0.5, 0.5) gives texel (48, 16).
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

// The colour joins the palette even if the brush then touches nothing.
int PaintableSurface::Paint(glm::vec3 worldPoint, float radius, glm::vec4 colour, BrushShape shape,
                            float rotation) {
    const int index = AddColor(colour);
    return index < 0 ? 0 : Paint(worldPoint, radius, index, shape, rotation);
}

// Returns how many texels changed, not how many were covered. Index 0 is accepted and erases.
int PaintableSurface::Paint(glm::vec3 worldPoint, float radius, int index, BrushShape shape,
                            float rotation) {
    if (index < 0 || index >= colorCount()) {
        Log::Warning("PaintableSurface: unknown colour index " + std::to_string(index));
        return 0;
    }
    glm::vec2 c;
    if (!(radius > 0) || !std::isfinite(radius) || !WorldToTexel(worldPoint, c))
        return 0;
    // The radius is in world units, so distances are measured there and the brush keeps its shape
    // on a surface with uneven scale or resolution.
    const glm::vec3 scale = transform().lossyScale();
    // World units per texel along each axis.
    const float ux = std::abs(size.x * scale.x) / static_cast<float>(mask_.width);
    const float uy = std::abs(size.y * scale.y) / static_cast<float>(mask_.height);
    if (!(ux > 0) || !(uy > 0))
        return 0;
    // A square's corners lie sqrt(2) radii from its centre, so at any rotation it fits within this
    // reach.
    const float reach = shape == BrushShape::Square ? radius * 1.41422f : radius;
    const int x0 = std::max(0, static_cast<int>(std::floor(c.x - reach / ux)));
    const int x1 = std::min(mask_.width - 1, static_cast<int>(std::ceil(c.x + reach / ux)));
    const int y0 = std::max(0, static_cast<int>(std::floor(c.y - reach / uy)));
    const int y1 = std::min(mask_.height - 1, static_cast<int>(std::ceil(c.y + reach / uy)));
    const float a = glm::radians(std::isfinite(rotation) ? rotation : 0.0f);
    const float ca = std::cos(a), sa = std::sin(a);
    const float r2 = radius * radius;
    const auto target = static_cast<std::uint8_t>(index);
    // The index repeated in all eight bytes; index 3 gives 0x0303030303030303.
    const std::uint64_t same = 0x0101010101010101ull * target;
    int changed = 0;
    // Starts inverted, so the first changed row sets both corners.
    glm::ivec2 lo(mask_.width, mask_.height), hi(0);
    auto inside = [&](int x, float dy) {
        const float dx = (static_cast<float>(x) + 0.5f - c.x) * ux;
        if (shape == BrushShape::Circle)
            return dx * dx + dy * dy <= r2;
        const float bx = dx * ca + dy * sa, by = -dx * sa + dy * ca;
        return std::abs(bx) <= radius && std::abs(by) <= radius;
    };
    for (int y = y0; y <= y1; ++y) {
        const float dy = (c.y - (static_cast<float>(y) + 0.5f)) * uy; // y up
        // Each step of the test is monotonic in x, so a row's inside texels are
        // one run: found from an estimate of its ends (the texels just outside
        // them, so even a run of one texel lies between), then checked texel by
        // texel at both ends, so the run is exactly what testing every texel gives.
        int a0 = x0, b0 = x1;
        RowEstimate(shape, dy, radius, ca, sa, c.x, ux, a0, b0);
        int left = a0;
        while (left <= b0 && !inside(left, dy))
            ++left;
        if (left > b0)
            continue;
        // Rounding may have put the estimate inside the run, so the end is walked outward until
        // the test fails.
        while (left > x0 && inside(left - 1, dy))
            --left;
        int right = b0;
        // Needs no lower bound: left is known to be inside and stops the loop.
        while (!inside(right, dy))
            --right;
        while (right < x1 && inside(right + 1, dy))
            ++right;
        const std::size_t row = static_cast<std::size_t>(y) * mask_.width;
        const int before = changed;
        int first = right + 1, last = left - 1;
        auto paint = [&](int from, int to) { // [from, to)
            for (int x = from; x < to; ++x)
                if (const std::size_t i = row + static_cast<std::size_t>(x);
                    indices_[i] != target) {
                    SetTexel(i, target);
                    ++changed;
                    first = std::min(first, x);
                    last = x;
                }
        };
        int x = left;
        // Most of a brush lands on its own colour: eight such texels are passed at once.
        for (; x + 8 <= right + 1; x += 8) {
            std::uint64_t eight;
            // memcpy allows a read at any alignment. For a run of columns 3 to 20 the blocks start
            // at 3 and 11, and the call after the loop handles 19 and 20.
            std::memcpy(&eight, &indices_[row + static_cast<std::size_t>(x)], 8);
            if (eight != same)
                paint(x, x + 8);
        }
        paint(x, right + 1);
        if (changed != before) {
            lo = glm::min(lo, glm::ivec2(first, y));
            hi = glm::max(hi, glm::ivec2(last + 1, y + 1));
        }
    }
    // A stroke that changes nothing leaves the version alone, so the mask does not look new to
    // Draw.
    if (changed) {
        MarkChanged(lo, hi);
        ++version_;
    }
    return changed;
}

// Transforms the four corners and takes their extremes, so neither rotation nor a negative size
// upsets the box.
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
    // Returning early, here or below, leaves the changed rectangle to keep growing until a draw
    // gets as far as the cache.
    if (counts_[0] == texelCount() || opacity <= 0)
        return; // nothing painted
    glm::mat3 plane;
    float depth = 0;
    if (!ctx.view.PlaneToScreen(transform().localToWorld(), plane, depth))
        return;
    // Half the surface's width and height as screen vectors. The sum of their absolute values is
    // the half-size of the upright box around the rotated sprite, used for the visibility test.
    const glm::vec2 ax = glm::vec2(plane[0]) * (size.x * 0.5f);
    const glm::vec2 ay = glm::vec2(plane[1]) * (size.y * 0.5f);
    const glm::vec2 centre(plane[2]);
    const glm::vec2 reach = glm::abs(ax) + glm::abs(ay);
    if (!ctx.view.Touches(centre - reach, centre + reach))
        return;
    const glm::ivec2 box = changedMax_ - changedMin_;
    // Pairs the rectangle with the version it counts from, so it has to be built before both are
    // reset below.
    const SpriteCache::Change change{drawnVersion_, changedMin_.x, changedMin_.y, box.x, box.y};
    const gfx::SpriteId id = ctx.sprites.Dynamic(this, mask_, version_, &change);
    drawnVersion_ = version_;
    changedMin_ = changedMax_ = glm::ivec2(0);
    if (!id)
        return;
    // Maps the unit square onto the surface: (0, 0) goes to the corner at centre - ax - ay, and
    // (0.5, 0.5) to the centre.
    glm::mat3 unit(1.0f);
    unit[0] = glm::vec3(ax * 2.0f, 0.0f);
    unit[1] = glm::vec3(ay * 2.0f, 0.0f);
    unit[2] = glm::vec3(centre - ax - ay, 1.0f);
    ctx.renderer.DrawSprite(id, unit, glm::vec4(1.0f, 1.0f, 1.0f, opacity));
}

} // namespace engine
