// One full frame at 1080 x 1920 on the software renderer: 200 generated sprites
// (some rotated), 50 lit 3D meshes and 40 text labels (cached after the first frame).
// Goal: under 8 ms per frame. BM_SceneFrame is a whole scene frame through the
// render system: a camera, 200 SpriteRenderers and 50 lit MeshRenderers.
// BM_UiImages draws an interface's worth of images and nine-slice panels through
// the triangle path (0) and the blit path (1); BM_TurningSprites turns 50 sprites
// a little every frame.
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace {

using namespace engine::gfx;

// Builds the whole workload in its constructor, so that a benchmark's timed loop does nothing but
// draw. The positions, sizes and colours come from modular arithmetic on the index, not from
// random numbers, so two runs draw the same picture.
struct Scene {
    std::unique_ptr<Renderer> renderer;
    std::vector<SpriteId> sprites;
    std::vector<SpriteDraw> spriteDraws;
    // Runs parallel to spriteDraws: entry i is the sprite drawn with spriteDraws[i]. The
    // constructor pushes to both in the same step, and the draw loops index both with one counter.
    std::vector<SpriteId> spriteOf;
    // The mesh draws below are built from pointers to these three members, so a Scene must stay
    // where it was constructed while its meshes are in use.
    Mesh box = Mesh::Box(), sphere = Mesh::Sphere(0.5f, 16, 12),
         cylinder = Mesh::Cylinder(0.5f, 2.0f, 16);
    std::vector<MeshDraw> meshes;
    Camera3D camera;
    std::vector<std::string> labels;

    Scene() {
        // The last argument 0 keeps a value already present in the environment, so another driver
        // can be chosen from outside. It has to be set before the renderer is created.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::Log::SetEcho(false);
        renderer = Renderer::CreateOffscreen(1080, 1920);
        const ShapeKind kinds[] = {ShapeKind::Rect, ShapeKind::RoundedRect, ShapeKind::Circle,
                                   ShapeKind::Ring, ShapeKind::RegularPolygon};
        for (int k = 0; k < 5; ++k) {
            ShapeDesc d;
            d.kind = kinds[k];
            d.width = d.height = 96;
            d.cornerRadius = 20;
            d.thickness = 12;
            sprites.push_back(renderer->CreateSprite(d));
        }
        // The multipliers spread the sprites without a visible row pattern. For i = 12: x = 40 +
        // 1164 % 1000 = 204, y = 1000 + 636 = 1636, size = 40 + 444 % 120 = 124, rotation 84,
        // alpha 0.6, and shape 12 % 5 = 2, the circle.
        for (int i = 0; i < 200; ++i) {
            SpriteDraw d;
            d.position = {40 + (i * 97) % 1000, 1000 + (i * 53) % 880};
            d.size = glm::vec2(40 + (i * 37) % 120);
            d.rotation = i % 4 == 0 ? static_cast<float>(i * 7 % 360) : 0.0f;
            d.tint = {0.3f + (i % 7) * 0.1f, 0.8f - (i % 5) * 0.1f, 0.4f + (i % 3) * 0.2f,
                      i % 6 == 0 ? 0.6f : 1.0f};
            spriteDraws.push_back(d);
            spriteOf.push_back(sprites[i % sprites.size()]);
        }
        camera.position = {0, 6, -12};
        // From (0, 6, -12) the direction (0, -6, 12) points straight at the origin, the middle of
        // the mesh grid. If the camera moves, this vector must change with it, and quatLookAtLH
        // needs it normalized.
        camera.rotation =
            glm::quatLookAtLH(glm::normalize(glm::vec3(0, -6, 12)), glm::vec3(0, 1, 0));
        camera.viewport = {0, 0, 1, 0.5f};
        for (int i = 0; i < 50; ++i) {
            const Mesh* m = i % 3 == 0 ? &box : i % 3 == 1 ? &sphere : &cylinder;
            // Ten columns by five rows; i / 10 is an integer division that picks the row. Mesh 37
            // lands at x = 7 - 4.5 = 2.5 and z = 3 * 1.5 - 3 = 1.5.
            glm::mat4 model = glm::translate(glm::mat4(1.0f),
                                             glm::vec3((i % 10) - 4.5f, 0.5f, (i / 10) * 1.5f - 3));
            // GLM multiplies on the right, so a vertex is scaled first, then turned by i * 0.3
            // radians about its own centre, then moved. Rotating before translating would swing
            // the meshes around the origin instead.
            model = glm::rotate(model, i * 0.3f, glm::vec3(0, 1, 0));
            model = glm::scale(model, glm::vec3(0.7f));
            Material mat;
            mat.colour = {0.4f + (i % 5) * 0.12f, 0.5f, 0.9f - (i % 4) * 0.15f, 1};
            meshes.push_back({m, model, mat});
        }
        const char* words[] = {"Player 1", "Score",     "مرحبا",
                               "स्वागत है",  "Chào mừng", "<color=#ff4040>Red</color> wins"};
        // The number at the end makes the 40 strings distinct even though the six words repeat, so
        // no label can share a cached text with another. The words mix scripts and colour markup
        // to exercise more than plain Latin text.
        for (int i = 0; i < 40; ++i)
            labels.push_back(std::string(words[i % 6]) + " " + std::to_string(i));
    }

    void Frame() {
        Renderer& r = *renderer;
        r.Clear({0.12f, 0.13f, 0.2f, 1});
        for (std::size_t i = 0; i < spriteDraws.size(); ++i)
            r.DrawSprite(spriteOf[i], spriteDraws[i]);
        r.DrawMeshes(camera, meshes);
        TextStyle style;
        style.size = 40;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // i / 4 is an integer row number. The 260 by 90 pitch leaves a gap of 10 around the
            // 250 by 80 boxes; label 39 sits at (800, 1810) and ends at (1050, 1890), inside the
            // frame.
            float x = 20 + (i % 4) * 260.0f, y = 1000 + (i / 4) * 90.0f;
            r.Text().Draw(labels[i], {x, y, 250, 80}, style);
        }
    }
};

