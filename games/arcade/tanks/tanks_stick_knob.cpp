/*
 * Places the knob each frame from the joystick's direction, and leaves it where it is when either
 * handle is empty.
 */
#include "games/arcade/tanks/tanks_stick_knob.h"

void TanksStickKnob::LateUpdate() {
    engine::ui::Joystick* s = stick.get();
    engine::ui::RectTransform* k = knob.get();
    if (!s || !k)
        return;
    // A stick without a separate background is measured by its own rectangle.
    engine::ui::RectTransform& bg =
        s->background ? *s->background : engine::ui::RectOf(s->object());
    const glm::vec2 radius = bg.size() * 0.5f;
    // For a background 200 wide and a handleRange of 1, a direction of 0.5 puts the knob 50 from
    // the centre.
    k->anchoredPosition = s->direction() * radius * s->handleRange;
}
