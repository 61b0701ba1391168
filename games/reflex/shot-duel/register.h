#pragma once
// The shot duel template "ShotDuel": two gunslingers, the word on each half, the
// shot buttons, strike dots, the ready and loser notices and the game.
namespace engine {
class World;
}

void RegisterShotDuel(engine::World& world);
