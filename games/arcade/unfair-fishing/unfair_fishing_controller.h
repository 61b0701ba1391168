#pragma once
// The fishing match: scores to 25 (10 in the shorter match), the countdown, the
// end, and against the bot the revive offer, whose revive sets the bot's score
// back to 0.
#include "shell/framework/match_link.h"
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

class UnfairFishingPlayer;

class UnfairFishingGameController : public engine::Component {
public:
    static constexpr int kMaxScore = 25;
    static constexpr int kReducedMaxScore = 10;

    static UnfairFishingGameController* Instance();

    engine::Handle<UnfairFishingPlayer> RedPlayer, BluePlayer;
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int maxScore = kMaxScore;
    bool isPvsP = true;

    void SetPvPOrCom();
    void SetPvP();
    void SetCom();
    void StartGame();
    void UpdateScore(GamePlayer player, int score);
    void CheckWinLose();
    void RevivalPlayerRed();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Brimo::MatchLink match_{"UnfairFishingGameController"};
};