void BM_FullFrame(benchmark::State& state) {
    Scene scene;
    scene.Frame(); // warm the text cache
    for (auto _ : state) {
        scene.Frame();
        // Makes the compiler assume memory is read and written here, so the pixel stores of a
        // frame cannot be dropped as unused.
        benchmark::ClobberMemory();
    }
    // Read once after the loop and not divided by the iteration count: the counters show what the
    // stats hold after the last frame.
    state.counters["triangles"] = static_cast<double>(scene.renderer->Stats().triangles);
    state.counters["drawCalls"] = static_cast<double>(scene.renderer->Stats().drawCalls);
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

void BM_SpritesOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        // The clear is part of the timed work here, as it is in the mesh and text benchmarks, so
        // the separate timings do not add up exactly to a full frame.
        scene.renderer->Clear({0, 0, 0, 1});
        for (std::size_t i = 0; i < scene.spriteDraws.size(); ++i)
            scene.renderer->DrawSprite(scene.spriteOf[i], scene.spriteDraws[i]);
    }
}
BENCHMARK(BM_SpritesOnly)->Unit(benchmark::kMillisecond);

void BM_MeshesOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.renderer->Clear({0, 0, 0, 1});
        scene.renderer->DrawMeshes(scene.camera, scene.meshes);
    }
}
BENCHMARK(BM_MeshesOnly)->Unit(benchmark::kMillisecond);

void BM_TextOnly(benchmark::State& state) {
    Scene scene;
    // Draws the labels once before timing starts. The style size and the boxes in the loop repeat
    // those of Scene::Frame, so keep the two in step or the loop will time labels that were not
    // warmed.
    scene.Frame();
    TextStyle style;
    style.size = 40;
    for (auto _ : state) {
        scene.renderer->Clear({0, 0, 0, 1});
        for (std::size_t i = 0; i < scene.labels.size(); ++i)
            scene.renderer->Text().Draw(
                scene.labels[i], {20 + (i % 4) * 260.0f, 1000 + (i / 4) * 90.0f, 250, 80}, style);
    }
}
BENCHMARK(BM_TextOnly)->Unit(benchmark::kMillisecond);

// A home-like screen: a full-screen backdrop, 24 nine-slice cards and 24 icons.
struct UiScreen {
    std::unique_ptr<Renderer> renderer;
    TextureId panel, icon, backdrop;
    struct Quad {
        TextureId tex;
        // Corners go around the quad: (a.x, a.y), (b.x, a.y), (b.x, b.y), (a.x, b.y). The index
        // list in Frame relies on this order.
        glm::vec2 p[4], uv[4];
        glm::vec4 tint;
    };
    // Drawn in insertion order, so later entries cover earlier ones: the backdrop first, then for
    // each card its nine slices followed by its icon.
    std::vector<Quad> quads;

