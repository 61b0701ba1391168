#pragma once
// The crab-volley match: who drives the top crab, the points of each floor, first
// to 10 (5 in the shorter match) wins. There is no revive, and the game never sets
// the shell's game state: the rally runs from the serve to the last point.
#include "foundation/utils/mono_singleton.h"
#include "shell/framework/match_link.h"

#include "engine/core/handle.h"

class CrabbyCom;
class CrabbyBlueInput;
class CrabbyPlayer;

class CrabbyVolleyManager : public MonoSingleton<CrabbyVolleyManager> {
public:
    static constexpr int kMaxScore = 10;
    static constexpr int kReducedMaxScore = 5;

    engine::Handle<CrabbyCom> crabbyCom;
    engine::Handle<CrabbyBlueInput> inputCom;
    engine::Handle<CrabbyPlayer> crabbyPlayer;
    int redCarScore = 0;
    int blueCarScore = 0;
    int maxScore = kMaxScore;

    void UpdateScore(bool isTopPlayer, int score);
    void CheckWin();
    bool ended() const { return match_.Ended(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Brimo::MatchLink match_{"CrabbyVolleyManager"};
};
