/*
 * Draws sprites, quads, lines, polygons and projected meshes through SDL's 2D renderer, mapping a
 * y-up logical space to y-down output pixels with letterboxing. Public calls map their points to
 * output pixels and end in SubmitQuad or Submit. With software rendering, textured quads are
 * resampled once into cached instances and reused while texture, scale, turn and tint stay the
 * same. On an offscreen surface these instances wait in `pending` until FlushDraws writes them, so
 * code that draws by other means, reads the surface or changes instances has to flush first. Clear
 * starts a frame and Present ends it.
 */
#include "engine/render/renderer.h"

#include "engine/log/log.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/resample.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::gfx {
namespace {

constexpr int kMaxTextureSide = 16384;
constexpr std::size_t kMaxInstances = 4096;
constexpr std::size_t kMaxInstanceBytes = 24u << 20; // a rendered match stays under 150 MB
// Instances larger than this are cut to the clip rectangle (and then depend on
// their position).
constexpr long kMaxFreeInstancePixels = 4L << 20;

glm::mat3 Translate(glm::vec2 t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

// The columns are the images of the unit axes: with 90 degrees and size (2, 1), x maps to (0, 2)
// and y to (-1, 0). Size is applied before the turn, so it follows the sprite's own axes.
glm::mat3 RotateScale(float degrees, glm::vec2 s) {
    float a = glm::radians(degrees), c = std::cos(a), sn = std::sin(a);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * s.x, sn * s.x, 0);
    m[1] = glm::vec3(-sn * s.y, c * s.y, 0);
    return m;
}

bool Near(float a, float b) {
    return std::abs(a - b) < 1e-3f;
}

} // namespace

// Rounds to the nearest byte, so 0.5 becomes 128. Values outside 0..1 are clamped, and NaN or
// infinity becomes 0, as casting them to a byte would be undefined.
SDL_Color ToSdlColour(glm::vec4 c) {
    auto u8 = [](float v) {
        return static_cast<Uint8>(
            std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
    };
    return {u8(c.r), u8(c.g), u8(c.b), u8(c.a)};
}

// ---- Impl ----

Renderer::Impl::~Impl() {
    // Textures go before the SDL renderer that made them, and the surface goes last because the
    // software renderer draws into it.
    for (Instance& i : instances)
        if (i.texture)
            SDL_DestroyTexture(i.texture);
    for (TextureSlot& t : textures)
        if (t.texture)
            SDL_DestroyTexture(t.texture);
    if (sdl)
        SDL_DestroyRenderer(sdl);
    if (surface)
        SDL_FreeSurface(surface);
}

// Warnings are counted by key, not by text: a second message under the same key stays silent even
// when its wording differs.
void Renderer::Impl::WarnOnce(const std::string& key, const std::string& line) {
    if (warned.insert(key).second)
        Log::Warning(line);
}

// Fits the logical area inside the output at one scale and centres it. A 1080x1920 space on a
// 1000x960 output gets scale 0.5 and covers 540x960 pixels, so the offset is 230 across and 0
// down.
void Renderer::Impl::UpdateMapping() {
    int w = 0, h = 0;
    if (sdl)
        SDL_GetRendererOutputSize(sdl, &w, &h);
    output = {w, h};
    if (!(logical.x >= 1 && logical.y >= 1))
        logical = {1080.0f, 1920.0f};
    // The floor keeps the scale above zero when the output has no size, since OutputToLogical
    // divides by it.
    scale = std::max(1e-6f, std::min(w / logical.x, h / logical.y));
    offset = {std::round((w - logical.x * scale) * 0.5f),
              std::round((h - logical.y * scale) * 0.5f)};
}

glm::vec2 Renderer::Impl::ToOutput(glm::vec2 p) const {
    return LogicalToOutput(glm::vec2(transform * glm::vec3(p, 1.0f)));
}

// The square root of the determinant is the mean scale by area: stretching by 2 and 8 gives 4.
// Lines use it because they have one width, even under an uneven transform.
float Renderer::Impl::SpaceScale() const {
    float det = std::abs(transform[0][0] * transform[1][1] - transform[0][1] * transform[1][0]);
    return std::sqrt(det) * scale;
}

// Limits drawing to the logical area and, when one is set, the clip rectangle inside it. It
// depends on scale and offset, so it has to run again after UpdateMapping.
void Renderer::Impl::ApplyClip() {
    if (!sdl)
        return;
    float x0 = offset.x, y0 = offset.y, x1 = offset.x + logical.x * scale,
          y1 = offset.y + logical.y * scale;
    if (clip) {
        // The clip rectangle starts at its bottom left in y-up space, so the top left corner in
        // output pixels comes from y + h.
        glm::vec2 a = LogicalToOutput({clip->x, clip->y + clip->h});
        glm::vec2 b = LogicalToOutput({clip->x + clip->w, clip->y});
        x0 = std::max(x0, a.x);
        y0 = std::max(y0, a.y);
        x1 = std::min(x1, b.x);
        // Keeps the rectangle from turning inside out when the clip lies wholly outside the
        // logical area; its size becomes zero instead.
        y1 = std::max(y0, std::min(y1, b.y));
        x1 = std::max(x0, x1);
    }
    // Rounds outwards so partly covered pixels stay in: 10.2 to 20.6 becomes 10 to 21.
    SDL_Rect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    r.w = static_cast<int>(std::ceil(x1)) - r.x;
    r.h = static_cast<int>(std::ceil(y1)) - r.y;
    // Kept as well as given to SDL, because Composite and FillBox write to the surface themselves
    // and must clip on their own.
    clipOut = r;
    SDL_RenderSetClipRect(sdl, &r);
}

TextureId Renderer::Impl::AddTexture(SDL_Texture* tex, Image cpu) {
    // The software renderer draws from the CPU copy; its SDL texture is made only
    // when a triangle path asks for one (Get), so images are not held twice.
    if (!software)
        cpu = Image();
    if (!tex && cpu.Empty())
        return {};
    int w = cpu.width, h = cpu.height;
    if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    }
    std::uint32_t index;
    // A reused slot had its generation raised when its texture was destroyed, so ids from its
    // earlier life no longer match.
    if (!freeTextures.empty()) {
        index = freeTextures.back();
        freeTextures.pop_back();
    } else {
        textures.emplace_back();
        index = static_cast<std::uint32_t>(textures.size() - 1);
    }
    TextureSlot& s = textures[index];
    s.texture = tex;
    s.w = w;
    s.h = h;
    s.alpha.clear();
    // Most generated shapes are white, tinted when drawn: their alpha says it all.
    bool white = !cpu.Empty();
    for (std::size_t i = 0; white && i < cpu.rgba.size(); i += 4)
        white = cpu.rgba[i] == 255 && cpu.rgba[i + 1] == 255 && cpu.rgba[i + 2] == 255;
    // Keeping one byte a texel instead of four cuts the memory to a quarter; Expanded puts the
    // white back. One visible or hidden texel of another colour is enough to keep the full image.
    if (white) {
        s.alpha.resize(cpu.rgba.size() / 4);
        for (std::size_t i = 0; i < s.alpha.size(); ++i)
            s.alpha[i] = cpu.rgba[i * 4 + 3];
        cpu = Image();
    }
    s.cpu = std::move(cpu);
    // Indices start at 1 in an id, which leaves 0 to mean no texture.
    return {index + 1, s.generation};
}

Image Renderer::Impl::TextureSlot::Expanded() const {
    if (alpha.empty())
        return cpu;
    Image img(w, h);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        img.rgba[i * 4] = img.rgba[i * 4 + 1] = img.rgba[i * 4 + 2] = 255;
        img.rgba[i * 4 + 3] = alpha[i];
    }
    return img;
}

