/*
 * Turns the frame's touches into moves and clips for one crab. Touches become world points first,
 * because the halves are told apart by the sign of the world y; the crab's own methods do the
 * rest.
 */
#include "games/ball/crab-volley/crabby_input.h"

#include "games/ball/crab-volley/crabby_player.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

// ---- set-up ------------------------------------------------------------------

void CrabbyInput::Start() {
    // The crab's place is read before the first Update, which already needs it when nobody touches
    // the screen.
    if (const CrabbyPlayer* crab = player.get())
        startPos = glm::vec2(crab->transform().position());
}

// ---- update ------------------------------------------------------------------

void CrabbyInput::Update() {
    CrabbyPlayer* crab = player.get();
    if (!crab)
        return;
    const auto& touches = engine::Input::touches();
    if (touches.empty()) {
        crab->MovementCrabby(startPos);
        crab->SetIsAnimation(false);
        return;
    }
    const engine::Camera* cam = engine::Camera::Main(world());
    for (const engine::Touch& touch : touches) {
        const glm::vec2 point =
            cam ? glm::vec2(cam->ScreenToWorldPoint({touch.position, 0.0f})) : touch.position;
        // The comparison is strict in both halves, so a finger exactly on y = 0 moves neither
        // crab.
        if (InHalf(point)) {
            crab->SetIsAnimation(true);
            crab->MovementCrabby(point);
        } else {
            crab->SetIsAnimation(false);
        }
    }
}
