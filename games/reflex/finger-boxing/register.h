#pragma once
// The finger boxing template "FingerBoxing": the ring on a canvas, the red boxer,
// the blue boxer and the bot's blue boxer (one of the two is shown), each
// player's four buttons, the round clock and the controller; a refused record
// builds only the refusal.
struct FingerBoxingConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildFingerBoxing(engine::World& world, engine::Object& root, const FingerBoxingConfig& c);
void RegisterFingerBoxing(engine::World& world);
