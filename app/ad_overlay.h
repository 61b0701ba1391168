#pragma once
// Draws the local ad stand-in's placeholders over everything: banner strips and
// the full-screen card, each clearly labelled "Advertisement", with the close
// button once the stand-in offers it. A tap on that button closes the ad.
#include "engine/core/world.h"
#include "engine/render/render_pass.h"

namespace platform {
class AdsSdk;
}

namespace app {

class AdOverlay : public engine::System, public engine::RenderPass {
public:
    static constexpr int kOrder = 2000; // above the UI canvas
    explicit AdOverlay(platform::AdsSdk& ads) : ads_(ads) {}
    int order() const override { return kOrder; }
    void OnInput(engine::World& world) override;
    void Draw(engine::World& world, engine::gfx::Renderer& renderer) override;

    // The close button in logical screen pixels (origin bottom-left).
    static bool InCloseButton(glm::vec2 screen);

private:
    platform::AdsSdk& ads_;
};

} // namespace app