SDL_Texture* Renderer::Impl::Upload(const Image& image) {
    SDL_Texture* tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         image.width, image.height);
    if (!tex)
        return nullptr;
    std::vector<std::uint8_t> argb(image.rgba.size());
    // The image holds bytes in R, G, B, A order while the texture wants packed ARGB, so the pixels
    // are converted into a temporary buffer first.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                      image.width * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
    SDL_UpdateTexture(tex, nullptr, argb.data(), image.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

// The surface is read but not freed, so it stays the caller's. The software path copies its pixels
// and creates no SDL texture yet.
TextureId Renderer::Impl::AddTextureFromSurface(SDL_Surface* surf) {
    if (!surf || !sdl)
        return {};
    if (surf->w > kMaxTextureSide || surf->h > kMaxTextureSide) {
        WarnOnce("texture-size", "Texture of " + std::to_string(surf->w) + "x" +
                                     std::to_string(surf->h) + " pixels is too large, not drawn");
        return {};
    }
    SDL_Texture* tex = software ? nullptr : SDL_CreateTextureFromSurface(sdl, surf);
    if (!tex && !software) {
        WarnOnce("texture-create", std::string("Texture creation failed: ") + SDL_GetError());
        return {};
    }
    Image cpu;
    if (software) {
        // If the conversion fails, the image stays empty and AddTexture returns an empty id.
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0)) {
            cpu = Image(rgba->w, rgba->h);
            SDL_LockSurface(rgba);
            // Copied row by row, because a surface's pitch may be wider than its pixels.
            for (int y = 0; y < rgba->h; ++y)
                std::memcpy(&cpu.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                            static_cast<const Uint8*>(rgba->pixels) +
                                static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                            static_cast<std::size_t>(rgba->w) * 4);
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
        }
    }
    return AddTexture(tex, std::move(cpu));
}

// Gives null for the empty id, an index past the end, a destroyed texture and an id from an
// earlier use of the slot. The pointer goes into a vector, so adding a texture may leave it
// dangling.
const Renderer::Impl::TextureSlot* Renderer::Impl::Slot(TextureId id) const {
    if (id.index == 0 || id.index > textures.size())
        return nullptr;
    const TextureSlot& s = textures[id.index - 1];
    return (s.texture || s.HasTexels()) && s.generation == id.generation ? &s : nullptr;
}

SDL_Texture* Renderer::Impl::Get(TextureId id) {
    if (!Slot(id))
        return nullptr;
    TextureSlot& s = textures[id.index - 1];
    // The first triangle draw of a software texture makes its SDL copy, which then stays in the
    // slot. UpdateTexture keeps that copy in step with the texels.
    if (!s.texture)
        s.texture = Upload(s.Expanded());
    return s.texture;
}

const Renderer::Impl::SpriteSlot* Renderer::Impl::Sprite(SpriteId id) const {
    if (id.index == 0 || id.index > sprites.size())
        return nullptr;
    const SpriteSlot& s = sprites[id.index - 1];
    return s.live && s.generation == id.generation ? &s : nullptr;
}

void Renderer::Impl::Submit(SDL_Texture* texture) {
    if (verts.empty() || indices.empty() || !sdl)
        return;
    // Queued instances were drawn earlier, so they must reach the surface before these triangles
    // or they would cover them.
    FlushDraws();
    SDL_RenderGeometry(sdl, texture, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++stats.drawCalls;
    stats.triangles += indices.size() / 3;
}

// Folds the key's fields in one after another, so the same values in other places give a different
// hash. The signed fields are widened through unsigned 32-bit values, which keeps the sign from
// spreading into the upper half.
std::size_t Renderer::Impl::InstanceHash::operator()(const InstanceKey& k) const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(k.texture);
    mix(k.generation);
    for (std::int32_t v : k.m)
        mix(static_cast<std::uint32_t>(v));
    mix(k.tint);
    mix(static_cast<std::uint32_t>(k.x));
    mix(static_cast<std::uint32_t>(k.y));
    mix(static_cast<std::uint32_t>(k.w));
    mix(static_cast<std::uint32_t>(k.h));
    for (std::int32_t v : k.uv)
        mix(static_cast<std::uint32_t>(v));
    return static_cast<std::size_t>(h);
}

