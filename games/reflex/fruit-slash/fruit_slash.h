#pragma once
// Fruit slash: one item at a time lies between two swordsmen, a fruit or a bomb,
// replaced by a different one every 2 s. A tap on one's own half slashes; the
// first blade to reach an uncut fruit scores and cuts it, a blade on a bomb stuns
// its swordsman for his failure animation and shakes the camera. First to 10 (5)
// wins; there is no revive. Blue is a second person or a bot by level.
//
// The code keeps every time: a slash reaches the item, leaves it and ends at set
// moments, the cut (1 s) and the bomb's turn (0.1 s) end on their own clocks, and
// a player is re-armed and the item cycle restarted from those clocks alone.
#include "shell/framework/brell_controller.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <vector>

namespace engine {
class Object;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

class FDPlayer;

// One item; its picture is what the cut and the bomb's turn move.
class FDFruit : public engine::Component {
public:
    enum class FruitType { Fruit = 0, Bomb = 1 };
    static constexpr float kCutSeconds = 1.0f;
    static constexpr float kBombTurnSeconds = 0.1f;
    static constexpr float kBombTurnDegrees = 30.0f;

    FruitType fruitType = FruitType::Fruit;
    engine::Handle<engine::Object> picture;
    engine::Handle<engine::ParticleSystem> fruitSplash;
    engine::Handle<engine::ParticleSystem> redFailEffect;
    engine::Handle<engine::ParticleSystem> blueFailEffect;
    bool isCut = false;
    bool turnedThisShow = false; // a bomb's turn has already put the next item off
    // A cut or bomb turn is running; `tweenGen` counts kills so waits can tell.
    bool tweening = false;
    int tweenGen = 0;
    glm::vec3 homePosition{0.0f};
    float homeDegrees = 0.0f;

    bool IsFruit() const { return fruitType == FruitType::Fruit; }
    void SetUpData() { isCut = false; }
    void Show();
    void Hide();
    void ResetFruit();
    void KillTween();
};

// The item manager: the current item and the cycle that replaces it.
class FDFruitManager : public engine::Component {
public:
    std::vector<engine::Handle<FDFruit>> fruits;
    int current = -1;
    FDPlayer* currentPlayer = nullptr; // who scored the current fruit
    float delayTime = 2.0f;
    // No cut or bomb turn runs; a fresh fruit is out for the hard bot.
    bool CanChangeFruit = true;
    bool botCanSlash = false;
    std::function<void(FDPlayer&)> OnSaberTouch;
    std::function<void()> ResetFirstPlayer;

    void SetUpData();
    void OnStartGame();
    void ChangeFruit();
    void StopChangeFruit();
    void Restart(float delay);
    bool CycleRunning() const { return static_cast<bool>(changeFruitRoutine_); }
    void OnEndFruitAnim(FDFruit::FruitType type);
    FDFruit* Current() const;
    void BeCut(FDPlayer& player);
    void RotateBomb(FDPlayer& player);
    void StopAll();

private:
    engine::Routine EnumChangeFruit(float delay);
    engine::Routine CutTween(FDFruit* fruit, int gen, glm::vec2 move);
    engine::Routine BombTween(FDFruit* fruit, int gen);
    engine::Routine Shake();
    engine::RoutineId changeFruitRoutine_;
};

// One swordsman.
class FDPlayer : public engine::Component {
public:
    enum class Motion { Idle, Success, Fail };
    static constexpr float kFlashSeconds = 0.25f;
    static constexpr float kRearmWait = 0.01f;

    bool red = true;
    engine::Handle<engine::Object> blade;
    engine::Handle<engine::SpriteRenderer> bladeSprite;
    engine::Handle<engine::SpriteRenderer> body;
    glm::vec4 color{1.0f}; // the blade's flash
    glm::vec4 bladeColour{1.0f};
    float reachAt = 0.1f, leaveAt = 0.2f, successSeconds = 0.35f, failSeconds = 0.9f;
    engine::Handle<FDFruitManager> items;
    std::function<void(FDPlayer&)> OnTap;

    bool canSlash = false;
    bool canEnableSlash = true;
    bool takesTouches = true; // off while the bot drives this side
    Motion motion = Motion::Idle;
    int botState = 0;

    void SetUpData();
    // A finger on this side's half.
    void Touch() {
        if (takesTouches)
            OnClicked();
    }
    void OnClicked();
    void OnStartGame() { canSlash = true; }
    void EnableTap();
    void DisableTap();
    void SlashSuccess() { Slash(Motion::Success); }
    void SlashFail() { Slash(Motion::Fail); }
    void TurnShadowOn();
    void TurnShadowOff();
    void OnEndMove();
    void StartBot();
    void StopBot();
    void StopAll();
    float SwingTime() const { return swingTime_; }

protected:
    void Update() override;

private:
    void Slash(Motion m);
    void Advance(float dt);
    engine::Routine EnableTapRoutine(FDFruit* fruit, bool hadTween, int gen);
    engine::Routine Flash();
    engine::Routine BotEasyRoutine();
    engine::Routine BotMediumRoutine();
    engine::Routine BotHardRoutine();
    engine::RoutineId botRoutine_, flash_;
    float swingTime_ = -1.0f;
};

namespace Brimo {

class FDManager : public BrellController {
public:
    static constexpr const char* kSlash = "Slash";
    static constexpr const char* kSuccess = "Success";
    static constexpr const char* kFail = "Fail";

    engine::Handle<FDFruitManager> fruitManager;
    engine::Handle<FDPlayer> playerRed;
    engine::Handle<FDPlayer> playerBlue;
    FDPlayer* firstPlayer = nullptr;
    int maxScore = 10;
    bool IsBot = false;
    bool IsPlaying = false;

    void SetUpData() override;
    void SetPvPEnviroment() override { IsBot = false; }
    void SetComEnviroment() override;
    void SetWinScoreAndStart() override;
    void SetRestart(int) override {}
    void RevivalPlayerRed() override {}
    void ContinueToPlay() override {}

    void OnStartGame();
    void OnTap(FDPlayer& player);
    void MakeDecision(FDPlayer& player);
    void OnSaberTouchFruit(FDPlayer& player);
    void CheckWin();
    bool Ended() const { return match.Ended(); }
};

} // namespace Brimo