    UiScreen() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::Log::SetEcho(false);
        renderer = Renderer::CreateOffscreen(1080, 1920);
        ShapeDesc card;
        card.kind = ShapeKind::RoundedRect;
        card.width = card.height = 96;
        card.cornerRadius = 28;
        panel = renderer->SpriteTexture(renderer->CreateSprite(card));
        ShapeDesc disc;
        disc.kind = ShapeKind::Circle;
        disc.width = disc.height = 160;
        icon = renderer->SpriteTexture(renderer->CreateSprite(disc));
        // A quarter of the frame in both directions, so drawing the backdrop stretches it four
        // times. Green rises from 0.12 in row 0 to about 0.31 in row 479.
        Image back(270, 480);
        for (int y = 0; y < back.height; ++y)
            for (int x = 0; x < back.width; ++x)
                back.Set(x, y, {0.1f, 0.12f + y * 0.0004f, 0.25f, 1});
        backdrop = renderer->CreateTexture(back);
        Add(backdrop, {0, 0}, {1080, 1920}, {0, 0, 1, 1}, glm::vec4(1.0f));
        for (int i = 0; i < 24; ++i) {
            // Three columns and eight rows. The last card, i = 23, starts at (720, 1600) and with
            // its size of 300 by 170 ends at (1020, 1770).
            const glm::vec2 at{60 + (i % 3) * 330.0f, 200 + (i / 3) * 200.0f};
            const glm::vec4 tint{0.3f + (i % 5) * 0.1f, 0.5f, 0.9f, 1};
            Slices(at, {300, 170}, tint);
            Add(icon, at + glm::vec2(20, 20), at + glm::vec2(150, 150), {0, 0, 1, 1},
                glm::vec4(1.0f));
        }
    }
    // uv holds the smaller u and v in x and y and the larger in z and w. The v axis is flipped
    // against the position: the a.y edge gets uv.w and the b.y edge gets uv.y.
    void Add(TextureId t, glm::vec2 a, glm::vec2 b, glm::vec4 uv, glm::vec4 tint) {
        quads.push_back({t,
                         {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}},
                         {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}},
                         tint});
    }
    // Nine slices of the card texture, corners of 40 units.
    void Slices(glm::vec2 at, glm::vec2 size, glm::vec4 tint) {
        const glm::ivec2 ts = renderer->TextureSize(panel);
        // Turns 40 texels into a fraction of the real texture size; a width of 96 would give about
        // 0.417. Corners of 40 also take in the whole 28 radius of the card.
        const float bu = 40.0f / ts.x, bv = 40.0f / ts.y;
        // The corners keep their size and the middle takes the rest: a card at x = 60 and 300 wide
        // is cut at 60, 100, 320 and 360. A size below 80 would make the cuts cross.
        const float xs[4] = {at.x, at.x + 40, at.x + size.x - 40, at.x + size.x};
        const float ys[4] = {at.y, at.y + 40, at.y + size.y - 40, at.y + size.y};
        // vs runs downwards to match the flip in Add, which is why the loop passes vs[j + 1] as
        // the smaller v and vs[j] as the larger.
        const float us[4] = {0, bu, 1 - bu, 1}, vs[4] = {1, 1 - bv, bv, 0};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                Add(panel, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]},
                    {us[i], vs[j + 1], us[i + 1], vs[j]}, tint);
    }
    void Frame(bool blit) {
        renderer->Clear({0, 0, 0, 1});
        for (const Quad& q : quads) {
            if (blit) {
                renderer->DrawQuad(q.tex, q.p, q.uv, q.tint);
                continue;
            }
            Vertex2D v[4];
            for (int k = 0; k < 4; ++k)
                v[k] = {q.p[k], q.tint, q.uv[k]};
            // Two triangles that share the diagonal from corner 0 to corner 2.
            const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
            renderer->DrawTriangles(v, idx, q.tex);
        }
    }
};

void BM_UiImages(benchmark::State& state) {
    UiScreen screen;
    const bool blit = state.range(0) != 0;
    screen.Frame(blit); // warm the instances
    for (auto _ : state) {
        screen.Frame(blit);
        benchmark::ClobberMemory();
    }
    // 241 quads: one backdrop plus 24 cards of nine slices and one icon.
    state.counters["quads"] = static_cast<double>(screen.quads.size());
}
BENCHMARK(BM_UiImages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 50 sprites turning 0.7 degrees a frame: once warm, a turn reuses the instance
// of the whole degree it is held at instead of resampling every sprite.
void BM_TurningSprites(benchmark::State& state) {
    Scene scene;
    float angle = 0;
    std::size_t resampled = 0, frames = 0;
    for (auto _ : state) {
        scene.renderer->Clear({0, 0, 0, 1});
        // Wrapping keeps the angle below 360, so float precision does not fade over a long run:
        // 359.8 + 0.7 becomes 0.5.
        angle = std::fmod(angle + 0.7f, 360.0f);
        for (std::size_t i = 0; i < 50; ++i) {
            // A copy, so the stored draw keeps its own rotation. The offsets of 7 degrees put the
            // 50 sprites at different angles within the same frame.
            SpriteDraw d = scene.spriteDraws[i];
            d.rotation = angle + static_cast<float>(i) * 7.0f;
            scene.renderer->DrawSprite(scene.spriteOf[i], d);
        }
        resampled += scene.renderer->Stats().resampled;
        ++frames;
    }
    // An average over the timed frames, including the early ones that still fill the instances, so
    // it falls as the run gets longer.
    state.counters["resampledPerFrame"] =
        frames ? static_cast<double>(resampled) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_TurningSprites)->Unit(benchmark::kMillisecond);

} // namespace

