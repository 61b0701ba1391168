/*
 * Drives the renderer directly, without a world, and checks what reaches the output image. A test
 * makes an offscreen renderer, clears, draws and calls ReadPixels, then probes colours at logical
 * points, whose y grows upwards from the bottom left. The early tests cover one kind of drawing at
 * a time against known colours. The quad tests compare two routes to the same picture, often byte
 * for byte, or count how many cached instances had to be resampled, so what was drawn before a
 * step matters as much as the step itself.
 */
#include "engine/render/renderer.h"

#include "engine/log/log.h"
#include "engine/render/camera2d.h"
#include "engine/render/camera3d.h"
#include "engine/render/text.h"
#include "render_fixture.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

using testing::ColourNear;
using testing::Offscreen;
using testing::Probe;

// Its red of 0.1 is far below the 0.6 that InkCount takes for ink, so the bare background adds
// nothing to the count.
const glm::vec4 kBackground{0.1f, 0.1f, 0.2f, 1.0f};

struct LanguageLine {
    const char* name;
    const char* text;
};
// The samples include right-to-left text, conjuncts and stacked accents as well as plain Latin.
// They are drawn 110 apart from y = 880, so the eighth sits at 110; a ninth would start at 0 and a
// tenth would fall off the screen.
const LanguageLine kLanguages[] = {
    {"Arabic", "مرحبا بكم في اللعبة"},
    {"English", "Welcome to the game"},
    {"German", "Willkommen zum Spiel: Größe"},
    {"Hindi", "खेल में आपका स्वागत है क्षत्रिय"},
    {"Indonesian", "Selamat datang di permainan"},
    {"Portuguese", "Bem-vindo ao jogo: ação"},
    {"Spanish", "¡Bienvenido al juego, niño!"},
    {"Vietnamese", "Chào mừng đến với trò chơi"},
};

// Counts bright pixels in a logical box. The box's origin is its lower left corner while output
// rows run downwards, so its top edge gives the first row. At half scale {40, 880, 1000, 100}
// becomes columns 20 to 519 and rows 470 to 519.
int InkCount(const Image& img, const Renderer& r, Rect box) {
    glm::vec2 a = r.LogicalToOutput({box.x, box.y + box.h}),
              b = r.LogicalToOutput({box.x + box.w, box.y});
    int ink = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
            if (img.At(x, y).r > 0.6f)
                ++ink;
    return ink;
}

