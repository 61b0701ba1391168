#pragma once
// Match adapter of the movement and arcade games whose score is a point race or a
// count of lives. It raises the countdown, sets the match up 1.5 s later (the count
// ends just after), reports every score change to the central manager, decides the
// winner once and, in a bot match, offers the revive popup instead of the bot's win.
//
// A game derives from it and fills:
//   SetWinScoreAndStart()  its own target when it differs from the halved one; play
//   SetPvPEnviroment()     two humans
//   SetComEnviroment()     the bot at `difficulty`; with revival, add the revive
//                          handler with match.OnRevive (it goes with the game).
//                          The handler clears `isWin` and restores the scores,
//                          reporting them.
//   SetRestart(isRed)      the next exchange after a score of that side
//   DoBeforeWin()          optional, just before the result or the revive offer
#include "shell/framework/match_link.h"

#include "foundation/utils/singleton.h"

#include <string>

namespace Brimo {

class ZorvController : public Tools::Singleton<ZorvController> {
public:
    static constexpr float kSetUpDelay = 1.5f;

    int winScore = 0;        // points to win, or lives at start when counting down
    int redPlayerScore = 0;  // P1, red, bottom
    int bluePlayerScore = 0; // P2 or the bot, blue, top
    int difficulty = 0;      // bot strength 0..2, from the manager's botState
    bool isIncreasePoint = true;
    bool isPvP = true;
    int point = 0;                         // +1 counting up, -1 counting down
    bool isWin = false;                    // a result or the revive offer was given
    std::string stringPopupRevivalBotMode; // empty: the same-point offer
    bool UseRevivalBotMode = false;
    MatchLink match{"ZorvController"}; // the shell: settings, reports, revive

    // Overridable, in this order. Start raises the count and schedules the set-up;
    // a subclass that overrides it calls it.
    void Start() override;
    virtual void SetWinScoreAndStart() = 0;
    virtual void SetPvPEnviroment() = 0;
    virtual void SetComEnviroment() = 0;
    virtual void SetRestart(bool isRedPlayer) = 0;
    // Called by the game for every point change: adds score x point, clamps to
    // 0..winScore, reports, checks the result, then SetRestart(isRedPlayer).
    virtual void UpdateScore(bool isRedPlayer, int score, bool isNoti);
    virtual void DoBeforeWin() {}
    // Decides at most once per result (nothing while `isWin`).
    virtual void CheckWinLose();

    // Set-up steps, also callable by a game.
    void SetPvPOrCom();
    void SetPvP();
    void SetCom();
    void SetPoint();
    // Reports the current score of one side (no notice unless `isNoti`).
    void Report(bool red, bool isNoti);

    void OnDestroy() override;

private:
    engine::Routine SetUpAfterDelay();
};

} // namespace Brimo
