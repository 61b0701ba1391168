#include "engine/render/text_layout.h"

#include "engine/render/rich_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::gfx {
namespace {

enum class Dir { L, R, Number, Neutral };

bool In(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}
bool IsArabicDigit(char32_t c) {
    return In(c, 0x0660, 0x0669) || In(c, 0x06F0, 0x06F9);
}
bool IsArabic(char32_t c) {
    return In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) ||
           In(c, 0xFB50, 0xFDFF) || In(c, 0xFE70, 0xFEFF);
}
bool IsDevanagari(char32_t c) {
    return In(c, 0x0900, 0x097F) || In(c, 0xA8E0, 0xA8FF);
}
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || In(c, 0x2000, 0x200A) || c == 0x3000;
}
bool IsMark(char32_t c) {
    return In(c, 0x0300, 0x036F) || In(c, 0x1AB0, 0x1AFF) || In(c, 0x1DC0, 0x1DFF) ||
           In(c, 0x20D0, 0x20FF) || In(c, 0xFE20, 0xFE2F) || In(c, 0xFE00, 0xFE0F) || c == 0x200C ||
           c == 0x200D;
}
bool IsNeutral(char32_t c) {
    return In(c, 0x21, 0x2F) || In(c, 0x3A, 0x40) || In(c, 0x5B, 0x60) || In(c, 0x7B, 0x7E) ||
           In(c, 0xA0, 0xBF) || c == 0xD7 || c == 0xF7 || In(c, 0x2010, 0x2027) ||
           In(c, 0x2030, 0x205E) || In(c, 0x2190, 0x2BFF);
}

struct Piece {
    std::string text;
    FontKey font;
    Dir dir = Dir::Neutral;
    std::optional<glm::vec4> colour;
    bool space = false;
    bool newline = false;
    bool joinsPrev = false;
    int span = 0;
    float width = -1;
};

struct Line {
    std::vector<int> pieces;
};

int LevelFor(Dir resolved, int base) {
    if (resolved == Dir::R)
        return 1;
    return base == 1 ? 2 : 0;
}

// `px`: the style size in raster pixels; <size=N> scales with it (best fit shrinks both).
std::vector<Piece> Tokenise(const std::vector<RichSpan>& spans, const TextStyle& style, float px,
                            float styleSize, TextMetrics& metrics) {
    std::vector<Piece> pieces;
    int spanIndex = 0;
    for (const RichSpan& span : spans) {
        ++spanIndex;
        float size = span.size ? *span.size * px / std::max(styleSize, 1e-3f) : px;
        int pixel = std::clamp(static_cast<int>(std::lround(size)), 1, 512);
        bool bold = span.bold || style.bold;
        for (char32_t c : DecodeUtf8(span.text)) {
            if (c == '\r')
                continue;
            Piece* last = pieces.empty() ? nullptr : &pieces.back();
            bool lastWord = last && !last->space && !last->newline;
            bool sameSpan = last && last->span == spanIndex;
            if (c == '\n') {
                Piece p;
                p.newline = true;
                p.span = spanIndex;
                pieces.push_back(std::move(p));
                continue;
            }
            if (IsSpace(c)) {
                if (last && last->space && sameSpan) {
                    AppendUtf8(last->text, c);
                } else {
                    Piece p;
                    p.space = true;
                    p.font = {FontScript::Latin, bold, false, pixel};
                    p.colour = span.colour;
                    p.span = spanIndex;
                    AppendUtf8(p.text, c);
                    pieces.push_back(std::move(p));
                }
                continue;
            }
            if (IsMark(c) && lastWord && sameSpan) {
                AppendUtf8(last->text, c);
                continue;
            }
            FontScript script;
            Dir dir;
            if (IsArabicDigit(c)) {
                script = FontScript::Arabic;
                dir = Dir::Number;
            } else if (IsArabic(c)) {
                script = FontScript::Arabic;
                dir = Dir::R;
            } else if (IsDevanagari(c)) {
                script = FontScript::Devanagari;
                dir = Dir::L;
            } else if (c >= '0' && c <= '9') {
                script = FontScript::Latin;
                dir = Dir::Number;
            } else if (IsNeutral(c) || IsMark(c)) {
                if (lastWord && sameSpan && metrics.Provides(c, last->font.script, bold)) {
                    AppendUtf8(last->text, c);
                    continue;
                }
                script = metrics.Provides(c, FontScript::Latin, bold) ||
                                 !metrics.Provides(c, FontScript::Symbol, bold)
                             ? FontScript::Latin
                             : FontScript::Symbol;
                dir = Dir::Neutral;
            } else {
                script = metrics.Provides(c, FontScript::Latin, bold) ||
                                 !metrics.Provides(c, FontScript::Symbol, bold)
                             ? FontScript::Latin
                             : FontScript::Symbol;
                dir = Dir::L;
            }
            if (lastWord && sameSpan && last->font.script == script &&
                (last->dir == dir || last->dir == Dir::Neutral || (dir == Dir::Neutral))) {
                if (last->dir == Dir::Neutral) {
                    last->dir = dir;
                    last->font.rtl = dir == Dir::R;
                }
                AppendUtf8(last->text, c);
                continue;
            }
            Piece p;
            p.font = {script, bold, dir == Dir::R, pixel};
            p.dir = dir;
            p.colour = span.colour;
            p.span = spanIndex;
            p.joinsPrev = lastWord;
            AppendUtf8(p.text, c);
            pieces.push_back(std::move(p));
        }
    }
    return pieces;
}

