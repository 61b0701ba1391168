#pragma once
// Pixel loops of the offscreen target: source-over blending of straight-alpha
// ARGB8888 rows, and each row of an instance cut into the runs worth copying,
// blending or skipping.
#include <cstdint>
#include <vector>

namespace engine::gfx {

// dst = src over dst for n pixels, bit for bit what SDL_BLENDMODE_BLEND gives:
// per channel v = s * a + d * (255 - a) + 128, out = (v + (v >> 8)) >> 8, with
// the source's own alpha channel counted as 255. Exact for alpha 0 and 255.
void BlendOver(const std::uint32_t* src, std::uint32_t* dst, int n);

// BlendOver of n pixels of one colour `rgb` whose alphas are `alpha`.
void BlendOverAlpha(const std::uint8_t* alpha, std::uint32_t rgb, std::uint32_t* dst, int n);

// A colour of alpha 1..254 over n pixels, bit for bit what SDL's software
// renderer gives a blended untextured triangle: per channel
// (c * a >> 8) + (d * (255 - a) >> 8), the alpha channel as c = 255. Alpha 255
// writes the colour, alpha 0 leaves dst as it is.
void FillOver(std::uint32_t* dst, int n, std::uint32_t argb);

// A run of one row: pixels [begin, end), copied when all of them are opaque,
// blended otherwise. Transparent stretches between runs are left out.
struct PixelRun {
    std::uint16_t begin = 0, end = 0;
    bool copy = false;
    bool operator==(const PixelRun&) const = default;
};

// The runs of every row of a w x h block; row y's runs are
// runs[first[y]] .. runs[first[y + 1]].
struct RowRuns {
    std::vector<PixelRun> runs;
    std::vector<std::uint32_t> first;
    std::size_t copied = 0; // pixels in copy runs

    bool Empty() const { return first.empty(); }
    int Rows() const { return first.empty() ? 0 : static_cast<int>(first.size()) - 1; }
    const PixelRun* begin(int y) const { return runs.data() + first[static_cast<std::size_t>(y)]; }
    const PixelRun* end(int y) const {
        return runs.data() + first[static_cast<std::size_t>(y) + 1];
    }
};

// Short stretches are not worth a run of their own: a copy shorter than this is
// blended (exact for opaque pixels) and a gap shorter than this is blended over
// (exact for transparent ones).
inline constexpr int kMinRun = 8;

// Scans rows [y0, y1) of a w x h ARGB block (`pitch` pixels a row) into `rows`,
// keeping the other rows' runs (all rows when `rows` is empty). True when every
// scanned pixel is opaque.
bool ScanRuns(const std::uint32_t* pixels, int pitch, int w, int h, int y0, int y1, RowRuns& rows);

} // namespace engine::gfx
