#pragma once
// The floor: sized to fill the camera's view with its walls just outside it, its
// path points laid out in rows of six, and the shares of the two paint colours
// counted and reported every frame while the game is played.
#include "engine/core/component.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {
class BoxCollider2D;
class Camera;
class ColorCounter;
class Object;
} // namespace engine
namespace Brimo {
class PFManager;
}

// An axis-aligned box: centre and half-extents.
struct PFBounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};
};

// What an orthographic camera sees: centred on the camera, orthographic size
// high and as wide as the screen's aspect makes it. Any other camera (or none)
// is logged and gives an empty box.
PFBounds OrthographicBounds(const engine::Camera* camera);

class PFFloor : public engine::Component {
public:
    static constexpr float kWallGap = 0.3f;
    static constexpr float kPathMargin = 1.5f;
    static constexpr int kPathColumns = 6;

    engine::Handle<engine::ColorCounter> colorCounter;
    int RedScore = 0; // percent of the floor
    int BlueScore = 0;
    std::int64_t total = 1; // counted texels
    glm::vec4 blueColor{0, 0, 1, 1};
    glm::vec4 redColor{1, 0, 0, 1};
    engine::Handle<engine::BoxCollider2D> topWall, bottomWall, leftWall, rightWall;
    PFBounds cameraBounds;
    engine::Handle<engine::Object> spawnPrefab;
    // The view the floor fills; empty: the main camera.
    engine::Handle<engine::Camera> camera;
    engine::Handle<Brimo::PFManager> manager;

    void InitFloor();

    void Update() override;
    // The shares of both colours, in whole percent (truncated).
    void ShowScore();
    // Both shares to the in-game bar.
    void PFUpdateScore();

private:
    void LayOutPaths(float halfWidth, float halfHeight);
};