// The fixture: flat sprites, a rotated sprite, a lit box and a line per language.
TEST(RendererFixture, DrawsShapesBoxAndEveryLanguage) {
    auto r = Offscreen(540, 960, {1080, 1920});
    ASSERT_TRUE(r);
    r->Clear(kBackground);

    ShapeDesc rect;
    // The shapes are generated at half their drawn size, and the output is half the logical size,
    // so 100 texels cover 100 pixels.
    rect.width = rect.height = 100;
    SpriteId rectSprite = r->CreateSprite(rect);
    ShapeDesc circle = rect;
    circle.kind = ShapeKind::Circle;
    SpriteId circleSprite = r->CreateSprite(circle);
    ShapeDesc rounded;
    rounded.kind = ShapeKind::RoundedRect;
    rounded.width = 120;
    rounded.height = 60;
    rounded.cornerRadius = 20;
    SpriteId roundedSprite = r->CreateSprite(rounded);
    ASSERT_TRUE(rectSprite && circleSprite && roundedSprite);

    r->DrawSprite(rectSprite, {.position = {200, 1700}, .size = {200, 200}, .tint = {1, 0, 0, 1}});
    r->DrawSprite(circleSprite,
                  {.position = {540, 1700}, .size = {200, 200}, .tint = {0, 1, 0, 1}});
    r->DrawSprite(
        roundedSprite,
        {.position = {880, 1700}, .size = {240, 120}, .rotation = 45, .tint = {0.2f, 0.4f, 1, 1}});

    Camera3D cam;
    cam.position = {0, 2, -4};
    // Subtracting the position from the origin gives the view direction, so the camera looks at
    // the box from above and in front.
    cam.rotation = glm::quatLookAtLH(glm::normalize(-cam.position), glm::vec3(0, 1, 0));
    // Fractions of the screen: a full-width band from logical y = 960 to 1536, below the sprites.
    cam.viewport = {0, 0.5f, 1, 0.3f};
    cam.screenSize = r->LogicalSize();
    Mesh box = Mesh::Box();
    // The draw holds a pointer to the mesh, so box must outlive the DrawMeshes call.
    MeshDraw draw{&box, glm::mat4(1.0f), {}};
    draw.material.colour = {1, 0.8f, 0.2f, 1};
    r->DrawMeshes(cam, std::span(&draw, 1));

    TextRenderer& text = r->Text();
    // Fails here, once, when text cannot be drawn, instead of in every language below.
    ASSERT_TRUE(text.Ready());
    TextStyle style;
    style.size = 56;
    style.anchor = TextAnchor::MiddleLeft;
    float y = 880;
    for (const auto& lang : kLanguages) {
        text.Draw(lang.text, {40, y, 1000, 100}, style);
        y -= 110;
    }

    std::string path = ::testing::TempDir() + "render_fixture.png";
    ASSERT_TRUE(r->SavePng(path));
    std::ifstream png(path, std::ios::binary);
    unsigned char head[24] = {};
    png.read(reinterpret_cast<char*>(head), sizeof head);
    ASSERT_TRUE(png.good());
    // Compared with memcmp over 8 bytes, since the signature is not text: it holds a byte above
    // 127 and control characters.
    EXPECT_EQ(0, std::memcmp(head, "\x89PNG\r\n\x1a\n", 8));
    // Width, then height, both big-endian and in output pixels, not logical units. For 960 the
    // last two bytes are 3 and 192: 3 * 256 + 192.
    EXPECT_EQ(540, (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19]);
    EXPECT_EQ(960, (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23]);

    Image img = r->ReadPixels();
    struct ProbeCase {
        const char* what;
        glm::vec2 at;
        glm::vec4 want;
    };
    // The rect covers x 100 to 300 and y 1600 to 1800, so its probes sit 10 inside and 10 outside
    // an edge. The circle's box corner is about 127 from the centre with a radius of 100. The
    // point 70 up and right of the third sprite is 99 along its turned long side, which reaches
    // 120; unturned, the sprite would end at 60 above its centre.
    const ProbeCase probes[] = {
        {"rect centre", {200, 1700}, {1, 0, 0, 1}},
        {"rect inside its corner", {110, 1610}, {1, 0, 0, 1}},
        {"outside the rect", {200, 1590}, kBackground},
        {"circle centre", {540, 1700}, {0, 1, 0, 1}},
        {"circle box corner", {450, 1610}, kBackground},
        {"rotated rect centre", {880, 1700}, {0.2f, 0.4f, 1, 1}},
        {"rotated rect along its diagonal", {880 + 70, 1700 + 70}, {0.2f, 0.4f, 1, 1}},
        {"unrotated corner stays empty", {880 + 115, 1700 - 55}, kBackground},
        {"empty corner of the screen", {5, 5}, kBackground},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(ColourNear(Probe(img, *r, p.at), p.want));
    }

    // The box: every visible face is lit differently, none is background.
    glm::vec3 top = cam.WorldToScreen({0, 0.5f, 0});
    // The camera stands at x = 0, so only the top and the front face can be seen; these are their
    // centres.
    glm::vec3 front = cam.WorldToScreen({0, 0, -0.5f});
    glm::vec4 topColour = Probe(img, *r, top), frontColour = Probe(img, *r, front);
    EXPECT_FALSE(testing::Close(topColour, kBackground, 0.1f));
    EXPECT_FALSE(testing::Close(frontColour, kBackground, 0.1f));
    // Both faces share one material, so a difference in red plus green can only come from the
    // shading.
    EXPECT_GT(std::abs(topColour.r + topColour.g - frontColour.r - frontColour.g), 0.05f);

    // Must start and step exactly like the drawing loop above, or the boxes would count another
    // language's line.
    y = 880;
    for (const auto& lang : kLanguages) {
        SCOPED_TRACE(lang.name);
        // Ink alone cannot tell the right glyphs from others, so the font coverage is checked
        // separately.
        EXPECT_EQ(0, text.MissingGlyphs(lang.text));
        EXPECT_GT(InkCount(img, *r, {40, y, 1000, 100}), 150);
        y -= 110;
    }
    // The picture is not removed afterwards, so it can be opened from this path.
    std::printf("fixture written to %s\n", path.c_str());
}

} // namespace
} // namespace engine::gfx

