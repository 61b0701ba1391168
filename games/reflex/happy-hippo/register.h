#pragma once
// The happy-hippo template "HappyHippo": the pond and its rim, the two hippos with
// their mouths and press areas, the ball spawner with its ball, splash and label
// templates, and the match.
struct HappyHippoConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildHappyHippo(engine::World& world, engine::Object& root, const HappyHippoConfig& c);
void RegisterHappyHippo(engine::World& world);
