#pragma once
// The sumo match: the wrestlers, the two drivers of the blue side (a person or
// the bot), the rounds won by each side, the end of the match at maxRound, the
// revive offer when the bot wins, and the pause and count between rounds.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <functional>
#include <vector>

class SumoMovingPart;
class SumoPlayer;
class SumoCom;

namespace Brimo {

class SumoController : public engine::Component {
public:
    static constexpr int kMaxRound = 3;
    static constexpr int kReducedMaxRound = 2;
    // Between a decided round and the next count.
    static constexpr float kNextRoundDelay = 2.0f;

    // Every wrestler of the scene when the adapter is created; the first two play.
    std::vector<engine::Handle<::SumoMovingPart>> SumoMovingPart;
    engine::Handle<SumoPlayer> SumoPlayer2;
    engine::Handle<::SumoCom> SumoCom;
    // The blue player's touch area, switched off in a bot match.
    engine::Handle<engine::Object> PlayerTouch;
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int maxRound = kMaxRound;
    // A round has been decided: every tap is ignored until the next count ends.
    bool isWin = false;

    // Adds `score` rounds to one side (kept within 0..maxRound), reports it and
    // tests the end of the match.
    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    void ResetGameSumo();
    void ResetGame();
    // Revive handler: the bot's rounds back to 0, then the next round.
    void RevivalPlayerRed();
    void SetPvPOrCom();
    void SetPvP();
    void SetCom();
    // Runs `action` after `time` seconds of game time.
    void delay(std::function<void()> action, float time);

    bool isPvP() const { return isPvP_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Delay(std::function<void()> action, float time);
    ::SumoMovingPart* Wrestler(size_t index) const;

    bool isPvP_ = true;
    MatchLink match_{"SumoController"};
};

} // namespace Brimo
