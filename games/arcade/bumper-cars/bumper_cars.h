#pragma once
// Bumper cars: two cars on a road that scrolls past them. Each barrier hit is a
// penalty; the car at the limit (4, or 2 in the shorter match) loses, red tested
// first; water beside the road or a box loses at once. The road runs up the
// screen: barriers come down from the top, and a car's "ahead" is world +y.
#include "foundation/utils/singleton.h"
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/finger_claim.h"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Rigidbody2D;
class Object;
} // namespace engine

class TrafficJCar;
class TrafficJamBot;

namespace bumper_cars {
inline constexpr const char* kBarrierTag = "Barrier";
inline constexpr const char* kBumpTag = "Palla";
inline constexpr const char* kWaterTag = "Porta";
inline constexpr const char* kBoxTag = "Box";
inline constexpr float kTimeScale = 1.5f;
// The loser of a penalty check, red tested first; none while both are below `limit`.
std::optional<bool> PenaltyLoserIsRed(int red, int blue, int limit);
} // namespace bumper_cars

class TJController : public Tools::Singleton<TJController> {
public:
    static constexpr int kMaxScore = 4;
    static constexpr int kReducedMaxScore = 2;
    static constexpr float kWaitTime = 0.5f; // real seconds before a penalty loss is told
    static constexpr float kStickRadius = 1.5f;
    static constexpr float kMinTouchTimeScale = 0.15f;

    engine::Handle<TrafficJCar> redCar, Player2Input;
    engine::Handle<TrafficJamBot> ComInput;
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int maxscore = kMaxScore;
    int difficulty = 0;

    void UpdateScore(bool isRedPlayer, int score);
    void SetPlayerDead(bool isRedPlayer);
    void EndGame();
    void CarFellIn(bool isRedPlayer);
    Brimo::MatchLink& match() { return match_; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetPvPOrCom();
    void CheckWinLose();
    void Route(engine::FingerClaim& claim, TrafficJCar& car, bool top, bool slowed);
    glm::vec2 ToWorld(glm::vec2 screen) const;

    engine::FingerClaim redFinger_, blueFinger_;
    glm::vec2 redOrigin_{0.0f}, blueOrigin_{0.0f};
    std::optional<bool> pendingLoserRed_;
    float pendingWait_ = 0.0f;
    bool over_ = false;
    Brimo::MatchLink match_{"BumperCars"};
};

// Shrinks a car into the water and then tells its loss.
class CarFall {
public:
    void Begin(engine::Component& car, float scaleTime, float minSize);
    // True once the shrink has run its time.
    bool Step(engine::Component& car, float dt);
    bool running() const { return running_; }

private:
    bool running_ = false;
    float timer_ = 0.0f, scaleTime_ = 0.5f, minSize_ = 0.0f;
    glm::vec2 from_{1.0f};
};

class TrafficJCar : public engine::Component {
public:
    bool isRedPlayer = true;
    bool isTouch = false;
    glm::vec2 joystick{0.0f}; // the floating stick's value, each axis in [-1, 1]
    engine::Handle<engine::Rigidbody2D> rigi;
    float ForceImpact = 12.0f;
    float moveSpeed = 40.0f;
    float scaleTime = 0.5f, minSize = 0.0f;
    bool isDead = false;
    static constexpr float kLimit = 6.6f;

    void PointDown() { isTouch = true; }
    void PointUp() { isTouch = false; }
    void Fall();
    bool falling() const { return fall_.running(); }

protected:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    CarFall fall_;
    bool fallTold_ = false;
};

class TrafficJamBot : public engine::Component {
public:
    int Layer = 0;
    float DistanRay = 0.0f;
    float SpeedBot = 0.0f;
    int hits = 0; // ray slots; hits div 2 pairs are cast
    glm::vec2 direction{0.0f};
    engine::Handle<engine::Rigidbody2D> rigi;

    void SetBot(int botStage);

protected:
    void Awake() override;
    void Update() override;

private:
    void RayCastCheck();
    void CheckBarrier(glm::vec2 hit);
};

class TJSpawnBarrier : public engine::Component {
public:
    float SpawnTimeMin = 1.0f, SpawnTimeMax = 2.0f, TimeDesTroy = 6.0f, posYSpawn = 11.0f;
    float x = 0.0f;
    // Builds barrier template `index` under the spawner at `at`.
    std::function<engine::Object*(engine::Object& parent, int index, glm::vec2 at)> make;
    int templates = 0;

protected:
    void Start() override;

private:
    void Next();
};

class TrafficJLinePath : public engine::Component {
public:
    float moveSpeed = 5.0f;
    static constexpr float kLimit = 20.0f;

protected:
    void Update() override;
};
