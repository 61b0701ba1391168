#pragma once
// The eight-ball rules of billiards. Red breaks; the shooter keeps the turn while
// the shot's balance is above zero: +1 for each own ball potted, -10 for an
// opponent's ball or the eight, -20 for a first contact with another kind of ball
// and -20 for the cue ball in a pocket. A ball scores for its owner whoever potted
// it. When the eight drops the shooter wins with seven own balls down, else the
// opponent does. Two players share the cue ball on any turn (only the camera says
// whose turn it is); against the bot red may shoot only on red's turn.
#include "games/ball/billiards/bida_types.h"

#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <vector>

class BidaCom;
class ChangeTurnCamera;
class OtherBallBida;
class PlayerBallBida;

namespace Brimo {

class BidaController : public engine::Component {
public:
    static constexpr int kMaxScore = 8;
    static constexpr int kOwnBall = 1;
    static constexpr int kWrongBall = -10;
    static constexpr int kWrongFirstContact = -20;
    static constexpr int kCueInPocket = -20;
    static constexpr float kLookWait = 0.1f;

    engine::Handle<::BidaCom> BidaCom;
    engine::Handle<PlayerBallBida> playerBall;
    engine::Handle<ChangeTurnCamera> turnCamera;
    engine::Handle<engine::Object> rack; // the object balls sit below it
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    Ball CurrentPlayerBall = Ball::RedBall;
    int changePlayerValue = 0;
    bool isPvP = true;
    std::vector<engine::Handle<OtherBallBida>> otherBallBidas;
    bool BallTouched = false;

    void UpdateScore(Ball kind, bool flag, int score);
    void CheckBall(Ball kind);
    void RevomeBall(OtherBallBida* ball);
    void ChangePlayer();
    void CheckWinLose(bool unused = false);
    void btnContinueOnClick() {}
    void ShowButtonContinue() {}

    // No object ball is rolling.
    bool AllBallsResting() const;
    // The verdict when the eight drops with `shooter` on turn.
    static GamePlayer EightBallWinner(Ball shooter, int redScore, int blueScore);
    bool Ended() const { return match_.Ended(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Decide();

    MatchLink match_{"BidaController"};
};

} // namespace Brimo
