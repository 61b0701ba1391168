#pragma once
// Chooses how the interface canvas scales for the screen's aspect: match the
// width on narrow phones (aspect 0.42 to below 9:16), the height otherwise.
#include <functional>

namespace Glimmet::Utils {

class RatioChecker {
public:
    // The interface camera's aspect and the canvas scaler's width-or-height match;
    // set by whoever places the component.
    std::function<float()> uiCameraAspect;
    std::function<void(float match)> setMatchWidthOrHeight;

    // 0 (match width) when 0.42 <= aspect < 0.5625, else 1 (match height).
    static float MatchFor(float aspect);
    // Run once when the object is created.
    void CheckScalerOnEditor();
};

} // namespace Glimmet::Utils
