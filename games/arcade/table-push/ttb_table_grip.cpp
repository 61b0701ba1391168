/*
 * Chooses the drag anew on every physics step from the current speed: with the defaults, 1.2 gives
 * drag 2, while exactly 1.0 still gives 40.
 */
#include "games/arcade/table-push/ttb_table_grip.h"

#include "engine/physics2d/rigidbody2d.h"

#include <glm/geometric.hpp>

void TTBTableGrip::Start() {
    if (auto* rb = GetComponent<engine::Rigidbody2D>())
        body_ = rb->handleAs<engine::Rigidbody2D>();
}

void TTBTableGrip::FixedUpdate() {
    engine::Rigidbody2D* rb = body_.get();
    if (!rb)
        return;
    rb->setLinearDrag(glm::length(rb->velocity()) > breakSpeed ? slideDrag : gripDrag);
}
