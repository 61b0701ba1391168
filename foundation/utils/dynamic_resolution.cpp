/*
 * Picks a resolution tier from the screen size, fits that tier's base size to the camera's aspect
 * and passes the result to a callback; if no tier applies, Start changes nothing.
 */
#include "foundation/utils/dynamic_resolution.h"

#include "engine/log/log.h"

#include <cmath>
#include <string>

namespace Duvel_Utils {

std::optional<int> DynamicResolution::StartTier(int screenWidth, int screenHeight) const {
    const auto w = static_cast<float>(screenWidth);
    const auto h = static_cast<float>(screenHeight);
    const auto aw = static_cast<float>(_everageResolution.x);
    const auto ah = static_cast<float>(_everageResolution.y);
    // Tier 0 needs the screen larger on both sides, whereas one side is enough for tier 1.
    if (aw < w && ah < h)
        return 0;
    if (aw * ResolutionOffset < w || ah * ResolutionOffset < h)
        return 1;
    return std::nullopt;
}

std::optional<glm::ivec2> DynamicResolution::ResolutionFor(int tier, float aspect) const {
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    if (!(aspect > 0.0f) || !std::isfinite(aspect))
        return std::nullopt;
    const glm::ivec2 base = tier == 1 ? _lowResolution : _everageResolution;
    // Wide views keep the base height and narrower ones the base width, so the other side follows
    // the aspect.
    if (aspect >= HD_ASPECT)
        return glm::ivec2(static_cast<int>(std::floor(aspect * static_cast<float>(base.y))),
                          base.y);
    return glm::ivec2(base.x, static_cast<int>(std::floor(static_cast<float>(base.x) / aspect)));
}

void DynamicResolution::Start(int screenWidth, int screenHeight) {
    if (auto tier = StartTier(screenWidth, screenHeight))
        SetResolution(*tier);
}

void DynamicResolution::SetResolution(int tier) {
    // Without a callback the aspect is 0, which ResolutionFor refuses.
    const float aspect = cameraAspect ? cameraAspect() : 0.0f;
    auto size = ResolutionFor(tier, aspect);
    if (!size) {
        engine::Log::Warning("DynamicResolution: no usable camera aspect; resolution kept");
        return;
    }
    if (setScreenResolution)
        setScreenResolution(*size, true);
    engine::Log::Info("Resolution Tier: " + std::to_string(tier));
}

} // namespace Duvel_Utils
