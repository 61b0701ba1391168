/*
 * Blends rows of straight-alpha ARGB pixels and cuts rows into runs that can be copied, blended or
 * skipped. BlendOver, BlendOverAlpha and FillOver each carry one index through their loops: the
 * AVX2 step, where the processor has it, goes first, and narrower loops finish what it leaves. The
 * vector and scalar paths do the same integer sums, so the result does not depend on the
 * processor. ScanRuns sorts pixels by alpha through ScanRow and can refresh a band of rows while
 * keeping the others.
 */
#include "engine/render/composite.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::gfx {
namespace {

// Works on two channels at once, red and blue in one word, alpha and green in the other, each in a
// 16-bit field. A field peaks at 255 * 255 + 128 = 65153, so nothing carries into its neighbour.
// Red 255 at alpha 128 over red 0: 32640 + 128 = 32768, plus 32768 >> 8 = 128, then >> 8 gives
// 128.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24, na = 255 - a;
    std::uint32_t rb = (s & 0xFF00FFu) * a + (d & 0xFF00FFu) * na + 0x800080u;
    // The source's alpha field is set to 255, so the result alpha is a plus the share of d's alpha
    // that remains.
    std::uint32_t ag =
        (0xFF0000u | ((s >> 8) & 0xFFu)) * a + ((d >> 8) & 0xFF00FFu) * na + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    ag = ((ag + ((ag >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    return rb | (ag << 8);
}

#if defined(__SSE2__)
// Two pixels in 16-bit lanes: the same sums as Over, which never pass 65535.
inline __m128i Over2(__m128i s, __m128i d) {
    // 0xFF picks lane 3 four times, spreading each pixel's alpha over its four lanes.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i na = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // The source's alpha lane counts as 255 (lanes hold 0..255, so OR sets it).
    const __m128i sc = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    __m128i v = _mm_add_epi16(_mm_mullo_epi16(sc, a), _mm_mullo_epi16(d, na));
    v = _mm_add_epi16(v, _mm_set1_epi16(128));
    // The shifts must be logical: sums above 32767 would be negative to an arithmetic shift.
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define TF_BLEND_AVX2 1
#include <immintrin.h>

// Eight pixels at a time where the processor has AVX2 (asked for at run time):
// the same lanes as Over2, two 128-bit halves side by side.
__attribute__((target("avx2"))) inline __m256i Over4(__m256i s, __m256i d) {
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m256i sc = _mm256_or_si256(
        s, _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0));
    __m256i v =
        _mm256_add_epi16(_mm256_mullo_epi16(sc, a),
                         _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
    v = _mm256_add_epi16(v, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_srli_epi16(v, 8)), 8);
}

// Returns how many pixels it blended, a multiple of 8; the caller finishes the rest.
__attribute__((target("avx2"))) int BlendOverAvx2(const std::uint32_t* src, std::uint32_t* dst,
                                                  int n) {
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        // Unpacking works inside each 128-bit half, so lo holds pixels 0, 1, 4, 5 and hi holds 2,
        // 3, 6, 7; the pack below works by halves too and restores the order.
        const __m256i lo = Over4(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        const __m256i hi = Over4(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

// One colour under eight alphas: the source pixels are built in registers.
__attribute__((target("avx2"))) int BlendOverAlphaAvx2(const std::uint8_t* alpha, std::uint32_t rgb,
                                                       std::uint32_t* dst, int n) {
    const __m256i zero = _mm256_setzero_si256();
    // The alpha is ORed in above this colour, so rgb must have a zero top byte.
    const __m256i colour = _mm256_set1_epi32(static_cast<int>(rgb));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i a8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(alpha + i));
        const __m256i s = _mm256_or_si256(_mm256_slli_epi32(_mm256_cvtepu8_epi32(a8), 24), colour);
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i lo = Over4(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        const __m256i hi = Over4(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

// FillOver's sums, eight pixels at a time.
__attribute__((target("avx2"))) int FillOverAvx2(std::uint32_t* dst, int n, std::uint32_t add,
                                                 std::uint32_t na) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i k = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(add)), zero);
    const __m256i m = _mm256_set1_epi16(static_cast<short>(na));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        // Each product is shifted before the sum; shifting the sum once would keep a carry that
        // FillOver's formula drops.
        const __m256i lo = _mm256_add_epi16(
            k, _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), m), 8));
        const __m256i hi = _mm256_add_epi16(
            k, _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), m), 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

} // namespace

// With n = 15 and AVX2, eight pixels go there, four to the SSE2 loop and three to the scalar one.
// Loads and stores are unaligned, so src and dst may start at any pixel.
void BlendOver(const std::uint32_t* src, std::uint32_t* dst, int n) {
    int i = 0;
#if defined(TF_BLEND_AVX2)
    if (kHasAvx2)
        i = BlendOverAvx2(src, dst, n);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = Over2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = Over2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        dst[i] = Over(src[i], dst[i]);
}

void BlendOverAlpha(const std::uint8_t* alpha, std::uint32_t rgb, std::uint32_t* dst, int n) {
    constexpr int kChunk = 64;
    std::uint32_t src[kChunk];
    int i = 0;
#if defined(TF_BLEND_AVX2)
    if (kHasAvx2)
        i = BlendOverAlphaAvx2(alpha, rgb, dst, n);
#endif
    for (; i < n; i += kChunk) {
        const int k = std::min(kChunk, n - i);
        for (int j = 0; j < k; ++j)
            src[j] = static_cast<std::uint32_t>(alpha[i + j]) << 24 | rgb;
        BlendOver(src, dst + i, k);
    }
}

void FillOver(std::uint32_t* dst, int n, std::uint32_t argb) {
    const std::uint32_t a = argb >> 24, na = 255 - a;
    // Both ends need their own path: the shifted sums would turn a non-zero channel d into d - 1
    // under alpha 0, as 255 * 255 >> 8 = 254, and lower the colour the same way at alpha 255.
    if (a == 0)
        return;
    if (a == 0xFFu) {
        std::fill_n(dst, n, argb);
        return;
    }
    // The colour's share of every channel, the alpha channel's colour being 255.
    const std::uint32_t add = (((argb >> 16 & 0xFFu) * a >> 8) << 16) |
                              (((argb >> 8 & 0xFFu) * a >> 8) << 8) | ((argb & 0xFFu) * a >> 8) |
                              ((255u * a >> 8) << 24);
    int i = 0;
#if defined(TF_BLEND_AVX2)
    if (kHasAvx2)
        i = FillOverAvx2(dst, n, add, na);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i k = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(add)), zero);
    const __m128i m = _mm_set1_epi16(static_cast<short>(na));
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo =
            _mm_add_epi16(k, _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), m), 8));
        const __m128i hi =
            _mm_add_epi16(k, _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), m), 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t d = dst[i];
        // Two truncated shares add up to at most 254, so no byte carries into the next. Over an
        // opaque pixel, alpha 128 gives an alpha of 127 + 126 = 253.
        dst[i] = add + ((((d >> 24) * na >> 8) << 24) | (((d >> 16 & 0xFFu) * na >> 8) << 16) |
                        (((d >> 8 & 0xFFu) * na >> 8) << 8) | ((d & 0xFFu) * na >> 8));
    }
}

