/*
 * Pushes a ship on each physics step, from a stick or from the bot. The human push has one
 * strength whatever the stick's tilt, while the bot's grows with its distance from the star.
 */
#include "games/arcade/space-star-catch/sc_input.h"

#include "games/arcade/space-star-catch/sc_bodies.h"

#include "shell/audio_in_game.h"

#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

#include <glm/geometric.hpp>

glm::vec3 SCInput::GetValueJoystick() {
    engine::ui::Joystick* stick = joystick.get();
    if (Trigger) {
        // Sends the stick its pointer-up, so it lets go and centres.
        if (stick && stick->isHeld())
            stick->OnPointerUp(engine::ui::PointerEventData{});
        return glm::vec3(0.0f);
    }
    const glm::vec2 s = stick ? stick->direction() : glm::vec2(0.0f);
    return {s.x, s.y, 0.0f};
}

void SCInput::FixedUpdate() {
    const glm::vec3 v = GetValueJoystick();
    const glm::vec2 d{v.x, v.y};
    // The dead zone also keeps a zero vector out of normalize. Tilts of (0.3, 0.4) and (0.6, 0.8)
    // both push by (0.6, 0.8).
    if (glm::length(d) > kDeadZone)
        if (SCSpaceShip* ship = SpaceShip.get())
            ship->Move(glm::normalize(d));
}

void SCCom::SetBot(int level) {
    botStage = level;
    // Level 14 halves the ship's speed (15/30); level 29 leaves it as it was.
    if (SCSpaceShip* ship = SpaceShip.get())
        ship->Speed = ship->Speed / 30.0f * static_cast<float>(level + 1);
}

void SCCom::Go() {
    // The bot has no touch-down to start the engine sound, so it is switched on here.
    if (Brimo::AudioInGame* audio = Brimo::AudioInGame::Instance())
        audio->Play("SpaceShipBlue", false);
    IsStart = true;
}

void SCCom::SetStart() {
    Go();
}

void SCCom::FixedUpdate() {
    if (!IsStart)
        return;
    SCSpaceShip* ship = SpaceShip.get();
    const SCStar* star = Star.get();
    // Between a catch and the next star the pooled star is inactive, and the bot lets the ship
    // drift.
    if (!ship || !star || !star->object().activeInHierarchy())
        return;
    const glm::vec3 d = star->transform().position() - ship->transform().position();
    ship->Move({d.x, d.y});
}
