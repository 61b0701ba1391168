#pragma once
// The shoot-out's rules: goals for each side (within 0 and the target of 5, or 3
// in the shorter match), the goal test 1.5 s after each kick, the turn change, and
// the end: red's last goal wins; blue's wins between two players and, against the
// bot, opens the revive offer, after which the bot's count is 0 and play goes on.
// The game never sets the shell's game state.
#include "foundation/utils/singleton.h"
#include "shell/framework/match_link.h"

#include "engine/core/handle.h"
#include "engine/routine/routine.h"

class PenaltyKicksBall;
class PenaltyKicksCameraTurn;
class PenaltyKicksCom;

namespace Brimo {

class PenaltyKicksController : public Tools::Singleton<PenaltyKicksController> {
public:
    static constexpr int kMaxScore = 5;
    static constexpr int kReducedMaxScore = 3;
    static constexpr float kCheckDelay = 1.5f;
    static constexpr const char* kGoalSound = "FollaBig";

    engine::Handle<engine::Object> Player2Input;
    engine::Handle<engine::Object> ComInput;
    engine::Handle<PenaltyKicksCom> bot;
    engine::Handle<PenaltyKicksCameraTurn> cameraTurn;
    engine::Handle<PenaltyKicksBall> ball;
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int difficulty = 0;
    int maxScore = kMaxScore;

    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    // Judges the kick just taken once the ball has had its time.
    void CheckScore();
    void RevivalPlayerRed();
    bool ended() const { return match_.Ended(); }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Check();

    MatchLink match_{"PenaltyKicksController"};
};

} // namespace Brimo
