#pragma once
// The ping-pong scene's parts: the camera high over red's end looking down the
// table, the lit table with its lines, legs and net, the room's floor, the
// steering surfaces, the ball with its glow, burst and shadow, the paddles and the
// two touch areas. The volley court builds from the same pieces.
#include "engine/core/handle.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
class Object;
class ParticleSystem;
} // namespace engine

struct PingPongConfig;

namespace ping_pong {

// Layer of the steering surfaces (a person's ray sees layers 0 and 3 only).
inline constexpr int kSurfaceLayer = 3;

// A flat box with painted lines, drawn as cells of fill and line that never
// overlap another colour, so the painter's order of its triangles cannot hide a
// line; no collider.
struct Slab {
    glm::vec3 centre{0.0f};
    glm::vec2 half{1.0f}; // x and z
    float thickness = 0.5f;
    float lineWidth = 0.2f;
    std::vector<float> linesX; // lines along z at these x
    std::vector<float> linesZ; // lines across at these z
    glm::vec4 fill{1.0f};
    glm::vec4 line{1.0f};
};
engine::Object* PaintedSlab(engine::World& world, engine::Object& parent, const std::string& name,
                            const Slab& slab);
void LookAtTable(engine::World& world, engine::Object& root, glm::vec3 at, glm::vec3 lookAt,
                 float fov, glm::vec4 background);
void BuildTable(engine::World& world, engine::Object& root, const PingPongConfig& c);
// The net plane's trigger, "Side", at z = 0.
void NetTrigger(engine::World& world, engine::Object& root);
// "Trigger Player1" over z < 0 and "Trigger Player2" over z > 0, at `height`.
void Surfaces(engine::World& world, engine::Object& root, glm::vec3 surface, float height);

struct BallParts {
    engine::Object* ball = nullptr;
    engine::Object* effect = nullptr;
    engine::Object* shadow = nullptr;
    engine::Handle<engine::ParticleSystem> burst;
};
BallParts BuildBall(engine::World& world, engine::Object& root, glm::vec3 at, float radius,
                    float bounciness, glm::vec4 colour, glm::vec4 glow, glm::vec4 shadow,
                    float groundY);

// A kinematic body with a trigger box, out of the way of the steering rays.
engine::Object* PaddleBody(engine::World& world, engine::Object& root, const std::string& name,
                           glm::vec3 at, glm::vec3 trigger);
void PaddleLook(engine::World& world, engine::Object& paddle, float radius, glm::vec4 colour,
                glm::vec4 handle, bool far);
// The bottom and top halves of the screen, pressing and releasing each side.
// Each gets true on a press of its area and false on the release.
void TouchAreas(engine::World& world, engine::Object& root, std::function<void(bool)> red,
                std::function<void(bool)> blue);

} // namespace ping_pong
