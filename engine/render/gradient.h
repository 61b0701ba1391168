#pragma once
// Colour along a 0..1 parameter: colour keys and alpha keys, each blended
// linearly between neighbours and held beyond the first and last key.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct GradientColorKey {
    glm::vec3 color{1.0f};
    float time = 0; // 0..1
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0; // 0..1
};

class Gradient {
public:
    Gradient(); // opaque white
    // Keys are sorted by time; times are clamped to 0..1; non-finite keys are
    // dropped with a log line; an empty list gives white (or opaque).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colour_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alpha_; }

    glm::vec4 Evaluate(float time) const;

    static Gradient Constant(glm::vec4 colour);
    // From `from` at 0 to `to` at 1, alpha included.
    static Gradient Linear(glm::vec4 from, glm::vec4 to);

private:
    std::vector<GradientColorKey> colour_;
    std::vector<GradientAlphaKey> alpha_;
};

} // namespace engine
