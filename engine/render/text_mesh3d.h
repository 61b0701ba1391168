#pragma once
// Text on a quad in the 3D pass (sorted with the meshes, lit or not as its
// material says): the text is baked with its colours into a texture near the
// resolution it is shown at. Sizes and anchor as WorldText; the quad faces -z
// and is visible from both sides.
#include "engine/render/scene_renderer.h"
#include "engine/render/text_layout.h"

#include <string>

namespace engine {

class TextMesh3D : public Renderer3D {
public:
    std::string text;
    float fontSize = 10;
    float characterSize = 1;
    gfx::TextAnchor anchor = gfx::TextAnchor::MiddleCenter;
    glm::vec4 color{1.0f};
    bool bold = false;
    bool richText = true;
    gfx::Shading shading = gfx::Shading::Unlit;

    float emSize() const;
    // Known once drawn; until then a point.
    RenderBounds bounds() const override;
    void Collect(SceneDrawContext& context, std::vector<gfx::MeshDraw>& out) override;

private:
    glm::vec2 size_{0.0f}; // local units of the last bake
};

} // namespace engine
