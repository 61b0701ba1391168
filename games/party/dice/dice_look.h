#pragma once
// How a die is drawn: a rounded-looking white cube with dark pips on its six
// faces, face k carrying k pips around the marker that reads it.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class World;
class Object;
} // namespace engine

namespace dice_look {

// The outward direction of face k (1..6); opposite faces add up to 7.
glm::vec3 FaceNormal(int face);

// The die's cube and pips on `die` (a unit cube centred on it).
void DrawDie(engine::World& world, engine::Object& die, glm::vec4 body, glm::vec4 pip);

} // namespace dice_look
