#pragma once
// Debug outlines (physics colliders) drawn as lines over the world through the
// main camera. Off by default; the provider (physics) lists the segments.
#include "engine/render/render_pass.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct DebugSegment {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    glm::vec4 color{0.2f, 1.0f, 0.3f, 1.0f};
};

class ColliderDebugPass : public RenderPass {
public:
    static constexpr int kRenderOrder = 900; // over the world, under the interface

    bool enabled = false;
    float width = 3; // logical pixels
    std::function<void(std::vector<DebugSegment>&)> provider;

    int order() const override { return kRenderOrder; }
    void Draw(World& world, gfx::Renderer& renderer) override;

private:
    std::vector<DebugSegment> segments_;
};

} // namespace engine
