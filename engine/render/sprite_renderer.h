#pragma once
// A sprite in the scene: a generated shape or an image, `size` world units
// (times the transform's scale) centred on its object, in the object's x-y
// plane, tinted by `color`. Shapes are rasterised near the size they are shown
// at, so they stay smooth at any zoom. An empty sprite draws nothing.
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite2d.h"

namespace engine {

class SpriteRenderer : public Renderer2D {
public:
    Sprite2D sprite;
    glm::vec2 size{1.0f};
    glm::vec4 color{1.0f};
    bool flipX = false;
    bool flipY = false;

    RenderBounds bounds() const override;
    void Draw(SceneDrawContext& context) override;
};

} // namespace engine
