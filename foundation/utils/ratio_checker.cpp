/*
 * Passes the interface camera's aspect through MatchFor to the canvas scaler; an aspect of exactly
 * 0.5625 already gives 1, and without both hooks nothing changes.
 */
#include "foundation/utils/ratio_checker.h"

#include "engine/log/log.h"

namespace Glimmet::Utils {

float RatioChecker::MatchFor(float aspect) {
    return aspect >= 0.42f && aspect < 0.5625f ? 0.0f : 1.0f;
}

void RatioChecker::CheckScalerOnEditor() {
    if (!uiCameraAspect || !setMatchWidthOrHeight) {
        engine::Log::Warning("RatioChecker: no camera or canvas scaler; scaling unchanged");
        return;
    }
    setMatchWidthOrHeight(MatchFor(uiCameraAspect()));
}

} // namespace Glimmet::Utils
