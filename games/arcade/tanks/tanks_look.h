#pragma once
// What the tanks game looks like: the sand floor and its walls, the hulls with
// their treads and turrets, the shells with short trails, the bursts, and the
// players' sticks. Only drawing lives here; the template wires the behaviour.
#include "engine/core/object.h"
#include "engine/ui/joystick.h"

#include <glm/glm.hpp>
#include <string>

struct TanksConfig;

namespace tanks {

// The side's colour: the shell's player tint, or a plain red or blue without one.
glm::vec4 TeamColour(bool red);

void DrawFloor(engine::World& world, engine::Object& arena, const TanksConfig& c);
void DrawWall(engine::Object& wall, glm::vec2 size, const TanksConfig& c);
// Treads and body, drawn facing the object's up axis.
void DrawHull(engine::Object& base, glm::vec4 team);
void DrawShadow(engine::Object& shadow);
// Dome and barrel; returns the barrel's rest height (the recoil returns there).
float DrawTurret(engine::World& world, engine::Object& turret, glm::vec4 team);
void DrawShell(engine::Object& shell, float radius, glm::vec4 team);
void DrawHitEffect(engine::Object& effect, glm::vec4 team);
void DrawSparkEffect(engine::Object& effect);
void DrawDamageEffect(engine::Object& effect);
// Tints a stick and labels it; a top player's label reads from the top end.
void DressStick(engine::ui::Joystick& stick, const std::string& label, bool top, glm::vec4 team,
                float diameter);

} // namespace tanks
