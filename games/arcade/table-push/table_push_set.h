#pragma once
// The set template of table push: the table between the two jointed figures,
// with their bodies, hinges, colliders and drawn parts. Pushes run along world x:
// red on +x, blue on -x (the camera is turned so that +x is the screen's bottom).
#include "engine/core/world.h"

#include <glm/vec4.hpp>

struct TablePushConfig;

namespace table_push {

inline constexpr const char* kSetName = "TTBSet";
inline constexpr const char* kTableTag = "Box";
inline constexpr const char* kFigureTag = "Player";
inline constexpr int kTableLayer = 8;
inline constexpr int kFigureLayer = 9;
// The camera's turn about z that puts world +x (red's side) at the screen's bottom.
inline constexpr float kViewTurn = 90.0f;

// A template that builds one set in the given player colours.
engine::Template MakeSetTemplate(const TablePushConfig& config, glm::vec4 red, glm::vec4 blue);

} // namespace table_push
