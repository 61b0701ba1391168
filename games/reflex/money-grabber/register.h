#pragma once
// The money-grabber template "MoneyGrabber": the table with its edges, the two
// safes, the eight pieces and their spawner, the arms, the touch reader, the bot
// and the match.
struct MoneyGrabberConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildMoneyGrabber(engine::World& world, engine::Object& root, const MoneyGrabberConfig& c);
void RegisterMoneyGrabber(engine::World& world);
