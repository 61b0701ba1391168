#pragma once
// The view of the 3D arcade stages: a perspective main camera above the field,
// pitched down towards it (screen up is +z), with the floor camera under it and
// a light; and the headless fingers' mark on a player's stick for such a view.
#include "engine/core/fwd.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace engine {
class Camera;
class RecordReader;
} // namespace engine

namespace games {
class StickMark;
}

namespace arcade {

struct StageView {
    glm::vec3 position{0.0f, 10.0f, -5.0f};
    float pitch = 60.0f; // degrees down from level
    float fieldOfView = 46.0f;
};

// "cameraPosition", "cameraPitch" (10..90) and "fieldOfView" (10..120).
void ReadStageView(const engine::RecordReader& record, StageView& view);

engine::Camera* AddStageCamera(engine::World& world, engine::Object& root, const StageView& view,
                               glm::vec4 background);

// A mark for red's (or blue's) side stick, as far in front of the camera as the
// field's centre; its `pull` is left to the game.
games::StickMark* AddStageStickMark(engine::World& world, engine::Object& root, bool red,
                                    float stickDiameter, float stickInset, const StageView& view);

} // namespace arcade
