#pragma once
// Match adapter of the turn-based and round-based games. It raises the full or the
// short countdown, lets the game set its data up at once, sets the sides and the
// scores 3 s (short count: 0.25 s) later and only then starts play; the game
// reports points with UpdateScore and asks for the result with CheckWinLose when a
// round or turn is over. In a bot match with revival the base adds the revive
// handler itself and removes it when destroyed.
//
// A game derives from it and fills:
//   SetUpData()            its data, first of all (a counting-down game sets its
//                          lives here: the scores are set before play starts)
//   SetPvPEnviroment()     two humans
//   SetComEnviroment()     the bot at `difficulty`
//   SetWinScoreAndStart()  play begins (and may set the target)
//   SetRestart(winPlayer)  the next round, when the game calls it
//   RevivalPlayerRed()     back into play after a watched revive video
//   ContinueToPlay()       resume after a respawn (RespawnAndBuffAfterDead)
#include "shell/framework/match_link.h"

#include "foundation/utils/singleton.h"

namespace Brimo {

class BrellController : public Tools::Singleton<BrellController> {
public:
    static constexpr float kFullCountDelay = 3.0f;
    static constexpr float kShortCountDelay = 0.25f;

    int winScore = 0;        // points to win, or lives at start when counting down
    int redPlayerScore = 0;  // P1, red, bottom
    int bluePlayerScore = 0; // P2 or the bot, blue, top
    int difficulty = 0;      // bot strength 0..2, from the manager's botState
    bool isIncreasePoint = true;
    bool isPvP = true;
    int point = 0;                  // +1 counting up, -1 counting down
    bool IsCountDownOnStart = true; // false: the short one-step count
    bool UseRevival = false;
    // A result or the revive offer was given; a revive clears it.
    bool isWin = false;
    MatchLink match{"BrellController"}; // the shell: settings, reports, revive

    // Overridable, in this order. Start raises the count and runs the set-up; a
    // subclass that overrides it calls it.
    void Start() override;
    virtual void SetWinScoreAndStart() = 0;
    virtual void SetUpData() = 0;
    virtual void SetPvPEnviroment() = 0;
    virtual void SetComEnviroment() = 0;
    virtual void SetRestart(int winPlayer) = 0;
    virtual void RevivalPlayerRed() = 0;
    virtual void RespawnAndBuffAfterDead() { ContinueToPlay(); }
    virtual void ContinueToPlay() = 0;

    void SetPvPOrCom();
    void SetPvP();
    void SetCom();
    void SetPoint();
    // Adds score x point, clamps to 0..winScore and reports; decides nothing.
    void UpdateScore(bool isRedPlayer, int score);
    // Decides the round's result at most once (nothing while `isWin`).
    void CheckWinLose();

    void OnDestroy() override;

private:
    engine::Routine SetUpAfterDelay(float seconds);
    void Report(bool red);
    void Revived();
};

} // namespace Brimo
