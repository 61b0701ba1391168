/*
 * Draws images, raw textures and text, and tells whether a screen point falls on a graphic. An
 * image settles colour and rect first, then picks a plain quad, a generated shape sprite or a
 * picture; the helpers turn that into quads, nine slices or fills, put on screen as they are added
 * to a Batch. Shape sprites are remembered per image and requested again while it is drawn, which
 * keeps them fresh in the shared store. Drawing and measuring text share one style builder.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/ui/detail/math2d.h"
#include "engine/ui/draw_context.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::ui {

using namespace detail;
using gfx::Vertex2D;

namespace {

// Builds textured (or plain) triangles in screen space for one draw call.
struct Batch {
    std::vector<Vertex2D> verts;
    std::vector<std::uint32_t> idx;
    bool quads = true; // only whole quads (no fan): drawn one by one through the blit path

    void Quad(const glm::mat3& m, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1,
              glm::vec4 col) {
        auto base = static_cast<std::uint32_t>(verts.size());
        // uv0 pairs with p0 (bottom-left), uv1 with p1 (top-right).
        verts.push_back({Apply(m, {p0.x, p0.y}), col, {uv0.x, uv0.y}});
        verts.push_back({Apply(m, {p1.x, p0.y}), col, {uv1.x, uv0.y}});
        verts.push_back({Apply(m, {p1.x, p1.y}), col, {uv1.x, uv1.y}});
        verts.push_back({Apply(m, {p0.x, p1.y}), col, {uv0.x, uv1.y}});
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            idx.push_back(base + i);
    }
    void Draw(gfx::Renderer& r, gfx::TextureId tex) {
        if (verts.empty())
            return;
        if (!quads) {
            r.DrawTriangles(verts, idx, tex);
            return;
        }
        for (std::size_t q = 0; q + 3 < verts.size(); q += 4) {
            glm::vec2 pos[4], uv[4];
            for (int k = 0; k < 4; ++k) {
                pos[k] = verts[q + k].position;
                uv[k] = verts[q + k].uv;
            }
            r.DrawQuad(tex, pos, uv, verts[q].colour);
        }
    }
};

// Where the nominal part of a texture sits: W x H texels with `margin` per side.
struct TexFrame {
    gfx::TextureId tex;
    glm::vec2 size{1.0f};
    float margin = 0;
    // uv of a point given as 0..1 of the nominal area, y up.
    glm::vec2 Uv(glm::vec2 st) const {
        // Skips the margin and flips v, as st runs up while v runs down. With size 68 and margin 2
        // the inner width is 64, so st.x 0 gives 2/68 and st.y 0 gives 66/68.
        glm::vec2 inner = glm::max(size - 2.0f * margin, glm::vec2(1.0f));
        return {(margin + st.x * inner.x) / size.x, (margin + (1.0f - st.y) * inner.y) / size.y};
    }
};

// Rounds a pixel size up, in coarser steps as it grows, so that small size changes can share one
// sprite: 100.3 becomes 101, then 104. The 0.01 keeps a tiny excess such as 64.005 at 64.
int Quantise(float px) {
    int v = std::max(1, static_cast<int>(std::ceil(px - 0.01f)));
    int step = v <= 64 ? 1 : v <= 256 ? 4 : 8;
    v = (v + step - 1) / step * step;
    return std::min(v, gfx::kMaxShapeSize);
}

// While its cached sprite is valid, Image replaces it only when this returns false. A field that
// affects the sprite has to be compared here, or changing it would leave the old sprite showing.
bool SameShape(const gfx::ShapeDesc& a, const gfx::ShapeDesc& b) {
    return a.kind == b.kind && a.width == b.width && a.height == b.height &&
           a.cornerRadius == b.cornerRadius && a.thickness == b.thickness && a.sides == b.sides &&
           a.rotation == b.rotation && a.points == b.points && a.feather == b.feather &&
           a.fill == b.fill && a.colourA == b.colourA && a.colourB == b.colourB &&
           a.gradientAngle == b.gradientAngle;
}

// A rect drawn as nine slices: `border` (texels from each texture edge: left,
// bottom, right, top) maps to `local` border widths; the outer rect is `r`.
void NineSlice(Batch& b, const glm::mat3& m, Rect r, const TexFrame& f, glm::vec4 border,
               glm::vec4 local, glm::vec4 col) {
    // Borders wider than the rect shrink together.
    float sx = local.x + local.z > r.w && local.x + local.z > 0 ? r.w / (local.x + local.z) : 1.0f;
    // Two 30 unit borders in a rect 40 high are scaled by 40/60 to 20 each, so they meet instead
    // of crossing.
    float sy = local.y + local.w > r.h && local.y + local.w > 0 ? r.h / (local.y + local.w) : 1.0f;
    local.x *= sx;
    local.z *= sx;
    local.y *= sy;
    local.w *= sy;
    const float xs[4] = {r.x, r.x + local.x, r.x + r.w - local.z, r.x + r.w};
    const float ys[4] = {r.y, r.y + local.y, r.y + r.h - local.w, r.y + r.h};
    // The texture cuts keep the full border even when the local widths were shrunk, so corners are
    // squeezed, not cropped. v starts at 1 because local y runs up.
    const float us[4] = {0, border.x / f.size.x, 1 - border.z / f.size.x, 1};
    const float vs[4] = {1, 1 - border.y / f.size.y, border.w / f.size.y, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0)
                continue;
            b.Quad(m, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                   {us[i + 1], vs[j + 1]}, col);
        }
}

// Fill geometry in 0..1 coordinates of the rect: a sub-rect or a radial fan.
void FilledGeometry(Batch& b, const glm::mat3& m, Rect r, const TexFrame& f, const Image& img,
                    glm::vec4 col) {
    float amount = std::clamp(img.fillAmount, 0.0f, 1.0f);
    // clamp lets NaN through, so it is caught here; an infinite amount also counts as empty.
    if (!std::isfinite(img.fillAmount))
        amount = 0;
    if (amount <= 0)
        return;
    auto toLocal = [&](glm::vec2 st) { return glm::vec2(r.x + st.x * r.w, r.y + st.y * r.h); };
    if (img.fillMethod != Image::FillMethod::Radial360) {
        glm::vec2 s0{0, 0}, s1{1, 1};
        int axis = img.fillMethod == Image::FillMethod::Horizontal ? 0 : 1;
        if (img.fillOrigin == 1)
            s0[axis] = 1 - amount;
        else
            s1[axis] = amount;
        // The uv is cut at the same fractions as the rect, so the picture is uncovered, not
        // squeezed. Horizontal with origin 1 and amount 0.25 covers st.x 0.75 to 1.
        b.Quad(m, toLocal(s0), toLocal(s1), f.Uv(s0), f.Uv(s1), col);
        return;
    }
    // Radial: a fan from the centre; boundary points at the start, end and every
    // corner passed, so the edges stay straight.
    static const float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
    float start = kStart[std::clamp(img.fillOrigin, 0, 3)];
    float dir = img.fillClockwise ? -1.0f : 1.0f;
    float sweep = amount * 360.0f;
    // Scales the direction until its larger component is 0.5, which lands on the edge of the unit
    // square: 45 degrees gives the corner (1, 1). In a rect that is not square, the angles
    // therefore look stretched on screen.
    auto boundary = [](float deg) {
        float a = glm::radians(deg);
        glm::vec2 d{std::cos(a), std::sin(a)};
        float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
        return glm::vec2(0.5f) + d * t;
    };
    std::vector<float> angles{0.0f};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Corners in the square 0..1 space sit at 45 degree steps.
        float rel = std::fmod((corner - start) * dir + 720.0f, 360.0f);
        // A half fill clockwise from the bottom sweeps 180 degrees and keeps the corners at 45 and
        // 135, so the fan gets the angles 0, 45, 135 and 180. Corners exactly at the start or end
        // are already covered by those points.
        if (rel > 0 && rel < sweep)
            angles.push_back(rel);
    }
    angles.push_back(sweep);
    std::sort(angles.begin(), angles.end());
    // The fan's vertices do not come in groups of four, so Draw must submit the batch as
    // triangles.
    b.quads = false;
    auto base = static_cast<std::uint32_t>(b.verts.size());
    b.verts.push_back({Apply(m, toLocal({0.5f, 0.5f})), col, f.Uv({0.5f, 0.5f})});
    for (float rel : angles) {
        glm::vec2 st = boundary(start + dir * rel);
        b.verts.push_back({Apply(m, toLocal(st)), col, f.Uv(st)});
    }
    for (std::uint32_t i = 1; i + 1 < b.verts.size() - base; ++i) {
        b.idx.push_back(base);
        b.idx.push_back(base + i);
        b.idx.push_back(base + i + 1);
    }
}

} // namespace

// Carries the point back into local units and lets the virtual HitTestLocal decide, so overrides
// need not handle rotation or scale. A matrix without an inverse, such as a zero scale, is never
// hit.
bool Graphic::HitTest(glm::vec2 screen) const {
    RectTransform& rt = rectTransform();
    glm::mat3 m = rt.LocalToScreen();
    if (!Invertible(m))
        return false;
    return HitTestLocal(Apply(glm::inverse(m), screen), rt.rect());
}

bool Graphic::HitTestLocal(glm::vec2 local, const Rect& rect) const {
    return rect.Contains(local);
}

// ---- Image -------------------------------------------------------------------

struct Image::Cache {
    const gfx::Renderer* renderer = nullptr;
    gfx::ShapeDesc desc;
    gfx::SpriteId id;
};

Image::~Image() = default;

void Image::SetNativeSize() {
    if (sprite.nativeSize.x > 0 && sprite.nativeSize.y > 0)
        rectTransform().SetSize(sprite.nativeSize);
}

bool Image::HitTestLocal(glm::vec2 local, const Rect& r) const {
    if (!r.Contains(local))
        return false;
    if (sprite.shape && (sprite.shape->kind == gfx::ShapeKind::Circle ||
                         sprite.shape->kind == gfx::ShapeKind::Ring)) {
        // Dividing by the half sizes turns the ellipse into a unit circle. In a 200 by 100 rect, a
        // point 90 right and 30 up of the centre gives 0.81 + 0.36 and misses. The hole of a ring
        // counts as a hit.
        glm::vec2 d = (local - r.Center()) / (glm::vec2(r.w, r.h) * 0.5f);
        return glm::dot(d, d) <= 1.0f;
    }
    return true;
}

void Image::OnDraw(DrawContext& ctx) {
    glm::vec4 col = drawColor();
    col.a *= ctx.alpha;
    if (col.a <= 0.002f)
        return;
    Rect r = ctx.rect;
    if (preserveAspect && sprite.nativeSize.x > 0 && sprite.nativeSize.y > 0 && r.w > 0 &&
        r.h > 0) {
        // Fits the native size inside the rect and centres it: a 50 by 50 sprite in a 200 by 100
        // rect gets k = 2 and starts 50 units from the left.
        float k = std::min(r.w / sprite.nativeSize.x, r.h / sprite.nativeSize.y);
        glm::vec2 s = sprite.nativeSize * k;
        r = {r.x + (r.w - s.x) * 0.5f, r.y + (r.h - s.y) * 0.5f, s.x, s.y};
    }
    if (r.w <= 0 || r.h <= 0)
        return;
    if (!cache_)
        cache_ = std::make_shared<Cache>();
    if (cache_->renderer != &ctx.renderer)
        *cache_ = Cache{&ctx.renderer, {}, {}};

    gfx::Renderer& ren = ctx.renderer;
    glm::vec2 pxs = glm::max(ctx.pixelScale, glm::vec2(1e-4f));
    bool filled = type == Type::Filled;

    auto draw = [&](const glm::mat3& m, glm::vec4 c) {
        Batch b;
        if (sprite.empty() || (sprite.shape && sprite.shape->kind == gfx::ShapeKind::Rect &&
                               sprite.shape->fill == gfx::ShapeFill::Solid)) {
            if (sprite.shape)
                c *= sprite.shape->colourA;
            TexFrame none;
            if (filled)
                FilledGeometry(b, m, r, none, *this, c);
            else
                b.Quad(m, r.Min(), r.Max(), {}, {}, c);
            b.Draw(ren, {});
            return;
        }
        if (sprite.shape) {
            const gfx::ShapeDesc& s = *sprite.shape;
            gfx::ShapeDesc d = s;
            float unit = std::min(pxs.x, pxs.y);
            bool sliced =
                !filled && s.kind == gfx::ShapeKind::RoundedRect && s.fill == gfx::ShapeFill::Solid;
            int corner = 0;
            if (sliced) {
                // One small sprite per radius, stretched through its middle.
                float maxCorner = std::min(r.w * pxs.x, r.h * pxs.y) * 0.5f;
                // The radius in pixels is at least 1 and otherwise at most half the shorter side.
                // A radius of 12 units at scale 2 gives 24 and a 50 by 50 sprite. Until that upper
                // limit applies, resizing the rect leaves the description unchanged and the sprite
                // is kept.
                corner = std::max(
                    1, static_cast<int>(std::lround(std::min(s.cornerRadius * unit, maxCorner))));
                d.width = d.height = 2 * corner + 2;
                d.cornerRadius = static_cast<float>(corner);
            } else {
                d.width = Quantise(r.w * pxs.x);
                d.height = Quantise(r.h * pxs.y);
                d.cornerRadius = s.cornerRadius * unit;
                d.thickness = s.thickness * unit;
            }
            // The renderer may no longer hold the stored id, so it is checked on each draw as well
            // as the description.
            if (!cache_->id || !ren.IsValid(cache_->id) || !SameShape(cache_->desc, d)) {
                cache_->desc = d;
                cache_->id = ctx.sprites.Get(d, ctx.frame);
            } else {
                ctx.sprites.Get(d, ctx.frame); // keeps it fresh in the cache
            }
            gfx::TextureId tex = ren.SpriteTexture(cache_->id);
            if (!tex)
                return;
            glm::vec2 tsize = glm::vec2(ren.TextureSize(tex));
            // The texture can be wider than the nominal shape, with the excess split over both
            // sides: 58 pixels for a width of 50 gives a margin of 4.
            TexFrame f{tex, tsize, std::max(0.0f, (tsize.x - static_cast<float>(d.width)) * 0.5f)};
            if (sliced) {
                // The cut lies past margin and corner: 4 + 24 = 28 leaves 2 of 58 pixels for the
                // middle. The drawn rect grows by the margin so that the nominal shape still ends
                // on the rect's edge.
                float bpx = f.margin + static_cast<float>(corner);
                Rect outer{r.x - f.margin / pxs.x, r.y - f.margin / pxs.y,
                           r.w + 2 * f.margin / pxs.x, r.h + 2 * f.margin / pxs.y};
                NineSlice(b, m, outer, f, glm::vec4(bpx),
                          {bpx / pxs.x, bpx / pxs.y, bpx / pxs.x, bpx / pxs.y}, c);
            } else if (filled) {
                // Takes the rect itself, not a grown one, because Uv already maps 0..1 to the area
                // inside the margin.
                FilledGeometry(b, m, r, f, *this, c);
            } else {
                Rect outer{r.x - f.margin / pxs.x, r.y - f.margin / pxs.y,
                           r.w + 2 * f.margin / pxs.x, r.h + 2 * f.margin / pxs.y};
                b.Quad(m, outer.Min(), outer.Max(), {0, 1}, {1, 0}, c);
            }
            b.Draw(ren, tex);
            return;
        }
        gfx::SpriteId id = sprite.id;
        if (sprite.picture)
            id = ctx.sprites.Picture(sprite.picture, ctx.frame);
        if (!id || !ren.IsValid(id))
            return;
        gfx::TextureId tex = ren.SpriteTexture(id);
        if (!tex)
            return;
        glm::vec2 tsize = glm::vec2(ren.TextureSize(tex));
        TexFrame f{tex, tsize, 0};
        if (filled) {
            FilledGeometry(b, m, r, f, *this, c);
        } else if (type == Type::Sliced && sprite.border != glm::vec4(0.0f)) {
            // The border serves both as texels and as local units, so one texel of border covers
            // one unit.
            NineSlice(b, m, r, f, sprite.border, sprite.border, c);
        } else {
            b.Quad(m, r.Min(), r.Max(), {0, 1}, {1, 0}, c);
        }
        b.Draw(ren, tex);
    };

    // Drawn first so that the image covers it. The offset is applied on the local side of the
    // matrix, so it turns and scales with the image.
    if (auto* sh = GetComponent<Shadow>(); sh && sh->enabled()) {
        glm::vec4 sc = sh->effectColor;
        sc.a *= col.a;
        draw(ctx.localToScreen * Translate(sh->effectDistance), sc);
    }
    draw(ctx.localToScreen, col);
}

// ---- RawImage ----------------------------------------------------------------

struct RawImage::Upload {};
RawImage::~RawImage() = default;

void RawImage::OnDraw(DrawContext& ctx) {
    glm::vec4 col = drawColor();
    col.a *= ctx.alpha;
    if (col.a <= 0.002f)
        return;
    gfx::TextureId tex = texture;
    if (!tex && picture) {
        gfx::SpriteId id = ctx.sprites.Picture(picture, ctx.frame);
        tex = ctx.renderer.SpriteTexture(id);
    }
    if (!tex || !ctx.renderer.IsValid(tex))
        return;
    Batch b;
    Rect r = ctx.rect;
    // uvRect runs up and texture v runs down: the full rect gives (0, 1) to (1, 0), its lower half
    // (0, 1) to (1, 0.5).
    glm::vec2 uv0{uvRect.x, 1.0f - uvRect.y},
        uv1{uvRect.x + uvRect.w, 1.0f - (uvRect.y + uvRect.h)};
    b.Quad(ctx.localToScreen, r.Min(), r.Max(), uv0, uv1, col);
    b.Draw(ctx.renderer, tex);
}

// ---- Text --------------------------------------------------------------------

gfx::TextStyle Text::Style() const {
    gfx::TextStyle s;
    s.size = fontSize > 0 && std::isfinite(fontSize) ? fontSize : 1.0f;
    s.colour = color;
    s.bold = bold;
    s.anchor = alignment;
    s.wrap = horizontalOverflow == Overflow::Wrap;
    s.richText = richText;
    s.bestFit = bestFit;
    // Keeps the range ordered and at least 1: minSize 80 with maxSize 72 gives 72 for both.
    s.minSize = std::max(1.0f, std::min(minSize, maxSize));
    s.maxSize = std::max(s.minSize, maxSize);
    s.lineSpacing = lineSpacing;
    if (auto* sh = GetComponent<Shadow>(); sh && sh->enabled()) {
        s.shadowOffset = sh->effectDistance;
        s.shadowColour = sh->effectColor;
    }
    if (auto* o = GetComponent<Outline>(); o && o->enabled()) {
        s.outlineWidth = std::max(std::abs(o->effectDistance.x), std::abs(o->effectDistance.y));
        s.outlineColour = o->effectColor;
    }
    return s;
}

glm::vec2 Text::PreferredSize(float maxWidth) const {
    gfx::TextStyle s = Style();
    s.bestFit = false;
    if (horizontalOverflow != Overflow::Wrap)
        maxWidth = 0;
    UiSystem* sys = object().world().GetSystem<UiSystem>();
    if (sys && sys->renderer() && sys->renderer()->Text().Ready())
        return sys->renderer()->Text().Measure(text, s, maxWidth);
    // No fonts to measure with: an estimate from the character count.
    float chars = 0, lines = 1, line = 0, widest = 0;
    // Lines break between any two characters. At size 40 and maxWidth 100 a character takes 22, so
    // the fifth would reach 110 and starts a second line. Markup tags count as characters, and
    // empty text still gets one line of height.
    for (char32_t c : gfx::DecodeUtf8(text)) {
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            lines += 1;
            continue;
        }
        line += s.size * 0.55f;
        chars += 1;
        if (maxWidth > 0 && line > maxWidth) {
            widest = maxWidth;
            line = s.size * 0.55f;
            lines += 1;
        }
    }
    (void)chars;
    widest = std::max(widest, line);
    return {widest, lines * s.size * 1.25f * s.lineSpacing};
}

void Text::OnDraw(DrawContext& ctx) {
    if (text.empty())
        return;
    gfx::TextStyle s = Style();
    s.colour = drawColor();
    float fade = ctx.alpha;
    s.colour.a *= fade;
    if (s.colour.a <= 0.002f)
        return;
    s.shadowColour.a *= fade * color.a;
    s.outlineColour.a *= fade * color.a;
    gfx::Renderer& ren = ctx.renderer;
    // The matrix is state held by the renderer, so the earlier one is put back for whatever draws
    // next.
    glm::mat3 before = ren.Transform();
    ren.SetTransform(ctx.localToScreen);
    ren.Text().Draw(text, ctx.rect, s);
    ren.SetTransform(before);
}

} // namespace engine::ui
