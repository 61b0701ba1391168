#pragma once
// The number draw's template, "RandomNumber".
namespace engine {
class World;
class Object;
} // namespace engine
struct RandomNumberConfig;

void RegisterRandomNumber(engine::World& world);
// Builds the tool on `root` with the given authored look (tests pass their own).
void BuildRandomNumber(engine::World& world, engine::Object& root,
                       const RandomNumberConfig& config);
