#pragma once
// The rules of the shoot-out that do not need a scene: the kick's quantised
// sideways speed, the goal box, the keeper's swipe and the bot's draws.
#include <glm/vec2.hpp>

namespace penalty_kicks {

// Both sides' kicks fly up the world to the same goal, judged in this box.
inline constexpr float kGoalLineY = 20.0f;
inline constexpr float kGoalHalfWidth = 11.0f;

// The sideways speed of a kick: 50 beyond +-35, 20 from 10 to 35 (either sign),
// the force itself inside +-10.
float QuantiseKick(float horizontal);
// Whether a ball resting at `position` is in the goal: y >= 20 and |x| <= 11.
bool IsGoal(glm::vec2 position);

// The keeper's slot change for a swipe from `beganX` to `upX` in world x: -1
// after 5 units to the left, +1 after 5 to the right, else 0.
int KeeperSwipe(float beganX, float upX);

// The bot's strength: Easy 6, Normal 5, Hard 4.
float ValueBot(int level);

// The range the bot draws its kick from, before it is multiplied by 10 and
// quantised: away from a keeper on a side, past a keeper in the middle.
struct Range {
    float min = 0.0f;
    float max = 0.0f;
};
Range BotKickRange(float valueBot, int keeperSlot);

// The bot keeper's dive once the ball is kicked: with `draw` taken in 0..valueBot,
// above 4 it dives to `randomSlot` (Left or Center); otherwise Right when the
// ball is at x >= 5, Left at x <= -5, else it stays.
struct Dive {
    bool stay = true;
    int slot = 0;
};
Dive BotDive(float draw, float ballX, int randomSlot);

} // namespace penalty_kicks