void Renderer::Impl::DropInstances(TextureId id) {
    // The queue holds pointers to instances, so it is emptied before any of them is erased.
    FlushDraws();
    for (auto it = instances.begin(); it != instances.end();) {
        if (it->key.texture == id.index && it->key.generation == id.generation) {
            if (it->texture)
                SDL_DestroyTexture(it->texture);
            instanceBytes -= it->Bytes();
            // The index entry goes first, while the list node that holds the key still exists.
            instanceIndex.erase(it->key);
            it = instances.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {
void Resample(const Renderer::Impl::TextureSlot& s, const glm::mat2& m, glm::vec2 t,
              glm::ivec2 origin, int w, int h, glm::vec4 tint, std::uint32_t* out, int pitch) {
    // An empty alpha plane means the texels are full RGBA.
    if (s.alpha.empty())
        ResampleAffine(s.cpu, m, t, origin, w, h, tint, out, pitch);
    else
        ResampleAffineAlpha(s.alpha.data(), s.w, s.h, m, t, origin, w, h, tint, out, pitch);
}
} // namespace

// Degrees a turning quad is held at: a sprite that turns a little every frame
// reuses the instances of the angles it passed instead of resampling each frame.
constexpr float kAngleStep = 1.0f;

// SDL's software blit tests and blends every pixel; opaque runs of a row are
// plain copies and its transparent stretches are skipped.
void Renderer::Impl::Composite(const Instance& inst, const SDL_Rect& dst) {
    // Works out the visible part now and leaves the pixels for FlushDraws. The clip is taken at
    // the time of the draw, so SetClipRect can change it later without a flush. The queue keeps
    // the instance's address, which holds as long as its list node lives.
    SDL_Rect box{0, 0, surface->w, surface->h}, shown;
    if (!SDL_IntersectRect(&box, &clipOut, &box) || !SDL_IntersectRect(&box, &dst, &shown))
        return;
    pending.push_back({&inst, dst, shown});
}

namespace {
// Draws that cover at least this many pixels by copying hide what lies under
// them; smaller ones are not worth testing against.
constexpr std::size_t kMinOccluderPixels = 4096;
} // namespace

// Writes the queued instances to the surface in the order they were drawn, leaving out pixels that
// a later draw copies over. Only copied, opaque pixels count as hiding; blended ones still need
// what lies below.
void Renderer::Impl::FlushDraws() {
    if (pending.empty())
        return;
    SDL_RenderFlush(sdl); // what SDL has queued lands first
    occluders.clear();
    for (std::size_t j = 0; j < pending.size(); ++j)
        if (pending[j].instance->rows.copied >= kMinOccluderPixels)
            occluders.push_back(static_cast<std::uint32_t>(j));
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const PendingDraw& p = pending[i];
        covering.clear();
        // Only draws later in the queue can hide this one, and only where their visible parts
        // meet.
        for (std::uint32_t j : occluders)
            if (j > i && SDL_HasIntersection(&pending[j].shown, &p.shown))
                covering.push_back(j);
        const Instance& inst = *p.instance;
        void* pixels = nullptr;
        int pitch = 0;
        if (inst.texture && SDL_LockTexture(inst.texture, nullptr, &pixels, &pitch) != 0)
            continue;
        const int x0 = p.shown.x, x1 = p.shown.x + p.shown.w;
        for (int y = p.shown.y; y < p.shown.y + p.shown.h; ++y) {
            // What later draws copy over on this row, in surface columns.
            holes.clear();
            for (std::uint32_t j : covering) {
                const PendingDraw& q = pending[j];
                if (y < q.shown.y || y >= q.shown.y + q.shown.h)
                    continue;
                const RowRuns& rows = q.instance->rows;
                // Runs are stored in the instance's own columns and rows, so the surface row is
                // shifted by dst before the lookup, and the run is shifted back and cut to what is
                // shown.
                for (const PixelRun* r = rows.begin(y - q.dst.y); r != rows.end(y - q.dst.y); ++r)
                    if (r->copy) {
                        const int a = std::max(q.dst.x + r->begin, q.shown.x);
                        const int b = std::min(q.dst.x + r->end, q.shown.x + q.shown.w);
                        if (a < b)
                            holes.emplace_back(a, b);
                    }
            }
            // Sorted by start, so the cutting below can sweep each run once from left to right.
            std::sort(holes.begin(), holes.end());
            const int sy = y - p.dst.y;
            auto* out =
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
            const std::uint32_t* src = nullptr;
            const std::uint8_t* alpha = nullptr;
            if (inst.texture)
                src = static_cast<const std::uint32_t*>(pixels) +
                      static_cast<std::ptrdiff_t>(sy) * (pitch / 4);
            else
                alpha = inst.alpha.data() + static_cast<std::ptrdiff_t>(sy) * inst.size.x;
            // Columns a..b of the surface; the instance's own start at dst.x.
            auto draw = [&](int a, int b, bool copy) {
                const int at = a - p.dst.x;
                // An opaque run of a one-colour instance is a plain fill; there are no source
                // pixels to read.
                if (alpha && copy)
                    std::fill_n(out + a, b - a, 0xFF000000u | inst.rgb);
                else if (alpha)
                    BlendOverAlpha(alpha + at, inst.rgb, out + a, b - a);
                else if (copy)
                    std::memcpy(out + a, src + at, static_cast<std::size_t>(b - a) * 4);
                else
                    BlendOver(src + at, out + a, b - a);
            };
            const RowRuns& rows = p.instance->rows;
            for (const PixelRun* r = rows.begin(sy); r != rows.end(sy); ++r) {
                int a = std::max(p.dst.x + r->begin, x0);
                const int b = std::min(p.dst.x + r->end, x1);
                // Draws the gaps between the holes. For a run of 0..100 with holes 20..40 and
                // 30..60 it draws 0..20, moves on to 40 and then 60, and leaves 60..100 for the
                // last call.
                for (const auto& [ha, hb] : holes) {
                    if (a >= b || ha >= b)
                        break;
                    // A hole that ends before the current start, such as one nested in a longer
                    // hole, must not move the start back.
                    if (hb <= a)
                        continue;
                    if (ha > a)
                        draw(a, ha, r->copy);
                    a = hb;
                }
                if (a < b)
                    draw(a, b, r->copy);
            }
        }
        if (inst.texture)
            SDL_UnlockTexture(inst.texture);
    }
    // The capacity stays for the next batch; the pointers must not outlive this call.
    pending.clear();
}

// Turns an instance whose visible pixels share one colour into an alpha plane plus that colour,
// which takes one byte a pixel instead of four. Tinted white shapes usually qualify. Instances
// with several colours keep their texture.
void Renderer::Impl::Deflate(Instance& inst) {
    void* pixels = nullptr;
    int pitch = 0;
    if (!inst.texture || SDL_LockTexture(inst.texture, nullptr, &pixels, &pitch) != 0)
        return;
    // Alpha 0 pixels never show, whatever their colour: blending them leaves
    // the surface as it is and runs skip them.
    bool seen = false, one = true;
    std::uint32_t rgb = 0;
    for (int y = 0; y < inst.size.y && one; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(pixels) +
                          static_cast<std::ptrdiff_t>(y) * (pitch / 4);
        for (int x = 0; x < inst.size.x; ++x)
            if (row[x] >> 24) {
                // The first visible pixel sets the colour that the others are compared with. An
                // instance with nothing visible counts as one colour, black.
                if (!seen)
                    rgb = row[x] & 0xFFFFFFu;
                seen = true;
                if ((row[x] & 0xFFFFFFu) != rgb) {
                    one = false;
                    break;
                }
            }
    }
    if (one) {
        inst.alpha.resize(static_cast<std::size_t>(inst.size.x) * inst.size.y);
        for (int y = 0; y < inst.size.y; ++y) {
            const auto* row = static_cast<const std::uint32_t*>(pixels) +
                              static_cast<std::ptrdiff_t>(y) * (pitch / 4);
            for (int x = 0; x < inst.size.x; ++x)
                inst.alpha[static_cast<std::size_t>(y) * inst.size.x + x] =
                    static_cast<std::uint8_t>(row[x] >> 24);
        }
        inst.rgb = rgb;
    }
    SDL_UnlockTexture(inst.texture);
    if (one) {
        SDL_DestroyTexture(inst.texture);
        inst.texture = nullptr;
    }
}

// Undoes Deflate so that UpdateTexture can write pixels of other colours. On failure the instance
// keeps its alpha plane and false is returned.
bool Renderer::Impl::Inflate(Instance& inst) {
    if (inst.texture)
        return true;
    SDL_Texture* tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         inst.size.x, inst.size.y);
    void* pixels = nullptr;
    int pitch = 0;
    if (!tex || SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) {
        if (tex)
            SDL_DestroyTexture(tex);
        return false;
    }
    for (int y = 0; y < inst.size.y; ++y) {
        auto* row =
            static_cast<std::uint32_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * (pitch / 4);
        for (int x = 0; x < inst.size.x; ++x) {
            const std::uint32_t a = inst.alpha[static_cast<std::size_t>(y) * inst.size.x + x];
            row[x] = a ? (a << 24 | inst.rgb) : 0u;
        }
    }
    SDL_UnlockTexture(tex);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // The byte count must follow the change of form: a 100x100 instance goes from 10000 to 40000
    // bytes, so 30000 are added.
    instanceBytes += static_cast<std::size_t>(inst.size.x) * inst.size.y * 4 - inst.alpha.size();
    inst.texture = tex;
    inst.alpha = {};
    return true;
}

// Draws a quad from a cached, already resampled picture, making that picture when needed. True
// means the quad is dealt with, which includes quads with nothing to show; false asks the caller
// to fall back to triangles. `exact` is for upright quads with whole-pixel corners, which may show
// a part of the texture.
bool Renderer::Impl::DrawInstance(TextureId id, const TextureSlot& slot, const glm::vec2 in[4],
                                  const glm::vec2 uv[4], glm::vec4 tint, bool exact) {
    // Texel -> output map from three corners.
    const glm::vec2 texels(static_cast<float>(slot.w), static_cast<float>(slot.h));
    const glm::vec2 s0 = uv[0] * texels, s1 = uv[1] * texels, s3 = uv[3] * texels;
    const glm::mat2 S(s1 - s0, s3 - s0);
    // Texture coordinates without area have no inverse, so there is no map to build.
    if (std::abs(glm::determinant(S)) < 1e-9f)
        return true;
    glm::vec2 c[4] = {in[0], in[1], in[2], in[3]};
    // Corner 0 is the shared origin, with corner 1 along one edge and corner 3 along the other. A
    // 64 texel side drawn 32 pixels long gives a factor of 0.5.
    glm::mat2 M = glm::mat2(c[1] - c[0], c[3] - c[0]) * glm::inverse(S);
    if (std::abs(glm::determinant(M)) < 1e-9f)
        return true; // degenerate: nothing to see
    if (!exact && (std::abs(M[0][1]) > 1e-4f || std::abs(M[1][0]) > 1e-4f)) {
        // Turned: hold it at the nearest angle step, turning about its centre.
        const float angle = glm::degrees(std::atan2(M[0][1], M[0][0]));
        // An angle of 12.4 degrees is drawn at 12, so the error is at most half a step.
        const float held = std::round(angle / kAngleStep) * kAngleStep;
        if (std::abs(held - angle) > 1e-3f) {
            const float d = glm::radians(held - angle), cs = std::cos(d), sn = std::sin(d);
            const glm::mat2 R(cs, sn, -sn, cs);
            const glm::vec2 centre = (c[0] + c[2]) * 0.5f;
            // The corners turn with the map, because the translation and the bounds below are
            // taken from them.
            for (glm::vec2& p : c)
                p = centre + R * (p - centre);
            M = R * M;
        }
    }
    const glm::vec2 t = c[0] - M * s0;
    // Splits the position into whole pixels, used when placing the picture, and a fraction.
    glm::vec2 anchor = glm::round(t);

    // Output bounds relative to the anchor.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int k = 0; k < 4; ++k) {
        glm::vec2 p = c[k] - t;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    glm::ivec2 origin(glm::floor(lo)), end(glm::ceil(hi));
    if (exact) {
        // The box itself is the placement: its corners are whole pixels already.
        anchor = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
        const glm::vec2 far = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
        origin = glm::ivec2(0);
        end = glm::ivec2(glm::round(far - anchor));
    }
    glm::ivec2 size = end - origin;
    if (size.x <= 0 || size.y <= 0)
        return true;

    InstanceKey key;
    key.texture = id.index;
    key.generation = id.generation;
    // Stored in steps of 1/4096, so a factor of 0.5 becomes 2048 and tiny rounding differences
    // between frames still find the same entry.
    for (int k = 0; k < 4; ++k)
        key.m[k] = static_cast<std::int32_t>(std::lround(M[k / 2][k % 2] * 4096.0f));
    SDL_Color tc = ToSdlColour(tint);
    if (tc.a == 0)
        return true;
    // The tint is baked into the pixels, so every distinct tint needs an instance of its own.
    key.tint = (static_cast<std::uint32_t>(tc.r) << 24) | (tc.g << 16) | (tc.b << 8) | tc.a;
    // Two slices of one texture can share the same map, so the slice's corners, in sixteenths of a
    // texel, and its pixel size have to tell them apart.
    if (exact) {
        const glm::vec2 s2 = uv[2] * texels;
        const float q[4] = {s0.x, s0.y, s2.x, s2.y};
        for (int k = 0; k < 4; ++k)
            key.uv[k] = static_cast<std::int32_t>(std::lround(q[k] * 16.0f));
        key.w = size.x;
        key.h = size.y;
    }
    if (static_cast<long>(size.x) * size.y > kMaxFreeInstancePixels || size.x > 8192 ||
        size.y > 8192) {
        // Keep only what the clip rectangle shows.
        glm::ivec2 a = glm::max(origin + glm::ivec2(anchor), glm::ivec2(clipOut.x, clipOut.y));
        glm::ivec2 b = glm::min(end + glm::ivec2(anchor),
                                glm::ivec2(clipOut.x + clipOut.w, clipOut.y + clipOut.h));
        if (b.x <= a.x || b.y <= a.y)
            return true;
        origin = a - glm::ivec2(anchor);
        size = b - a;
        // A cut picture holds just the part seen from this place, so its position and size join
        // the key; it is reused only while both stay the same.
        key.x = a.x;
        key.y = a.y;
        key.w = size.x;
        key.h = size.y;
    }

    auto found = instanceIndex.find(key);
    const Instance* inst = nullptr;
    if (found != instanceIndex.end()) {
        // Moving the entry to the front marks it as the most recent. Splicing keeps the node, so
        // the iterators in the index and the pointers in the queue stay valid.
        instances.splice(instances.begin(), instances, found->second);
        instances.front().frame = frame;
        inst = &instances.front();
    } else {
        SDL_Texture* tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
        if (!tex)
            return false;
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) {
            SDL_DestroyTexture(tex);
            return false;
        }
        // The instance is built with the translation's fraction removed (drawn at
        // whole pixels), so a moving sprite keeps hitting the same entry.
        ++stats.resampled;
        auto* out = static_cast<std::uint32_t*>(pixels);
        Resample(slot, M, t - anchor, origin, size.x, size.y, glm::vec4(1.0f) * tint, out,
                 pitch / 4);
        // Opaque instances are copied without blending, which costs a fraction.
        RowRuns rows;
        const bool opaque = ScanRuns(out, pitch / 4, size.x, size.y, 0, size.y, rows);
        SDL_UnlockTexture(tex);
        SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Without a surface of its own, as in a software window, the renderer cannot composite.
        // Empty runs send the draw to SDL_RenderCopy below.
        if (!surface)
            rows = {};
        Instance made;
        made.key = key;
        made.texture = tex;
        made.origin = origin;
        made.size = size;
        made.map = M;
        made.shift = t - anchor;
        made.tint = tint;
        made.frame = frame;
        made.rows = std::move(rows);
        instances.push_front(std::move(made));
        instanceIndex[key] = instances.begin();
        // Runs before the bytes are added up, so the total counts the form that is really kept.
        if (surface)
            Deflate(instances.front());
        instanceBytes += instances.front().Bytes();
        // Past the cap the least recent go, but never one this frame drew: a
        // frame that needs more than the cap would otherwise evict what it draws
        // next and resample everything every frame.
        while ((instances.size() > kMaxInstances || instanceBytes > kMaxInstanceBytes) &&
               instances.back().frame != frame) {
            // The queue cannot point at an entry removed here: whatever it holds was drawn this
            // frame, since Clear flushes before it moves on to the next.
            Instance& old = instances.back();
            if (old.texture)
                SDL_DestroyTexture(old.texture);
            instanceBytes -= old.Bytes();
            instanceIndex.erase(old.key);
            instances.pop_back();
        }
        inst = &instances.front();
    }
    SDL_Rect dst{static_cast<int>(anchor.x) + inst->origin.x,
                 static_cast<int>(anchor.y) + inst->origin.y, inst->size.x, inst->size.y};
    if (inst->rows.Empty())
        SDL_RenderCopy(sdl, inst->texture, nullptr, &dst);
    else
        Composite(*inst, dst);
    ++stats.drawCalls;
    stats.triangles += 2;
    return true;
}

