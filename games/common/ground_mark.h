#pragma once
// Depth cues for the 3D ball games. The CPU renderer sorts triangles by their mean
// depth, so a mark lying on a floor would flicker through the floor's own
// triangles; floors therefore go on `kFloorLayer` and are drawn first by a floor
// camera riding on the main camera, and the marks (a soft dark disc under a ball
// or a pin) are drawn with everything else on top.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec4.hpp>

namespace engine {
class World;
class Object;
class Camera;
class MeshRenderer;
} // namespace engine

namespace games {

inline constexpr int kFloorLayer = 9;

// A camera under `main` (same pose and lens, copied every frame) that clears the
// screen and draws only `kFloorLayer`; `main` then draws the rest over it.
engine::Camera* AddFloorCamera(engine::World& world, engine::Camera& main);

// Puts `o` and its children on `kFloorLayer`.
void OnFloorLayer(engine::Object& o);

// A dark disc on the floor at height `floorY` under `target`, smaller and fainter
// as the target rises; hidden while the target is inactive, gone below the floor
// or higher than `fadeHeight` above it.
class GroundMark : public engine::Component {
public:
    engine::Handle<engine::Object> target;
    float floorY = 0.0f;
    float size = 1.0f;
    float fadeHeight = 4.0f;
    engine::Handle<engine::MeshRenderer> look;

    void LateUpdate() override;
};

GroundMark* AddGroundMark(engine::World& world, engine::Object& parent, engine::Object& target,
                          float floorY, float size, glm::vec4 colour);

// Keeps a floor camera's lens and viewport equal to its main camera's.
class FloorCameraFollow : public engine::Component {
public:
    engine::Handle<engine::Camera> main;
    engine::Handle<engine::Camera> self;
    void LateUpdate() override;
};

} // namespace games
