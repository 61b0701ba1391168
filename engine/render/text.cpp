/*
 * Lays out text, rasterises its runs with SDL_ttf and either draws them as textured quads or
 * composes them into one texture. A request passes through the layout cache to get positioned
 * runs; Draw then takes a white texture per run and tints it, while Bake blends the runs on the
 * CPU. Run textures and baked textures share one least-recently-used cache limited by count and
 * bytes. Layout works in raster pixels with y down, whereas Draw takes boxes with y up, so results
 * are scaled and flipped on the way out.
 */
#include "engine/render/text.h"

#include "engine/log/log.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/rich_text.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <list>
#include <unordered_map>

namespace engine::gfx {
namespace {

// Past this count the least recently used layout goes, whereas the width cache is emptied as a
// whole.
constexpr std::size_t kLayoutCacheEntries = 256;
constexpr std::size_t kWidthCacheEntries = 8192;

// Size fills the low 32 bits, then rtl is bit 32, bold bit 33 and script starts at bit 40. A bold
// left-to-right font of script value 1 at 20 pixels is 2^40 + 2^33 + 20. The 32-bit cast keeps a
// negative size out of the flags.
std::uint64_t PackFont(const FontKey& k) {
    return (static_cast<std::uint64_t>(k.script) << 40) |
           (static_cast<std::uint64_t>(k.bold) << 33) | (static_cast<std::uint64_t>(k.rtl) << 32) |
           static_cast<std::uint32_t>(k.pixelSize);
}

// Holds the style fields the layout is cached by. Colours, outline and shadow are left out, so
// texts differing only in those share a layout; a new field that affects layout must be added
// here.
std::string StyleKey(const TextStyle& s, glm::vec2 box, float scale) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%g|%d|%d|%d|%d|%d|%g|%g|%g|%g,%g|%g", s.size, s.bold,
                  static_cast<int>(s.anchor), s.wrap, s.richText, s.bestFit, s.minSize, s.maxSize,
                  s.lineSpacing, box.x, box.y, scale);
    return buf;
}

// Three decimals give steps of 0.001, finer than one level of an 8-bit channel (about 0.004).
std::string ColourKey(glm::vec4 c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f,%.3f,%.3f,%.3f", c.r, c.g, c.b, c.a);
    return buf;
}

// Also true for an empty string, so callers skip that before trying to render it.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

glm::vec4 TintFor(const TextSegment& seg, glm::vec4 base) {
    return seg.colour ? glm::vec4(glm::vec3(*seg.colour), seg.colour->a * base.a) : base;
}

// One drawing pass over the layout: offset in raster pixels (y down) and a colour
// rule (shadow and outline override every run's colour).
struct Pass {
    glm::vec2 offset;
    bool overrideColour;
    glm::vec4 colour;
};

// The order is the paint order: shadow, outline, then the text itself on top.
std::vector<Pass> PassesFor(const TextStyle& style, float scale) {
    std::vector<Pass> passes;
    // The style's shadow offset has y up, pass offsets have y down, hence the sign change.
    if (style.shadowOffset != glm::vec2(0.0f))
        passes.push_back({glm::vec2(style.shadowOffset.x, -style.shadowOffset.y) * scale, true,
                          style.shadowColour});
    if (style.outlineWidth > 0 && std::isfinite(style.outlineWidth)) {
        float w = style.outlineWidth * scale;
        // Eight copies, 45 degrees apart on a circle, form the outline. For a width of 2 pixels
        // the second copy sits at about (1.41, 1.41).
        for (int k = 0; k < 8; ++k) {
            float a = k * 3.14159265f / 4.0f;
            passes.push_back({glm::vec2(std::cos(a), std::sin(a)) * w, true, style.outlineColour});
        }
    }
    passes.push_back({glm::vec2(0.0f), false, style.colour});
    return passes;
}

} // namespace

