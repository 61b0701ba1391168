#pragma once
// Flappy jump: a split-screen flying duel. Each player has his half of the screen
// with its own camera, bird, scrolling background and row of hoops. A tap on one's
// half flaps one's bird and speeds its flight; a bird that drops through a hoop
// from above scores 1 and the hoop fades; one touching the hoop's zone from below
// spoils it for 3 s. A background that has scrolled its length starts again with
// new hoops. First to 10 (5) wins. The bot flies blue in bursts of flaps.
//
// While the revive offer is open, a notice has slowed time, or after the end,
// nothing scores and the bot waits; the end stops every routine of the game.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class BoxCollider2D;
class Camera;
class Collider2D;
class Object;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
} // namespace engine
class FlappyJumpBackground;
class FlappyJumpBirdBall;
class FlappyJumpBirdBall_Wings;
class FlappyJumpBot;
class FlappyJumpCamerasManager;
class FlappyJumpFloor;
class FlappyJumpHoop;
class FlappyJumpHoop_ScoreTrigger;
class FlappyJumpPlayer;
class FlappyJumpTouchArea;

inline constexpr int kCreepRedLayer = 10;
inline constexpr int kCreepBlueLayer = 11;

class FlappyJumpGameController : public engine::Component {
public:
    static constexpr float kCheckDelay = 0.5f;
    static FlappyJumpGameController* Instance() { return instance_.get(); }
    engine::Handle<FlappyJumpPlayer> RedPlayer, BluePlayer;
    engine::Handle<FlappyJumpCamerasManager> flappyJumpCamerasManager;
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int maxScore = 10;
    engine::Event<> OnStartingGame;

    void StartGame();
    void UpdateScore(GamePlayer player, int score);
    void CheckWinLose();
    void RevivalPlayerRed();
    // Nothing scores and the bot waits: the end, the revive offer, a slowed notice.
    bool Holding() const;
    bool started() const { return started_; }
    bool stopped() const { return stopped_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetPvPOrCom();
    void StopEverything();
    engine::Routine CheckLater();

    inline static engine::Handle<FlappyJumpGameController> instance_;
    Brimo::MatchLink match_{"FlappyJumpGameController"};
    bool started_ = false;
    bool stopped_ = false;
    bool checkPending_ = false;
};

// One half of the screen: its camera rides on this object with the background,
// touch area and floor, following the bird along x.
class FlappyJumpPlayer : public engine::Component {
public:
    GamePlayer gamePlayer = GamePlayer::P1;
    std::string flappyJumpBirdBallTemplate, flappyJumpHoopTemplate;
    engine::Handle<engine::Object> birdBallSpawnPoint;
    engine::Handle<FlappyJumpBot> flappyJumpBot;
    glm::vec4 HoopColor{1.0f};
    std::vector<engine::Handle<engine::Object>> hoopSpawnPoints;
    engine::Handle<FlappyJumpBirdBall> birdBall;
    engine::Handle<FlappyJumpBackground> flappyJumpBackground;
    engine::Handle<FlappyJumpTouchArea> flappyJumpTouchArea;
    engine::Handle<FlappyJumpFloor> flappyJumpFloor;
    engine::Handle<engine::Camera> playerCamera;
    engine::Handle<FlappyJumpCamerasManager> flappyJumpCamerasManager;
    float defaultSpeed = 1.5f, minSpeed = 1.0f, maxSpeed = 3.0f;
    glm::vec2 hoopJitter{-1.6f, 1.6f}; // first heights about the spawn points
    engine::Event<float> OnChangeMovingSpeed;
    engine::Event<> OnChangeHoop;
    engine::Event<FlappyJumpHoop*> OnDisableHoop;

    float MovingSpeed() const { return movingSpeed_; }
    void SetMovingSpeed(float v);
    void SetUp(bool isPvsP);
    void ShowBot(bool isPvsP);
    int layer() const { return gamePlayer == GamePlayer::P1 ? kCreepRedLayer : kCreepBlueLayer; }
    std::vector<FlappyJumpHoop*> Hoops() const;

private:
    float movingSpeed_ = 0.0f;
};

class FlappyJumpBirdBall : public engine::Component {
public:
    engine::Handle<FlappyJumpPlayer> flappyJumpPlayer;
    engine::Handle<FlappyJumpBirdBall_Wings> flappyJumpBirdBall_Wings;
    engine::Handle<engine::TrailRenderer> trailRenderer;
    GamePlayer gamePlayer = GamePlayer::P1;
    float defaultGravityScale = 1.0f;
    float ballSpeed = 0.0f;
    float jumpSpeed = 5.0f;
    float minX = -100.0f, maxX = 100.0f;
    float maxAngularSpeed = 360.0f;
    float birdSpawnPointX = 0.0f;
    float timeToShow = 0.5f;
    glm::vec3 showScale{2.0f, 2.0f, 2.0f};
    float limitMaxVelocityY = 10.0f;
    bool shown = false;

