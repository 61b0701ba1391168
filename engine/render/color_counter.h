#pragma once
// Shares of the colours painted on the PaintableSurface of the same object:
// counts come straight from the surface's running tallies, so reading them every
// frame costs nothing.
#include "engine/core/component.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class PaintableSurface;

class ColorCounter : public Component {
public:
    // Texels of a colour on this counter's surface (0 without a surface).
    std::int64_t Count(int colorIndex) const;
    std::int64_t Count(glm::vec4 colour) const;
    // Count over the surface's texels, 0..1.
    float Share(int colorIndex) const;
    float Share(glm::vec4 colour) const;
    // Texels this counter counts (its surface's texels).
    std::int64_t total() const;

    // Texels over every live counter of the world (of the current world without one).
    static std::int64_t Total(const World& world);
    static std::int64_t Total();

    PaintableSurface* surface() const;
};

} // namespace engine
