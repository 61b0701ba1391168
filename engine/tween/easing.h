#pragma once
// Easing curves: map a tween's normalised time (0..1) to its progress.
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Every new tween starts with this ease, as in the tweening library the games were
// written against; the lean facade uses Linear instead.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at time t. t is clamped to [0, 1] (NaN counts as 0); both end points are
// exact (0 gives 0, 1 gives 1). Back overshoots by 1.70158; elastic uses a 0.3 period
// (0.45 for InOut).
float Evaluate(Ease ease, float t);

// Accepts "OutQuad", "outquad", "easeOutQuad", "ease_out_quad", "Linear"...; case,
// an "ease" prefix, '_', '-', '.' and blanks are ignored. Unknown names give nullopt.
std::optional<Ease> EaseFromName(std::string_view name);

// The canonical name ("OutQuad").
std::string_view EaseName(Ease ease);

} // namespace engine
