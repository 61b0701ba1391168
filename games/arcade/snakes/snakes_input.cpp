/*
 * Supplies the vector a head turns towards. The human class passes on its stick, while the bot
 * works out a direction from a ray fan in each Update and returns the stored result through the
 * same call.
 */
#include "games/arcade/snakes/snakes_input.h"

#include "games/arcade/shared/ray_fan.h"
#include "games/arcade/snakes/snakes_head.h"

#include "engine/core/object.h"

#include <array>

glm::vec3 SnakesInput::GetValueJoystick() {
    const glm::vec2 s = Stick();
    return {s.x, s.y, 0.0f};
}

void SnakesCom::SetBot(int level) {
    botStage = level;
    constexpr std::array<std::size_t, 3> kRays{8, 12, 20};
    if (level >= 0 && level < static_cast<int>(kRays.size()))
        hits.assign(kRays[static_cast<std::size_t>(level)], engine::RaycastHit2D{});
    // The head turns only while isTouch is set, so the bot sets it in place of a finger on the
    // stick.
    if (::SnakesHead* head = SnakesHead.get())
        head->isTouch = true;
}

glm::vec3 SnakesCom::GetValueJoystick() {
    return {direction.x, direction.y, 0.0f};
}

void SnakesCom::Start() {
    if (::SnakesHead* head = SnakesHead.get()) {
        // The bot puts itself in the head's input slot, so the head's steering reads it from here
        // on.
        head->SnakesInput = handleAs<SnakesInput>();
        const glm::vec3 up = head->transform().up();
        direction = {up.x, up.y};
    }
}

void SnakesCom::Update() {
    arcade::RayFan fan;
    const glm::vec3 p = transform().position();
    const glm::vec3 up = transform().up();
    const glm::vec3 right = transform().right();
    fan.origin = {p.x, p.y};
    fan.up = {up.x, up.y};
    fan.right = {right.x, right.y};
    fan.length = kRayLength;
    fan.layerMask = Layer;
    direction = arcade::SteerByRayFan(fan, hits, direction);
}
