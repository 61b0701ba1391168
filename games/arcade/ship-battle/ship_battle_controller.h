#pragma once
// The ship battle match and its touch router: health 20 each (10 in the shorter
// match), one finger per ship, each on its own half; a ball in a board costs its
// owner a point; both at exactly 0 is a draw. Against the bot red's defeat offers a
// revive to the match's own full health, and while that offer is open the match
// cannot end.
#include "foundation/utils/singleton.h"
#include "shell/framework/match_link.h"

#include "engine/core/handle.h"
#include "engine/input/finger_claim.h"

#include <glm/vec2.hpp>

class ShipBattlePlayer;
class ShipBattleBot;

class ShipBattleController : public Tools::Singleton<ShipBattleController> {
public:
    static constexpr int kHealth = 20;
    static constexpr int kReducedHealth = 10;
    static constexpr float kMinTouchTimeScale = 0.15f;
    static constexpr float kTouchY = 8.0f;

    engine::Handle<ShipBattlePlayer> redShip, blueShip;
    engine::Handle<ShipBattleBot> aIShip;
    glm::vec2 posTouch{0.0f, kTouchY};
    int redScore = kHealth;
    int blueScore = kHealth;
    int maxHealth = kHealth;
    bool isPvP = true;

    void SetPvPOrCom();
    void SetPvP();
    void SetCom();
    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    void RevivalPlayerRed();

    Brimo::MatchLink& match() { return match_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Route(engine::FingerClaim& claim, ShipBattlePlayer& ship, bool top, bool slowed);
    glm::vec2 ToWorld(glm::vec2 screen) const;

    engine::FingerClaim redFinger_, blueFinger_;
    Brimo::MatchLink match_{"ShipBattleController"};
};
