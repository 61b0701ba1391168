/*
 * Moves an object along paths planned on a grid made from the world's static colliders.
 * SetDestination and Warp call Plan, which rebuilds the grid if there is none or if either end
 * lies outside it, and stores the route in corners_. Update uses up corners_ from the front, while
 * remainingDistance and arrived measure what is left. Planning is flat: Flat drops the axis that
 * the plane ignores, and Lift fills it in again from the transform's current position. Colliders
 * that change later do not affect the grid until it is rebuilt.
 */
#include "engine/physics3d/nav_mesh_agent.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <type_traits>

namespace engine {
namespace {

constexpr int kMaxCells = 256; // per side; a bigger area gets bigger cells

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Walks up from o, itself included, so that colliders on the agent or its children do not block
// the cells it stands on.
bool OwnedBy(const Object& agent, const Object* o) {
    for (; o; o = o->parent())
        if (o == &agent)
            return true;
    return false;
}

// Static, solid colliders only: moving bodies and triggers do not shape the grid.
template <class C> bool Obstacle(const C& c, const Object& agent) {
    if (c.isTrigger() || OwnedBy(agent, &c.object()))
        return false;
    // In 2D a collider with a static rigidbody still counts as an obstacle; in 3D an attached
    // rigidbody of any kind rules it out.
    if constexpr (std::is_same_v<C, Collider2D>) {
        const Rigidbody2D* rb = c.attachedRigidbody();
        return !rb || rb->bodyType() == RigidbodyType2D::Static;
    } else {
        return c.attachedRigidbody() == nullptr;
    }
}

} // namespace

glm::vec2 NavMeshAgent::Flat(glm::vec3 p) const {
    return plane == NavPlane::XZ ? glm::vec2(p.x, p.z) : glm::vec2(p.x, p.y);
}

glm::vec3 NavMeshAgent::Lift(glm::vec2 p) const {
    const glm::vec3 cur = transform().position();
    return plane == NavPlane::XZ ? glm::vec3(p.x, cur.y, p.y) : glm::vec3(p.x, p.y, cur.z);
}

// Bounds start from the agent and its destination, so both lie inside even in a world without
// colliders, unless areaMin or areaMax overrides them.
void NavMeshAgent::RebuildGrid() {
    gridBuilt_ = true;
    const float r = std::max(radius, 0.0f);
    float cell = cellSize > 0 && std::isfinite(cellSize) ? cellSize : 0.5f;
    const glm::vec2 here = Flat(transform().position());
    glm::vec2 lo = here, hi = here;
    if (hasDestination_) {
        lo = glm::min(lo, Flat(destination_));
        hi = glm::max(hi, Flat(destination_));
    }
    World& w = world();
    auto grow = [&](glm::vec2 a, glm::vec2 b) {
        lo = glm::min(lo, a);
        hi = glm::max(hi, b);
    };
    if (plane == NavPlane::XY) {
        for (Collider2D* c : Physics2D::Of(w).scene().AllColliders()) {
            if (!Obstacle(*c, object()))
                continue;
            const Bounds2D b = c->bounds();
            grow(b.min(), b.max());
        }
    } else {
        for (Collider* c : Physics3D::Of(w).scene().AllColliders()) {
            if (!Obstacle(*c, object()))
                continue;
            const Bounds b = c->bounds();
            grow(Flat(b.min()), Flat(b.max()));
        }
    }
    if (areaMin)
        lo = *areaMin;
    if (areaMax)
        hi = *areaMax;
    // One cell of padding on each side leaves room to walk around obstacles at the rim.
    lo -= glm::vec2(cell);
    hi += glm::vec2(cell);
    // The lower limit of one cell keeps the span positive even if areaMin lies beyond areaMax.
    const glm::vec2 span = glm::max(hi - lo, glm::vec2(cell));
    // Caps the cells per side by enlarging them: a span of 512 with cell 0.5 gives 512 / 256 = 2
    // units per cell. A span of 10 keeps 0.5 and gets 20 cells.
    cell = std::max(cell, std::max(span.x, span.y) / kMaxCells);
    const int wCells = std::max(1, static_cast<int>(std::ceil(span.x / cell)));
    const int hCells = std::max(1, static_cast<int>(std::ceil(span.y / cell)));
    grid_ = NavGrid(lo, cell, wCells, hCells);
    const float baseY = transform().position().y;
    for (int y = 0; y < hCells; ++y) {
        for (int x = 0; x < wCells; ++x) {
            const glm::vec2 c = grid_.CenterOf({x, y});
            bool blocked = false;
            if (plane == NavPlane::XY) {
                // The probe reaches at least half a cell, so a small radius does not leave gaps
                // between neighbouring probes along an axis.
                for (Collider2D* col : Physics2D::Of(w).scene().OverlapCircleAll(
                         c, std::max(r, cell * 0.5f), Layers::AllLayers))
                    if (Obstacle(*col, object()))
                        blocked = true;
            } else {
                // The box runs from 0.1 above the agent's position to h above it: height 2 gives
                // centre 1.05 and half height 0.95. The minimum of 0.2 keeps the half height
                // positive.
                const float h = std::max(height, 0.2f);
                const glm::vec3 center(c.x, baseY + 0.1f + (h - 0.1f) * 0.5f, c.y);
                const glm::vec3 half(std::max(r, cell * 0.5f), (h - 0.1f) * 0.5f,
                                     std::max(r, cell * 0.5f));
                for (Collider* col : Physics3D::Of(w).scene().OverlapBox(
                         center, half, glm::quat(1, 0, 0, 0), Layers::AllLayers))
                    if (Obstacle(*col, object()))
                        blocked = true;
            }
            grid_.SetBlocked(x, y, blocked);
        }
    }
}

void NavMeshAgent::Plan() {
    corners_.clear();
    partial_ = false;
    if (!hasDestination_)
        return;
    if (!gridBuilt_ || !grid_.Contains(Flat(destination_)) ||
        !grid_.Contains(Flat(transform().position())))
        RebuildGrid();
    const glm::vec2 goal = Flat(destination_);
    for (glm::vec2 p : grid_.FindPath(Flat(transform().position()), goal))
        corners_.push_back(Lift(p));
    if (corners_.empty()) {
        partial_ = true;
        return;
    }
    // FindPath ends on the goal itself only when it is reachable, so any gap beyond rounding marks
    // a partial path.
    partial_ = glm::length(Flat(corners_.back()) - goal) > 1e-4f;
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    if (!Finite(target)) {
        Log::Warning("NavMeshAgent on '" + name() + "': non-finite destination ignored");
        return false;
    }
    // Same goal cell as the current path: only its end moves.
    if (hasDestination_ && !corners_.empty() && !partial_ && gridBuilt_ &&
        grid_.Contains(Flat(target)) &&
        grid_.CellOf(Flat(target)) == grid_.CellOf(Flat(destination_))) {
        destination_ = target;
        corners_.back() = Lift(Flat(target));
        return true;
    }
    destination_ = target;
    hasDestination_ = true;
    Plan();
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (corners_.empty())
        return 0;
    float d = 0;
    glm::vec2 at = Flat(transform().position());
    for (const glm::vec3& c : corners_) {
        d += glm::length(Flat(c) - at);
        at = Flat(c);
    }
    return d;
}

bool NavMeshAgent::arrived() const {
    if (!hasDestination_ || corners_.empty())
        return false;
    // The floor of 1e-3 lets an agent with stoppingDistance 0 arrive despite rounding.
    return remainingDistance() <= std::max(stoppingDistance, 1e-3f);
}

void NavMeshAgent::Warp(glm::vec3 position) {
    if (!Finite(position)) {
        Log::Warning("NavMeshAgent on '" + name() + "': non-finite warp ignored");
        return;
    }
    transform().setPosition(position);
    velocity_ = glm::vec3(0.0f);
    Plan();
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    corners_.clear();
    partial_ = false;
    velocity_ = glm::vec3(0.0f);
}

void NavMeshAgent::Update() {
    velocity_ = glm::vec3(0.0f);
    if (stopped_ || corners_.empty() || arrived())
        return;
    const float dt = Time::deltaTime();
    float budget = std::max(speed, 0.0f) * dt;
    if (budget <= 0)
        return;
    // Never walk past the stopping distance.
    budget = std::min(budget, remainingDistance() - stoppingDistance);
    glm::vec2 at = Flat(transform().position());
    const glm::vec2 startAt = at;
    // One frame may pass several corners. With corners at 1 and 3 and a budget of 1.5, the agent
    // takes the first, has 0.5 left, and stops at 1.5.
    while (budget > 0 && !corners_.empty()) {
        const glm::vec2 next = Flat(corners_.front());
        const float d = glm::length(next - at);
        if (d <= budget) {
            at = next;
            budget -= d;
            // The last corner is kept, because arrived() and hasPath() need a non-empty path after
            // the walk ends.
            if (corners_.size() > 1)
                corners_.erase(corners_.begin());
            else
                break;
        } else {
            at += (next - at) / d * budget;
            budget = 0;
        }
    }
    const glm::vec3 before = transform().position();
    transform().setPosition(Lift(at));
    if (dt > 0)
        velocity_ = (transform().position() - before) / dt;
    // The threshold avoids normalizing a zero vector and turning on tiny moves. The plane's y is
    // world z, so the look direction stays level.
    if (plane == NavPlane::XZ && updateRotation && glm::length(at - startAt) > 1e-5f) {
        const glm::vec2 dir = glm::normalize(at - startAt);
        transform().LookAt(transform().position() + glm::vec3(dir.x, 0, dir.y));
    }
}

} // namespace engine
