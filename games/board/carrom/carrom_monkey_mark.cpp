/*
 * Gives random test input a sensible pull for one striker. In each late update, while the striker
 * is free to be pulled, Shot compares the usable pairs of puck and pocket, and the chosen way
 * becomes the MonkeyTarget's drag; otherwise the target is switched off.
 */
#include "games/board/carrom/carrom_monkey_mark.h"

#include "games/board/carrom/carrom_pucks.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/monkey_target.h"

#include <cmath>
#include <glm/geometric.hpp>

std::optional<glm::vec2> CarromMonkeyMark::Shot() const {
    const CarromStriker* s = striker.get();
    if (!s)
        return std::nullopt;
    const PuckType own = s->puckType == PuckType::StrikerRed ? PuckType::Red : PuckType::Blue;
    const glm::vec2 from(s->transform().position());
    std::optional<glm::vec2> best;
    // Below the least possible cosine, -1, so the first usable pair is taken even when it lies
    // straight backwards.
    float bestLine = -2.0f;
    for (const CarrormPocket* pocket : world().FindObjectsOfType<CarrormPocket>()) {
        const glm::vec2 hole(pocket->transform().position());
        for (const CarromPuck* p : world().FindObjectsOfType<CarromPuck>()) {
            if (p->inHole || (p->puckType != own && p->puckType != PuckType::Queen))
                continue;
            const glm::vec2 at(p->transform().position());
            const glm::vec2 toHole = hole - at;
            if (glm::length(toHole) <= 0.0f)
                continue;
            // The striker's centre at the moment of contact: for a puck at (0, 0) and a pocket
            // straight up, 0.52 + 0.75 puts it at (0, -1.27).
            const glm::vec2 ghost = at - glm::normalize(toHole) * (puckRadius + strikerRadius);
            // A puck against a cushion can only be hit from off the board.
            const float inside = boardHalf - strikerRadius;
            if (std::abs(ghost.x) > inside || std::abs(ghost.y) > inside)
                continue;
            const glm::vec2 way = ghost - from;
            if (glm::length(way) <= 0.0f)
                continue;
            // How straight the striker, the puck and the pocket line up.
            const float line = glm::dot(glm::normalize(way), glm::normalize(toHole));
            if (line > bestLine) {
                bestLine = line;
                best = way;
            }
        }
    }
    return best;
}

void CarromMonkeyMark::LateUpdate() {
    engine::MonkeyTarget* mark = GetComponent<engine::MonkeyTarget>();
    const CarromStriker* s = striker.get();
    if (!mark || !s)
        return;
    const std::optional<glm::vec2> way =
        s->selectable && s->isCanMove && !s->Aiming() ? Shot() : std::nullopt;
    if (mark->enabled() != way.has_value())
        mark->setEnabled(way.has_value());
    if (!way)
        return;
    // The pull works like a slingshot, so the drag runs against the way: (0, -5) gives (0, 6).
    // Shot skips zero ways, so there is a length to divide by.
    mark->drag = glm::vec3(-glm::normalize(*way) * kPull, 0.0f);
    mark->spread = kSpread;
}
