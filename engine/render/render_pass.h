#pragma once
// A layer drawn after the world's cameras (UI canvases, ad placeholders, debug
// shapes). A System that is also a RenderPass is drawn by the render system in
// ascending order() on the frame's renderer.
#include "engine/core/fwd.h"

namespace engine {
namespace gfx {
class Renderer;
}

class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual int order() const { return 0; }
    virtual void Draw(World& world, gfx::Renderer& renderer) = 0;
};

} // namespace engine