// ---- The same kind of scene through the scene components ----

namespace scene {

using namespace engine;

struct SceneRig {
    World world;
    RenderSystem* rs = nullptr;
    // Borrowed pointers to transforms of objects created in world. The list stays empty for a
    // still scene, which leaves Frame with just the render call.
    std::vector<Transform*> turning;

    explicit SceneRig(bool moving) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        Log::SetEcho(false);
        Object* camObj = world.CreateObject("Main Camera");
        camObj->setTag("MainCamera");
        camObj->transform().setPosition({0, 0, -10});
        Camera* cam = camObj->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 8;
        world.CreateObject("sun")->AddComponent<Light>()->transform().setEulerAngles({50, -30, 0});

        const Sprite2D shapes[] = {Sprite2D::Rect(), Sprite2D::RoundedRect(0.15f),
                                   Sprite2D::Circle(), Sprite2D::Ring(0.12f),
                                   Sprite2D::RegularPolygon(6)};
        for (int i = 0; i < 200; ++i) {
            Object* o = world.CreateObject("sprite");
            // Sprites keep y between 0.5 and 7.4 while the meshes below start at -1.5 and go down,
            // so the two groups fill separate parts of the view. For i = 10: x = -4 + 50 * 0.1 = 1
            // and y = 0.5 + 40 * 0.1 = 4.5.
            o->transform().setPosition(
                {-4.0f + (i * 37 % 80) * 0.1f, 0.5f + (i * 53 % 70) * 0.1f, 0});
            auto* s = o->AddComponent<SpriteRenderer>();
            s->sprite = shapes[i % 5];
            s->size = glm::vec2(0.3f + (i * 7 % 10) * 0.08f);
            s->color = {0.3f + (i % 7) * 0.1f, 0.8f - (i % 5) * 0.1f, 0.4f + (i % 3) * 0.2f,
                        i % 6 == 0 ? 0.6f : 1.0f};
            // Three orders cycle against five shapes, so the drawing order differs from the
            // creation order and shapes are mixed within an order.
            s->sortingOrder = i % 3;
            if (moving && i % 4 == 0)
                turning.push_back(&o->transform());
        }
        const std::shared_ptr<const gfx::Mesh> meshes[] = {Meshes::Box(), Meshes::Sphere(),
                                                           Meshes::Cylinder()};
        for (int i = 0; i < 50; ++i) {
            Object* o = world.CreateObject("mesh");
            o->transform().setPosition({(i % 10) * 0.9f - 4.0f, -1.5f - (i / 10) * 1.2f, 0});
            o->transform().setEulerAngles({20, i * 17.0f, 0});
            o->transform().setLocalScale(glm::vec3(0.7f));
            o->AddComponent<MeshFilter>()->mesh = meshes[i % 3];
            o->AddComponent<MeshRenderer>()->material.color = {0.4f + (i % 5) * 0.12f, 0.5f,
                                                               0.9f - (i % 4) * 0.15f, 1};
        }
        rs = &RenderSystem::Install(world);
        // The target must exist before the first Render, which draws into it.
        rs->CreateOffscreen(1080, 1920);
        rs->Render(world); // warm rasters, instances and layouts
    }

    // The rotation is applied inside the timed frame, so the moving case also pays for changing 50
    // transforms. The turns add up from frame to frame.
    void Frame() {
        for (Transform* t : turning)
            t->Rotate({0, 0, 3});
        rs->Render(world);
    }
};

void BM_SceneFrame(benchmark::State& state) {
    SceneRig rig(state.range(0) != 0);
    for (auto _ : state) {
        rig.Frame();
        benchmark::ClobberMemory();
    }
    // Taken after the loop, so the counters describe the last frame and are not averaged.
    const auto& st = rig.rs->lastFrame();
    state.counters["sprites"] = st.renderers2D;
    state.counters["meshes"] = st.meshDraws;
    state.counters["drawCalls"] = static_cast<double>(rig.rs->renderer()->Stats().drawCalls);
}
// 0: a still scene; 1: a quarter of the sprites turn every frame.
BENCHMARK(BM_SceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace scene
