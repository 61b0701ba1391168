#pragma once
// What the duels that run on their own clocks share about the match: whether it
// holds (ended by the game or the shell, the revive offer open, or time slowed by
// a notice or the pause), and the first-to-target decision.
namespace Brimo {
class MatchLink;
}
namespace engine {
class Object;
}

namespace games {

bool MatchHolds(const Brimo::MatchLink& match);
// Red at `target` wins; blue at it wins a two-player match and is offered as the
// revive in a bot match. Nothing happens below the target.
void EndAtTarget(Brimo::MatchLink& match, int red, int blue, int target);
// A side's total after `points`, held within 0..target, shown on that side's score.
void AddWithinTarget(int& total, int points, int target, bool red);
// Two players: blue's own input on, the bot's off; otherwise the other way round.
void ShowRivalInput(engine::Object* player2, engine::Object* bot, bool twoPlayers);

} // namespace games
