#pragma once
// The knife throw template "KnifeThrow": the camera, both halves with their
// throwing areas, waiting knives and knife indicators, and the board controller
// that brings the boards in.
struct KnifeThrowConfig;
namespace engine {
class World;
class Object;
} // namespace engine

void BuildKnifeThrow(engine::World& world, engine::Object& root, const KnifeThrowConfig& c);
void RegisterKnifeThrow(engine::World& world);