// It implements TextMetrics itself, so the layout code measures with the same fonts that later
// render the runs.
struct TextRenderer::Impl final : TextMetrics {
    // Open fonts read straight from bytes, so the buffer must stay unchanged until they are
    // closed. The tried flag limits each file to one load attempt, successful or not.
    struct Face {
        std::string path;
        std::vector<char> bytes;
        bool tried = false;
    };
    struct FontEntry {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    // The key is stored here as well as in the index, so eviction from the back of the list can
    // find the index entry to erase.
    struct CacheEntry {
        std::string key;
        TextureId texture;
        glm::ivec2 size{0};
        std::size_t bytes = 0;
    };

    Renderer& renderer;
    std::vector<Face> faces;
    // Fallback chains of face indices per script and weight.
    std::vector<int> chains[4][2];
    // Face index chosen at construction for each script and weight, or -1 if no file in the chain
    // loaded.
    int resolved[4][2];
    std::unordered_map<std::uint64_t, FontEntry> fonts;
    std::uint64_t tick = 0;
    std::unordered_map<std::uint64_t, bool> provides;
    std::unordered_map<std::string, float> widths;
    std::list<CacheEntry> lru; // most recent first
    // Iterators can be stored because list nodes keep their place in memory when others are
    // spliced or erased.
    std::unordered_map<std::string, std::list<CacheEntry>::iterator> index;
    std::list<std::pair<std::string, TextLayout>> layouts;
    std::unordered_map<std::string, std::list<std::pair<std::string, TextLayout>>::iterator>
        layoutIndex;
    std::size_t capEntries, capBytes, bytes = 0;
    TextCacheStats stats;
    bool ttfStarted = false;
    bool shaping = false;
    // While this is false, resolved may be unset and no font may be requested. The public methods
    // test it before they reach Font or CachedLayout.
    bool ready = false;

