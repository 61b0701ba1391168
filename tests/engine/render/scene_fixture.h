#pragma once
// Shared set-up for the scene component tests: a current world on the default
// 1080 x 1920 screen, a quiet log, default sorting layers and a fixed seed.
#include "engine/app/app_info.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

namespace engine::testing {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Application::SetScreenSize(1080, 1920);
        SortingLayers::Reset();
        Random::SeedAll(7);
        world.MakeCurrent();
    }
    void TearDown() override { SortingLayers::Reset(); }

    // Orthographic camera at z = -10 looking along +z.
    Camera* MakeCamera(float orthoSize = 5, glm::vec3 position = {0, 0, -10}) {
        Object* o = world.CreateObject("Main Camera");
        o->setTag("MainCamera");
        o->transform().setPosition(position);
        Camera* c = o->AddComponent<Camera>();
        c->orthographic = true;
        c->orthographicSize = orthoSize;
        return c;
    }

    SpriteRenderer* MakeSprite(const char* name, glm::vec3 position, glm::vec4 colour,
                               glm::vec2 size = glm::vec2(1.0f),
                               Sprite2D sprite = Sprite2D::Rect()) {
        Object* o = world.CreateObject(name);
        o->transform().setPosition(position);
        SpriteRenderer* s = o->AddComponent<SpriteRenderer>();
        s->sprite = std::move(sprite);
        s->color = colour;
        s->size = size;
        return s;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(1.0f / 60.0f);
    }

    World world;
};

} // namespace engine::testing
