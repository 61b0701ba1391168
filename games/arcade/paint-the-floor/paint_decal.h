#pragma once
// A paint stamp that a painter carries: a brush shape (its "texture"), a size and
// a hardness, and one colour, stamped onto a paintable surface where a ray met it.
// The engine's mesh painting offers the surface and its colour counter but no
// decal; this is the small piece the game needs on top of it.
#include "engine/core/component.h"
#include "engine/render/paintable_surface.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class PaintDecal : public engine::Component {
public:
    engine::BrushShape texture = engine::BrushShape::Circle;
    // x and y give the stamp's width and height (world units); the larger is used.
    glm::vec3 scale{1.0f};
    // Carried for the stamp's edge; the canvas holds whole texels, so it does not
    // change which texels a stamp covers.
    float hardness = 1.0f;
    glm::vec4 color{1.0f};
    engine::Handle<engine::PaintableSurface> surface;

    // Stamps at `position`, turned by `rotation` about the surface normal. A
    // preview paints nothing; priority, pressure and seed are accepted for the
    // callers' sake (one stamp, full pressure). Returns the texels that changed.
    int HandleHitPoint(bool preview, int priority, float pressure, int seed, glm::vec3 position,
                       glm::quat rotation);

    float radius() const;
};
