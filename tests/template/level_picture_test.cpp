// One level screen drawn offscreen: the home screen of the first level and the
// level in play. Set LEVEL_TEMPLATE_PICTURES to a folder to keep the pictures.
#include "level_fixture.h"

#include "engine/render/image_file.h"
#include "engine/render/render_system.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

namespace level_test {
namespace {

namespace fs = std::filesystem;

TEST_F(LevelWorld, TheFirstLevelDrawsItsHomeAndPlayScreens) {
    OpenLevel(0);
    engine::RenderSystem& rs = engine::RenderSystem::Install(world());
    const char* keep = std::getenv("LEVEL_TEMPLATE_PICTURES");
    const fs::path dir = keep ? fs::path(keep) : root_;
    const fs::path home = dir / "level_home.png";
    ASSERT_TRUE(rs.Screenshot(world(), home.string()));
    StartPlay();
    Stick({0.6f, 0.8f});
    Run(0.4f);
    const fs::path play = dir / "level_play.png";
    ASSERT_TRUE(rs.Screenshot(world(), play.string()));
    ReleaseStick();
    for (const fs::path& p : {home, play}) {
        SCOPED_TRACE(p.string());
        std::ifstream in(p, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        const engine::gfx::Image img = engine::gfx::DecodePng(bytes, p.string());
        ASSERT_EQ(img.width, rs.screenshotSize.x);
        // Not one flat colour: the ground, the props and the labels are drawn.
        std::set<std::uint32_t> colours;
        for (int y = 0; y < img.height; y += 16)
            for (int x = 0; x < img.width; x += 16) {
                const std::size_t i = (static_cast<std::size_t>(y) * img.width + x) * 4;
                colours.insert(img.rgba[i] << 16 | img.rgba[i + 1] << 8 | img.rgba[i + 2]);
            }
        EXPECT_GT(colours.size(), 8u);
    }
}

} // namespace
} // namespace level_test
