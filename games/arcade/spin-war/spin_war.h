#pragma once
// Spin war: two spinning tops on a round stage, each pulled to the centre every
// physics step. Red steers by its stick; blue by a second stick or the bot, which
// chases red while red is inside a square around the centre. Tops that touch are
// thrown outwards in proportion to their distance from the centre; a top that
// leaves the stage scores for the other side and comes back 1.75 s later. First to
// 4 points (2 in the shorter match) wins; the bot's win is offered as a revive,
// after which the bot pushes 1.5 times harder.
#include "games/arcade/shared/spin_war_input.h"

#include "foundation/utils/singleton.h"
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/vec3.hpp>

#include <array>
#include <optional>

namespace engine {
class Rigidbody;
class TrailRenderer;
class ParticleSystem;
} // namespace engine

class SpinWarPlayer;
class SpinWarCom;
class SpinWarEffect;

namespace Brimo {
class SpinWarController;
}

namespace spin_war {
inline constexpr const char* kRedName = "BeyBladeROSSO";
inline constexpr const char* kStageName = "Stage";
inline constexpr const char* kTopTag = "Player";
inline constexpr int kMaxScore = 4;
inline constexpr int kReducedMaxScore = 2;
inline constexpr float kRespawnSeconds = 1.75f;
inline constexpr float kShrinkEvery = 0.01f;
inline constexpr float kClashForce = 200.0f;
inline constexpr float kCentring = 8.0f; // the centring impulse is -position / (8 / power)
inline constexpr float kStickDivisor = 3.5f;
inline constexpr float kRevivePower = 1.5f;
inline constexpr float kReviveWait = 3.0f;

enum class Outcome { None, RedWins, BlueWins };
// Red is examined first.
Outcome Decide(int red, int blue, int maxScore);
// Half the side of the bot's chase square for a level index (0, 1, 2).
float ChaseRange(int state);
// The bot's level index for a shell level: 2 for Hard, 1 for Normal, else 0.
int LevelIndex(int botState);
// The centring impulse of a step at `position`.
glm::vec3 Centring(glm::vec3 position, float power);
// The bot's chase impulse of a step; none while the target lies outside the square.
glm::vec3 Chase(glm::vec3 own, glm::vec3 target, float range, float power);

struct Shrunk {
    glm::vec3 scale;
    bool done;
};
// One shrink step: `change` added, each changing axis held at `to` once it
// reaches it; done when every changing axis stands at `to`.
Shrunk ShrinkStep(glm::vec3 scale, glm::vec3 change, glm::vec3 to);
} // namespace spin_war

// What the two kinds of top share: the body, the trail, the fall and the respawn.
class SpinWarTop : public engine::Component {
public:
    engine::Handle<engine::TrailRenderer> TrailRenderer;
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<Brimo::SpinWarController> controller;
    engine::Handle<SpinWarEffect> effect;
    bool isOutStage = false;
    bool isRedPlayer = false;
    bool isStart = false;
    glm::vec3 defaultPos{0.0f};

    void CallToController();
    void LocalScale(glm::vec3 tempScale, glm::vec3 scaleChange);
    void ScaleTo(glm::vec3 tempScale, glm::vec3 scaleChange) { LocalScale(tempScale, scaleChange); }
    // Off the stage: no more forces, the trail hidden, the shrink, the point.
    void FallOff();

protected:
    void TakeBodyAndSpawn();
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    Brimo::MatchLink& link() { return match_; }

private:
    engine::Routine Shrink(glm::vec3 tempScale, glm::vec3 scaleChange);
    engine::Routine ReSpawn();
    void ShowTrail(bool on);

    engine::RoutineId shrink_{};
    bool shrinking_ = false;
    Brimo::MatchLink match_{"SpinWar"};
};

class SpinWarPlayer : public SpinWarTop {
public:
    engine::Handle<::SpinWarInput> SpinWarInput;

    void SetStart() { isStart = true; }
    void CentripetalForce();
    void JoystickControl();

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override { link().Disconnect(); }
};

class SpinWarCom : public SpinWarTop {
public:
    engine::Handle<engine::Object> Target;
    float range = 0.0f;
    float power = 1.0f;

    void SetCom(int state);
    void SetStart();
    void CentripetalForce();
    void ComControl();
    void RevivalPlayerRed();
    // The revive popup opened: the bot stops pushing.
    void RevivalBotModeShowPopup() { isStart = false; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override { link().Disconnect(); }

private:
    engine::Routine EnumRevivalPlayerRed();
};

namespace Brimo {

class SpinWarController : public Tools::Singleton<SpinWarController> {
public:
    engine::Handle<::SpinWarPlayer> SpinWarPlayer2;
    engine::Handle<::SpinWarCom> SpinWarCom;
    engine::Handle<engine::Object> Player2Touch;
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int maxScore = spin_war::kMaxScore;

    void SetPvPOrCom();
    void SetPvP();
    void SetCom();
    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    void RevivalPlayerRed();
    MatchLink& match() { return match_; }

protected:
    void Start() override;
    void OnDestroy() override { match_.Disconnect(); }

private:
    MatchLink match_{"SpinWar"};
};

} // namespace Brimo

// The clash: a burst and a clang between the two tops.
class SpinWarEffect : public Tools::Singleton<SpinWarEffect> {
public:
    std::array<engine::Handle<engine::Object>, 2> SpinPos;
    engine::Handle<engine::ParticleSystem> ParticleSystem;
    int played = 0;

    void PlayEffect();
};

// Turns its object by a fixed amount every frame (not scaled by the frame time).
class SpinRotate : public engine::Component {
public:
    glm::vec3 Eulers{0.0f};

protected:
    void Update() override;
};
