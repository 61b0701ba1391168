#pragma once
// The felt table the physical decider tools throw on (dice, coin toss): a camera
// looking straight down on it (screen up is +z), a solid floor tagged "Ground" on
// its own layer whose top is at `feltY`, and four invisible walls so nothing
// thrown leaves the screen.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class World;
class Object;
class Camera;
} // namespace engine

namespace games {

inline constexpr const char* kGroundTag = "Ground";
inline constexpr int kGroundLayer = 8;

struct TableLook {
    glm::vec2 half{2.6f, 4.4f}; // inner half extents on x and z
    float feltY = -0.5f;        // so a unit die centred at y = 0 lies on it
    float cameraHeight = 12.5f; // above the felt
    float wallHeight = 20;      // above anything thrown, so nothing leaves over a wall
    glm::vec4 felt{0.15f, 0.45f, 0.32f, 1};
    glm::vec4 rim{0.45f, 0.28f, 0.16f, 1};
    glm::vec4 background{0.10f, 0.12f, 0.24f, 1};
};

struct Table3D {
    engine::Camera* camera = nullptr;
    engine::Object* floor = nullptr;
};

Table3D BuildTable3D(engine::World& world, engine::Object& root, const TableLook& look);

} // namespace games
