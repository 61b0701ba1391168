#pragma once
// The knife target match: one continuous exchange from the first frame (the
// countdown is only shown; the knives answer at once), a point for every knife in
// the other player's target, the end at maxscore and, against the bot, the revive
// offer that clears the bot's points.
#include "foundation/utils/singleton.h"
#include "shell/framework/match_link.h"

#include "engine/core/handle.h"

class STKnife;
class STBot;

namespace Brimo {

class STController : public Tools::Singleton<STController> {
public:
    static constexpr int kMaxScore = 10;
    static constexpr int kReducedMaxScore = 5;

    engine::Handle<STKnife> Player1Input; // the red knife
    engine::Handle<STKnife> Player2Input; // the blue knife's touch control
    engine::Handle<STBot> ComInput;       // the blue knife's bot
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int maxscore = kMaxScore;
    int difficulty = 0;
    bool isCom = false;

    void SetPvPOrCom();
    void SetCom();
    void SetPvPEnviroment();
    void SetComEnviroment();
    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    void RevivalPlayerRed();

    const MatchLink& match() const { return match_; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    MatchLink match_{"STController"};
};

} // namespace Brimo
