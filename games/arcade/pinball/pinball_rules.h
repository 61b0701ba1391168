#pragma once
// The pure rules of the pinball duel, kept apart from the scene so they can be
// checked alone: who an exit scores for, the clamped score, when the bumpers
// show, when the bot's flipper fires and the bumper's kick.
#include "services/common/game_player.h"

#include <glm/vec2.hpp>

namespace pinball {

constexpr float kExitLine = 12.0f;     // past this height an exit scores
constexpr float kBumperKick = 1500.0f; // force per unit of distance from the bumper

// P1 for an exit at the top, P2 at the bottom, None for a side exit.
GamePlayer ExitScorer(float y);
// The score after a gain, held to 0..maxScore.
int Gain(int score, int add, int maxScore);
// The bumpers show once either side has 2 points.
bool BumpersShown(int red, int blue);
// A draw of 0..valueBot-1 fires above 1; the top level always fires.
bool BotFires(int draw, int valueBot);
int BotValue(int level);
glm::vec2 BumperForce(glm::vec2 ball, glm::vec2 bumper);

} // namespace pinball
