#pragma once
// The decisions of the penguin duel that do not need a scene: the penguin's state
// changes on the joystick, facing angles, the wall rebound, the corner test, the
// fish spawner's rate and the halfway break's count.
#include <glm/vec2.hpp>

namespace frozen_beaks {

enum class PinguinoState { Idle = 0, Walking = 1, Flying = 2, Falling = 3, MovingToStarting = 4 };

struct RinkLimits {
    float minX = -7.3f;
    float maxX = 7.3f;
    float minY = -14.0f;
    float maxY = 14.0f;
};

// A finger on the stick stops a slide; other states stay.
PinguinoState OnStickDown(PinguinoState s);
// A finger leaving the stick with its last values: a still stick stops anything
// but the walk back; a walk turns into a slide.
PinguinoState OnStickUp(PinguinoState s, glm::vec2 stick);

// The z angle (degrees) that points a penguin along `dir`: red faces along its up
// vector, blue (which faces down the rink) along minus its up vector.
float FacingAngle(glm::vec2 dir, bool red);
// `current` turned toward `target` by at most `maxStep` degrees, the short way.
float TurnToward(float current, float target, float maxStep);

// Within `range` of both a side limit and an end limit.
bool NearCorner(glm::vec2 p, const RinkLimits& l, float range);

// The new heading after meeting a wall: `u` the unit aim toward the wall, `normal`
// the wall's own normal, `facing` the penguin's facing vector. Near a corner, or
// with the penguin's z angle at 0, it turns straight back. Returns a unit vector.
glm::vec2 Rebound(glm::vec2 u, glm::vec2 normal, glm::vec2 facing, bool nearCorner, bool zAtZero);

// Fish the spawner schedules at a tick with `timeInGame` seconds played.
int FishPerTick(int timeInGame);

// The count at which the halfway break opens: half the target, rounded down.
int HalfwayCount(int maxScore);

} // namespace frozen_beaks
