#pragma once
// The fata cannons template: two cannons guarding their walls against the
// creeps the other side sends; blue's side is red's turned by 180 degrees.
namespace engine {
class World;
class Object;
} // namespace engine
struct FataConfig;

void BuildFataCannons(engine::World& world, engine::Object& root, const FataConfig& c);
void RegisterFataCannons(engine::World& world);