    void SetUp(FlappyJumpPlayer& player);
    void Jump();
    float GetRigidbodySpeedX() const;
    void ChangeMovingSpeed(float speed) { ballSpeed = speed; }
    engine::Rigidbody2D* body() const;
    // Keeps the wrap, the spin limit and the camera on the bird.
    void Follow();

protected:
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    engine::Routine EnumShowing();
    glm::vec2 vectorUp_{0.0f}, vectorRight_{0.0f};
    bool trailOffOneFrame_ = false;
};

class FlappyJumpBirdBall_Wings : public engine::Component {
public:
    engine::Handle<FlappyJumpBirdBall> flappyJumpBirdBall;
    bool isShowing = false;
    float timeWings = 0.1f;
    glm::vec3 targetRotation{0.0f, 0.0f, 45.0f}, defaultRotation{0.0f};
    bool flapping = false;

    void ShowWings();
    void Flap();

protected:
    void LateUpdate() override;

private:
    engine::Routine EnumWings();
};

class FlappyJumpBackground : public engine::Component {
public:
    engine::Handle<FlappyJumpPlayer> flappyJumpPlayer;
    glm::vec3 startLocalPosition{15.0f, 0.0f, 10.0f};
    glm::vec3 endLocalScale{-15.0f, 0.0f, 10.0f}; // its x ends the scroll
    float speed = 0.0f;
    bool moving = false;

    void SetUp(FlappyJumpPlayer& player);
    void StartGame() { moving = true; }
    void ChangeMovingSpeed(float s) { speed = s; }
    void MoveBackground(float dt);

protected:
    void Update() override;
};

class FlappyJumpHoop : public engine::Component {
public:
    engine::Handle<FlappyJumpPlayer> flappyJumpPlayer;
    engine::Handle<engine::Object> sprites;
    engine::Handle<engine::SpriteRenderer> backSprite, frontSprite;
    engine::Handle<FlappyJumpHoop_ScoreTrigger> flappyJumpHoop_ScoreTrigger;
    float minRangeRotation = -10.0f, maxRangeRotation = 20.0f;
    glm::vec2 heights{-1.3f, 1.6f}; // the range ChangeHoop draws from
    engine::Handle<engine::ParticleSystem> particleCollect;
    glm::vec3 showingScale{1.1f, 1.1f, 1.1f}, hidingScale{1.5f, 1.5f, 1.5f};
    float timeDisableHoop = 1.0f;
    bool fading = false;

    void SetUp(FlappyJumpPlayer& player);
    void randomRotation();
    void ChangeHoop();
    void OnDisableHoop(FlappyJumpHoop* hoop);
    void SetColliders(bool on);

private:
    engine::Routine EnumDisableHoop();
    engine::RoutineId fade_{};
};

class FlappyJumpHoop_ScoreTrigger : public engine::Component {
public:
    static constexpr float kSpoilSeconds = 3.0f;
    engine::Handle<FlappyJumpHoop> flappyJumpHoop;
    GamePlayer gamePlayer = GamePlayer::P1;
    bool hassTriggeredPlayerFromBellow = false;

    void SetUp(FlappyJumpHoop& hoop, GamePlayer player);
    void ResetHassTriggeredPlayerFromBellow() { hassTriggeredPlayerFromBellow = false; }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void Score();
    engine::Routine Spoil();
    bool pending_ = false; // came in from above and has not scored yet
};

// A player's tap zone: a box over his view, read through his own camera.
class FlappyJumpTouchArea : public engine::Component {
public:
    engine::Handle<FlappyJumpPlayer> flappyJumpPlayer;
    engine::Handle<engine::BoxCollider2D> boxCollider2D;
    bool touchOn = true;

    void SetUp(FlappyJumpPlayer& player);
    void EnableTouchArea(bool on) { touchOn = on; }
    // The tap at a screen point, if it lands on this area.
    bool Tap(glm::vec2 screen);

protected:
    void Update() override;
};

class FlappyJumpBot : public engine::Component {
public:
    struct Pace {
        float waitTimeToJump;
        float timeAI;
    };
    static constexpr Pace kPaces[3] = {{0.35f, 3.0f}, {0.3f, 2.5f}, {0.25f, 2.0f}};
    engine::Handle<FlappyJumpPlayer> flappyJumpPlayer;
    float timeAI = 3.0f;
    float waitTimeToJump = 0.75f;
    int jumpCount = 5;
    int flaps = 0; // flaps so far (tests follow the bursts)

    void SetUp(FlappyJumpPlayer& player, int level);
    void StartGame();

private:
    engine::Routine AIMove();
    bool running_ = false;
};

class FlappyJumpCamerasManager : public engine::Component {
public:
    engine::Handle<FlappyJumpPlayer> RedPlayer, BluePlayer;
    engine::Handle<engine::Camera> RedCamera, BlueCamera;
    void SetUp(FlappyJumpPlayer& red, FlappyJumpPlayer& blue);
};

class FlappyJumpFloor : public engine::Component {
public:
    engine::Handle<FlappyJumpPlayer> flappyJumpPlayer;
    void SetUp(FlappyJumpPlayer& player) { flappyJumpPlayer = player.handleAs<FlappyJumpPlayer>(); }
};
