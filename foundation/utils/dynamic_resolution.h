#pragma once
// Lowers the rendering resolution on large screens: tier 0 renders at the average
// resolution, tier 1 at the low one, both fitted to the camera's aspect.
#include <functional>
#include <glm/vec2.hpp>
#include <optional>

namespace Duvel_Utils {

class DynamicResolution {
public:
    static constexpr float ResolutionOffset = 0.75f;
    static constexpr float HD_ASPECT = 0.5625f;

    glm::ivec2 _lowResolution{576, 1024};
    glm::ivec2 _everageResolution{720, 1280};

    // The main camera's aspect (width / height) and the screen's resolution
    // switch; set by whoever places the component.
    std::function<float()> cameraAspect;
    std::function<void(glm::ivec2 size, bool fullScreen)> setScreenResolution;

    // The tier chosen for a screen of W x H pixels when the object starts; none
    // leaves the resolution alone.
    std::optional<int> StartTier(int screenWidth, int screenHeight) const;
    // What SetResolution applies for `tier` at a camera aspect; none for an
    // aspect that is not a positive number.
    std::optional<glm::ivec2> ResolutionFor(int tier, float aspect) const;

    // Runs the start-up choice for the screen size.
    void Start(int screenWidth, int screenHeight);
    // Applies the tier's resolution, full screen, and logs "Resolution Tier: " + tier.
    void SetResolution(int tier);
};

} // namespace Duvel_Utils
