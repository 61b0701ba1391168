#pragma once
// The number draw's template, "RandomNumber".
namespace engine {
class World;
class Object;
} // namespace engine

void RegisterRandomNumber(engine::World& world);
void BuildRandomNumber(engine::World& world, engine::Object& root);
