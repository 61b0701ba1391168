#pragma once
// Animatable properties by name. Clips and tween animations reach what they change
// through this table, so layers above (sprites, images, text) plug in their own
// properties ("SpriteRenderer.color") without the animation layer knowing them.
// Built in: "localPosition", "localEulerAngles", "localScale" (3 channels) and
// "active" (1 channel, stepped). A name may pick one channel with a suffix:
// ".x" ".y" ".z" ".w" or ".r" ".g" ".b" ".a" ("localPosition.y").
#include "engine/core/fwd.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

using AnimValue = std::array<float, 4>;

struct AnimProperty {
    int size = 1; // channels in use, 1..4
    // False when the object lacks what the property needs (then nothing is set).
    std::function<bool(Object&, AnimValue&)> get;
    std::function<void(Object&, const AnimValue&)> set;
    // Stepped values (on/off): never blended, the heavier side wins.
    bool discrete = false;
};

class AnimBindings {
public:
    // Adds or replaces a property. A size outside 1..4 or a missing getter or
    // setter is logged and the property is not registered.
    static void Register(std::string name, AnimProperty property);
    static const AnimProperty* Find(std::string_view name);
    // A name with an optional channel suffix: the property, and the channel it picks
    // (-1: all). Null when unknown.
    static const AnimProperty* Resolve(std::string_view name, int& channel);
};

} // namespace engine
