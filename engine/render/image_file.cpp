/*
 * Moves images between memory and encoded picture data through SDL surfaces, and resizes them with
 * a box average. Decoding converts whatever format was loaded to RGBA32, so the bytes match
 * Image's layout. Failures are reported by return value, with an empty Image standing for a failed
 * decode.
 */
#include "engine/render/image_file.h"

#include "engine/log/log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::gfx {

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty())
        return false;
    // The surface borrows the image's pixels instead of copying them, so the image must outlive
    // it, and SDL_FreeSurface leaves those pixels alone. The const_cast is needed because SDL
    // takes a non-const pointer.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error(std::string("Screenshot surface failed: ") + SDL_GetError());
        return false;
    }
    const int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error("Screenshot not written to " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

Image DecodePng(std::string_view bytes, const std::string& what) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the stream, on failure as well, so rw is not freed here.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        Log::Warning("picture " + what + " cannot be read: " + IMG_GetError());
        return Image();
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("picture " + what + " cannot be converted: " + SDL_GetError());
        return Image();
    }
    Image img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while Image rows
    // are tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&img.rgba[static_cast<std::size_t>(y) * img.width * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(img.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

Image CropScaled(const Image& src, int w, int h) {
    if (src.Empty() || w <= 0 || h <= 0)
        return Image();
    // The centred region with the target's aspect.
    double cw = src.width, ch = src.width * static_cast<double>(h) / w;
    // The full width is tried first and the full height used if that is too tall. For a 400x300
    // source and a 100x100 target, ch starts at 400, so the region becomes 300x300 with x0 = 50
    // and y0 = 0.
    if (ch > src.height) {
        ch = src.height;
        cw = src.height * static_cast<double>(w) / h;
    }
    const double x0 = (src.width - cw) / 2, y0 = (src.height - ch) / 2;
    const double sx = cw / w, sy = ch / h;
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Every source pixel whose centre falls in the target pixel's box.
            const int ax = static_cast<int>(std::floor(x0 + x * sx));
            const int ay = static_cast<int>(std::floor(y0 + y * sy));
            // At least one source column is taken even when sampling up. With sx = 0.5, target
            // columns 0 and 1 both read source column 0.
            const int bx = std::max(ax + 1, static_cast<int>(std::floor(x0 + (x + 1) * sx)));
            const int by = std::max(ay + 1, static_cast<int>(std::floor(y0 + (y + 1) * sy)));
            double sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int yy = std::max(0, ay); yy < std::min(src.height, by); ++yy)
                for (int xx = std::max(0, ax); xx < std::min(src.width, bx); ++xx) {
                    const std::uint8_t* p =
                        &src.rgba[(static_cast<std::size_t>(yy) * src.width + xx) * 4];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += p[c];
                    ++n;
                }
            std::uint8_t* q = &out.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // The average divides by the pixels actually read, since the box is cut at the source
            // edges; a box with none gives 0.
            for (int c = 0; c < 4; ++c)
                q[c] = static_cast<std::uint8_t>(n ? std::lround(sum[c] / n) : 0);
        }
    return out;
}

} // namespace engine::gfx
