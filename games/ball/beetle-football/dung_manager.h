#pragma once
// The dung-beetle match: the first goal wins. A goal by the bot opens the revive
// offer; a watched revive puts the ball and the joystick beetles back, clears the
// bot's goal and slows the bot's beetle, as the offer promises.
#include "foundation/utils/mono_singleton.h"
#include "shell/framework/match_link.h"

#include "engine/core/handle.h"

#include <vector>

class DungBall;
class DungCom;
class DungPlayer;

class DungManager : public MonoSingleton<DungManager> {
public:
    engine::Handle<DungCom> dungCom;
    engine::Handle<DungPlayer> dungPlayer; // the blue beetle's stick driver
    engine::Handle<DungBall> ball;
    std::vector<engine::Handle<DungPlayer>> players;
    engine::Handle<engine::Object> blueStick; // shown only when a second player drives
    // Player 1's goals are counted in blueCarScore, player 2's in redCarScore.
    int blueCarScore = 0;
    int redCarScore = 0;

    void UpdateScore(bool isTopPlayer, int score);
    void CheckWin();
    void RevivalPlayerRed();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Brimo::MatchLink match_{"DungManager"};
};
