#pragma once
// Ghost attack: a last-one-standing chase in a small 3D arena. Every character is
// a person or a ghost; a ghost that bumps into a person turns it into a ghost.
// Red and blue (or the bot) each steer one character with a stick, beside the
// computer-driven characters. The match is decided when one person is left: a
// human alone wins, a computer-driven one alone is a draw (two players), and in a
// bot match anything but red alone is offered as the revive. Nothing is scored.
#include "foundation/utils/singleton.h"
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Animator;
class Rigidbody;
namespace ui {
class Joystick;
}
} // namespace engine

class GhostAttackPlayer;

namespace Brimo {
class GhostAttackGameManager;
}

namespace ghost_attack {
inline constexpr const char* kCharacterTag = "Player";
inline constexpr const char* kAttackSound = "Ghostattack";
inline constexpr float kStartDelay = 3.0f;
inline constexpr float kRevivalSpeed = 1.5f;
inline constexpr float kDeathSeconds = 2.0f;
inline constexpr float kGhostRetarget = 10.0f;
inline constexpr float kPersonRetarget = 5.0f;
inline constexpr float kTurnShare = 0.1f; // a person turns a tenth of the way a step
inline constexpr float kJitter = 2.0f;    // of a person's aim, either way on x and z

enum class Verdict { None, RedWins, BlueWins, Draw, Revive };
struct Decision {
    Verdict verdict = Verdict::None;
    bool showSkip = false;
};
// `ghosts` of the `bots` computer-driven characters (blue among them in a bot
// match) are ghosts. Decided when one person is left.
Decision Decide(bool redGhost, bool blueGhost, int ghosts, int bots, bool twoPlayers);
// The ghosts' speed factor of a bot level (0.8, 1.0, 1.3 authored).
float LevelSpeed(const std::array<float, 3>& speeds, int botState);
// Where a person heads: from its own position towards the ghost's, off by the jitter.
glm::vec3 PersonAim(glm::vec3 own, glm::vec3 ghost, float jitter);
} // namespace ghost_attack

class GhostAttackPlayer : public engine::Component {
public:
    enum class PlayerType { Player1 = 0, Player2 = 1, Bot = 2 };
    enum class GhostPlayerState { Person = 0, Ghost = 1 };

    engine::Handle<engine::ui::Joystick> RedVariableJoystick, BlueVariableJoystick;
    float difficulty = 1.0f;
    PlayerType PlayerTypeChoose = PlayerType::Bot;
    GhostPlayerState PlayerState = GhostPlayerState::Person;
    engine::Handle<GhostAttackPlayer> EnemyTarget;
    engine::Handle<engine::Animator> AnimatorPerson, AnimatorGhost;
    engine::Handle<engine::Object> PersonModel, GhostModel;
    engine::Handle<engine::Object> Facing; // turns both models; the body never turns
    std::vector<engine::Handle<GhostAttackPlayer>> OtherPlayer;
    engine::Handle<Brimo::GhostAttackGameManager> GhostAttackGameManager;
    engine::Handle<engine::Rigidbody> rb;
    bool IsDead = false;
    bool IsStart = false;
    float timeToFindNewTarget = ghost_attack::kGhostRetarget;
    float timePersonToFindNewTarget = ghost_attack::kPersonRetarget;
    float inscreaseSpeed = 1.0f;
    glm::vec3 defaultPos{0.0f};
    glm::vec2 bounds{100.0f};     // half extents the character keeps within
    glm::vec4 personColour{1.0f}; // the death copy's colour

    void SetGhostPlayerState(GhostPlayerState state);
    void CheckAlive();
    void RevivalPlayerRed();
    void ResetPos();
    bool human() const { return PlayerTypeChoose != PlayerType::Bot; }
    glm::quat facing() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void HumanMovement(float t);
    void AIPersonMovement(float t);
    void AIGhostMovement(float t);
    void Step(glm::vec3 delta, glm::quat facing);
    void ShowModel(bool ghost);

    Brimo::MatchLink match_{"GhostAttack"};
};

namespace Brimo {

class GhostAttackSystem : public engine::Component {
public:
    engine::Handle<Brimo::GhostAttackGameManager> GhostAttackGameManager;
    void StartGame();
};

class GhostAttackGameManager : public Tools::Singleton<GhostAttackGameManager> {
public:
    engine::Handle<Brimo::GhostAttackSystem> GhostAttackSystem;
    engine::Handle<GhostAttackPlayer> Player1, Player2;
    std::vector<engine::Handle<GhostAttackPlayer>> BotPlayers;
    engine::Handle<engine::Object> SkipToEndButton;
    std::array<float, 3> levelSpeeds{0.8f, 1.0f, 1.3f};
    // Builds the person model of a character (the death copy) under `parent`.
    std::function<engine::Object*(engine::Object& parent, const GhostAttackPlayer& victim)>
        makeDeathCopy;

    // The decision over every character as it stands now.
    void Decide();
    void SkipToEnd() { match_.End(GamePlayer::Peace); }
    void DeathAnimation(const GhostAttackPlayer& victim);
    MatchLink& match() { return match_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { match_.Disconnect(); }

private:
    MatchLink match_{"GhostAttack"};
};

} // namespace Brimo

// Holds the manager for what the scene binds to it; no behaviour of its own.
class GhostAttackEvent : public engine::Component {
public:
    engine::Handle<Brimo::GhostAttackGameManager> GhostAttackGameManager;
};
