#pragma once
// Forward declarations of the engine's core types, for headers that only pass
// them around.
namespace engine {
class World;
class Object;
class Component;
class Transform;
class Scene;
class System;
class Routine;
class Collider2D;
struct Collision2D;
class Collider;
struct Collision;
} // namespace engine