TextLayout LayoutAt(const std::vector<RichSpan>& spans, const TextStyle& style, float styleSize,
                    glm::vec2 box, float scale, TextMetrics& metrics) {
    TextLayout out;
    out.fontSize = styleSize;
    const float px = styleSize * scale;
    std::vector<Piece> pieces = Tokenise(spans, style, px, std::max(style.size, 1e-3f), metrics);
    auto width = [&](Piece& p) {
        if (p.width < 0)
            p.width = metrics.Width(p.text, p.font);
        return p.width;
    };

    // Paragraph direction: from the first strong character.
    int base = 0;
    for (const Piece& p : pieces) {
        if (p.dir == Dir::R) {
            base = 1;
            break;
        }
        if (p.dir == Dir::L && !p.space)
            break;
    }

    // Greedy line breaking at spaces and newlines.
    const float maxW = (style.wrap && box.x > 0) ? box.x : std::numeric_limits<float>::infinity();
    std::vector<Line> lines(1);
    float lineW = 0;
    std::vector<int> pendingSpaces;
    float pendingW = 0;
    bool afterWrap = false;
    for (std::size_t i = 0; i < pieces.size();) {
        Piece& p = pieces[i];
        if (p.newline) {
            lines.emplace_back();
            lineW = 0;
            pendingSpaces.clear();
            pendingW = 0;
            afterWrap = false;
            ++i;
            continue;
        }
        if (p.space) {
            if (!(afterWrap && lines.back().pieces.empty())) {
                pendingSpaces.push_back(static_cast<int>(i));
                pendingW += width(p);
            }
            ++i;
            continue;
        }
        std::size_t j = i;
        float wordW = 0;
        do {
            wordW += width(pieces[j]);
            ++j;
        } while (j < pieces.size() && pieces[j].joinsPrev);
        bool hasContent = !lines.back().pieces.empty();
        if (hasContent && lineW + pendingW + wordW > maxW) {
            lines.emplace_back();
            lineW = 0;
            afterWrap = true;
        } else {
            for (int s : pendingSpaces)
                lines.back().pieces.push_back(s);
            lineW += pendingW;
        }
        pendingSpaces.clear();
        pendingW = 0;
        for (std::size_t k = i; k < j; ++k)
            lines.back().pieces.push_back(static_cast<int>(k));
        lineW += wordW;
        i = j;
    }

    // Per line: levels, segments, display order, metrics.
    Dir prevStrong = base == 1 ? Dir::R : Dir::L;
    bool sawStrong = false;
    const FontKey baseFont{FontScript::Latin, style.bold, false,
                           std::clamp(static_cast<int>(std::lround(px)), 1, 512)};
    float y = 0, maxLineW = 0;
    struct LineBox {
        std::vector<TextSegment> segs;
        float w = 0, ascent = 0, height = 0, top = 0;
    };
    std::vector<LineBox> boxes;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const std::vector<int>& idx = lines[li].pieces;
        std::vector<int> level(idx.size(), -1);
        std::vector<Dir> neutralDir(idx.size(), Dir::Neutral);
        for (std::size_t k = 0; k < idx.size(); ++k) {
            const Piece& p = pieces[idx[k]];
            if (p.space || p.dir == Dir::Neutral)
                continue;
            if (p.dir == Dir::R || p.dir == Dir::L) {
                level[k] = LevelFor(p.dir, base);
                neutralDir[k] = p.dir;
                prevStrong = p.dir;
                sawStrong = true;
            } else { // number
                bool arabicContext = prevStrong == Dir::R || (!sawStrong && base == 1);
                level[k] = arabicContext ? 2 : (base == 1 ? 2 : 0);
                neutralDir[k] = arabicContext ? Dir::R : Dir::L;
            }
        }
        const Dir baseDir = base == 1 ? Dir::R : Dir::L;
        for (std::size_t k = 0; k < idx.size(); ++k) {
            if (level[k] >= 0)
                continue;
            Dir before = baseDir, after = baseDir;
            for (std::size_t b = k; b-- > 0;)
                if (level[b] >= 0 && neutralDir[b] != Dir::Neutral) {
                    before = neutralDir[b];
                    break;
                }
            for (std::size_t a = k + 1; a < idx.size(); ++a)
                if (neutralDir[a] != Dir::Neutral) {
                    after = neutralDir[a];
                    break;
                }
            level[k] = before == after ? LevelFor(before, base) : base;
        }

        LineBox lb;
        for (std::size_t k = 0; k < idx.size(); ++k) {
            const Piece& p = pieces[idx[k]];
            if (!lb.segs.empty()) {
                TextSegment& s = lb.segs.back();
                bool sameStyle = s.level == level[k] && s.colour == p.colour &&
                                 s.font.pixelSize == p.font.pixelSize && s.font.bold == p.font.bold;
                if (sameStyle && (p.space || s.font == p.font)) {
                    s.text += p.text;
                    continue;
                }
            }
            TextSegment s;
            s.text = p.text;
            s.font = p.font;
            s.colour = p.colour;
            s.level = level[k];
            s.line = static_cast<int>(li);
            lb.segs.push_back(std::move(s));
        }
        // Reverse runs from the highest level down to the lowest odd one.
        int maxLevel = 0;
        for (const auto& s : lb.segs)
            maxLevel = std::max(maxLevel, s.level);
        for (int lv = maxLevel; lv >= 1; --lv) {
            for (std::size_t a = 0; a < lb.segs.size();) {
                if (lb.segs[a].level < lv) {
                    ++a;
                    continue;
                }
                std::size_t b = a;
                while (b < lb.segs.size() && lb.segs[b].level >= lv)
                    ++b;
                std::reverse(lb.segs.begin() + static_cast<std::ptrdiff_t>(a),
                             lb.segs.begin() + static_cast<std::ptrdiff_t>(b));
                a = b;
            }
        }
        glm::vec2 ad = metrics.AscentDescent(baseFont);
        float ascent = ad.x, descent = ad.y;
        if (!lb.segs.empty())
            ascent = descent = 0;
        for (auto& s : lb.segs) {
            s.width = metrics.Width(s.text, s.font);
            lb.w += s.width;
            glm::vec2 m = metrics.AscentDescent(s.font);
            ascent = std::max(ascent, m.x);
            descent = std::max(descent, m.y);
        }
        lb.ascent = ascent;
        lb.height = (ascent + descent) * std::max(style.lineSpacing, 0.0f);
        lb.top = y;
        y += lb.height;
        maxLineW = std::max(maxLineW, lb.w);
        boxes.push_back(std::move(lb));
    }

    const float blockH = y;
    const float boxW = box.x > 0 ? box.x : maxLineW;
    const float boxH = box.y > 0 ? box.y : blockH;
    const int a = static_cast<int>(style.anchor);
    const int col = a % 3, row = a / 3;
    const float offY = row == 0 ? 0.0f : row == 1 ? (boxH - blockH) * 0.5f : boxH - blockH;
    float minX = std::numeric_limits<float>::infinity();
    for (LineBox& lb : boxes) {
        float x = col == 0 ? 0.0f : col == 1 ? (boxW - lb.w) * 0.5f : boxW - lb.w;
        minX = std::min(minX, x);
        for (TextSegment& s : lb.segs) {
            s.origin = {x, offY + lb.top + lb.ascent};
            x += s.width;
            if (!s.text.empty() &&
                std::any_of(s.text.begin(), s.text.end(), [](char ch) { return ch != ' '; }))
                out.segments.push_back(s);
        }
    }
    out.lineCount = static_cast<int>(boxes.size());
    out.size = {maxLineW, blockH};
    out.offset = {std::isfinite(minX) ? minX : 0.0f, offY};
    out.fits = (box.x <= 0 || maxLineW <= box.x + 0.5f) && (box.y <= 0 || blockH <= box.y + 0.5f);
    return out;
}

} // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 2)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        // Reject overlong forms, surrogates and values past the last code point.
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) ||
                   (len == 4 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
            ok = false;
        if (ok) {
            out.push_back(cp);
            i += len;
        } else {
            out.push_back(0xFFFD);
            ++i;
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

FontScript ScriptOf(char32_t cp) {
    if (IsArabic(cp))
        return FontScript::Arabic;
    if (IsDevanagari(cp))
        return FontScript::Devanagari;
    return FontScript::Latin;
}

TextLayout LayoutText(std::string_view text, const TextStyle& style, glm::vec2 box, float scale,
                      TextMetrics& metrics) {
    if (!(scale > 0) || !std::isfinite(scale))
        scale = 1;
    std::vector<RichSpan> spans;
    if (style.richText)
        spans = ParseRichText(text);
    else
        spans.push_back({std::string(text), std::nullopt, false, std::nullopt});
    float size = std::isfinite(style.size) && style.size > 0 ? style.size : 1.0f;
    if (!style.bestFit || box.x <= 0 || box.y <= 0)
        return LayoutAt(spans, style, size, box, scale, metrics);

    // Largest whole size in minSize..maxSize that fits; the minimum when none does.
    int lo = std::max(1, static_cast<int>(std::floor(std::min(style.minSize, style.maxSize))));
    int hi = std::max(lo, static_cast<int>(std::floor(std::max(style.minSize, style.maxSize))));
    hi = std::min(hi, 1000);
    lo = std::min(lo, hi);
    TextLayout best = LayoutAt(spans, style, static_cast<float>(lo), box, scale, metrics);
    if (!best.fits)
        return best;
    while (lo < hi) {
        int mid = lo + (hi - lo + 1) / 2;
        TextLayout l = LayoutAt(spans, style, static_cast<float>(mid), box, scale, metrics);
        if (l.fits) {
            lo = mid;
            best = std::move(l);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

} // namespace engine::gfx
