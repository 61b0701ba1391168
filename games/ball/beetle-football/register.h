#pragma once
// The dung-beetle football template "DungBeetleFootball": the field with its two
// finish lines, the dung ball, the field beetles, the two pushing beetles with
// their sticks and the bot, and the match manager.
struct BeetleFootballConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildBeetleFootball(engine::World& world, engine::Object& root,
                         const BeetleFootballConfig& config);
void RegisterBeetleFootball(engine::World& world);
