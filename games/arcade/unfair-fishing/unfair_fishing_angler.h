#pragma once
// One angler of the fishing duel and his parts: the hook (thrown by a swipe,
// landed, reeled home, shaken by the jellyfish), the line drawn from the rod tip,
// the touch zone on his own half, the net and, for blue, the bot.
#include "shell/types.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/gestures.h"
#include "engine/routine/routine.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class LineRenderer;
class Collider;
} // namespace engine

class UnfairFishingPlayer;
class UnfairFishingFilo;

// Plays the game's sound `name` unless it is playing already.
void UnfairFishingPlayOnce(const std::string& name);

class UnfairFishingAmo : public engine::Component {
public:
    enum class AmoState { IDLE = 0, THROWING = 1, CATCHING = 2, SHAKING = 3 };
    static constexpr const char* kTag = "Player";
    // Per unit of swipe the red hook drifts twice as far sideways and flies five
    // times as far as the blue one: the duel is unfair on purpose.
    static constexpr float kRedDriftFactor = 0.02f;
    static constexpr float kBlueDriftFactor = 0.01f;
    static constexpr float kRedReachFactor = 0.5f;
    static constexpr float kBlueReachFactor = 0.1f;

    engine::Handle<UnfairFishingPlayer> unfairFishingPlayer, unfairFishingPlayerOpponent;
    engine::Handle<UnfairFishingFilo> filo;
    GamePlayer gamePlayer = GamePlayer::P1;
    float speedThrowAmo = 50.0f;
    float rangeLimitX = 6.84f;
    float timeForShaking = 1.5f;
    std::function<void()> OnShaking;
    std::function<void(AmoState)> OnAmoStateChanged;
    AmoState amoState = AmoState::IDLE;

    void SetUp(UnfairFishingPlayer& player);
    void ThrowAmo(float xScreenDelta, float yScreenDelta);
    void OnShakingFunc();
    void OnAmoStateChangedFunc(AmoState state) { amoState = state; }
    AmoState GetAmoState() const { return amoState; }
    bool Throwing() const { return throwing_; }
    bool Shaking() const { return shaking_; }
    // Where a throw of (xScreenDelta, yScreenDelta) from `start` aims, and the
    // landing margin; `opponentHead` is the opponent's HeadRete.
    static glm::vec3 ThrowTarget(GamePlayer side, glm::vec3 start, glm::vec3 opponentHead,
                                 float& xScreenDelta, float yScreenDelta, float& margin);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ThrowRoutine(float xScreenDelta, float yScreenDelta);
    engine::Routine ShakeRoutine();
    void Announce(AmoState state);
    void Redraw();

    bool throwing_ = false;
    bool shaking_ = false;
    int throwCount_ = 0; // throws started so far; a shake keeps the count it began with
};

class UnfairFishingFilo : public engine::Component {
public:
    std::function<void(glm::vec3)> OnFiloDrawing;
    engine::Handle<UnfairFishingPlayer> unfairFishingPlayer;
    engine::Handle<UnfairFishingAmo> unfairFishingAmo;
    engine::Handle<engine::LineRenderer> lineRenderer;
    GamePlayer gamePlayer = GamePlayer::P1;
    glm::vec3 headPosition{0.0f};
    float curveMultiplier = 3.0f;

    void SetUp(UnfairFishingPlayer& player);
    void OnFiloDrawingFunc(glm::vec3 p);
    static glm::vec3 CalculateBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2,
                                          glm::vec3 p3);

protected:
    void Awake() override;
    void OnDestroy() override;
};

class UnfairFishing_Rete : public engine::Component {
public:
    static constexpr const char* kTag = "Score";
    engine::Handle<UnfairFishingPlayer> unfairFishingPlayer;
    GamePlayer gamePlayer = GamePlayer::P1;
    void SetUp(UnfairFishingPlayer& player);
};

class UnfairFishingTriggerTouchable : public engine::Component {
public:
    engine::Handle<UnfairFishingPlayer> unfairFishingPlayer;
    engine::Handle<UnfairFishingAmo> unfairFishingAmo;
    engine::Handle<UnfairFishingFilo> filo;
    engine::Handle<engine::Collider> colliderTrigger;
    GamePlayer gamePlayer = GamePlayer::P1;
    float speedMoveAmo = 1.0f;
    glm::vec3 initialPositionAmo{0.0f};
    float distance = 0.2f;
    bool isDraging = false;
    int dragFinger = -1;
    glm::vec2 initialTouchPosition{0.0f};
    float timeSwipe = 1.0f;
    float currentTimeSwipe = 0.0f;
    bool isAllowSwipe = false;
    // World units per reel second at speedMoveAmo 1.
    static constexpr float kReelSpeed = 5.0f;
    static constexpr float kSnap = 0.5f;

    void SetUp(UnfairFishingPlayer& player, bool isPvsP);
    // Finger handlers, screen pixels.
    void FingerDown(int finger, glm::vec2 screen);
    void FingerUpdate(int finger, glm::vec2 screen);
    void FingerUp(int finger, glm::vec2 screen);
    void EndSwipe(glm::vec3 release);
    void OnTouchUpdate(glm::vec3 point);
    bool HitsZone(glm::vec2 screen) const;

protected:
    void Update() override;

private:
    glm::vec3 WorldOf(glm::vec2 screen) const;
    engine::Gestures gestures_;
    bool listening_ = false;
};

class UnfairFishingBot : public engine::Component {
public:
    static constexpr const char* kFishLayerName = "BollaPiccola";
    float difficulty = 1.0f;
    engine::Handle<engine::Object> BotRaycastPoint;
    engine::Handle<UnfairFishingTriggerTouchable> triggerTouchable;
    engine::Handle<UnfairFishingAmo> amo;
    engine::Handle<UnfairFishingFilo> filo;
    glm::vec3 home{0.0f};
    float speedMoveAmo = 0.25f;
    float rangeXMoveAmo = 2.5f;
    float rangeCheckCollider = 0.5f;
    bool isMovingRight = true;
    int fishLayer = 8; // the layer named kFishLayerName

    void SetUp(UnfairFishingPlayer& player);
    void SetUpDifficulty();
    void AIMovingAmo(float dt);
    // How many fish colliders the level wants around the ray's hit before a throw.
    bool WantsThrow(int collidersNearHit) const {
        return static_cast<float>(collidersNearHit) >= difficulty;
    }

protected:
    void FixedUpdate() override;

private:
    engine::Routine DelayedDifficulty();
};

class UnfairFishingPlayer : public engine::Component {
public:
    GamePlayer gamePlayer = GamePlayer::P1;
    engine::Handle<UnfairFishingTriggerTouchable> triggerTouchable;
    engine::Handle<UnfairFishingAmo> Amo;
    engine::Handle<UnfairFishingFilo> Filo;
    engine::Handle<UnfairFishing_Rete> Rete;
    engine::Handle<engine::Object> HeadRete;
    engine::Handle<UnfairFishingBot> unfairFishingBot;
    std::string pullSound;

    void SetUp(bool isPvsP);
    void ShowBot(bool isPvsP, float difficulty);
    void PlayAudioPull();
};
