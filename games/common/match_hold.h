#pragma once
// What the duels that run on their own clocks share about the match: whether it
// holds (ended by the game or the shell, the revive offer open, or time slowed by
// a notice or the pause), and the first-to-target decision.
namespace Brimo {
class MatchLink;
}

namespace games {

bool MatchHolds(const Brimo::MatchLink& match);
// Red at `target` wins; blue at it wins a two-player match and is offered as the
// revive in a bot match. Nothing happens below the target.
void EndAtTarget(Brimo::MatchLink& match, int red, int blue, int target);

} // namespace games
