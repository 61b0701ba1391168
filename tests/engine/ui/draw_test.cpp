/*
 * Draws interface scenes into an offscreen renderer and checks them by reading pixels back or
 * counting sprites. The drawing tests build objects on the fixture's canvas, run Frame, clear the
 * target, call ui->Draw and then read the pixels. Positions are in 1080 x 1920 canvas units while
 * the target is 270 x 480, so one pixel covers 4 x 4 units. The last test calls a SpriteCache
 * directly and passes in the times itself.
 */
#include "engine/render/render_fixture.h"
#include "engine/render/text.h"
#include "engine/ui/draw_context.h"
#include "ui_fixture.h"

#include <filesystem>

namespace engine::ui {
namespace {

using gfx::testing::ColourNear;
using gfx::testing::Probe;
using testing::Box;
using testing::UiTest;

class DrawTest : public UiTest {};

TEST_F(DrawTest, FixtureCanvasPixels) {
    auto renderer = gfx::testing::Offscreen(270, 480, {1080, 1920});
    ASSERT_TRUE(renderer);
    const glm::vec4 bg{0.1f, 0.1f, 0.2f, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1},
        yellow{1, 1, 0, 1}, white{1, 1, 1, 1};

    // The panel spans 240..840 by 760..1160 with corners of radius 80. The corner probe at (244,
    // 764) is about 107 units from the arc's centre at (320, 840), so it shows the background.
    Image* panel =
        MakeImage(Box(canvas, "panel", {540, 960}, {600, 400}), "p", Sprite::RoundedRect(80), red);
    RectOf(panel->object()).Stretch();
    auto* fill = Box(canvas, "fill", {540, 1500}, {400, 100})->object().AddComponent<Image>();
    fill->color = green;
    fill->type = Image::Type::Filled;
    // The bar spans x 340..740 and fills from the left up to 540, so 400 is green and 700 is not.
    fill->fillAmount = 0.5f;
    auto* radial = Box(canvas, "radial", {880, 1500}, {200, 200})->object().AddComponent<Image>();
    radial->color = yellow;
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillOrigin = Image::Origin360Top;
    radial->fillAmount = 0.25f; // clockwise from the top: the top-right quarter
    RectTransform* masked = Box(canvas, "mask", {540, 400}, {200, 200});
    // The white image still shapes the mask but is not drawn itself, so a probe near the mask's
    // corner finds blue rather than white.
    masked->object().AddComponent<Mask>()->showMaskGraphic = false;
    masked->object().AddComponent<Image>()->color = white;
    // Much larger than the 200-unit mask, so blue at (540, 600) would mean the clipping failed.
    MakeImage(masked, "big", {}, blue)->rectTransform().sizeDelta = {800, 800};
    RectTransform* faded = Box(canvas, "faded", {200, 1750}, {100, 100});
    faded->object().AddComponent<CanvasGroup>()->alpha = 0.5f;
    faded->object().AddComponent<Image>()->color = white;
    Text* label = MakeText(canvas, "label", "Hello", 80);
    RectOf(label->object()).anchoredPosition = {0, -600}; // box 240..840 x 310..410
    // The badge shares its centre with the panel, and sorting order 5 puts it on top there.
    Canvas* top = MakeCanvas(world, "top", 5);
    MakeImage(top, "badge", Sprite::Circle(), green)->rectTransform().sizeDelta = {100, 100};
    Frame();

    renderer->Clear(bg);
    ui->Draw(world, *renderer);
    gfx::Image px = renderer->ReadPixels();
    std::string path = ::testing::TempDir() + "ui_fixture.png";
    EXPECT_TRUE(renderer->SavePng(path));
    EXPECT_TRUE(std::filesystem::exists(path));

    struct Case {
        const char* what;
        glm::vec2 at;
        glm::vec4 want;
    };
    const Case cases[] = {
        {"panel body", {400, 960}, red},
        {"panel edge midpoint", {248, 960}, red},
        {"rounded corner left out", {244, 764}, bg},
        {"higher canvas on top", {540, 960}, green},
        {"filled half", {400, 1500}, green},
        {"unfilled half", {700, 1500}, bg},
        {"radial filled quarter", {940, 1560}, yellow},
        {"radial empty quarter", {820, 1560}, bg},
        {"radial below", {940, 1440}, bg},
        {"inside the mask", {540, 400}, blue},
        {"outside the mask", {540, 600}, bg},
        {"hidden mask graphic", {450, 320}, blue},
        {"group alpha", {200, 1750}, glm::mix(bg, white, 0.5f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The tolerance absorbs 8-bit rounding and blending.
        EXPECT_TRUE(ColourNear(Probe(px, *renderer, c.at), c.want, 0.08f));
    }
    // Text is checked only if the renderer has it ready, so the rest of the test does not depend
    // on a font.
    if (renderer->Text().Ready()) {
        // Scans the label's box one pixel at a time for its highest green value. The background
        // has 0.1 green and the blue square none, so a value above 0.9 must come from the letters.
        float brightest = 0;
        for (float x = 240; x < 840; x += 4)
            for (float y = 320; y < 400; y += 4)
                brightest = std::max(brightest, Probe(px, *renderer, {x, y}).g);
        EXPECT_GT(brightest, 0.9f) << "the label drew";
    }
}

TEST_F(DrawTest, ShapeSpritesAreSharedAndPicturesShow) {
    auto renderer = gfx::testing::Offscreen(270, 480, {1080, 1920});
    ASSERT_TRUE(renderer);
    // Ten buttons of one style need one sliced sprite, whatever their widths.
    for (int i = 0; i < 10; ++i) {
        Button* b = MakeButton(canvas, "b", "");
        // Widths run from 200 to 650 at one height. A sprite made per size would raise the count
        // below to far more than two.
        RectOf(b->object()).sizeDelta = {200.0f + 50.0f * i, 120};
    }
    auto pic = std::make_shared<gfx::Image>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            pic->Set(x, y, {1, 0, 1, 1});
    Image* p = MakeImage(canvas, "picture", Sprite::Picture(pic));
    p->SetNativeSize();
    EXPECT_EQ(p->rectTransform().sizeDelta, glm::vec2(2, 2));
    // Enlarged from its native 2 x 2 units, which is less than one target pixel, so that the probe
    // lands well inside it.
    p->rectTransform().sizeDelta = {200, 200};
    p->rectTransform().anchoredPosition = {0, 600};
    Frame();
    renderer->Clear({0, 0, 0, 1});
    // Taken just before Draw, so the difference counts what this draw adds to the renderer.
    std::size_t before = renderer->SpriteCount();
    ui->Draw(world, *renderer);
    EXPECT_EQ(renderer->SpriteCount() - before, 2u); // the rounded-rect slice and the picture
    gfx::Image px = renderer->ReadPixels();
    EXPECT_TRUE(ColourNear(Probe(px, *renderer, {540, 1560}), {1, 0, 1, 1}));
}

// Sprites the interface stops drawing: small ones stay until there are many,
// large ones are let go once unused for a while, and a drawn one stays.
TEST(SpriteCacheTrim, ALargeSpriteLeftUnusedIsLetGoWhateverTheCount) {
    auto renderer = gfx::testing::Offscreen(64, 64, {64, 64});
    ASSERT_TRUE(renderer);
    SpriteCache cache(*renderer);
    auto shape = [](int w, int h, float corner) {
        gfx::ShapeDesc d;
        d.kind = gfx::ShapeKind::RoundedRect;
        d.width = w;
        d.height = h;
        d.cornerRadius = corner;
        return d;
    };
    const gfx::ShapeDesc small = shape(64, 64, 8), large = shape(1024, 600, 40),
                         drawn = shape(900, 900, 30);
    // The second argument is the time of use, which Trim later compares with its own time.
    cache.Get(small, 0);
    cache.Get(large, 0);
    cache.Get(drawn, 0);
    const std::size_t sprites = renderer->SpriteCount();
    cache.Trim(50); // not old enough yet
    EXPECT_EQ(cache.size(), 3u);
    // Renews the large drawn sprite. At time 100 it has been idle for 40, while the other two have
    // been idle for 100.
    cache.Get(drawn, 60);
    cache.Trim(100);
    // Only the 1024 x 600 sprite goes. The 64 x 64 one is just as old but small, and the 900 x 900
    // one was used recently.
    EXPECT_EQ(cache.size(), 2u);
    // The renderer's count falls as well, so the sprite itself is released and not just its cache
    // entry.
    EXPECT_EQ(renderer->SpriteCount(), sprites - 1);
    // The small one and the one still drawn come back without a new sprite.
    cache.Get(small, 101);
    cache.Get(drawn, 101);
    EXPECT_EQ(renderer->SpriteCount(), sprites - 1);
}

} // namespace
} // namespace engine::ui
