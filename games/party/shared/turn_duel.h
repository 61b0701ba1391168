#pragma once
// The turn duel shared by the 3D crocodile dentist and the pop-up pirate: the
// system that keeps whose turn it is (red or blue, or red against the bot), the
// turn banners, the camera that turns to the player on turn between two people,
// and the manager that starts the match 3 s after the count is raised.
//
// Touch is one gate, `CanTouch`, written by the start, the turn change, the
// banners and the bot; on top of it a bot's turn and a decided match keep every
// person's touch out.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec2.hpp>

namespace engine {
class Collider;
class Object;
class Rng;
} // namespace engine

// The bot's component; the manager wakes it at its level (1..3, 0 out of range).
class TurnDuelBot : public engine::Component {
public:
    int difficulty = 0;
    // 1 Easy, 2 Normal, 3 Hard from the shell's level 0..2; 0 otherwise.
    static int LevelOf(int botState) { return botState >= 0 && botState <= 2 ? botState + 1 : 0; }
    // One draw over `count` places with the fatal one at `fatal`, at `difficulty`:
    // Easy keeps its draw, Normal throws a fatal draw back once, Hard twice; when
    // `lastIsKept`, Hard keeps a fatal draw at the last place.
    static int Pick(int count, int fatal, int difficulty, bool lastIsKept, engine::Rng& rng);
};

class TurnDuelSystem : public engine::Component {
public:
    static constexpr float kMinTimeScale = 0.15f;

    bool IsPvP = false;
    bool IsRedPlayer = true;
    bool CanTouch = true;
    engine::Handle<engine::Object> CamTrans;
    float CamTime = 1.5f;
    engine::Handle<engine::Object> RedTurnShow, BlueTurnShow;
    engine::Handle<TurnDuelBot> bot;
    // Whether turns still pass once the result is taken (the pirate's jump).
    bool turnsAfterResult = false;

    // Red begins between two people; against the bot a coin decides.
    void StartGame();
    // Passes the turn: banners, then the bot's move or the camera's turn.
    void ChangePlayer();
    // Whether a person's touch is taken now: the gate, the time scale, a person on
    // turn and no result decided.
    bool PeopleMayTouch() const;
    // The result, taken at the press that decides it: the opponent of the player on
    // turn. Every touch is closed from then on; the match ends with it later.
    void Decide();
    bool Decided() const { return winner_ != GamePlayer::None; }
    GamePlayer Winner() const { return winner_; }
    // Ends the match with the decided result.
    void EndMatch();
    // The first collider on the main camera's ray through a screen point.
    engine::Collider* HitUnder(glm::vec2 screen) const;

    Brimo::MatchLink match{"TurnDuelSystem"};

protected:
    // The bot's turn has come.
    virtual void StartBot() = 0;
    void OnDestroy() override;

private:
    void ShowBanners(bool red);
    void TurnCamera(float degrees);

    GamePlayer winner_ = GamePlayer::None;
};

class TurnDuelManager : public engine::Component {
public:
    static constexpr float kStartWait = 3.0f;

    engine::Handle<TurnDuelSystem> system;
    engine::Handle<engine::Object> botObject;

protected:
    void Start() override;
    // Just after the count is raised (the crocodile opens its mouth).
    virtual void Opening() {}

private:
    engine::Routine WaitStart();
};

// A banner's one second: touch closed on every duel, then the banner hides.
class TurnNoti : public engine::Component {
public:
    static constexpr float kShowTime = 1.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine AutoTurnOff();
    void SetCanTouch(bool on);
};
