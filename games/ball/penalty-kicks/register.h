#pragma once
// The penalty-kicks template "PenaltyKicks": the pitch seen from behind the spot,
// the goal with its net and a frame for each keeper's colour, the keeper and its
// three slots, the ball, the two touch areas, the bot, the turning view and the
// match controller.
struct PenaltyKicksConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildPenaltyKicks(engine::World& world, engine::Object& root,
                       const PenaltyKicksConfig& config);
void RegisterPenaltyKicks(engine::World& world);
