#pragma once
// A round-based match controller: set-up, a serve, the start signal of the count,
// a score, the end of a timed round, the end of a round and the end of the match.
#include "services/common/game_player.h"

namespace Brimo {

class InGameController {
public:
    virtual ~InGameController() = default;
    virtual void initGame() = 0;
    virtual void OnStartGame() = 0;
    virtual void OnEndCountDown() = 0;
    virtual void AddScore(GamePlayer player) = 0;
    virtual void EndTimeRound() = 0;
    virtual void OnEndRound(GamePlayer player) = 0;
    virtual void EndGame() = 0;
};

} // namespace Brimo
