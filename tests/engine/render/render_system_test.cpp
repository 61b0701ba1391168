/*
 * Builds small scenes in a world, has the render system draw them without a window, and checks
 * single pixels, frame counts and the PNG files written. A test sets up its camera and objects,
 * installs the RenderSystem, then draws either through Screenshot, which makes a renderer on
 * demand, or through CreateOffscreen with renderEnabled set and frames stepped. The pixels are
 * then copied into the fixture's frame, and At finds the one under a world point, so that copy
 * must come after the drawing and before the probes.
 */
#include "engine/render/render_system.h"

#include "engine/render/color_counter.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/paintable_surface.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh3d.h"
#include "engine/render/world_text.h"
#include "render_fixture.h"
#include "scene_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

using gfx::testing::ColourNear;
using testing::SceneTest;

const glm::vec4 kSky{0.10f, 0.12f, 0.25f, 1.0f};
const glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1}, kGreen{0.1f, 0.8f, 0.2f, 1},
    kBlue{0.15f, 0.3f, 0.95f, 1}, kYellow{1, 0.9f, 0.1f, 1}, kMagenta{1, 0, 1, 1};

// Width and height from a PNG file's header; zero when it is not a PNG.
glm::ivec2 PngSize(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the first chunk's length and type at 4 bytes
    // each, so the width sits at byte 16, the height at 20, and 24 bytes are enough.
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), sizeof h);
    // A missing or shorter file leaves the stream failed and also gives {0, 0}, so the caller's
    // size comparison fails without a separate check.
    if (!f || h[1] != 'P' || h[2] != 'N' || h[3] != 'G')
        return {0, 0};
    // PNG integers are big-endian: the bytes 0, 0, 2, 28 give 2 * 256 + 28 = 540.
    auto be = [&](int at) {
        return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
    };
    return {be(16), be(20)};
}

class RenderSystemTest : public SceneTest {
protected:
    // The path depends on the name alone, so two tests that pass the same name would write and
    // remove the same file.
    std::string TempPng(const char* name) {
        return (std::filesystem::temp_directory_path() /
                (std::string("twinfold_rcomp_") + name + ".png"))
            .string();
    }
    // Pixel of the last frame under a world point seen by `cam`.
    glm::vec4 At(const Camera& cam, glm::vec3 worldPoint) {
        // World point to logical screen point here, logical point to output pixel in Probe. Both
        // the render system and its renderer are dereferenced, so a test must have installed the
        // one and created the other before its first probe.
        glm::vec3 s = cam.WorldToScreenPoint(worldPoint);
        gfx::Renderer& r = *RenderSystem::Find(world)->renderer();
        return gfx::testing::Probe(frame, r, glm::vec2(s));
    }
    // Filled by the test from ReadPixels; it does not follow later drawing, so it has to be read
    // again after another frame.
    gfx::Image frame;
};

