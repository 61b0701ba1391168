#pragma once
// Registers the table-push template "TablePush" with a world.
namespace engine {
class World;
class Object;
} // namespace engine

struct TablePushConfig;

void RegisterTablePush(engine::World& world);

// Builds the game on `root` from `config` (the template does this with the
// authored record). A refused config builds only the refusal.
void BuildTablePush(engine::World& world, engine::Object& root, const TablePushConfig& config);
