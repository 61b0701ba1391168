#pragma once
// A walking agent: give it a destination and every frame it moves its transform
// along a grid path around static obstacles at `speed`, stopping within
// `stoppingDistance`. The grid is built from the static, solid colliders of the
// world's 3D physics (XZ plane, a floor under the agent) or 2D physics (XY plane)
// on the first destination, and again by RebuildGrid().
#include "engine/core/component.h"
#include "engine/physics3d/nav_grid.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace engine {

enum class NavPlane { XZ, XY };

class NavMeshAgent : public Component {
public:
    NavPlane plane = NavPlane::XZ;
    float speed = 3.5f;
    float stoppingDistance = 0;
    // Obstacles are kept this far from the agent's centre.
    float radius = 0.5f;
    // For XZ: the body's height above its feet; obstacles below 0.1 (the floor) pass.
    float height = 2.0f;
    float cellSize = 0.5f;
    // XZ only: face the way it walks.
    bool updateRotation = true;
    // Where the grid lies (plane points); unset: around the static colliders.
    std::optional<glm::vec2> areaMin, areaMax;

    bool isStopped() const { return stopped_; }
    void setIsStopped(bool on) { stopped_ = on; }

    // False (and logged) for a non-finite point; otherwise plans at once.
    bool SetDestination(glm::vec3 target);
    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return !corners_.empty(); }
    // Along the path from the agent's position; 0 without a path.
    float remainingDistance() const;
    // Has a destination, and is within stoppingDistance of where its path ends.
    bool arrived() const;
    // The path cannot reach the destination itself (it ends as close as it can).
    bool partialPath() const { return partial_; }
    glm::vec3 velocity() const { return velocity_; }
    const std::vector<glm::vec3>& corners() const { return corners_; }

    // Puts the agent at `position` at once and plans again from there.
    void Warp(glm::vec3 position);
    void ResetPath();
    void RebuildGrid();
    const NavGrid& grid() const { return grid_; }

    void Update() override;

private:
    glm::vec2 Flat(glm::vec3 p) const;
    glm::vec3 Lift(glm::vec2 p) const;
    void Plan();

    NavGrid grid_;
    bool gridBuilt_ = false;
    bool stopped_ = false;
    bool hasDestination_ = false;
    bool partial_ = false;
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    std::vector<glm::vec3> corners_;
};

} // namespace engine
