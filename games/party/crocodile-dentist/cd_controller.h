#pragma once
// The match adapter of the 2D crocodile dentist on the arcade base, in its lives
// mode: the players press teeth in turn, a safe tooth passes the turn and the dead
// one bites, which ends the match for the opponent of the biter whatever number
// of lives was authored. Against the bot, red plays first and the bot may avoid
// the dead tooth a number of times per match (6, 9, 12 by level).
#include "shell/framework/zorv_controller.h"

#include "engine/core/handle.h"

#include <vector>

namespace engine {
class Object;
class Rng;
class SpriteRenderer;
} // namespace engine
class CDTooth;
class CDTouchSystem;

namespace Brimo {

class CDController : public ZorvController {
public:
    // The turn change, step by step (2.5 s in all).
    static constexpr float kTurnNotice = 0.8f;
    static constexpr float kTurnCamera = 0.5f;
    static constexpr float kTurnTouch = 0.5f;
    static constexpr float kTurnAllow = 0.7f;
    // The bot's turn: it picks after 1 s and its touch closes for 3 s more.
    static constexpr float kBotThink = 1.0f;
    static constexpr float kBotHold = 3.0f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kResultDelay = 1.0f;

    std::vector<engine::Handle<CDTooth>> tooths; // still in play
    GamePlayer gamePlayer = GamePlayer::P1;      // on turn
    bool com = false;
    int change = 0; // the bot's dead draws it may still throw back
    engine::Handle<CDTouchSystem> touchSystem;
    engine::Handle<engine::Object> openMouth, closeMouth, BG;
    engine::Handle<engine::SpriteRenderer> IMG; // the darkening overlay
    float darkAlpha = 0.8f;
    float RotationTime = 0.03f;
    float joltDegrees = 6.5f;

    // The bot's avoidance budget at a level 0..2.
    static int BudgetFor(int difficulty) { return difficulty * 3 + 6; }
    // The bot's draw over `count` teeth with the dead one at `dead`: a dead draw is
    // thrown back while `budget` lasts (each costs one), else kept.
    static int PickTooth(int count, int dead, int& budget, engine::Rng& rng);

    void SetWinScoreAndStart() override;
    void SetPvPEnviroment() override;
    void SetComEnviroment() override;
    void SetRestart(bool) override {}

    void LosePlayer(bool isDead, CDTooth& tooth);
    void ComPlay();
    // Whether the person on turn may press now (no turn change, no bite, the count
    // over, and not the bot's turn).
    bool HumanMayPress() const;
    bool Bitten() const { return bitten_; }
    // Who pressed the dead tooth; None before the bite.
    GamePlayer Biter() const { return biter_; }

private:
    engine::Routine ShowTurn();
    engine::Routine Bot();
    engine::Routine DoAfterClose();
    engine::Routine ChangColorToDark();
    void SetTouchEnabled(bool on);

    int showTurns_ = 0; // turn changes running
    bool botTurn_ = false;
    bool bitten_ = false;
    GamePlayer biter_ = GamePlayer::None;
};

} // namespace Brimo
