#pragma once
// Text standing in the scene on its object's x-y plane. The em size in world
// units is fontSize x characterSize / 10 (fontSize 10 and characterSize 1 give
// one unit), times the transform's scale. `anchor` says which point of the
// text block sits on the object's position (and how lines align). Rich text
// tags work as in the interface.
#include "engine/render/scene_renderer.h"
#include "engine/render/text_layout.h"

#include <string>

namespace engine {

class WorldText : public Renderer2D {
public:
    std::string text;
    float fontSize = 10;
    float characterSize = 1;
    gfx::TextAnchor anchor = gfx::TextAnchor::MiddleCenter;
    glm::vec4 color{1.0f};
    bool bold = false;
    bool richText = true;
    float lineSpacing = 1;

    float emSize() const; // world units before the transform's scale

    // Known once drawn (measuring needs the fonts); until then a point.
    RenderBounds bounds() const override;
    void Draw(SceneDrawContext& context) override;

private:
    glm::vec2 measured_{0.0f}; // local units
};

// Offset of a block's bottom-left corner from its anchor point, for a block of `size`.
glm::vec2 AnchorOffset(gfx::TextAnchor anchor, glm::vec2 size);

} // namespace engine
