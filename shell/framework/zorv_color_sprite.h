#pragma once
// Tints a sprite in player 1's or player 2's colour, one frame after it starts
// (when the central manager's colours are in place).
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class ZorvColorSprite : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> SpriteRenderer; // empty: the one on this object
    bool P1 = true;                                        // player 1's colour, else player 2's

    void Start() override;

private:
    engine::Routine TintNextFrame();
};
