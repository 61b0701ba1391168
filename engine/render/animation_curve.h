#pragma once
// A float over time from keys, linear between them and held beyond the ends
// (particle size over lifetime, widths). An empty curve evaluates to 0.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; non-finite keys are dropped with a log line.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Inserts in time order (after keys of the same time); returns its index, -1 if refused.
    int AddKey(float time, float value);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
