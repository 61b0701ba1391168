#pragma once
// How the table looks: the rink, its markings and rails, the goal mouths, the
// puck and the two paddles, as generated sprites on the objects the template
// builds. Drawing only; nothing here takes part in play.
#include <glm/vec4.hpp>

namespace engine {
class Object;
}

struct AirHockeyConfig;

namespace AirHockeyLook {

inline constexpr glm::vec4 kBackground{0.035f, 0.07f, 0.12f, 1.0f};
inline constexpr glm::vec4 kRed{0.902f, 0.224f, 0.275f, 1.0f}; // player 1
inline constexpr glm::vec4 kBlue{0.129f, 0.463f, 0.91f, 1.0f}; // player 2

// Rink surface, markings, rails and goal mouths on `table` (at the rink's centre).
void DressTable(engine::Object& table, const AirHockeyConfig& config);
void DressPuck(engine::Object& puck, const AirHockeyConfig& config);
void DressPaddle(engine::Object& paddle, const AirHockeyConfig& config, glm::vec4 colour);

} // namespace AirHockeyLook
