#pragma once
// The hand slap template "HandSlap": the table, the two hands on the referee's
// object, the press areas over each half, the swap panel and the adapter.
struct HandSlapConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildHandSlap(engine::World& world, engine::Object& root, const HandSlapConfig& c);
void RegisterHandSlap(engine::World& world);