// Draws a quad given in output pixels, corners in order around it from the bottom left. Textured
// quads try the instance path first when `instance` allows it; plain upright boxes may go to
// FillBox; the rest become two triangles. An id that no longer names a texture draws nothing.
void Renderer::Impl::SubmitQuad(TextureId id, const glm::vec2 in[4], const glm::vec2 uvs[4],
                                glm::vec4 tint, bool snap, bool instance) {
    SDL_Texture* texture = nullptr;
    if (id) {
        const TextureSlot* slot = Slot(id);
        if (!slot)
            return;
        if (instance && software && slot->HasTexels()) {
            for (int k = 0; k < 4; ++k)
                if (!std::isfinite(in[k].x) || !std::isfinite(in[k].y))
                    return;
            // False means that no instance could be made, and the quad goes on as triangles.
            if (DrawInstance(id, *slot, in, uvs, tint))
                return;
        }
        texture = Get(id);
        if (!texture)
            return;
    }
    glm::vec2 c[4] = {in[0], in[1], in[2], in[3]};
    for (const glm::vec2& p : c)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
    bool upright = Near(c[0].y, c[1].y) && Near(c[2].y, c[3].y) && Near(c[0].x, c[3].x) &&
                   Near(c[1].x, c[2].x);
    bool turned = Near(c[0].x, c[1].x) && Near(c[2].x, c[3].x) && Near(c[0].y, c[3].y) &&
                  Near(c[1].y, c[2].y);
    if (upright) {
        // Exactly shared edges let the software renderer copy the texture as a
        // rectangle; snapping keeps text texels one-to-one with pixels.
        float left = c[0].x, right = c[1].x, bottom = c[0].y, top = c[3].y;
        // Position and size are rounded separately, so the size does not change as the quad moves:
        // left 10.4 with width 20.3 becomes 10 to 30.
        if (snap) {
            float w = right - left, h = bottom - top;
            left = std::round(left);
            top = std::round(top);
            right = left + std::round(w);
            bottom = top + std::round(h);
        }
        c[0] = {left, bottom};
        c[1] = {right, bottom};
        c[2] = {right, top};
        c[3] = {left, top};
    } else if (turned) {
        // A quarter-turned quad must stay triangles: the software renderer's
        // rectangle shortcut would flip it instead of turning it.
        c[0].x += 0.01f;
    }
    SDL_Color col = ToSdlColour(tint);
    // FillBox refuses what it cannot match; the triangles below then do the work.
    if (!texture && upright && surface && FillBox(c[0], c[2], col))
        return;
    verts.clear();
    indices.clear();
    for (int k = 0; k < 4; ++k)
        verts.push_back({{c[k].x, c[k].y}, col, {uvs[k].x, uvs[k].y}});
    // Both triangles share the diagonal from corner 0 to corner 2.
    indices.insert(indices.end(), {0, 1, 2, 0, 2, 3});
    Submit(texture);
}