namespace {

// One row's runs appended to `out`.
void ScanRow(const std::uint32_t* row, int w, std::vector<PixelRun>& out) {
    const std::size_t rowStart = out.size();
    // Joins a blended run to a blended one that ends where it starts, within this row only; copy
    // runs stay separate.
    auto push = [&](int b, int e, bool copy) {
        if (!copy && out.size() > rowStart && !out.back().copy && out.back().end == b) {
            out.back().end = static_cast<std::uint16_t>(e);
            return;
        }
        out.push_back({static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(e), copy});
    };
    int x = 0;
    while (x < w) {
        // Alpha 128 at 0..2, 255 at 3..7, 0 at 8..11 and 255 at 12..21 gives a blend run [0, 12)
        // and a copy run [12, 22). Leading and trailing gaps leave no run.
        const std::uint32_t a = row[x] >> 24;
        const int s = x;
        if (a == 0) {
            while (x < w && (row[x] >> 24) == 0)
                ++x;
            // A short gap inside the row is cheaper blended than split around.
            if (s != 0 && x < w && x - s < kMinRun)
                push(s, x, false);
        } else if (a == 0xFFu) {
            while (x < w && (row[x] >> 24) == 0xFFu)
                ++x;
            push(s, x, x - s >= kMinRun);
        } else {
            while (x < w && (row[x] >> 24) != 0 && (row[x] >> 24) != 0xFFu)
                ++x;
            push(s, x, false);
        }
    }
}

} // namespace

// The runs of rows outside [y0, y1) are taken over unchanged, so those pixels must be as they were
// at the last scan. A different row count makes the old runs useless and forces a full scan.
bool ScanRuns(const std::uint32_t* pixels, int pitch, int w, int h, int y0, int y1, RowRuns& rows) {
    if (rows.Rows() != h) {
        rows = {};
        y0 = 0;
        y1 = h;
    }
    RowRuns next;
    next.first.reserve(static_cast<std::size_t>(h) + 1);
    next.runs.reserve(rows.runs.size() + static_cast<std::size_t>(y1 - y0));
    bool opaque = true;
    for (int y = 0; y < h; ++y) {
        // Recorded before the row's runs go in; a row without runs has equal start and end. The
        // extra entry after the loop closes the last row.
        next.first.push_back(static_cast<std::uint32_t>(next.runs.size()));
        if (y < y0 || y >= y1) {
            next.runs.insert(next.runs.end(), rows.begin(y), rows.end(y));
            continue;
        }
        ScanRow(pixels + static_cast<std::ptrdiff_t>(y) * pitch, w, next.runs);
        const std::size_t n = next.runs.size() - next.first.back();
        // Only scanned rows decide the result: each must be one copy run from 0 to w.
        opaque = opaque && n == 1 && next.runs.back().copy && next.runs.back().begin == 0 &&
                 next.runs.back().end == w;
    }
    next.first.push_back(static_cast<std::uint32_t>(next.runs.size()));
    // Recounted over every row, as kept rows can hold copy runs too.
    for (const PixelRun& r : next.runs)
        if (r.copy)
            next.copied += static_cast<std::size_t>(r.end - r.begin);
    rows = std::move(next);
    return opaque;
}

} // namespace engine::gfx
