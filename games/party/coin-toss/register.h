#pragma once
// The coin toss tool's template ("CoinToss").
namespace engine {
class World;
class Object;
} // namespace engine
struct CoinTossConfig;

void BuildCoinToss(engine::World& world, engine::Object& root, const CoinTossConfig& c);
void RegisterCoinToss(engine::World& world);
