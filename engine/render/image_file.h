#pragma once
// PNG files of images: written for screenshots and card pictures, read back for
// pictures authored under the asset roots.
#include "engine/render/image.h"

#include <string>
#include <string_view>

namespace engine::gfx {

// False, with a log line, when the file cannot be written.
bool SavePng(const Image& image, const std::string& path);
// The decoded picture (RGBA); empty, with a log line naming `what`, when the
// bytes are no image.
Image DecodePng(std::string_view bytes, const std::string& what);
// The largest centred part of `src` with the aspect of `w` x `h`, averaged down
// (or sampled up) to exactly that size. Empty for an empty source or size.
Image CropScaled(const Image& src, int w, int h);

} // namespace engine::gfx