    Impl(Renderer& r, const FontPaths& p, std::size_t entries, std::size_t maxBytes)
        : renderer(r), capEntries(std::max<std::size_t>(entries, 1)),
          capBytes(std::max<std::size_t>(maxBytes, 1)) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Text disabled, font library failed to start: ") +
                       TTF_GetError());
            return;
        }
        ttfStarted = true;
        int a = 0, b = 0, c = 0;
        TTF_GetHarfBuzzVersion(&a, &b, &c);
        // SDL_ttf reports version 0.0.0 when it was built without HarfBuzz.
        shaping = (a | b | c) != 0;
        if (!shaping)
            Log::Warning("Text shaping unavailable: Arabic and Devanagari will not join");

        // Chains name the same files repeatedly; one face per path means each file is read at most
        // once.
        auto face = [&](const std::string& path) {
            for (std::size_t i = 0; i < faces.size(); ++i)
                if (faces[i].path == path)
                    return static_cast<int>(i);
            faces.push_back({path, {}, false});
            return static_cast<int>(faces.size() - 1);
        };
        // Earlier paths win. Bold Arabic, for example, tries regular Arabic before the bold
        // fallback, keeping the script's own font at the cost of weight.
        auto chain = [&](FontScript s, bool bold, std::initializer_list<const std::string*> list) {
            for (const std::string* path : list)
                chains[static_cast<int>(s)][bold].push_back(face(*path));
        };
        chain(FontScript::Latin, false, {&p.latinRegular, &p.fallbackRegular});
        chain(FontScript::Latin, true,
              {&p.latinBold, &p.latinRegular, &p.fallbackBold, &p.fallbackRegular});
        chain(FontScript::Arabic, false, {&p.arabicRegular, &p.fallbackRegular, &p.latinRegular});
        chain(FontScript::Arabic, true,
              {&p.arabicBold, &p.arabicRegular, &p.fallbackBold, &p.fallbackRegular,
               &p.latinRegular});
        chain(FontScript::Devanagari, false,
              {&p.devanagariRegular, &p.latinRegular, &p.fallbackRegular});
        chain(FontScript::Devanagari, true,
              {&p.devanagariBold, &p.devanagariRegular, &p.latinBold, &p.latinRegular,
               &p.fallbackRegular});
        chain(FontScript::Symbol, false, {&p.fallbackRegular, &p.latinRegular});
        chain(FontScript::Symbol, true,
              {&p.fallbackBold, &p.fallbackRegular, &p.latinBold, &p.latinRegular});
        for (int s = 0; s < 4; ++s)
            for (int bold = 0; bold < 2; ++bold)
                resolved[s][bold] = Resolve(chains[s][bold]);
        // Regular Latin decides, because Font turns to it whenever another script has no face.
        ready = resolved[0][0] >= 0;
        if (!ready)
            Log::Error("Text disabled: no font could be loaded");
    }

    // Textures go back to the renderer, which must therefore still exist. Fonts are closed before
    // the library quits and before the face buffers, as members, are freed.
    ~Impl() override {
        for (CacheEntry& e : lru)
            renderer.DestroyTexture(e.texture);
        for (auto& [key, f] : fonts)
            TTF_CloseFont(f.font);
        if (ttfStarted)
            TTF_Quit();
    }

    // First face of the chain whose file loads; missing files are logged once.
    int Resolve(const std::vector<int>& chain) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            Face& f = faces[chain[i]];
            if (!f.tried) {
                f.tried = true;
                // Opening at the end makes tellg return the file size.
                std::ifstream in(f.path, std::ios::binary | std::ios::ate);
                std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
                // Accepts files below 64 MiB. A short read clears the buffer, so a damaged file
                // counts as missing and the next in the chain is tried.
                if (size > 0 && size < (64 << 20)) {
                    f.bytes.resize(static_cast<std::size_t>(size));
                    in.seekg(0);
                    if (!in.read(f.bytes.data(), size))
                        f.bytes.clear();
                }
                if (f.bytes.empty())
                    Log::Warning("Font missing: " + f.path + ", falling back");
            }
            if (!f.bytes.empty())
                return chain[i];
        }
        return -1;
    }

    // The returned font belongs to the map and is valid only until a later call evicts it, so
    // callers ask again rather than keep it.
    TTF_Font* Font(const FontKey& key) {
        int face = resolved[static_cast<int>(key.script)][key.bold];
        if (face < 0)
            face = resolved[0][0];
        if (face < 0)
            return nullptr;
        // The key uses the requested script, not the face found. A face standing in for several
        // scripts is opened once for each, as script and direction are set on the font object.
        std::uint64_t packed = PackFont(key);
        auto it = fonts.find(packed);
        if (it != fonts.end()) {
            it->second.lastUse = ++tick;
            return it->second.font;
        }
        // At most 64 fonts stay open; the one with the oldest tick is closed to make room.
        if (fonts.size() >= 64) {
            auto oldest =
                std::min_element(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) {
                    return a.second.lastUse < b.second.lastUse;
                });
            TTF_CloseFont(oldest->second.font);
            fonts.erase(oldest);
        }
        const std::vector<char>& bytes = faces[face].bytes;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The argument 1 hands rw to SDL_ttf, which closes it even if opening fails. Sizes are
        // limited to 1..512.
        TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, std::clamp(key.pixelSize, 1, 512)) : nullptr;
        if (!font) {
            renderer.impl().WarnOnce("font-open:" + faces[face].path,
                                     "Font " + faces[face].path +
                                         " could not be opened: " + TTF_GetError());
            // Failures are not stored, so the next request tries to open the font again.
            return nullptr;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        // Four-letter ISO 15924 tags for the shaper; Zyyy is the one for characters common to many
        // scripts.
        const char* script = key.script == FontScript::Arabic       ? "Arab"
                             : key.script == FontScript::Devanagari ? "Deva"
                             : key.script == FontScript::Symbol     ? "Zyyy"
                                                                    : "Latn";
        TTF_SetFontScriptName(font, script);
        TTF_SetFontDirection(font, key.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        fonts[packed] = {font, ++tick};
        return font;
    }

    // TextMetrics
    float Width(std::string_view text, const FontKey& key) override {
        // The packed font is all digits, so the first bar ends it whatever the text contains.
        std::string k = std::to_string(PackFont(key)) + '|';
        k.append(text);
        auto it = widths.find(k);
        if (it != widths.end())
            return it->second;
        TTF_Font* font = Font(key);
        int w = 0, h = 0;
        // SDL_ttf needs a terminated string, which a string_view does not promise.
        std::string s(text);
        if (font && !s.empty())
            TTF_SizeUTF8(font, s.c_str(), &w, &h);
        if (widths.size() >= kWidthCacheEntries)
            widths.clear();
        // A width of 0 is stored as well, for empty text or when no font could be had.
        widths.emplace(std::move(k), static_cast<float>(w));
        return static_cast<float>(w);
    }

    // Both values are returned as positive distances; SDL_ttf gives the descent as negative.
    // Without a font a 20 pixel size is split into 16 and 4, so line heights stay usable.
    glm::vec2 AscentDescent(const FontKey& key) override {
        TTF_Font* font = Font(key);
        if (!font)
            return glm::vec2(key.pixelSize * 0.8f, key.pixelSize * 0.2f);
        return glm::vec2(TTF_FontAscent(font), -TTF_FontDescent(font));
    }

    bool Provides(char32_t cp, FontScript script, bool bold) override {
        // Bold takes bit 0, script the bits above it and the code point starts at bit 8: a bold
        // 0x41 with script value 1 becomes 0x4103.
        std::uint64_t k = (static_cast<std::uint64_t>(cp) << 8) |
                          (static_cast<std::uint64_t>(script) << 1) | bold;
        auto it = provides.find(k);
        if (it != provides.end())
            return it->second;
        // Which glyphs a font has does not depend on size, so one fixed size answers for all.
        TTF_Font* font = Font({script, bold, false, 16});
        bool yes = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp));
        provides.emplace(k, yes);
        return yes;
    }

    // Texture cache.
    void Insert(CacheEntry entry) {
        bytes += entry.bytes;
        lru.push_front(std::move(entry));
        index[lru.front().key] = lru.begin();
        // The last remaining entry is spared even if it alone exceeds the byte limit, so the new
        // entry at the front always survives for the caller.
        while ((lru.size() > capEntries || bytes > capBytes) && lru.size() > 1) {
            CacheEntry& old = lru.back();
            renderer.DestroyTexture(old.texture);
            bytes -= old.bytes;
            // Has to come before pop_back, because old refers to the node being removed.
            index.erase(old.key);
            lru.pop_back();
            ++stats.evictions;
        }
    }

    // The pointer is good until the entry is evicted or the cache cleared. A hit is counted here,
    // a miss only by the callers once they have made a texture.
    const CacheEntry* Lookup(const std::string& key) {
        auto it = index.find(key);
        if (it == index.end())
            return nullptr;
        // The renderer no longer knows this texture, so the entry is forgotten without destroying
        // it, and the caller renders anew.
        if (!renderer.IsValid(it->second->texture)) {
            bytes -= it->second->bytes;
            lru.erase(it->second);
            index.erase(it);
            return nullptr;
        }
        // Moves the node to the front without copying it; the iterator in the index stays valid.
        lru.splice(lru.begin(), lru, it->second);
        ++stats.hits;
        return &*it->second;
    }

    // Runs are rendered in white so that the colour can be applied later. The caller frees the
    // surface.
    SDL_Surface* RenderRun(const TextSegment& seg) {
        TTF_Font* font = Font(seg.font);
        if (!font)
            return nullptr;
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(font, seg.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s)
            renderer.impl().WarnOnce("text-render",
                                     std::string("Text run not rendered: ") + TTF_GetError());
        return s;
    }

    const CacheEntry* RunTexture(const TextSegment& seg) {
        // No colour in the key: shadow, outline and fill of a run all draw with the same texture.
        std::string key = std::to_string(PackFont(seg.font)) + '|' + seg.text;
        if (const CacheEntry* e = Lookup(key))
            return e;
        SDL_Surface* s = RenderRun(seg);
        if (!s)
            return nullptr;
        TextureId tex = renderer.impl().AddTextureFromSurface(s);
        // The size has to be read before the surface is freed.
        glm::ivec2 size(s->w, s->h);
        SDL_FreeSurface(s);
        if (!tex)
            return nullptr;
        ++stats.misses;
        // Counted as four bytes per pixel, so a 100 x 20 run takes 8000.
        Insert({key, tex, size, static_cast<std::size_t>(size.x) * size.y * 4});
        return &lru.front();
    }

    // The reference lasts until the layout is evicted or the cache is cleared; a caller that needs
    // it longer must copy.
    const TextLayout& CachedLayout(std::string_view text, const TextStyle& style, glm::vec2 box,
                                   float scale) {
        std::string key = StyleKey(style, box, scale) + '|';
        key.append(text);
        auto it = layoutIndex.find(key);
        if (it != layoutIndex.end()) {
            layouts.splice(layouts.begin(), layouts, it->second);
            return it->second->second;
        }
        layouts.emplace_front(key, LayoutText(text, style, box, scale, *this));
        layoutIndex[key] = layouts.begin();
        // The new layout is at the front, so the one dropped from the back is never the one
        // returned.
        if (layouts.size() > kLayoutCacheEntries) {
            layoutIndex.erase(layouts.back().first);
            layouts.pop_back();
        }
        return layouts.front().second;
    }

    // Raster pixels per unit of the renderer's current space. Values that are tiny, negative or
    // not finite become 1, since callers divide by the result.
    float Scale() const {
        float s = renderer.impl().SpaceScale();
        return s > 1e-4f && std::isfinite(s) ? s : 1.0f;
    }
};

