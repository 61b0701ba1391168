/*
 * Switches a button's colour and label scale between idle and held, acting only when the state
 * changes and skipping missing parts.
 */
#include "games/reflex/sumo/btn_press_fx.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

void BtnPressFX::SetHolding(bool on) {
    if (on == holding_)
        return;
    holding_ = on;
    if (engine::SpriteRenderer* g = glow.get())
        g->color = on ? heldColour : idleColour;
    if (engine::Object* l = label.get())
        l->transform().setLocalScale(glm::vec3(on ? 0.92f : 1.0f));
}
