#pragma once
// The arithmetic of the frogs match: what an insect is worth, scores that never go
// below 0, the decision, the bot's waits and where a returning frog sends the one
// sitting on its start.
#include <glm/vec2.hpp>

#include <vector>

namespace frogs {

enum class Insect { Fly, Dragonfly };

// What eating is worth: 1 or 3, one less when the jump goes into the water (the
// fall then costs nothing).
int InsectAward(Insect insect, bool falling);
int AddScore(int total, int delta);

enum class Decision { Open, P1, P2 };
// P1 is tested first.
Decision Decide(int p1, int p2, int target);

// The bot's wait between jump decisions, by level: 1..5, 1..4, 1..3 s; 0 for others.
glm::vec2 BotWait(int level);

// The pad the frog sitting on a start position is sent to: the first pad within
// `reach` (in x and y) of `origin` other than the one at `origin`, else the
// nearest other pad; -1 when there is none.
int PadForReturn(const std::vector<glm::vec2>& pads, glm::vec2 origin, float reach);

} // namespace frogs
