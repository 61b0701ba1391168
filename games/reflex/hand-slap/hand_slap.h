#pragma once
// Hand slap: two hands lie opposite each other. The attacker's press swings his
// hand across; the defender's press pulls his hand back. A slap that lands scores
// and the roles stay; one that meets a pulled-back hand swaps the roles. First to
// 5 (3) wins. Red attacks first. Presses move the hands from the start, but
// nothing is won before the count ends; once the match has ended, or while the
// revive offer waits, slaps score nothing and the bot waits.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Object;
class ParticleSystem;
} // namespace engine
class HandSlapPlayer;
class HandSlapSystem;

namespace Brimo {

class HandSlapController : public engine::Component {
public:
    static HandSlapController* Instance() { return instance_.get(); }
    int redHandScore = 0;
    int blueHandScore = 0;
    int maxScore = 5;
    engine::Handle<HandSlapPlayer> HandSlapPlayer2;
    engine::Handle<engine::Object> Player2Input;

    void UpdateScore(bool isRedHand, int score);
    void CheckWinLose();
    void RevivalPlayerRed();
    // Slaps count and the bot plays only while this holds.
    bool Open() const;
    bool CountOver() const { return countOver_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetPvPOrCom();
    void StopEverything();

    inline static engine::Handle<HandSlapController> instance_;
    MatchLink match_{"HandSlapController"};
    bool countOver_ = false;
};

} // namespace Brimo

// One hand; the blue one also carries the bot.
class HandSlapPlayer : public engine::Component {
public:
    static constexpr float kMoveAt = 0.05f;  // the swing or pull-back is under way
    static constexpr float kTurnAt = 0.25f;  // the impact test; the hand turns back
    static constexpr float kMoveEnd = 0.45f; // back at rest
    static constexpr float kPressEnd = 0.5f; // the next press is taken
    static constexpr float kSlapSpeed = 40.0f;
    static constexpr float kDodgeSpeed = 60.0f;
    static constexpr float kSlapScale = 0.7f;
    static constexpr float kScaleRate = 0.4f; // per second
    static constexpr const char* kSlapSound = "Slap";

    bool IsMove = false;
    bool isTouch = false;
    bool isSlapTurn = false;
    bool isCom = false;
    float randomTime = 7.0f;
    glm::vec2 DodgePos{0.0f, 0.0f}; // local
    glm::vec2 defaultPos{0.0f, 0.0f};
    glm::vec3 defaultScale{1.0f};
    engine::Handle<engine::Object> AtackInfo;
    engine::Handle<HandSlapPlayer> OtherPlayer;
    engine::Handle<engine::ParticleSystem> slapParticles;
    engine::Handle<HandSlapSystem> System;

    void PointDown();
    void SetTurn(bool value);
    void SetEffect();
    // 2 Hard, 1 Normal, anything else Easy.
    void SetCom(int state);
    void SetStart();
    void ComPointDown();
    void StopPlay();

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr int kOnTop = 10;
    engine::Routine Slap();
    engine::Routine Dodge();
    engine::Routine ComTap();
    void MoveTo(glm::vec2 target, float speed);
    void ScaleTo(glm::vec3 target);

    glm::vec2 tempPos_{0.0f, 0.0f};
    float speed_ = 0.0f;
    glm::vec3 tempScale_{1.0f};
    bool started_ = false;
    bool drawnOnTop_ = false;
};

// The referee: its object carries both hands and leans towards the defender.
class HandSlapSystem : public engine::Component {
public:
    static constexpr float kSwapSeconds = 1.0f;
    static constexpr float kLean = 0.7f;
    static constexpr float kLeanSpeed = 10.0f;

    bool IsPlayer1Turn = true;
    bool IsChange = false;
    engine::Handle<HandSlapPlayer> Player1;
    engine::Handle<HandSlapPlayer> Player2;
    engine::Handle<engine::Object> PausePanel;

    void CheckSlap();
    void SetTurn(bool value);
    void ChangeTurn();
    void RevivalPlayerRed();
    void StopPlay();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Swap();
    void Player1Turn();
    void Player2Turn();

    glm::vec2 tempPos_{0.0f, 0.0f};
};
