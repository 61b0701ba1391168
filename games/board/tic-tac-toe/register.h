#pragma once
// The tic-tac-toe game's template, "TicTacToe".
namespace engine {
class World;
class Object;
} // namespace engine
struct TicTacToeConfig;

void RegisterTicTacToe(engine::World& world);
// Builds the game on `root` with the given authored numbers (tests pass their own).
void BuildTicTacToe(engine::World& world, engine::Object& root, const TicTacToeConfig& config);
