// One full frame at 1080 x 1920 on the software renderer: 200 generated sprites
// (some rotated), 50 lit 3D meshes and 40 text labels (cached after the first frame).
// Goal: under 8 ms per frame. BM_SceneFrame is a whole scene frame through the
// render system: a camera, 200 SpriteRenderers and 50 lit MeshRenderers.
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

struct Scene {
    std::unique_ptr<Renderer> renderer;
    std::vector<SpriteId> sprites;
    std::vector<SpriteDraw> spriteDraws;
    std::vector<SpriteId> spriteOf;
    Mesh box = Mesh::Box(), sphere = Mesh::Sphere(0.5f, 16, 12),
         cylinder = Mesh::Cylinder(0.5f, 2.0f, 16);
    std::vector<MeshDraw> meshes;
    Camera3D camera;
    std::vector<std::string> labels;

    Scene() {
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
        camera.rotation =
            glm::quatLookAtLH(glm::normalize(glm::vec3(0, -6, 12)), glm::vec3(0, 1, 0));
        camera.viewport = {0, 0, 1, 0.5f};
        for (int i = 0; i < 50; ++i) {
            const Mesh* m = i % 3 == 0 ? &box : i % 3 == 1 ? &sphere : &cylinder;
            glm::mat4 model = glm::translate(glm::mat4(1.0f),
                                             glm::vec3((i % 10) - 4.5f, 0.5f, (i / 10) * 1.5f - 3));
            model = glm::rotate(model, i * 0.3f, glm::vec3(0, 1, 0));
            model = glm::scale(model, glm::vec3(0.7f));
            Material mat;
            mat.colour = {0.4f + (i % 5) * 0.12f, 0.5f, 0.9f - (i % 4) * 0.15f, 1};
            meshes.push_back({m, model, mat});
        }
        const char* words[] = {"Player 1", "Score",     "مرحبا",
                               "स्वागत है",  "Chào mừng", "<color=#ff4040>Red</color> wins"};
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
        benchmark::ClobberMemory();
    }
    state.counters["triangles"] = static_cast<double>(scene.renderer->Stats().triangles);
    state.counters["drawCalls"] = static_cast<double>(scene.renderer->Stats().drawCalls);
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

void BM_SpritesOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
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

} // namespace

// ---- The same kind of scene through the scene components ----

namespace scene {

using namespace engine;

struct SceneRig {
    World world;
    RenderSystem* rs = nullptr;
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
            o->transform().setPosition(
                {-4.0f + (i * 37 % 80) * 0.1f, 0.5f + (i * 53 % 70) * 0.1f, 0});
            auto* s = o->AddComponent<SpriteRenderer>();
            s->sprite = shapes[i % 5];
            s->size = glm::vec2(0.3f + (i * 7 % 10) * 0.08f);
            s->color = {0.3f + (i % 7) * 0.1f, 0.8f - (i % 5) * 0.1f, 0.4f + (i % 3) * 0.2f,
                        i % 6 == 0 ? 0.6f : 1.0f};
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
        rs->CreateOffscreen(1080, 1920);
        rs->Render(world); // warm rasters, instances and layouts
    }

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
    const auto& st = rig.rs->lastFrame();
    state.counters["sprites"] = st.renderers2D;
    state.counters["meshes"] = st.meshDraws;
    state.counters["drawCalls"] = static_cast<double>(rig.rs->renderer()->Stats().drawCalls);
}
// 0: a still scene; 1: a quarter of the sprites turn every frame.
BENCHMARK(BM_SceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace scene