TextRenderer::TextRenderer(Renderer& renderer, const FontPaths& fonts, std::size_t cacheEntries,
                           std::size_t cacheBytes)
    : impl_(std::make_unique<Impl>(renderer, fonts, cacheEntries, cacheBytes)) {}

TextRenderer::~TextRenderer() = default;

float TextRenderer::RasterScale() const {
    return impl_->Scale();
}

// The box is given in units but the returned layout is in raster pixels; unlike Measure, it is not
// scaled back.
TextLayout TextRenderer::Layout(std::string_view text, const TextStyle& style, glm::vec2 boxSize) {
    float scale = impl_->Scale();
    if (!impl_->ready)
        return {};
    return impl_->CachedLayout(text, style, glm::max(boxSize, glm::vec2(0.0f)) * scale, scale);
}

glm::vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    float scale = impl_->Scale();
    if (!impl_->ready)
        return glm::vec2(0.0f);
    TextStyle s = style;
    // Measures at the style's own size, as there is no box height to fit the text into.
    s.bestFit = false;
    // At scale 2 a maxWidth of 200 is laid out as 400 pixels, and the resulting size is halved
    // again.
    const TextLayout& l =
        impl_->CachedLayout(text, s, glm::vec2(std::max(maxWidth, 0.0f) * scale, 0.0f), scale);
    return l.size / scale;
}