// Fills an upright, untextured box straight on the surface. It returns false when the blend mode
// is neither none nor blend or the box is too large, and true when the box is done, even if
// nothing of it is visible.
bool Renderer::Impl::FillBox(glm::vec2 a, glm::vec2 b, SDL_Color col) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(sdl, &mode);
    if (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND)
        return false;
    // The pixels SDL's triangles cover for an upright box: from the floor of
    // each corner to the floor of the other.
    const glm::vec2 lo = glm::floor(glm::min(a, b)), hi = glm::floor(glm::max(a, b));
    // Keeps the casts to int within range; NaN fails the comparison and is refused too.
    if (!(std::abs(lo.x) < 1e8f && std::abs(lo.y) < 1e8f && std::abs(hi.x) < 1e8f &&
          std::abs(hi.y) < 1e8f))
        return false;
    SDL_Rect box{static_cast<int>(lo.x), static_cast<int>(lo.y), static_cast<int>(hi.x - lo.x),
                 static_cast<int>(hi.y - lo.y)};
    SDL_Rect all{0, 0, surface->w, surface->h}, shown;
    ++stats.drawCalls;
    stats.triangles += 2;
    if (!SDL_IntersectRect(&all, &clipOut, &all) || !SDL_IntersectRect(&all, &box, &shown))
        return true;
    // The fill goes to the surface at once, so earlier queued draws have to land first.
    FlushDraws();
    const std::uint32_t argb = (static_cast<std::uint32_t>(col.a) << 24) |
                               (static_cast<std::uint32_t>(col.r) << 16) |
                               (static_cast<std::uint32_t>(col.g) << 8) | col.b;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        auto* out =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                             static_cast<std::ptrdiff_t>(y) * surface->pitch) +
            shown.x;
        if (mode == SDL_BLENDMODE_NONE)
            std::fill_n(out, shown.w, argb);
        else
            FillOver(out, shown.w, argb);
    }
    return true;
}

// The mesh must already be in output pixels: neither the transform nor the logical mapping is
// applied here.
void Renderer::Impl::SubmitMesh(const Mesh2D& mesh, SDL_Texture* texture) {
    verts.clear();
    indices.clear();
    for (const Vertex2D& v : mesh.vertices)
        verts.push_back({{v.position.x, v.position.y}, ToSdlColour(v.colour), {v.uv.x, v.uv.y}});
    for (std::uint32_t i : mesh.indices)
        indices.push_back(static_cast<int>(i));
    Submit(texture);
}

// ---- Renderer ----

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Renderer::~Renderer() {
    // Text textures live in this renderer, so the text cache goes first.
    if (impl_)
        impl_->text.reset();
}

