/*
 * Once per late update, finds the footballer of this side nearest the ball and turns the line
 * between them into a drag on the object's MonkeyTarget. The mark sits at the stick's centre in
 * world space and pulls as far as the stick's rim.
 */
#include "games/ball/mini-football/stick_mark.h"

#include "games/ball/mini-football/mc_ball.h"
#include "games/ball/mini-football/mc_player_movement.h"
#include "games/ball/mini-football/mc_system.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"
#include "engine/render/camera.h"

#include <glm/geometric.hpp>
#include <limits>

void MiniFootballStickMark::LateUpdate() {
    engine::MonkeyTarget* mark = GetComponent<engine::MonkeyTarget>();
    const MCSystem* sys = MCSystem::Instance();
    const MCBall* ball = sys ? sys->ball.get() : nullptr;
    const engine::Camera* cam = engine::Camera::Main(world());
    if (!mark || !ball || !cam)
        return;
    const glm::vec2 at(ball->transform().position());
    const MCPlayerMovement* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& h : side)
        if (const MCPlayerMovement* p = h.get()) {
            const float d = glm::distance(glm::vec2(p->transform().position()), at);
            if (d < best) {
                best = d;
                nearest = p;
            }
        }
    // A footballer exactly on the ball gives no direction, and best is the divisor below, so zero
    // distance switches the mark off, as do a stopped match and an empty side.
    const bool open = sys->isGamePlaying && nearest && best > 0.0f;
    if (mark->enabled() != open)
        mark->setEnabled(open);
    if (!open)
        return;
    const glm::vec3 centre = cam->ScreenToWorldPoint({stickCentre, 0.0f});
    // The radius is in pixels, so a rim point is converted too; its world distance from the centre
    // sets the drag length.
    const glm::vec3 rim = cam->ScreenToWorldPoint({stickCentre + glm::vec2(stickRadius, 0), 0.0f});
    transform().setPosition({centre.x, centre.y, 0.0f});
    const glm::vec2 toward = (at - glm::vec2(nearest->transform().position())) / best;
    mark->drag = glm::vec3(toward * glm::distance(rim, centre), 0.0f);
    mark->spread = 0.25f * glm::distance(rim, centre);
}
