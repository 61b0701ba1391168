#pragma once
// Piranha rush: two fish swim against a river's current, which carries them to the
// left while barriers drift down toward them. Each fish has health (20, or 10 in
// the shorter match); a hazard or the left edge costs one. The fish whose health
// first runs out loses, red tested first; against the bot red's loss is offered
// as a revive, which gives red its full health back (the match's own maximum).
// Health on the bar never shows below zero.
#include "games/ball/bowling/bowling_input.h"

#include "foundation/utils/singleton.h"
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/joystick.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace engine {
class Object;
class Rigidbody2D;
class Collider2D;
} // namespace engine

class PiranhaRushBot;
class PiranhaRushPlayer;

namespace piranha {
inline constexpr const char* kRedFish = "PesceSottacqua";
inline constexpr const char* kBlueFish = "PesceSottacquaBlu";
inline constexpr const char* kHazardTag = "TestaSerpente";
inline constexpr const char* kDriftTag = "Palla";
inline constexpr int kHealth = 20;
inline constexpr int kReducedHealth = 10;
inline constexpr float kMinX = -7.0f;
inline constexpr float kMaxX = 8.0f;
// A fish's x kept between the river's bounds.
float LimitX(float x);
// The health a hit leaves, never below zero.
int AfterHit(int health, int hit);
} // namespace piranha

namespace Brimo {

class PiranhaRushController : public Tools::Singleton<PiranhaRushController> {
public:
    static constexpr float kStartDelay = 1.5f;

    engine::Handle<::PiranhaRushBot> PiranhaRushBot;
    engine::Handle<PiranhaRushPlayer> PiranhaRushPlayer2;
    engine::Handle<PiranhaRushPlayer> redFish;
    engine::Handle<engine::Object> CanvasJoystick;
    engine::Handle<engine::Object> blueStick; // hidden against the bot
    int redHealth = piranha::kHealth;
    int blueHealth = piranha::kHealth;
    int maxHealth = piranha::kHealth; // the match's own full health
    bool isEnd = false;

    void UpdateScore(bool isRedPiranha, int score);
    void RevivalPlayerRed();
    MatchLink& match() { return match_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetUp();
    void Decide();
    MatchLink match_{"PiranhaRush"};
};

} // namespace Brimo

class PiranhaRushPlayer : public engine::Component {
public:
    float moveSpeed = 1.5f; // the current's drift
    float speed = 36000.0f;
    float rotateSpeed = 360.0f;
    engine::Handle<engine::ui::Joystick> joystick;
    engine::Handle<engine::Rigidbody2D> rigi;
    engine::Handle<Brimo::PiranhaRushController> controller;
    bool isRedPlayer = true;
    bool isPlaying = false;

    void limitX();

protected:
    void Start() override;
    void Update() override;
    // Contacts reach the fish while this is off, so the bot's fish is hurt too.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

// The stick of a fish as the bowling lane's input: x in x, y in z.
class PiranhaRushInput : public BowlingInput {
public:
    engine::Handle<engine::ui::Joystick> fixedJoystick;
    virtual glm::vec3 GetValueJoystick();
};

class PiranhaRushBot : public PiranhaRushInput {
public:
    engine::Handle<engine::Rigidbody2D> rigi;
    float DistanRay = 0.0f;
    float DistanRayFish = 0.0f;
    float SpeedBot = 0.0f;
    float LerpBot = 0.0f;
    int Layer = 0;
    engine::Handle<engine::Object> rayCastPos;
    float sideSensorPos = 0.0f;
    glm::vec2 direction{0.0f};
    int buffer = 0; // probe slots: 8, 14 or 18 once set

    // Easy 1, Normal 2, Hard 3; anything else leaves the bot unset.
    void SetBot(int botStage);
    glm::vec3 GetValueJoystick() override;
    void limitX();

    void Start() override;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void LaneProbes();
    void SteerToward(glm::vec2 lane);
    void HeadingProbes();
};

class Corallo : public engine::Component {
public:
    float moveSpeed = 3.0f;
    void reSetPos() {}

protected:
    void Update() override;
};

class SpawnCorallo : public engine::Component {
public:
    int templates = 0; // how many barrier templates `make` can build
    std::function<engine::Object*(engine::Object& parent, int index, glm::vec2 at)> make;
    float TimeDesTroy = 14.0f;
    float SpawnTimeMin = 1.6f, SpawnTimeMax = 3.2f;
    float posYSpawn = 0.0f;

protected:
    void Start() override;

private:
    void Next();
};

// The left edge: a fish reaching it loses one health; drift ("Palla") is taken off.
class PiranhaLeft : public engine::Component {
public:
    engine::Handle<Brimo::PiranhaRushController> controller;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
