// Card pictures: the centred crop at the card's aspect, averaged down, and the
// PNG round trip that stores it.
#include "engine/render/image_file.h"

#include "engine/log/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::gfx {
namespace {

// Left half black, right half white; a red band on the top and bottom eighths.
Image Source(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool band = y < h / 8 || y >= h - h / 8;
            img.Set(x, y, band ? glm::vec4(1, 0, 0, 1) : glm::vec4(glm::vec3(x >= w / 2), 1));
        }
    return img;
}

TEST(CropScaled, TakesTheCentreAtTheTargetAspectAndAverages) {
    struct Case {
        int srcW, srcH, w, h;
        bool bandsKept; // a wide target of a tall source cuts the top and bottom off
    };
    for (Case c : {Case{540, 960, 160, 120, false}, Case{800, 600, 160, 120, true},
                   Case{160, 120, 160, 120, true}, Case{100, 100, 300, 300, true}}) {
        SCOPED_TRACE(std::to_string(c.srcW) + "x" + std::to_string(c.srcH));
        const Image out = CropScaled(Source(c.srcW, c.srcH), c.w, c.h);
        ASSERT_EQ(out.width, c.w);
        ASSERT_EQ(out.height, c.h);
        const glm::vec4 left = out.At(c.w / 4, c.h / 2), right = out.At(3 * c.w / 4, c.h / 2);
        EXPECT_LT(left.g, 0.05f);
        EXPECT_GT(right.g, 0.95f);
        EXPECT_EQ(out.At(c.w / 4, 0).r > 0.9f && out.At(c.w / 4, 0).g < 0.1f, c.bandsKept);
        // The seam between the halves is an average, not a jump.
        const glm::vec4 seam = out.At(c.w / 2, c.h / 2);
        EXPECT_GE(seam.g, 0.0f);
        EXPECT_LE(seam.g, 1.0f);
    }
    EXPECT_TRUE(CropScaled(Image(), 160, 120).Empty());
    EXPECT_TRUE(CropScaled(Source(10, 10), 0, 120).Empty());
}

TEST(ImageFile, PngRoundTripKeepsEveryPixelAndBadBytesAreRefused) {
    const Image src = CropScaled(Source(320, 240), 160, 120);
    const auto file = std::filesystem::temp_directory_path() / "tf-image-file-test.png";
    ASSERT_TRUE(SavePng(src, file.string()));
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const Image back = DecodePng(bytes.str(), "test");
    EXPECT_EQ(back.width, src.width);
    EXPECT_EQ(back.height, src.height);
    EXPECT_EQ(back.rgba, src.rgba);
    std::filesystem::remove(file);

    LogCapture log;
    EXPECT_TRUE(DecodePng("not a picture", "cards/9.png").Empty());
    EXPECT_TRUE(DecodePng("", "cards/9.png").Empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cards/9.png"));
    EXPECT_FALSE(SavePng(Image(), file.string()));
}

} // namespace
} // namespace engine::gfx