// Tries an accelerated renderer first, unless software is asked for, and falls back to software
// when that fails. The window stays the caller's. No surface is set, so software drawing here uses
// instances through SDL and not the compositor.
std::unique_ptr<Renderer> Renderer::CreateForWindow(void* window, const RendererOptions& options) {
    if (!window) {
        Log::Error("Renderer: no window given");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->window = static_cast<SDL_Window*>(window);
    impl->options = options;
    impl->logical = options.logicalSize;
    Uint32 flags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync && !options.software)
        flags |= SDL_RENDERER_PRESENTVSYNC;
    impl->sdl = SDL_CreateRenderer(impl->window, -1, flags);
    if (!impl->sdl && !options.software) {
        Log::Warning(std::string("Accelerated renderer unavailable (") + SDL_GetError() +
                     "), using software");
        impl->sdl = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl->sdl) {
        Log::Error(std::string("Renderer creation failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl->sdl, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Asks the renderer that was really made, as the fallback may have given software against the
    // options.
    impl->software =
        SDL_GetRendererInfo(impl->sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    impl->UpdateMapping();
    impl->ApplyClip();
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height,
                                                    const RendererOptions& options) {
    if (width < 1 || height < 1 || width > kMaxTextureSide || height > kMaxTextureSide) {
        Log::Error("Offscreen renderer size " + std::to_string(width) + "x" +
                   std::to_string(height) + " is out of range");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    impl->logical = options.logicalSize;
    // The format matches the packed ARGB pixels that FlushDraws and FillBox write straight into
    // it.
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl->surface) {
        Log::Error(std::string("Offscreen surface creation failed: ") + SDL_GetError());
        return nullptr;
    }
    impl->sdl = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->sdl) {
        Log::Error(std::string("Software renderer creation failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl->sdl, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    impl->software =
        SDL_GetRendererInfo(impl->sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    impl->UpdateMapping();
    impl->ApplyClip();
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

glm::ivec2 Renderer::OutputSize() const {
    return impl_->output;
}
glm::vec2 Renderer::LogicalSize() const {
    return impl_->logical;
}

void Renderer::SetLogicalSize(glm::vec2 size) {
    // The old size stays when the new one is below 1, NaN or infinite, because the mapping divides
    // by it.
    if (!(size.x >= 1 && size.y >= 1) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::Warning("Logical size must be positive, kept " + std::to_string(impl_->logical.x) +
                     "x" + std::to_string(impl_->logical.y));
        return;
    }
    impl_->logical = size;
    // The clip is computed from the new scale and offset, so the mapping comes first.
    impl_->UpdateMapping();
    impl_->ApplyClip();
}

float Renderer::PixelScale() const {
    return impl_->scale;
}

Rect Renderer::LogicalViewport() const {
    return {impl_->offset.x, impl_->offset.y, impl_->logical.x * impl_->scale,
            impl_->logical.y * impl_->scale};
}

glm::vec2 Renderer::LogicalToOutput(glm::vec2 p) const {
    return impl_->LogicalToOutput(p);
}

// The inverse of LogicalToOutput with y turned over: for a 1080x1920 space on a 540x960 output,
// the pixel point (270, 0) at the top is (540, 1920).
glm::vec2 Renderer::OutputToLogical(glm::vec2 p) const {
    return {(p.x - impl_->offset.x) / impl_->scale,
            impl_->logical.y - (p.y - impl_->offset.y) / impl_->scale};
}

void Renderer::Clear(glm::vec4 colour) {
    Impl& m = *impl_;
    // Has to come before the frame number moves on: eviction spares only entries of the current
    // frame, and the queue points at those.
    m.FlushDraws();
    // Reads the output size again, so a resized window is picked up at the start of each frame.
    m.UpdateMapping();
    m.stats = {};
    ++m.frame;
    // The clear must reach the letterbox bars too, which lie outside the usual clip.
    SDL_RenderSetClipRect(m.sdl, nullptr);
    // With blending on, a translucent colour would let the last frame show through the fill.
    SDL_SetRenderDrawBlendMode(m.sdl, SDL_BLENDMODE_NONE);
    Rect vp = LogicalViewport();
    // With bars the whole output takes the letterbox colour and the logical area is filled over
    // it; without them one clear does both.
    bool bars = vp.x > 0 || vp.y > 0 || vp.w < m.output.x || vp.h < m.output.y;
    SDL_Color bar = ToSdlColour(bars ? m.options.letterboxColour : colour);
    SDL_SetRenderDrawColor(m.sdl, bar.r, bar.g, bar.b, bar.a);
    SDL_RenderClear(m.sdl);
    if (bars) {
        SDL_Color c = ToSdlColour(colour);
        SDL_SetRenderDrawColor(m.sdl, c.r, c.g, c.b, c.a);
        SDL_FRect r{vp.x, vp.y, vp.w, vp.h};
        SDL_RenderFillRectF(m.sdl, &r);
    }
    SDL_SetRenderDrawBlendMode(m.sdl, SDL_BLENDMODE_BLEND);
    m.ApplyClip();
}

// An offscreen target has nothing to show, so presenting it just lands the queued draws.
void Renderer::Present() {
    impl_->FlushDraws();
    if (impl_->window)
        SDL_RenderPresent(impl_->sdl);
}

// Flushes first, since queued draws are not on the surface yet. Gives an empty image when the
// output has no size or the read fails.
Image Renderer::ReadPixels() const {
    impl_->FlushDraws();
    Image img(impl_->output.x, impl_->output.y);
    if (img.Empty())
        return img;
    if (SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(),
                             img.width * 4) != 0) {
        Log::Error(std::string("Reading the frame failed: ") + SDL_GetError());
        return Image();
    }
    return img;
}

bool Renderer::SavePng(const std::string& path) const {
    return gfx::SavePng(ReadPixels(), path);
}

void Renderer::SetTransform(const glm::mat3& t) {
    bool finite = true;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            finite = finite && std::isfinite(t[c][r]);
    // One NaN would spread to every point mapped afterwards, so the identity takes its place.
    if (!finite) {
        impl_->WarnOnce("transform", "Renderer transform is not finite, using identity");
        impl_->transform = glm::mat3(1.0f);
        return;
    }
    impl_->transform = t;
}

const glm::mat3& Renderer::Transform() const {
    return impl_->transform;
}

void Renderer::SetClipRect(std::optional<Rect> r) {
    impl_->clip = r;
    impl_->ApplyClip();
}

TextureId Renderer::CreateTexture(const Image& image) {
    Impl& m = *impl_;
    // The byte count is checked against the size because later code indexes the pixels by width
    // and height.
    if (image.Empty() ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        Log::Warning("Texture from an empty or inconsistent image ignored");
        return {};
    }
    if (image.width > kMaxTextureSide || image.height > kMaxTextureSide) {
        Log::Warning("Texture of " + std::to_string(image.width) + "x" +
                     std::to_string(image.height) + " pixels is too large, ignored");
        return {};
    }
    // Software drawing needs just the texels; an SDL copy is made later if triangles ask for one.
    if (m.software)
        return m.AddTexture(nullptr, image);
    SDL_Texture* tex = m.Upload(image);
    if (!tex) {
        Log::Warning(std::string("Texture creation failed: ") + SDL_GetError());
        return {};
    }
    return m.AddTexture(tex, image);
}

// `image` is the whole texture in its new state, and the rectangle says which part of it changed.
// False means an unknown id or a size that does not match; a rectangle outside the image changes
// nothing and returns true.
bool Renderer::UpdateTexture(TextureId id, const Image& image, int x, int y, int w, int h) {
    Impl& m = *impl_;
    const Impl::TextureSlot* slot = m.Slot(id);
    if (!slot || image.width != slot->w || image.height != slot->h ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    // Both ends are clamped by themselves, so x = -5 with w = 10 updates columns 0 to 5.
    const int x0 = std::clamp(x, 0, image.width), y0 = std::clamp(y, 0, image.height);
    const int x1 = std::clamp(x + std::max(0, w), 0, image.width);
    const int y1 = std::clamp(y + std::max(0, h), 0, image.height);
    if (x1 <= x0 || y1 <= y0)
        return true;
    const int rw = x1 - x0, rh = y1 - y0;
    m.FlushDraws(); // queued draws show the instances as they were
    Impl::TextureSlot& s = m.textures[id.index - 1];
    std::vector<std::uint8_t> argb(static_cast<std::size_t>(rw) * rh * 4);
    const std::uint8_t* src = &image.rgba[(static_cast<std::size_t>(y0) * image.width + x0) * 4];
    SDL_ConvertPixels(rw, rh, SDL_PIXELFORMAT_RGBA32, src, image.width * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), rw * 4);
    const SDL_Rect r{x0, y0, rw, rh};
    if (s.texture)
        SDL_UpdateTexture(s.texture, &r, argb.data(), rw * 4);
    // Accelerated textures keep no texels and have no instances, so the upload was all there is to
    // do.
    if (!s.HasTexels())
        return true;
    if (!s.alpha.empty()) { // an update may bring colour: back to RGBA
        s.cpu = s.Expanded();
        s.alpha = {};
    }
    for (int row = y0; row < y1; ++row) {
        const std::size_t at = (static_cast<std::size_t>(row) * image.width + x0) * 4;
        std::memcpy(&s.cpu.rgba[at], &image.rgba[at], static_cast<std::size_t>(rw) * 4);
    }
    // Resample only the part of each instance the changed texels reach (plus
    // the bilinear neighbours); every pixel comes out as a full resample makes it.
    for (Impl::Instance& inst : m.instances) {
        if (inst.key.texture != id.index || inst.key.generation != id.generation)
            continue;
        // The changed box is mapped through the instance's own map and shift, then bounded, as a
        // turned box is no longer upright.
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (glm::vec2 c :
             {glm::vec2(x0, y0), glm::vec2(x1, y0), glm::vec2(x0, y1), glm::vec2(x1, y1)}) {
            const glm::vec2 p = inst.map * c + inst.shift - glm::vec2(inst.origin);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // One texel's extent in output pixels plus two for safety of the edges: at scale 2 this is
        // 4 pixels on each side.
        const glm::vec2 reach = glm::abs(inst.map[0]) + glm::abs(inst.map[1]) + 2.0f;
        const glm::ivec2 a =
            glm::clamp(glm::ivec2(glm::floor(lo - reach)), glm::ivec2(0), inst.size);
        const glm::ivec2 b =
            glm::clamp(glm::ivec2(glm::ceil(hi + reach)), glm::ivec2(0), inst.size);
        if (b.x <= a.x || b.y <= a.y)
            continue;
        const SDL_Rect sub{a.x, a.y, b.x - a.x, b.y - a.y};
        void* pixels = nullptr;
        int pitch = 0;
        if (!m.Inflate(inst) || SDL_LockTexture(inst.texture, &sub, &pixels, &pitch) != 0)
            continue;
        Resample(s, inst.map, inst.shift, inst.origin + a, sub.w, sub.h, inst.tint,
                 static_cast<std::uint32_t*>(pixels), pitch / 4);
        SDL_UnlockTexture(inst.texture);
        // New texels may be transparent, so an instance that was opaque and copied without
        // blending must blend from now on.
        SDL_SetTextureBlendMode(inst.texture, SDL_BLENDMODE_BLEND);
        // FlushDraws trusts the runs to tell copied pixels from blended ones, so they have to
        // follow the new alpha.
        if (!inst.rows.Empty() && SDL_LockTexture(inst.texture, nullptr, &pixels, &pitch) == 0) {
            // The changed rows' runs, over their whole width.
            ScanRuns(static_cast<const std::uint32_t*>(pixels), pitch / 4, inst.size.x, inst.size.y,
                     sub.y, sub.y + sub.h, inst.rows);
            SDL_UnlockTexture(inst.texture);
        }
    }
    return true;
}

bool Renderer::UpdateSprite(SpriteId id, const Image& image, int x, int y, int w, int h) {
    const Impl::SpriteSlot* s = impl_->Sprite(id);
    // A sprite with a margin is refused, since its texture is larger than the picture it shows.
    return s && s->margin == 0 && UpdateTexture(s->texture, image, x, y, w, h);
}

void Renderer::DestroyTexture(TextureId id) {
    Impl& m = *impl_;
    if (!m.Slot(id))
        return;
    // The instances are found by index and generation, so they go before the generation is raised.
    m.DropInstances(id);
    Impl::TextureSlot& s = m.textures[id.index - 1];
    if (s.texture)
        SDL_DestroyTexture(s.texture);
    s.texture = nullptr;
    s.cpu = Image();
    s.alpha = {};
    // Ids handed out for this texture stop matching, even after the slot is reused.
    ++s.generation;
    m.freeTextures.push_back(id.index - 1);
}

bool Renderer::IsValid(TextureId id) const {
    return impl_->Slot(id) != nullptr;
}

glm::ivec2 Renderer::TextureSize(TextureId id) const {
    const Impl::TextureSlot* s = impl_->Slot(id);
    return s ? glm::ivec2(s->w, s->h) : glm::ivec2(0);
}

namespace {
SpriteId AddSprite(Renderer::Impl& m, TextureId tex, int margin, std::string key) {
    // Slots and ids work as in AddTexture: a freed index is used first, and ids count from 1.
    std::uint32_t index;
    if (!m.freeSprites.empty()) {
        index = m.freeSprites.back();
        m.freeSprites.pop_back();
    } else {
        m.sprites.emplace_back();
        index = static_cast<std::uint32_t>(m.sprites.size() - 1);
    }
    Renderer::Impl::SpriteSlot& s = m.sprites[index];
    s.texture = tex;
    s.margin = margin;
    s.key = std::move(key);
    s.live = true;
    return {index + 1, s.generation};
}
} // namespace

// Equal shape descriptions share one sprite. Destroying it therefore ends it for everyone who
// holds the id, and the next request rasterizes it again.
SpriteId Renderer::CreateSprite(const ShapeDesc& shape) {
    Impl& m = *impl_;
    std::string key = shape.Key();
    auto it = m.spriteByKey.find(key);
    if (it != m.spriteByKey.end() && m.Sprite(it->second))
        return it->second;
    ShapeRaster raster = RasterizeShape(shape);
    TextureId tex = CreateTexture(raster.image);
    if (!tex)
        return {};
    SpriteId id = AddSprite(m, tex, raster.margin, key);
    m.spriteByKey[key] = id;
    return id;
}

SpriteId Renderer::CreateSprite(const Image& image, int margin) {
    // Leaves at least one pixel between the margins: an image 10 pixels wide allows 4, which keeps
    // 2 in the middle.
    int limit = std::max(0, (std::min(image.width, image.height) - 1) / 2);
    if (margin < 0 || margin > limit) {
        Log::Warning("Sprite margin " + std::to_string(margin) + " out of range, clamped");
        margin = std::clamp(margin, 0, limit);
    }
    TextureId tex = CreateTexture(image);
    if (!tex)
        return {};
    return AddSprite(*impl_, tex, margin, {});
}

void Renderer::DestroySprite(SpriteId id) {
    Impl& m = *impl_;
    if (!m.Sprite(id))
        return;
    Impl::SpriteSlot& s = m.sprites[id.index - 1];
    DestroyTexture(s.texture);
    // The key is needed to remove the lookup entry, so this comes before the slot is reset.
    // Sprites made from images have no key.
    if (!s.key.empty())
        m.spriteByKey.erase(s.key);
    s = Impl::SpriteSlot{{}, 0, s.generation + 1, {}, false};
    m.freeSprites.push_back(id.index - 1);
}

bool Renderer::IsValid(SpriteId id) const {
    return impl_->Sprite(id) != nullptr;
}

TextureId Renderer::SpriteTexture(SpriteId id) const {
    const Impl::SpriteSlot* s = impl_->Sprite(id);
    return s ? s->texture : TextureId{};
}

// Counts the live slots by walking them all, so the cost grows with the most sprites ever held at
// once.
std::size_t Renderer::SpriteCount() const {
    return static_cast<std::size_t>(
        std::count_if(impl_->sprites.begin(), impl_->sprites.end(),
                      [](const Impl::SpriteSlot& s) { return s.live; }));
}

namespace {
void DrawSpriteQuad(Renderer::Impl& m, SpriteId id, const glm::mat3& local, glm::vec4 tint,
                    bool flipX, bool flipY) {
    const Renderer::Impl::SpriteSlot* s = m.Sprite(id);
    const Renderer::Impl::TextureSlot* t = s ? m.Slot(s->texture) : nullptr;
    if (!t)
        return;
    // The unit square is the picture without its margin, and the quad reaches past it by the
    // margin's share. A 68 texel texture with margin 2 has 64 inside and runs from -0.03125 to
    // 1.03125.
    float iw = static_cast<float>(std::max(1, t->w - 2 * s->margin));
    float ih = static_cast<float>(std::max(1, t->h - 2 * s->margin));
    float mx = s->margin / iw, my = s->margin / ih;
    const glm::vec2 unit[4] = {{-mx, -my}, {1 + mx, -my}, {1 + mx, 1 + my}, {-mx, 1 + my}};
    glm::vec2 corners[4];
    for (int k = 0; k < 4; ++k)
        corners[k] = m.ToOutput(glm::vec2(local * glm::vec3(unit[k], 1.0f)));
    // Image rows run downwards while logical y runs up, so the bottom corners take v = 1 unless
    // flipped.
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0, v0 = flipY ? 0.0f : 1.0f, v1 = 1.0f - v0;
    const glm::vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    m.SubmitQuad(s->texture, corners, uvs, tint, false);
}
} // namespace

void Renderer::DrawSprite(SpriteId sprite, const SpriteDraw& d) {
    // Read from right to left: the pivot moves to the origin, size and turn apply around it, then
    // the sprite goes to its position.
    glm::mat3 local = Translate(d.position) * RotateScale(d.rotation, d.size) * Translate(-d.pivot);
    DrawSpriteQuad(*impl_, sprite, local, d.tint, d.flipX, d.flipY);
}

void Renderer::DrawSprite(SpriteId sprite, const glm::mat3& transform, glm::vec4 tint) {
    DrawSpriteQuad(*impl_, sprite, transform, tint, false, false);
}

void Renderer::DrawQuad(TextureId texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                        glm::vec4 tint) {
    Impl& m = *impl_;
    glm::vec2 c[4];
    for (int k = 0; k < 4; ++k) {
        c[k] = m.ToOutput(corners[k]);
        if (!std::isfinite(c[k].x) || !std::isfinite(c[k].y))
            return;
    }
    const Impl::TextureSlot* slot = texture ? m.Slot(texture) : nullptr;
    if (texture && !slot)
        return;
    const bool upright = Near(c[0].y, c[1].y) && Near(c[2].y, c[3].y) && Near(c[0].x, c[3].x) &&
                         Near(c[1].x, c[2].x);
    if (slot && m.software && slot->HasTexels()) {
        if (upright) {
            // Whole pixels, so slices sharing an edge meet exactly.
            const float left = std::round(c[0].x), right = std::round(c[1].x);
            const float top = std::round(c[3].y), bottom = std::round(c[0].y);
            if (left == right || top == bottom)
                return;
            const glm::vec2 snapped[4] = {
                {left, bottom}, {right, bottom}, {right, top}, {left, top}};
            if (m.DrawInstance(texture, *slot, snapped, uvs, tint, true))
                return;
        } else {
            // A turned quad is an instance only when it shows the whole texture
            // (its box would show the neighbouring texels otherwise).
            bool whole = true;
            for (int k = 0; k < 4; ++k)
                whole = whole && (uvs[k].x == 0.0f || uvs[k].x == 1.0f) &&
                        (uvs[k].y == 0.0f || uvs[k].y == 1.0f);
            if (whole && m.DrawInstance(texture, *slot, c, uvs, tint))
                return;
        }
    }
    if (!texture && ToSdlColour(tint).a == 255) {
        // An opaque plain quad needs no blending.
        SDL_SetRenderDrawBlendMode(m.sdl, SDL_BLENDMODE_NONE);
        // FillBox reads this blend mode and then writes the colour without mixing, so the mode
        // must be put back afterwards.
        m.SubmitQuad(TextureId{}, c, uvs, tint, false);
        SDL_SetRenderDrawBlendMode(m.sdl, SDL_BLENDMODE_BLEND);
        return;
    }
    // The instance path was already tried or ruled out above, so it is switched off here.
    m.SubmitQuad(texture, c, uvs, tint, false, false);
}

void Renderer::FillRect(const Rect& r, glm::vec4 colour) {
    Impl& m = *impl_;
    const glm::vec2 corners[4] = {m.ToOutput({r.x, r.y}), m.ToOutput({r.x + r.w, r.y}),
                                  m.ToOutput({r.x + r.w, r.y + r.h}), m.ToOutput({r.x, r.y + r.h})};
    const glm::vec2 uvs[4] = {};
    m.SubmitQuad(TextureId{}, corners, uvs, colour, false);
}

void Renderer::DrawLine(glm::vec2 a, glm::vec2 b, float width, glm::vec4 colour) {
    const glm::vec2 pts[2] = {a, b};
    DrawPolyline(pts, width, colour, false);
}

void Renderer::DrawPolyline(std::span<const glm::vec2> points, float width, glm::vec4 colour,
                            bool closed) {
    // The points are mapped before the line is built, so the width has to be scaled to output
    // pixels as well. The buffers are shared scratch, overwritten by the next line or polygon.
    Impl& m = *impl_;
    m.points.clear();
    for (glm::vec2 p : points)
        m.points.push_back(m.ToOutput(p));
    m.mesh2d.Clear();
    AppendPolyline(m.mesh2d, m.points, width * m.SpaceScale(), colour, closed, 1.0f);
    m.SubmitMesh(m.mesh2d, nullptr);
}

void Renderer::FillPolygon(std::span<const glm::vec2> points, glm::vec4 colour) {
    Impl& m = *impl_;
    m.points.clear();
    for (glm::vec2 p : points)
        m.points.push_back(m.ToOutput(p));
    m.mesh2d.Clear();
    AppendPolygon(m.mesh2d, m.points, colour, 1.0f);
    m.SubmitMesh(m.mesh2d, nullptr);
}

void Renderer::DrawTriangles(std::span<const Vertex2D> vertices,
                             std::span<const std::uint32_t> indices, TextureId texture) {
    Impl& m = *impl_;
    SDL_Texture* tex = nullptr;
    if (texture) {
        tex = m.Get(texture);
        if (!tex)
            return; // destroyed or evicted: nothing to draw with
    }
    m.verts.clear();
    m.indices.clear();
    for (const Vertex2D& v : vertices) {
        glm::vec2 p = m.ToOutput(v.position);
        m.verts.push_back({{p.x, p.y}, ToSdlColour(v.colour), {v.uv.x, v.uv.y}});
    }
    const auto n = static_cast<std::uint32_t>(vertices.size());
    // Without indices each three vertices in a row make a triangle, and leftovers are dropped: 7
    // vertices give 2 triangles.
    if (indices.empty()) {
        for (std::uint32_t i = 0; i + 2 < n; i += 3)
            m.indices.insert(m.indices.end(), {static_cast<int>(i), static_cast<int>(i + 1),
                                               static_cast<int>(i + 2)});
    } else {
        bool bad = false;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // One bad index drops its triangle alone, as SDL would otherwise be handed a vertex
            // that does not exist.
            if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n) {
                bad = true;
                continue;
            }
            m.indices.insert(m.indices.end(),
                             {static_cast<int>(indices[i]), static_cast<int>(indices[i + 1]),
                              static_cast<int>(indices[i + 2])});
        }
        if (bad)
            m.WarnOnce("triangle-index",
                       "Triangle list has indices out of range; those triangles are skipped");
    }
    m.Submit(tex);
}

// Projects the meshes to screen triangles and draws them inside the camera's viewport. The clip is
// narrowed for the length of the call and then put back.
ProjectionStats Renderer::DrawMeshes(const Camera3D& camera, std::span<const MeshDraw> draws,
                                     const Lighting& light) {
    Impl& m = *impl_;
    m.tris.clear();
    ProjectionStats st = ProjectMeshes(camera, draws, light, m.tris);
    std::optional<Rect> saved = m.clip;
    Rect vp = camera.PixelRect();
    if (saved) {
        float x0 = std::max(vp.x, saved->x), y0 = std::max(vp.y, saved->y);
        float x1 = std::min(vp.x + vp.w, saved->x + saved->w),
              y1 = std::min(vp.y + vp.h, saved->y + saved->h);
        // When the viewport and the clip do not meet, the size becomes zero instead of negative
        // and nothing shows.
        vp = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    m.clip = vp;
    m.ApplyClip();
    DrawScreenTriangles(m.tris);
    m.clip = saved;
    m.ApplyClip();
    return st;
}

// Takes triangles in logical screen space, so the current transform is not applied. They are drawn
// in the order given, which is what puts nearer ones on top.
void Renderer::DrawScreenTriangles(std::span<const ScreenTriangle> tris) {
    Impl& m = *impl_;
    auto opaque = [](const ScreenTriangle& t) {
        return !t.texture && t.v[0].colour.a >= 1.0f && t.v[1].colour.a >= 1.0f &&
               t.v[2].colour.a >= 1.0f;
    };
    std::size_t i = 0;
    while (i < tris.size()) {
        // One submission per run of triangles sharing a texture and opacity, in
        // order. Opaque runs skip blending, which the software renderer does
        // through a temporary surface per triangle.
        const TextureId texId = tris[i].texture;
        const bool solid = opaque(tris[i]);
        std::size_t j = i;
        m.verts.clear();
        m.indices.clear();
        // Only neighbours are joined, to keep that order: textures A, A, B, A make three
        // submissions.
        while (j < tris.size() && tris[j].texture == texId && opaque(tris[j]) == solid) {
            for (const Vertex2D& v : tris[j].v) {
                glm::vec2 p = m.LogicalToOutput(v.position);
                // Triangles share no vertices here; each corner gets its own entry and the indices
                // simply count up.
                m.indices.push_back(static_cast<int>(m.verts.size()));
                m.verts.push_back({{p.x, p.y}, ToSdlColour(v.colour), {v.uv.x, v.uv.y}});
            }
            ++j;
        }
        SDL_Texture* tex = texId ? m.Get(texId) : nullptr;
        // A run whose texture is gone is skipped and the following ones are still drawn.
        if (!texId || tex) {
            if (solid)
                SDL_SetRenderDrawBlendMode(m.sdl, SDL_BLENDMODE_NONE);
            m.Submit(tex);
            if (solid)
                SDL_SetRenderDrawBlendMode(m.sdl, SDL_BLENDMODE_BLEND);
        }
        i = j;
    }
}

TextRenderer& Renderer::Text() {
    // Made on first use, so a renderer that shows no text sets none up. It refers back to this
    // renderer and must not outlive it.
    if (!impl_->text) {
        impl_->text = std::make_unique<TextRenderer>(*this, impl_->options.fonts,
                                                     impl_->options.textCacheEntries,
                                                     impl_->options.textCacheBytes);
    }
    return *impl_->text;
}

const RenderStats& Renderer::Stats() const {
    return impl_->stats;
}

} // namespace engine::gfx
