#pragma once
// The pull-the-rope match: rounds won by the rope resting past a mark, first to 3
// (2 in the shorter match), a 2 s pause and a fresh count between rounds, and the
// revive after the bot's last round, which makes red's taps pull half as far
// again. It drives the shell's game state itself. Once the match has ended, or
// while the revive offer waits for an answer, nothing moves or scores.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

class PullTheRopeMovingPart;
class PullTheRopePlayer;
class PullTheRopeCom;

namespace Brimo {

class PullTheRopeController : public engine::Component {
public:
    static constexpr float kRoundWait = 2.0f;
    static PullTheRopeController* Instance() { return instance_.get(); }

    engine::Handle<::PullTheRopeMovingPart> PullTheRopeMovingPart;
    engine::Handle<PullTheRopePlayer> PullTheRopePlayer2;
    engine::Handle<::PullTheRopeCom> PullTheRopeCom;
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int maxScore = 3;

    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    void ResetGamePullTheRope();
    void ResetGame();
    void RevivalPlayerRed();
    void SetPvPOrCom();
    void SetPvP();
    void SetCom();
    void OnEndCountdown();
    // Play may move the rope: the match is on and no offer waits.
    bool Open() const { return !match_.Ended() && !match_.OfferUp(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine NextRound();
    void Finish(GamePlayer winner);

    inline static engine::Handle<PullTheRopeController> instance_;
    MatchLink match_{"PullTheRopeController"};
};

} // namespace Brimo
