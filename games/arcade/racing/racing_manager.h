#pragma once
// Racing: two cars race laps of a top-down track, first to 10 laps (5 in the
// shorter match). Against the bot the blue car drives a waypoint loop, and the
// bot's win is offered as a revive that clears only its laps.
//
// Both cars notice a lap the same way: the score notice comes with every third
// lap (3, 6, 9) whichever car drove it.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

class RacingCarCom;
class RacingCarPlayer;

namespace racing {
inline constexpr int kMaxScore = 10;
inline constexpr int kReducedMaxScore = 5;
// Whether a lap count carries the score notice.
bool LapNoticed(int laps);
} // namespace racing

namespace Brimo {

class RacingCarManager : public engine::Component {
public:
    engine::Handle<RacingCarCom> racingCarCom;       // the blue car's bot
    engine::Handle<RacingCarPlayer> racingCarPlayer; // the blue car's stick
    engine::Handle<engine::Object> blueStick;        // hidden against the bot
    int blueCarScore = 0;                            // the red car's laps (P1)
    int redCarScore = 0;                             // the blue car's laps (P2)
    int maxScore = racing::kMaxScore;

    // Set: adds to the red car's laps and reports P1; clear: the blue car's, P2.
    void UpdateScore(bool isTopPlayer, int score);
    void CheckWin();
    void RevivalPlayerRed();
    void SetPvPOrCom();
    void SetPvP();
    void SetCom();
    MatchLink& match() { return match_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    MatchLink match_{"Racing"};
};

} // namespace Brimo
