/*
 * Answers colour counts and shares by forwarding to the PaintableSurface found on the same object
 * at each call. A missing surface yields 0, and the static Total adds up the texels of the world's
 * counters.
 */
#include "engine/render/color_counter.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/paintable_surface.h"

namespace engine {

PaintableSurface* ColorCounter::surface() const {
    return GetComponent<PaintableSurface>();
}

std::int64_t ColorCounter::Count(int index) const {
    const PaintableSurface* s = surface();
    return s ? s->Count(index) : 0;
}

std::int64_t ColorCounter::Count(glm::vec4 colour) const {
    const PaintableSurface* s = surface();
    return s ? s->Count(s->ColorIndex(colour)) : 0;
}

std::int64_t ColorCounter::total() const {
    const PaintableSurface* s = surface();
    return s ? s->texelCount() : 0;
}

float ColorCounter::Share(int index) const {
    const std::int64_t t = total();
    // Divides in double, since a float holds whole numbers exactly only up to 2^24; 250 of 1000
    // texels give 0.25. The test on t avoids dividing by zero.
    return t > 0 ? static_cast<float>(static_cast<double>(Count(index)) / static_cast<double>(t))
                 : 0.0f;
}

float ColorCounter::Share(glm::vec4 colour) const {
    const PaintableSurface* s = surface();
    return s ? Share(s->ColorIndex(colour)) : 0.0f;
}

std::int64_t ColorCounter::Total(const World& world) {
    std::int64_t sum = 0;
    // Disabled counters are left out of the sum.
    for (const ColorCounter* c : world.FindObjectsOfType<ColorCounter>())
        if (c->enabled())
            sum += c->total();
    return sum;
}

std::int64_t ColorCounter::Total() {
    const World* w = World::Current();
    return w ? Total(*w) : 0;
}

} // namespace engine