void TextRenderer::Draw(std::string_view text, const Rect& box, const TextStyle& style) {
    Impl& m = *impl_;
    if (!m.ready || text.empty())
        return;
    if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.w) ||
        !std::isfinite(box.h))
        return;
    const float scale = m.Scale();
    // Holding a reference through the loops works because RunTexture changes the texture and font
    // caches but not the layouts.
    const TextLayout& layout = m.CachedLayout(
        text, style, glm::vec2(std::max(box.w, 0.0f), std::max(box.h, 0.0f)) * scale, scale);
    Renderer::Impl& r = m.renderer.impl();
    const glm::vec2 topLeft(box.x, box.y + box.h);
    // Matches the corners below: bottom left, bottom right, top right, top left. The image's rows
    // run downwards, so its bottom has v = 1.
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Passes form the outer loop, so no run's shadow or outline covers the fill of a neighbouring
    // run.
    for (const Pass& pass : PassesFor(style, scale)) {
        for (const TextSegment& seg : layout.segments) {
            if (IsBlank(seg.text))
                continue;
            // Shadow and outline follow the style's alpha: a shadow of 0.8 on text at 0.5 is drawn
            // at 0.4.
            glm::vec4 tint = pass.overrideColour
                                 ? glm::vec4(glm::vec3(pass.colour), pass.colour.a * style.colour.a)
                                 : TintFor(seg, style.colour);
            if (tint.a <= 0)
                continue;
            const Impl::CacheEntry* e = m.RunTexture(seg);
            if (!e)
                continue;
            TTF_Font* font = m.Font(seg.font);
            float ascent = font ? static_cast<float>(TTF_FontAscent(font)) : 0.0f;
            // A run's origin lies on the baseline, while its image starts at the top, one ascent
            // higher.
            glm::vec2 p = seg.origin + pass.offset - glm::vec2(0.0f, ascent); // raster, y down
            // At scale 2 the raster point (20, 10) lands 10 units right of the box's top left
            // corner and 5 below it.
            glm::vec2 tl = topLeft + glm::vec2(p.x, -p.y) / scale;
            glm::vec2 sz = glm::vec2(e->size) / scale;
            const glm::vec2 corners[4] = {r.ToOutput(tl + glm::vec2(0, -sz.y)),
                                          r.ToOutput(tl + glm::vec2(sz.x, -sz.y)),
                                          r.ToOutput(tl + glm::vec2(sz.x, 0)), r.ToOutput(tl)};
            r.SubmitQuad(e->texture, corners, uvs, tint, true);
        }
    }
}

