#pragma once
// The rules and the match of rat race. RatRaceGameController raises the count and,
// startDelay later, starts the rats, the first cheese and the paws; RatRaceSystem
// keeps the scores to maxScore (halved in the shorter match), ends the match or
// offers the revive on the bot's win, and a watched revive clears the bot's points.
//
// The match holds while a score notice or the revive offer is up: no catch counts,
// the bot and the paws wait. At the first end everything stops.
#include "shell/framework/match_link.h"
#include "shell/types.h"

#include "foundation/utils/irresolute_mono_singleton.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <array>

class RatRacePlayerControl;
class RatRaceButtonPlayer;
class RatRaceBot;
class RatRaceCheeseControl;
class CatsHandControl;

class RatRaceSystem : public IrresoluteMonoSingleton<RatRaceSystem> {
public:
    static constexpr float kLeastTimeScale = 0.15f;

    std::array<engine::Handle<RatRacePlayerControl>, 2> Players;
    std::array<engine::Handle<RatRaceButtonPlayer>, 2> Buttons;
    engine::Handle<RatRaceBot> Bot;
    engine::Handle<RatRaceCheeseControl> CheeseControl;
    engine::Handle<CatsHandControl> CatsHand;
    bool IsPvP = true;
    float difficulty = 1.0f;
    int P1Score = 0, P2Score = 0;
    int maxScore = 3;      // replaced at start by one of these two
    int maxScoreFull = 3;  // the full match
    int maxScoreShort = 2; // the shorter match

    void StartGame();
    void SetUpPvP();
    void SetUpPvsCom();
    void IncreaseScore(GamePlayer player);
    void CheckScore();
    void RevivalPlayerRed();
    void CountdownOver();

    bool Holding() const;
    bool Stopped() const { return stopped_; }
    bool Started() const { return started_; }
    Brimo::MatchLink& link() { return match_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StopEverything();
    Brimo::MatchLink match_{"RatRace"};
    bool started_ = false, stopped_ = false, countOver_ = false;
};

class RatRaceGameController : public engine::Component {
public:
    engine::Handle<RatRaceSystem> system;
    float startDelay = 3.0f;
    std::array<float, 3> levels{1.0f, 0.8f, 0.5f}; // Easy, Normal, Hard

    void SetPvPOrCom();
    void SetCom();
    // A strength outside Easy..Hard plays Easy.
    static float DifficultyFor(BotState level, const std::array<float, 3>& levels);

protected:
    void Start() override;

private:
    engine::Routine Begin();
};
