#pragma once
// The coin flip tool's template ("CoinFlip").
namespace engine {
class World;
class Object;
} // namespace engine
struct CoinFlipConfig;

void BuildCoinFlip(engine::World& world, engine::Object& root, const CoinFlipConfig& c);
void RegisterCoinFlip(engine::World& world);
