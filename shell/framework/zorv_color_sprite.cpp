/*
 * Start only launches a routine that waits a frame, settles which sprite to use and colours it
 * once.
 */
#include "shell/framework/zorv_color_sprite.h"

#include "shell/framework/match_link.h"

#include "engine/core/object.h"

void ZorvColorSprite::Start() {
    StartRoutine(TintNextFrame());
}

engine::Routine ZorvColorSprite::TintNextFrame() {
    co_await engine::NextFrame{};
    if (!SpriteRenderer)
        if (auto* own = GetComponent<engine::SpriteRenderer>())
            SpriteRenderer = own->handleAs<engine::SpriteRenderer>();
    // Without this check PlayerColor would turn the sprite white.
    if (!Brimo::MatchLink::Connected())
        co_return;
    if (engine::SpriteRenderer* s = SpriteRenderer.get())
        s->color = Brimo::MatchLink::PlayerColor(P1);
}