// The fixture scene: a camera, coloured sprites (one over another), a lit box and
// sphere, a line, world text, a painted floor patch and a debug outline.
TEST_F(RenderSystemTest, FixtureSceneScreenshot) {
    Camera* cam = MakeCamera();
    cam->backgroundColor = kSky;

    MakeSprite("red circle", {-1.5f, 3, 0}, kRed, {2, 2}, Sprite2D::Circle());
    auto picture = std::make_shared<gfx::Image>(1, 2); // top row first
    picture->Set(0, 0, kRed);
    picture->Set(0, 1, kBlue);
    // At 0.8 units high around y = 3 the two texels have their centres at y = 3.2 and 2.8, which
    // is where the probes below look, as far as possible from the blend between them.
    MakeSprite("picture", {0, 3, 0}, glm::vec4(1.0f), {0.8f, 0.8f}, Sprite2D::FromImage(picture));
    MakeSprite("green square", {1.5f, 3, 0}, kGreen, {2, 2});
    SpriteRenderer* over =
        MakeSprite("blue on top", {2.1f, 3.6f, 0}, kBlue, {1, 1}, Sprite2D::RoundedRect(0.2f));
    over->sortingOrder = 1;
    // Drawn first despite coming later: a lower order sits under the green square.
    SpriteRenderer* under = MakeSprite("hidden under", {1.5f, 3, 0}, kMagenta, {1, 1});
    under->sortingOrder = -1;

    Object* sun = world.CreateObject("sun");
    // The light looks down, left and into the scene, so surfaces turned to the upper right and
    // towards the camera receive it.
    sun->transform().LookAt(glm::normalize(glm::vec3(-1, -1, 1)));
    sun->AddComponent<Light>();
    Object* box = world.CreateObject("box");
    box->transform().setPosition({-1.5f, -0.5f, 0});
    box->transform().setEulerAngles({25, 35, 0});
    box->transform().setLocalScale(glm::vec3(1.2f));
    box->AddComponent<MeshFilter>()->mesh = Meshes::Box();
    box->AddComponent<MeshRenderer>()->material.color = {0.9f, 0.5f, 0.2f, 1};
    Object* ball = world.CreateObject("ball");
    ball->transform().setPosition({1.5f, -0.5f, 0});
    ball->transform().setLocalScale(glm::vec3(2.0f));
    ball->AddComponent<MeshFilter>()->mesh = Meshes::Sphere();
    ball->AddComponent<MeshRenderer>()->material.color = {0.8f, 0.8f, 0.8f, 1};

    LineRenderer* line = world.CreateObject("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2.5f, -3, 0}, {2.5f, -3, 0}});
    line->startWidth = line->endWidth = 0.3f;
    line->startColor = line->endColor = kYellow;

    WorldText* text = world.CreateObject("label")->AddComponent<WorldText>();
    text->object().transform().setPosition({0, -4.2f, 0});
    text->text = "HELLO";
    text->fontSize = 8;

    Object* floor = world.CreateObject("floor");
    floor->transform().setPosition({0, 1, 0});
    PaintableSurface* paint = floor->AddComponent<PaintableSurface>(glm::ivec2(64, 64));
    paint->size = {2, 1};
    // The surface spans x from -1 to 1 and the brush is centred in its left half, which leaves x =
    // 0.5 unpainted for the see-through probe.
    paint->Paint({-0.5f, 1, 0}, 0.5f, kGreen, BrushShape::Square);

    RenderSystem& rs = RenderSystem::Install(world);
    rs.colliderDebug().provider = [](std::vector<DebugSegment>& out) {
        out.push_back({{-2.5f, -2, 0}, {2.5f, -2, 0}, kMagenta});
    };
    // The outline needs both the provider and this switch; its one segment at y = -2 lies clear of
    // the solids above and the yellow line below.
    rs.colliderDebug().enabled = true;
    rs.colliderDebug().width = 8;
    rs.screenshotSize = {540, 960};
    Frames(2);

    const std::string path = TempPng("fixture");
    // A file left by an earlier run would let the size check pass even if nothing were written
    // now.
    std::filesystem::remove(path);
    // Screenshot both draws the scene and creates the renderer, since renderEnabled was not set
    // here; rs.renderer() can be used only after it.
    ASSERT_TRUE(rs.Screenshot(world, path));
    EXPECT_EQ(PngSize(path), glm::ivec2(540, 960));
    frame = rs.renderer()->ReadPixels();
    ASSERT_FALSE(frame.Empty());

    EXPECT_TRUE(ColourNear(At(*cam, {-2.5f, 4.6f, 0}), kSky)) << "background";
    EXPECT_TRUE(ColourNear(At(*cam, {-1.5f, 3, 0}), kRed)) << "circle centre";
    // This point is 0.9 off the centre on both axes, about 1.27 away: inside the sprite's 2 x 2
    // box but beyond the circle's radius of 1.
    EXPECT_TRUE(ColourNear(At(*cam, {-2.4f, 3.9f, 0}), kSky)) << "outside the circle's corner";
    EXPECT_TRUE(ColourNear(At(*cam, {1.0f, 2.5f, 0}), kGreen)) << "square over the lower order";
    EXPECT_TRUE(ColourNear(At(*cam, {1.5f, 3, 0}), kGreen));
    // The point lies in both squares: green reaches x = 2.5 and y = 4, blue spans 1.6 to 2.6 and
    // 3.1 to 4.1. Only the sorting order decides the colour.
    EXPECT_TRUE(ColourNear(At(*cam, {2.3f, 3.9f, 0}), kBlue)) << "higher order on top";
    EXPECT_TRUE(ColourNear(At(*cam, {0, 3.2f, 0}), kRed, 0.1f)) << "picture, top row up";
    EXPECT_TRUE(ColourNear(At(*cam, {0, 2.8f, 0}), kBlue, 0.1f)) << "picture, bottom row";
    EXPECT_TRUE(ColourNear(At(*cam, {0, -3, 0}), kYellow)) << "line";
    EXPECT_TRUE(ColourNear(At(*cam, {0, -2, 0}), kMagenta, 0.15f)) << "debug outline";
    EXPECT_TRUE(ColourNear(At(*cam, {-0.5f, 1, 0}), kGreen)) << "painted patch";
    EXPECT_TRUE(ColourNear(At(*cam, {0.5f, 1, 0}), kSky)) << "unpainted part shows through";

    // Lit solids: coloured, and the side facing the light brighter.
    const glm::vec4 boxCentre = At(*cam, {-1.5f, -0.5f, 0});
    EXPECT_GT(boxCentre.r, boxCentre.b + 0.2f) << "the box keeps its orange";
    // Opposite points, 0.5 up and right and 0.5 down and left of the ball's centre. The ball is
    // grey, so red alone measures brightness.
    const glm::vec4 lit = At(*cam, {2.0f, 0, 0}), shade = At(*cam, {1.0f, -1, 0});
    EXPECT_GT(lit.r, shade.r + 0.1f) << "upper right faces the light";
    EXPECT_GT(shade.r, kSky.r + 0.05f) << "ambient keeps the shaded side visible";

    // Text ink: bright pixels around the label, none just above it.
    auto ink = [&](glm::vec3 lo, glm::vec3 hi) {
        gfx::Renderer& r = *rs.renderer();
        // World y grows upwards and output rows grow downwards, so the top-left pixel comes from
        // lo.x with hi.y and the bottom-right one from hi.x with lo.y.
        glm::vec2 a = r.LogicalToOutput(glm::vec2(cam->WorldToScreenPoint({lo.x, hi.y, 0})));
        glm::vec2 b = r.LogicalToOutput(glm::vec2(cam->WorldToScreenPoint({hi.x, lo.y, 0})));
        int n = 0;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                n += frame.At(x, y).g > 0.7f;
        return n;
    };
    EXPECT_GT(ink({-2, -4.6f, 0}, {2, -3.8f, 0}), 200);
    // The yellow line would count as ink too, since its green is 0.9. It ends at y = -3.15, so
    // this strip stops at -3.4, short of it.
    EXPECT_EQ(ink({-2, -3.75f, 0}, {2, -3.4f, 0}), 0);

    const RenderSystem::FrameStats& st = rs.lastFrame();
    EXPECT_EQ(st.cameras, 1);
    EXPECT_EQ(st.meshDraws, 2);
    // Five sprites, the line, the text and the painted surface make 8. The debug outline is not
    // among them, and the box and ball are the two mesh draws.
    EXPECT_EQ(st.renderers2D, 8);
    std::filesystem::remove(path);
}

TEST_F(RenderSystemTest, NoRendererUntilAWindowOrAScreenshotAsks) {
    MakeCamera();
    MakeSprite("s", {0, 0, 0}, kRed);
    RenderSystem& rs = RenderSystem::Install(world);
    EXPECT_EQ(&RenderSystem::Install(world), &rs) << "one per world";
    Frames(3);
    // Being allowed to render is not enough: neither stepped frames nor a direct Render call may
    // create a renderer while there is no target.
    world.renderEnabled = true; // as a window run would, but nothing attached
    Frames(3);
    rs.Render(world);
    EXPECT_FALSE(rs.hasRenderer());
    EXPECT_EQ(rs.lastFrame().cameras, 0) << "nothing was drawn";

    LogCapture log;
    EXPECT_FALSE(rs.AttachWindow(nullptr));
    EXPECT_FALSE(rs.hasRenderer());
    EXPECT_TRUE(log.Count(LogLevel::Error) > 0);

    const std::string path = TempPng("ondemand");
    rs.screenshotSize = {1080, 1920};
    ASSERT_TRUE(rs.Screenshot(world, path));
    EXPECT_EQ(PngSize(path), glm::ivec2(1080, 1920));
    EXPECT_TRUE(rs.hasRenderer());
    std::filesystem::remove(path);
    // A renderer exists by now, so this failure comes from the path that cannot be written.
    EXPECT_FALSE(rs.Screenshot(world, "/nonexistent-dir/x/shot.png"));
}

TEST_F(RenderSystemTest, CamerasDrawByDepthIntoTheirViewportsWithTheirMasks) {
    Camera* full = MakeCamera();
    full->backgroundColor = kSky;
    Camera* inset = world.CreateObject("inset")->AddComponent<Camera>();
    // A hundred units to the side, the inset's sprites are out of the main camera's view, so
    // neither camera can pass the other's checks by accident.
    inset->object().transform().setPosition({100, 0, -10});
    inset->orthographic = true;
    // Fractions of the screen: the upper right quarter, logical 540 to 1080 by 960 to 1920, with
    // its centre at (810, 1440) as probed below.
    inset->rect = {0.5f, 0.5f, 0.5f, 0.5f};
    // The higher depth draws later. The other way round, the main camera's clear would wipe out
    // the inset.
    inset->depth = 1;
    inset->backgroundColor = {0, 0, 0, 1};
    // One bit per layer: bit 5 admits the sprite moved to layer 5 and leaves out the red one
    // beside it.
    inset->cullingMask = 1u << 5;
    MakeSprite("seen by the inset", {100, 0, 0}, kGreen, {1, 1})->object().setLayer(5);
    MakeSprite("wrong layer", {100, 2, 0}, kRed, {1, 1});
    MakeSprite("main only", {-1, -1, 0}, kBlue, {1, 1});

    RenderSystem& rs = RenderSystem::Install(world);
    ASSERT_TRUE(rs.CreateOffscreen(270, 480));
    world.renderEnabled = true;
    Frames(1);
    frame = rs.renderer()->ReadPixels();
    gfx::Renderer& r = *rs.renderer();
    auto px = [&](glm::vec2 screen) { return gfx::testing::Probe(frame, r, screen); };
    EXPECT_TRUE(ColourNear(px(glm::vec2(full->WorldToScreenPoint({-1, -1, 0}))), kBlue))
        << "main camera";
    EXPECT_TRUE(ColourNear(px({810, 1440}), kGreen)) << "inset centre";
    EXPECT_TRUE(ColourNear(px(glm::vec2(inset->WorldToScreenPoint({100, 2, 0}))), {0, 0, 0, 1}))
        << "culled by the inset's mask";
    EXPECT_TRUE(ColourNear(px({1000, 1900}), {0, 0, 0, 1})) << "inset cleared its viewport";
    EXPECT_TRUE(ColourNear(px({100, 1900}), kSky));
    EXPECT_EQ(rs.lastFrame().cameras, 2);
}

// Text in the 3D pass (a baked quad facing the camera), a textured mesh and particles.
TEST_F(RenderSystemTest, TextMeshTexturedMeshAndParticlesDraw) {
    Camera* cam = MakeCamera();
    cam->backgroundColor = {0, 0, 0, 1};
    Object* quad = world.CreateObject("quad");
    quad->transform().setLocalScale({2, 1, 1});
    quad->AddComponent<MeshFilter>()->mesh = Meshes::Quad();
    // A reference, so the settings below reach the component's own material; a copy would leave
    // the quad untextured.
    Material& m = quad->AddComponent<MeshRenderer>()->material;
    gfx::ShapeDesc ramp;
    ramp.width = ramp.height = 32;
    ramp.fill = gfx::ShapeFill::LinearGradient;
    ramp.colourA = kRed;
    ramp.colourB = kBlue;
    m.mainTexture = Sprite2D::Shape(ramp);
    m.shading = gfx::Shading::Unlit;
    TextMesh3D* t = world.CreateObject("3d text")->AddComponent<TextMesh3D>();
    t->object().transform().setPosition({0, 2, 0});
    t->text = "8888";
    t->fontSize = 12;
    t->color = kYellow;
    ParticleSystem* ps = world.CreateObject("fx")->AddComponent<ParticleSystem>();
    ps->object().transform().setPosition({0, -2, 0});
    ps->main.startSpeed = 0;
    ps->main.startSize = 1.5f;
    ps->main.startColor = kGreen;
    ps->emission.rateOverTime = 0;
    ps->shape.enabled = false;
    // With no rate, no speed and no emission shape, these five particles are the only ones and
    // stay stacked on the emitter. At size 1.5 the dot reaches 0.75 from its centre, so the probe
    // at 1.2 is outside.
    ps->Emit(5);

    RenderSystem& rs = RenderSystem::Install(world);
    ASSERT_TRUE(rs.CreateOffscreen(540, 960));
    world.renderEnabled = true;
    Frames(1);
    frame = rs.renderer()->ReadPixels();
    int yellow = 0;
    // About 80 samples across the text. Gaps between and inside the digits miss, so a small number
    // of hits is enough.
    for (float x = -2; x <= 2; x += 0.05f)
        yellow += ColourNear(At(*cam, {x, 2, 0}), kYellow, 0.2f) ? 1 : 0;
    EXPECT_GT(yellow, 8) << "digits cross the text's middle line";
    // The quad is 2 wide, so x = -0.9 is 5% along the ramp: red is 0.9 * 0.95 + 0.15 * 0.05 = 0.86
    // and blue 0.14, inside the limits below.
    const glm::vec4 left = At(*cam, {-0.9f, 0, 0}), right = At(*cam, {0.9f, 0, 0});
    EXPECT_GT(left.r, 0.8f) << "texture runs left to right across the quad";
    EXPECT_GT(right.b, 0.8f);
    EXPECT_LT(left.b, 0.3f);
    EXPECT_TRUE(ColourNear(At(*cam, {0, -2, 0}), kGreen, 0.1f)) << "particle dot centre";
    EXPECT_TRUE(ColourNear(At(*cam, {1.2f, -2, 0}), {0, 0, 0, 1})) << "outside the dot";
    EXPECT_GT(t->bounds().extents.x, 0.5f) << "known once drawn";
}

} // namespace
} // namespace engine