BakedText TextRenderer::Bake(std::string_view text, const TextStyle& style, glm::vec2 boxSize,
                             float pixelsPerUnit) {
    Impl& m = *impl_;
    BakedText out;
    if (!m.ready || text.empty())
        return out;
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
        pixelsPerUnit = 1;
    glm::vec2 box = glm::max(boxSize, glm::vec2(0.0f)) * pixelsPerUnit;
    // The prefix separates baked entries from runs, whose keys start with a number. Colours,
    // outline and shadow belong in this key because they end up in the pixels.
    std::string key = "bake|" + StyleKey(style, box, pixelsPerUnit) + '|' +
                      ColourKey(style.colour) + '|' + ColourKey(style.outlineColour) +
                      ColourKey(style.shadowColour) + '|' + std::to_string(style.outlineWidth) +
                      ',' + std::to_string(style.shadowOffset.x) + ',' +
                      std::to_string(style.shadowOffset.y) + '|';
    key.append(text);
    if (const Impl::CacheEntry* e = m.Lookup(key)) {
        return {e->texture, e->size, glm::vec2(e->size) / pixelsPerUnit};
    }
    const TextLayout layout =
        m.CachedLayout(text, style, box, pixelsPerUnit); // copy: rendering may evict
    // Room for the effects on every side. An outline of 1 and a shadow of (2, -3) at 10 pixels per
    // unit need 10 + 30 = 40.
    float pad =
        std::max(0.0f, style.outlineWidth) * pixelsPerUnit +
        std::max(std::abs(style.shadowOffset.x), std::abs(style.shadowOffset.y)) * pixelsPerUnit;
    // The layout position that falls on the image's first pixel. A box with both sides set is used
    // as it is; otherwise the image is the text plus padding.
    glm::vec2 origin = box.x > 0 && box.y > 0 ? glm::vec2(0.0f) : layout.offset - glm::vec2(pad);
    glm::ivec2 size = box.x > 0 && box.y > 0
                          ? glm::ivec2(glm::ceil(box))
                          : glm::ivec2(glm::ceil(layout.size + glm::vec2(2 * pad)));
    // An image without pixels or with a side above 8192 is refused, and the result stays empty.
    if (size.x < 1 || size.y < 1 || size.x > 8192 || size.y > 8192)
        return out;
    Image img(size.x, size.y);
    // Straight-alpha "over" of every run, pass by pass.
    for (const Pass& pass : PassesFor(style, pixelsPerUnit)) {
        for (const TextSegment& seg : layout.segments) {
            if (IsBlank(seg.text))
                continue;
            glm::vec4 tint = pass.overrideColour
                                 ? glm::vec4(glm::vec3(pass.colour), pass.colour.a * style.colour.a)
                                 : TintFor(seg, style.colour);
            SDL_Surface* raw = m.RenderRun(seg);
            if (!raw)
                continue;
            // RGBA32 means the byte order R, G, B, A on any platform, so the alpha is found at
            // offset 3 below.
            SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
            if (!s)
                continue;
            TTF_Font* font = m.Font(seg.font);
            float ascent = font ? static_cast<float>(TTF_FontAscent(font)) : 0.0f;
            // Rounded to whole pixels, so glyphs are copied without resampling.
            glm::ivec2 at(glm::round(seg.origin + pass.offset - glm::vec2(0.0f, ascent) - origin));
            SDL_LockSurface(s);
            for (int y = 0; y < s->h; ++y) {
                // Rows are stepped by pitch, which may be larger than four bytes per pixel times
                // the width.
                const auto* row = static_cast<const std::uint8_t*>(s->pixels) +
                                  static_cast<std::ptrdiff_t>(y) * s->pitch;
                for (int x = 0; x < s->w; ++x) {
                    // Only the glyph's coverage is read; the colour comes entirely from the tint.
                    float a = row[x * 4 + 3] / 255.0f * tint.a;
                    if (a <= 0)
                        continue;
                    glm::vec4 d = img.At(at.x + x, at.y + y);
                    // Half-covered over half-covered gives 0.5 + 0.5 * 0.5 = 0.75. As a is above
                    // zero here, so is oa, and the division that follows is defined.
                    float oa = a + d.a * (1 - a);
                    glm::vec3 rgb = (glm::vec3(tint) * a + glm::vec3(d) * d.a * (1 - a)) / oa;
                    img.Set(at.x + x, at.y + y, glm::vec4(rgb, oa));
                }
            }
            SDL_UnlockSurface(s);
            SDL_FreeSurface(s);
        }
    }
    TextureId tex = m.renderer.CreateTexture(img);
    if (!tex)
        return out;
    ++m.stats.misses;
    m.Insert({key, tex, size, static_cast<std::size_t>(size.x) * size.y * 4});
    return {tex, size, glm::vec2(size) / pixelsPerUnit};
}