namespace engine::gfx {
namespace {

TEST(RendererMapping, LetterboxesTheLogicalScreen) {
    struct Case {
        const char* what;
        glm::ivec2 output;
        Rect viewport; // output pixels, top-left origin
    };
    // The smaller of the two axis ratios sets the scale. Square output: 960 / 1920 = 0.5 beats 960
    // / 1080, the picture is 540 wide and (960 - 540) / 2 = 210 remains on each side. Tall output:
    // 540 / 1080 = 0.5, the picture is 960 high and 120 remains above and below. One scale check
    // therefore serves all three.
    const Case cases[] = {
        {"same aspect, half size", {540, 960}, {0, 0, 540, 960}},
        {"square output: bars left and right", {960, 960}, {210, 0, 540, 960}},
        {"tall output: bars above and below", {540, 1200}, {0, 120, 540, 960}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = Offscreen(c.output.x, c.output.y, {1080, 1920});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->LogicalViewport(), c.viewport);
        EXPECT_FLOAT_EQ(r->PixelScale(), 0.5f);
        // Bottom-left of the logical screen is the viewport's lower-left pixel corner.
        glm::vec2 bl = r->LogicalToOutput({0, 0});
        EXPECT_FLOAT_EQ(bl.x, c.viewport.x);
        // The lower edge is y + h because output y grows downwards; for the tall output that is
        // 120 + 960 = 1080.
        EXPECT_FLOAT_EQ(bl.y, c.viewport.y + c.viewport.h);
        // An off-centre point with different coordinates would expose swapped axes or a lost bar
        // offset on the way back.
        glm::vec2 back = r->OutputToLogical(r->LogicalToOutput({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3f);
        EXPECT_NEAR(back.y, 456, 1e-3f);

        // Green inside the picture would mean the fill fell short; green or red in the bars would
        // mean the clear or the fill got out.
        r->Clear({0, 1, 0, 1});
        r->FillRect({-100, -100, 3000, 3000}, {1, 0, 0, 1}); // clipped to the logical screen
        Image img = r->ReadPixels();
        EXPECT_TRUE(ColourNear(
            img.At(static_cast<int>(c.viewport.x) + 2, static_cast<int>(c.viewport.y) + 2),
            {1, 0, 0, 1}));
        // Only the outputs with bars have something to check here; pixel 1 is well inside a bar of
        // 210 or 120.
        if (c.viewport.x > 0) {
            EXPECT_TRUE(ColourNear(img.At(1, c.output.y / 2), {0, 0, 0, 1}));
        }
        if (c.viewport.y > 0) {
            EXPECT_TRUE(ColourNear(img.At(c.output.x / 2, 1), {0, 0, 0, 1}));
        }
    }
}

TEST(RendererSprites, PivotFlipTintAndLifetime) {
    auto r = Offscreen(200, 200, {200, 200});
    ASSERT_TRUE(r);
    // Left half red, right half blue.
    Image img(2, 1);
    img.Set(0, 0, {1, 0, 0, 1});
    img.Set(1, 0, {0, 0, 1, 1});
    SpriteId halves = r->CreateSprite(img);
    ASSERT_TRUE(halves);

    struct Case {
        const char* what;
        SpriteDraw draw;
        glm::vec2 probe;
        glm::vec4 want;
    };
    // Cases that give no pivot turn about the sprite's centre, and positive angles run
    // counterclockwise: after 90 degrees the left half points down, so (100, 70) is red, where a
    // clockwise turn would show blue. The half-transparent tint leaves 0.5 of the red over black.
    const Case cases[] = {
        {"pivot at the bottom-left",
         {.position = {20, 20}, .size = {80, 40}, .pivot = {0, 0}},
         {30, 40},
         {1, 0, 0, 1}},
        {"right half",
         {.position = {20, 20}, .size = {80, 40}, .pivot = {0, 0}},
         {90, 40},
         {0, 0, 1, 1}},
        {"outside, left of the pivot",
         {.position = {20, 20}, .size = {80, 40}, .pivot = {0, 0}},
         {15, 40},
         {0, 0, 0, 1}},
        {"flipped",
         {.position = {20, 20}, .size = {80, 40}, .pivot = {0, 0}, .flipX = true},
         {30, 40},
         {0, 0, 1, 1}},
        {"half turn about the centre",
         {.position = {100, 100}, .size = {80, 40}, .rotation = 180},
         {70, 100},
         {0, 0, 1, 1}},
        {"quarter turn",
         {.position = {100, 100}, .size = {80, 40}, .rotation = 90},
         {100, 70},
         {1, 0, 0, 1}},
        {"tinted half transparent",
         {.position = {20, 20}, .size = {80, 40}, .pivot = {0, 0}, .tint = {1, 1, 1, 0.5f}},
         {30, 40},
         {0.5f, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the outside and half-transparent cases would show the previous case's
        // sprite.
        r->Clear({0, 0, 0, 1});
        r->DrawSprite(halves, c.draw);
        EXPECT_TRUE(ColourNear(Probe(r->ReadPixels(), *r, c.probe), c.want, 0.08f));
    }

    ShapeDesc d;
    d.kind = ShapeKind::Circle;
    SpriteId a = r->CreateSprite(d), b = r->CreateSprite(d);
    EXPECT_EQ(a, b); // cached by description
    // The two-colour image and one circle: the second request for the same description added
    // nothing.
    EXPECT_EQ(r->SpriteCount(), 2u);
    // a and b are the same id, so this ends both, along with the texture behind them.
    r->DestroySprite(a);
    EXPECT_FALSE(r->IsValid(a));
    EXPECT_FALSE(r->IsValid(r->SpriteTexture(a)));
    r->Clear({0, 0, 0, 1});
    r->DrawSprite(a, {.position = {100, 100}, .size = {100, 100}}); // stale id: nothing drawn
    EXPECT_TRUE(ColourNear(Probe(r->ReadPixels(), *r, {100, 100}), {0, 0, 0, 1}));
    // The description matches the destroyed sprite, so the cache must have forgotten it and make a
    // new one instead of handing back the stale id.
    SpriteId c = r->CreateSprite(d);
    EXPECT_TRUE(r->IsValid(c));
    EXPECT_NE(c, a); // a reused slot gets a new generation
}

TEST(RendererShapes, LinesPolygonsTransformAndClip) {
    auto r = Offscreen(200, 200, {200, 200});
    ASSERT_TRUE(r);
    const glm::vec4 bg{0, 0, 0, 1}, fg{1, 1, 1, 1};
    // Reads the whole frame back on each call, so it sees whatever has been drawn up to that
    // moment.
    auto probe = [&](glm::vec2 p) { return Probe(r->ReadPixels(), *r, p); };

    r->Clear(bg);
    // The width is centred on the line: 10 wide at y = 100 covers 95 to 105, so 103 is inside and
    // 108 outside.
    r->DrawLine({20, 100}, {180, 100}, 10, fg);
    EXPECT_TRUE(ColourNear(probe({100, 103}), fg));
    EXPECT_TRUE(ColourNear(probe({100, 108}), bg));

    r->Clear(bg);
    // An L in six corners: an upright arm with x from 20 to 60 and a lower arm with y from 20 to
    // 60. The first two probes lie in one arm each, the third beyond both.
    const std::vector<glm::vec2> ell = {{20, 20}, {180, 20}, {180, 60},
                                        {60, 60}, {60, 180}, {20, 180}};
    r->FillPolygon(ell, fg);
    EXPECT_TRUE(ColourNear(probe({40, 150}), fg));
    EXPECT_TRUE(ColourNear(probe({150, 40}), fg));
    EXPECT_TRUE(ColourNear(probe({120, 120}), bg)); // the concave corner stays empty

    // World units through a 2D camera: a unit square at the world origin.
    r->Clear(bg);
    Camera2D cam;
    cam.screenSize = r->LogicalSize();
    // The size is half the visible height: 200 pixels / (2 * 10) = 10 per unit. The world origin
    // lands on the screen's centre, so the 2 x 2 rect covers 100 to 120 on both axes.
    cam.orthographicSize = 10; // 10 pixels per unit
    r->SetTransform(cam.WorldToScreenMatrix());
    r->FillRect({0, 0, 2, 2}, fg);
    // The transform stays in force until replaced and would move and scale the drawing that
    // follows.
    r->SetTransform(glm::mat3(1.0f));
    EXPECT_TRUE(ColourNear(probe({110, 110}), fg));
    EXPECT_TRUE(ColourNear(probe({95, 110}), bg));

    // Clip: only the left half receives the fill.
    r->Clear(bg);
    r->SetClipRect(Rect{0, 0, 100, 200});
    r->FillRect({0, 0, 200, 200}, fg);
    // The clip is kept as well; left on, it would cut the triangles drawn below.
    r->SetClipRect(std::nullopt);
    EXPECT_TRUE(ColourNear(probe({50, 100}), fg));
    EXPECT_TRUE(ColourNear(probe({150, 100}), bg));

    // Per-vertex colours, with one bad triangle skipped and logged once.
    LogCapture log;
    r->Clear(bg);
    const Vertex2D tri[] = {
        {{0, 0}, {1, 0, 0, 1}}, {{200, 0}, {1, 0, 0, 1}}, {{0, 200}, {1, 0, 0, 1}}};
    // The second triangle asks for vertex 9 of 3. The first must still appear, and a second
    // identical call must not add another warning.
    const std::uint32_t idx[] = {0, 1, 2, 0, 1, 9};
    r->DrawTriangles(tri, idx);
    r->DrawTriangles(tri, idx);
    EXPECT_TRUE(ColourNear(probe({40, 40}), {1, 0, 0, 1}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(RendererMeshes, PaintersOrderPutsTheNearBoxInFront) {
    auto r = Offscreen(200, 200, {200, 200});
    ASSERT_TRUE(r);
    Camera3D cam;
    cam.position = {0, 0, -5};
    cam.screenSize = r->LogicalSize();
    Mesh box = Mesh::Box();
    MeshDraw near{&box, glm::mat4(1.0f), {}},
        far{&box, glm::translate(glm::mat4(1.0f), {0, 0, 3}), {}};
    near.material = {{1, 0, 0, 1}, {}, {}, {1, 1}, Shading::Unlit};
    far.material = {{0, 0, 1, 1}, {}, {}, {1, 1}, Shading::Unlit};
    const MeshDraw draws[] = {near, far}; // near first: sorting must reorder
    r->Clear({0, 0, 0, 1});
    r->DrawMeshes(cam, draws);
    EXPECT_TRUE(ColourNear(Probe(r->ReadPixels(), *r, {100, 100}), {1, 0, 0, 1}));
    // Each box shows at least its front face, which is two triangles, so two boxes give four.
    EXPECT_GE(r->Stats().triangles, 4u);
}

TEST(RendererMeshes, TexturedQuadShowsItsTexture) {
    // How 3D text is drawn: a texture (here a generated two-colour gradient) on a quad.
    auto r = Offscreen(200, 200, {200, 200});
    ASSERT_TRUE(r);
    ShapeDesc d;
    d.fill = ShapeFill::LinearGradient;
    d.colourA = {1, 0, 0, 1};
    d.colourB = {0, 0, 1, 1};
    SpriteId sprite = r->CreateSprite(d);
    Camera3D cam;
    cam.position = {0, 0, -2};
    cam.orthographic = true;
    // Half the visible height, so the view is 2 units high and the 2 x 2 quad fills all 200
    // pixels. Probes at 30 and 170 are 15% from the ends of the gradient, giving about 0.85 of one
    // colour and 0.15 of the other.
    cam.orthographicSize = 1;
    cam.screenSize = r->LogicalSize();
    Mesh quad = Mesh::Quad({2, 2});
    MeshDraw draw{&quad, glm::mat4(1.0f), {}};
    // The texture belongs to the sprite, so the sprite has to stay alive while the mesh uses it.
    draw.material.texture = r->SpriteTexture(sprite);
    draw.material.shading = Shading::Unlit;
    r->Clear({0, 0, 0, 1});
    r->DrawMeshes(cam, std::span(&draw, 1));
    Image img = r->ReadPixels();
    glm::vec4 left = Probe(img, *r, {30, 100}), right = Probe(img, *r, {170, 100});
    EXPECT_GT(left.r, 0.7f);
    EXPECT_LT(left.b, 0.3f);
    EXPECT_GT(right.b, 0.7f);
    EXPECT_LT(right.r, 0.3f);
}

TEST(RendererErrors, BadInputIsLoggedAndHarmless) {
    LogCapture log;
    // A failed creation gives a null pointer and a log entry, not an exception, so callers have to
    // test the result.
    EXPECT_EQ(Renderer::CreateOffscreen(0, 10), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
    EXPECT_EQ(Renderer::CreateForWindow(nullptr), nullptr);

    auto r = Offscreen(100, 100, {100, 100});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->CreateTexture(Image()));
    // A refused setting leaves the previous one in place, here the size given at creation and,
    // further down, the identity transform.
    r->SetLogicalSize({0, -1});
    EXPECT_EQ(r->LogicalSize(), glm::vec2(100, 100));
    glm::mat3 bad(1.0f);
    bad[0][0] = NAN;
    r->SetTransform(bad);
    EXPECT_EQ(r->Transform(), glm::mat3(1.0f));
    ShapeDesc d;
    SpriteId s = r->CreateSprite(d);
    r->Clear({0, 0, 0, 1});
    // These three draws have no colour to check: coming back from a NaN position, a huge size and
    // a polyline with a NaN point in its middle is the result.
    r->DrawSprite(s, {.position = {NAN, 5}, .size = {10, 10}});
    r->DrawSprite(s, {.position = {50, 50}, .size = {1e9f, 1e9f}});
    r->DrawPolyline(std::vector<glm::vec2>{{0, 0}, {NAN, NAN}, {50, 50}}, 3, {1, 1, 1, 1});
    EXPECT_FALSE(r->SavePng("/nonexistent-dir/x.png"));
    // The false result tells the caller; the log entry must name the failure as well.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Screenshot not written"));
}

// Quads through the blit path: nine slices at fractional places meet without a
// doubly blended seam or a gap, and match the triangle path; a turning sprite
// reuses the instance of its whole degree; a texture updated in part draws as a
// fresh one would.
TEST(RendererQuads, SlicesMeetTurnsReuseAndPartialUpdatesMatch) {
    auto r = Offscreen(300, 300, {300, 300});
    ASSERT_TRUE(r);
    Image half(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            half.Set(x, y, {1, 1, 1, 0.5f});
    TextureId tex = r->CreateTexture(half);
    ASSERT_TRUE(tex);
    // Three by three slices of a box from 20.3 to 250.7, uvs split at 1/4 and 3/4.
    const float xs[4] = {20.3f, 41.6f, 229.2f, 250.7f}, us[4] = {0, 0.25f, 0.75f, 1};
    auto slices = [&](bool quads) {
        r->Clear({0, 0, 0, 1});
        std::vector<Vertex2D> verts;
        std::vector<std::uint32_t> idx;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                const glm::vec2 p[4] = {
                    {xs[i], xs[j]}, {xs[i + 1], xs[j]}, {xs[i + 1], xs[j + 1]}, {xs[i], xs[j + 1]}};
                // v counts from the top of the image while screen y grows upwards, hence 1 - us.
                // The corners go bottom left, bottom right, top right, top left, matching p.
                const glm::vec2 uv[4] = {{us[i], 1 - us[j]},
                                         {us[i + 1], 1 - us[j]},
                                         {us[i + 1], 1 - us[j + 1]},
                                         {us[i], 1 - us[j + 1]}};
                if (quads) {
                    r->DrawQuad(tex, p, uv, {1, 0.5f, 0.25f, 1});
                    continue;
                }
                const auto base = static_cast<std::uint32_t>(verts.size());
                for (int k = 0; k < 4; ++k)
                    verts.push_back({p[k], {1, 0.5f, 0.25f, 1}, uv[k]});
                // Splits the quad along the diagonal from corner 0 to corner 2. All nine slices go
                // into one call, so the triangle path gives the reference picture.
                for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
                    idx.push_back(base + k);
            }
        if (!quads)
            r->DrawTriangles(verts, idx, tex);
        return r->ReadPixels();
    };
    const Image blit = slices(true), tris = slices(false);
    // The tint at half alpha over black. A seam blended twice would show 0.75 in red and a gap 0,
    // both far outside the 0.02 allowed.
    const glm::vec4 inside{0.5f, 0.25f, 0.125f, 1};
    // Runs along a row, a column and the diagonal in steps of one pixel, so both inner seams are
    // crossed on each; it starts after 20.3 and ends before 250.7 to keep off the outer edge.
    for (float v = 23; v < 249; v += 1.0f) {
        SCOPED_TRACE(v);
        for (glm::vec2 p : {glm::vec2(v, 100), glm::vec2(100, v), glm::vec2(v, v)}) {
            EXPECT_TRUE(ColourNear(Probe(blit, *r, p), inside, 0.02f));
            EXPECT_TRUE(ColourNear(Probe(blit, *r, p), Probe(tris, *r, p), 0.02f));
        }
    }

    ShapeDesc d;
    d.kind = ShapeKind::RoundedRect;
    d.width = 60;
    d.height = 30;
    SpriteId s = r->CreateSprite(d);
    struct Turn {
        float degrees;
        std::size_t resampled;
    };
    // The angle is rounded to a whole degree: 10.0, 10.2 and 9.7 all give 10 and share one
    // instance, 10.6 gives 11 and needs its own, and 90.3 falls back on 90. The order matters,
    // since an entry with 0 relies on an earlier one.
    const Turn turns[] = {{10.0f, 1}, {10.2f, 0}, {9.7f, 0}, {10.6f, 1}, {90.0f, 1}, {90.3f, 0}};
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.degrees);
        r->Clear({0, 0, 0, 1});
        r->DrawSprite(s, {.position = {150, 150}, .size = {60, 30}, .rotation = t.degrees});
        EXPECT_EQ(r->Stats().resampled, t.resampled);
    }

    Image paint(40, 20);
    TextureId live = r->CreateTexture(paint);
    auto draw = [&](TextureId id) {
        r->Clear({0, 0, 0, 1});
        const glm::vec2 p[4] = {{10.5f, 10}, {290, 10}, {290, 150.5f}, {10.5f, 150.5f}};
        const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        r->DrawQuad(id, p, uv, glm::vec4(1.0f));
        return r->ReadPixels();
    };
    // Makes the instance before the change; without it the update would have nothing to patch and
    // the count below would not be 0.
    draw(live);
    // Changes exactly the 11 x 7 texels at (20, 5) that the update names: columns 20 to 30, rows 5
    // to 11.
    for (int y = 5; y < 12; ++y)
        for (int x = 20; x < 31; ++x)
            paint.Set(x, y, {0.2f, 0.9f, 0.4f, 1});
    ASSERT_TRUE(r->UpdateTexture(live, paint, 20, 5, 11, 7));
    const Image updated = draw(live);
    // Zero means the existing instance was patched, not made again.
    EXPECT_EQ(r->Stats().resampled, 0u);
    const Image fresh = draw(r->CreateTexture(paint));
    // Compared byte for byte. The quad stretches the texture by about 7 but not exactly, so the
    // patch's border falls inside pixels, and those must come out as in the fresh copy too.
    EXPECT_EQ(updated.rgba, fresh.rgba);
    EXPECT_FALSE(r->UpdateTexture(live, Image(4, 4), 0, 0, 4, 4)); // another size
}

// Instances drawn by their rows: transparent ends skipped, the opaque middle
// copied, the rest blended; a see-through hole in the middle, a clip and the
// screen's edge must show what lies beneath, and painting the hole over must
// update the rows.
TEST(RendererQuads, RowsSkipCopyAndBlendWhatTheyShould) {
    auto r = Offscreen(300, 300, {300, 300});
    ASSERT_TRUE(r);
    Image band(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Columns 10 to 29 are opaque green but for a 2 x 2 hole in the middle; columns 0 to 3
            // are clear, and the rest, the hole included, is half-transparent red.
            const bool core = x >= 10 && x < 30 && !((x == 19 || x == 20) && (y == 19 || y == 20));
            band.Set(x, y,
                     x < 4  ? glm::vec4(0)
                     : core ? glm::vec4(0, 1, 0, 1)
                            : glm::vec4(1, 0, 0, 0.5f));
        }
    const glm::vec4 bg{0, 0, 1, 1}, half{0.5f, 0, 0.5f, 1}, green{0, 1, 0, 1};
    TextureId tex = r->CreateTexture(band);
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto draw = [&](float x0, std::optional<Rect> clip) {
        r->Clear(bg);
        // Set after Clear and lifted before returning, so the background fills the whole frame and
        // the clip touches only the quad.
        r->SetClipRect(clip);
        const glm::vec2 p[4] = {{x0, 100}, {x0 + 40, 100}, {x0 + 40, 140}, {x0, 140}};
        r->DrawQuad(tex, p, uv, glm::vec4(1.0f));
        r->SetClipRect(std::nullopt);
        return r->ReadPixels();
    };
    struct Case {
        const char* name;
        float x0;
        std::optional<Rect> clip;
        float probeX;
        glm::vec4 want;
    };
    // The quad is 40 wide for 40 texels, so probeX - x0 gives the column: 106.5 - 100 is column 6,
    // half red over blue, or (0.5, 0, 0.5). With x0 = -15 the screen starts at column 15, which is
    // green, and 20.5 shows column 35. All probes use y = 120.5, a row that crosses the hole.
    const Case cases[] = {
        {"transparent end", 100, std::nullopt, 101.5f, bg},
        {"blended band", 100, std::nullopt, 106.5f, half},
        {"opaque middle", 100, std::nullopt, 115.5f, green},
        {"hole in the middle", 100, std::nullopt, 120.0f, half},
        {"right band", 100, std::nullopt, 135.5f, half},
        {"clipped away", 100, Rect{110, 0, 20, 300}, 106.5f, bg},
        {"inside the clip", 100, Rect{110, 0, 20, 300}, 115.5f, green},
        {"past the left edge", -15, std::nullopt, 0.5f, green},
        {"past the left edge, band", -15, std::nullopt, 20.5f, half},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image img = draw(c.x0, c.clip);
        EXPECT_TRUE(ColourNear(Probe(img, *r, {c.probeX, 120.5f}), c.want, 0.02f));
    }
    for (int y = 19; y < 21; ++y)
        for (int x = 19; x < 21; ++x)
            band.Set(x, y, {0, 1, 0, 1});
    // The rows through the hole become opaque across the whole middle, so what was recorded about
    // them has to change along with the texels.
    ASSERT_TRUE(r->UpdateTexture(tex, band, 19, 19, 2, 2));
    EXPECT_TRUE(ColourNear(Probe(draw(100, std::nullopt), *r, {120.0f, 120.5f}), green, 0.02f));
}

// Full-screen quads in eight tints need more instances than the cache holds (8 x
// 8.3 MB): a repeated frame must still draw from the cache, and a frame of other
// quads must still free the first ones.
TEST(RendererQuads, FrameLargerThanTheCacheIsResampledOnce) {
    auto r = Offscreen(1080, 1920, {1080, 1920});
    ASSERT_TRUE(r);
    // The source is tiny on purpose: an instance has the size of the drawn quad, 1080 x 1920 x 4
    // bytes, or about 8.3 MB.
    Image white(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            white.Set(x, y, {1, 1, 1, 1});
    const TextureId tex = r->CreateTexture(white);
    const glm::vec2 p[4] = {{0, 0}, {1080, 0}, {1080, 1920}, {0, 1920}};
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Red sets the eight quads of a frame apart, and green sets one frame's quads apart from
    // another's, so a new green value makes all eight instances new.
    auto frame = [&](float green) {
        r->Clear({0, 0, 0, 1});
        for (int k = 0; k < 8; ++k)
            r->DrawQuad(tex, p, uv, {0.1f * static_cast<float>(k), green, 0.5f, 1});
        return r->Stats().resampled;
    };
    // 0.2 fills the cache, then draws from it twice; 0.8 brings eight others, which must push the
    // first ones out, so the return to 0.2 costs eight again.
    const struct {
        float green;
        std::size_t resampled;
    } frames[] = {{0.2f, 8}, {0.2f, 0}, {0.2f, 0}, {0.8f, 8}, {0.8f, 0}, {0.2f, 8}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.green);
        EXPECT_EQ(frame(f.green), f.resampled);
    }
}

} // namespace
} // namespace engine::gfx

namespace engine::gfx {
namespace {

// A white texture keeps only its alpha; the same texels updated in place go
// back to RGBA. Both must draw the same pixels scaled, turned, tinted, as part
// of the texture and through the triangle path.
TEST(RendererQuads, WhiteTexturesKeptAsAlphaDrawAsTheirRgbaCopy) {
    auto r = Offscreen(200, 200, {200, 200});
    ASSERT_TRUE(r);
    Image white(23, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x)
            white.Set(x, y, {1, 1, 1, static_cast<float>((x * 7 + y * 13) % 11) / 10.0f});
    const TextureId alphaOnly = r->CreateTexture(white);
    const TextureId rgba = r->CreateTexture(white);
    // Writes the same texels over the whole texture: the content stays equal and only the way it
    // is stored changes.
    ASSERT_TRUE(r->UpdateTexture(rgba, white, 0, 0, 23, 17));
    const glm::vec2 whole[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const glm::vec2 part[4] = {{0.2f, 0.9f}, {0.7f, 0.9f}, {0.7f, 0.3f}, {0.2f, 0.3f}};
    struct Case {
        const char* what;
        glm::vec2 corners[4];
        // Points into whole or part above, so those arrays have to outlive the cases.
        const glm::vec2* uv;
        glm::vec4 tint;
        bool triangles;
    };
    const Case cases[] = {
        {"upright, scaled",
         {{10, 10}, {150.5f, 10}, {150.5f, 90.25f}, {10, 90.25f}},
         whole,
         {1, 1, 1, 1},
         false},
        {"turned and tinted",
         {{60, 20}, {140, 60}, {110, 130}, {30, 90}},
         whole,
         {0.3f, 0.8f, 0.5f, 0.7f},
         false},
        {"part of it",
         {{20, 20}, {120, 20}, {120, 180}, {20, 180}},
         part,
         {0.9f, 0.2f, 0.1f, 1},
         false},
        {"triangles", {{15, 25}, {170, 30}, {160, 150}, {20, 140}}, whole, {1, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto draw = [&](TextureId id) {
            r->Clear({0.1f, 0.2f, 0.3f, 1});
            if (c.triangles) {
                std::vector<Vertex2D> v;
                for (int k : {0, 1, 2, 0, 2, 3})
                    v.push_back({c.corners[k], c.tint, c.uv[k]});
                // No indices are given, so the six vertices are taken in threes, in order.
                r->DrawTriangles(v, {}, id);
            } else {
                r->DrawQuad(id, c.corners, c.uv, c.tint);
            }
            return r->ReadPixels();
        };
        const Image a = draw(alphaOnly);
        EXPECT_EQ(a.rgba, draw(rgba).rgba);
        // Equal pictures would also come out if both ignored the texture; drawing with an empty id
        // shows what that would look like.
        EXPECT_NE(a.rgba, draw(TextureId{}).rgba) << "the texture shows";
    }
}

// Draws wait for the end of the frame so that what a later opaque run covers
// is never drawn; reading the frame after every draw (which draws what waits)
// must give the same pixels as drawing it all first. The frame mixes
// see-through and opaque quads, a clip, plain boxes, a texture updated in the
// middle of the frame and a draw covered exactly by a later one.
TEST(RendererQuads, DrawsLeftForLaterCoveringChangeNothing) {
    auto r = Offscreen(160, 120, {160, 120});
    ASSERT_TRUE(r);
    auto solid = [](int w, int h, glm::vec4 c, bool soft) {
        Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A soft image has a border 3 texels wide at 0.4 of its alpha. That leaves card
                // opaque in the middle and see-through at the rim, so it hides only part of what
                // lies beneath.
                const bool edge = soft && (x < 3 || y < 3 || x >= w - 3 || y >= h - 3);
                img.Set(x, y, {c.r, c.g, c.b, edge ? c.a * 0.4f : c.a});
            }
        return img;
    };
    const TextureId glass = r->CreateTexture(solid(40, 30, {0.9f, 0.1f, 0.2f, 0.5f}, true));
    const TextureId card = r->CreateTexture(solid(50, 40, {0.1f, 0.7f, 0.3f, 1}, true));
    // Kept outside the frame function because the texture is changed during each frame and the
    // updates read from this image.
    Image ring = solid(60, 60, {1, 1, 1, 1}, false);
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            ring.Set(x, y, {0, 0, 0, 0});
    const TextureId hole = r->CreateTexture(ring);
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto quad = [&](TextureId id, glm::vec2 a, glm::vec2 b, glm::vec4 tint) {
        const glm::vec2 p[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
        r->DrawQuad(id, p, uv, tint);
    };
    auto frame = [&](bool readEach) {
        // The previous run left the hole painted magenta, so it is cut out again before anything
        // is drawn; otherwise the runs would start from different textures.
        for (int y = 20; y < 40; ++y)
            for (int x = 20; x < 40; ++x)
                ring.Set(x, y, {0, 0, 0, 0});
        r->UpdateTexture(hole, ring, 20, 20, 20, 20);
        r->Clear({0.2f, 0.2f, 0.6f, 1});
        // One list serves both ways of drawing, so the order of the steps cannot differ between
        // them.
        std::vector<std::function<void()>> steps = {
            [&] {
                quad(glass, {5, 5}, {105, 85}, {1, 1, 1, 1});
            },
            [&] {
                // Its opaque middle covers part of the first quad, the kind of covering that lets
                // an earlier draw be skipped there.
                quad(card, {20, 10}, {90, 70}, {1, 1, 1, 1});
            },
            [&] {
                quad(glass, {30, 30}, {150, 110}, {0.5f, 1, 1, 0.8f});
            },
            [&] {
                r->FillRect({0, 0, 60, 40}, {1, 1, 0, 0.3f});
            },
            [&] {
                // Drawn with the hole still open, and possibly still waiting when the next step
                // repaints the texture; it must show the old texels all the same.
                quad(hole, {40, 20}, {130, 110}, {1, 1, 1, 1});
            },
            [&] {
                for (int y = 20; y < 40; ++y) // the hole painted over mid-frame
                    for (int x = 20; x < 40; ++x)
                        ring.Set(x, y, {1, 0, 1, 1});
                r->UpdateTexture(hole, ring, 20, 20, 20, 20);
            },
            [&] {
                // Stays on for the next step alone, cutting the wide card at x = 45; draws made
                // before and after must not take it over.
                r->SetClipRect(Rect{0, 0, 45, 120});
            },
            [&] {
                quad(card, {0, 50}, {160, 120}, {0.8f, 0.8f, 1, 1});
            },
            [&] { r->SetClipRect(std::nullopt); },
            [&] {
                // The same texture again, now without its hole, so both states of it appear in one
                // frame.
                quad(hole, {70, 5}, {160, 95}, {0.2f, 0.9f, 0.9f, 1});
            },
            [&] {
                r->FillRect({70, 60, 40, 30}, {0, 0, 0, 1});
            },
            [&] {
                quad(glass, {60, 50}, {125, 100}, {1, 1, 1, 1});
            },
        };
        for (auto& step : steps) {
            step();
            // The image is thrown away; the call is made to force the waiting draws out, so no
            // later step can cover them first.
            if (readEach)
                r->ReadPixels();
        }
        return r->ReadPixels();
    };
    frame(false); // every instance made: both runs below meet the same cache
    const Image drawnAtOnce = frame(false);
    // Compared byte for byte, so even a rounding difference between the two ways fails.
    EXPECT_EQ(drawnAtOnce.rgba, frame(true).rgba);
}

} // namespace
} // namespace engine::gfx