// Counts occurrences, so a missing character used twice adds two. If no font is ready, every
// character that is not skipped counts.
int TextRenderer::MissingGlyphs(std::string_view text) {
    Impl& m = *impl_;
    int missing = 0;
    // Markup is removed first, so that tags are not checked as text.
    for (char32_t c : DecodeUtf8(StripRichText(text))) {
        // Control characters, spaces, zero-width and direction marks and variation selectors need
        // no glyph of their own.
        if (c < 0x20 || c == ' ' || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F))
            continue;
        // A character is missing only if its own script, Latin and Symbol all lack it in regular
        // weight.
        if (!m.ready ||
            (!m.Provides(c, ScriptOf(c), false) && !m.Provides(c, FontScript::Latin, false) &&
             !m.Provides(c, FontScript::Symbol, false)))
            ++missing;
    }
    return missing;
}

bool TextRenderer::HasShaping() const {
    return impl_->shaping;
}
bool TextRenderer::Ready() const {
    return impl_->ready;
}

TextCacheStats TextRenderer::CacheStats() const {
    TextCacheStats s = impl_->stats;
    // Entries and bytes are read live; the other counters accumulate and survive ClearCache.
    s.entries = impl_->lru.size();
    s.bytes = impl_->bytes;
    return s;
}

// Also ends the life of textures returned by Bake, so holders must bake again. Open fonts,
// measured widths and glyph answers are kept.
void TextRenderer::ClearCache() {
    Impl& m = *impl_;
    for (Impl::CacheEntry& e : m.lru)
        m.renderer.DestroyTexture(e.texture);
    m.lru.clear();
    m.index.clear();
    m.bytes = 0;
    m.layouts.clear();
    m.layoutIndex.clear();
}

} // namespace engine::gfx
