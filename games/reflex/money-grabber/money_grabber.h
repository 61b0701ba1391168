#pragma once
// Money grabber: coins and banknotes spring up on a table between two safes, red's
// at the bottom and blue's at the top. A finger on a piece grips it with a drawn
// arm that pulls it towards the finger on a spring; a piece reaching a safe banks
// for that safe's owner (a coin 1, a note 3). Two human grips pulling one note far
// apart tear it, and it scores for nobody. First to 15 (7) wins. The bot grips
// every piece that comes up after a random delay and hauls it to the top.
//
// While the revive offer is open, a notice has slowed time, or after the end,
// nothing banks, no grab or bot grip starts and the spawner waits.
#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class LineRenderer;
class Object;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine
class MoneyGrabberCom;
class MoneyGrabberHand;
class MoneyGrabberObject;
class MoneyGrabberSpawnHand;
class MoneyGrabberSpawnObject;

namespace Brimo {

class MoneyGrabberController : public engine::Component {
public:
    static MoneyGrabberController* Instance() { return instance_.get(); }
    engine::Handle<::MoneyGrabberCom> MoneyGrabberCom;
    int redPlayerScore = 0;
    int bluePlayerScore = 0;
    int maxScore = 15;

    void UpdateScore(bool isRedPlayer, int score);
    void CheckWinLose();
    void RevivalPlayerRed();
    // Nothing banks, grips or spawns: the end, the revive offer, a slowed notice.
    bool Holding() const;
    bool stopped() const { return stopped_; }
    bool countdownOver() const { return countdownOver_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetPvPOrCom();
    void StopEverything();

    inline static engine::Handle<MoneyGrabberController> instance_;
    MatchLink match_{"MoneyGrabberController"};
    bool countdownOver_ = false;
    bool stopped_ = false;
};

} // namespace Brimo

// A piece of money; its tag says its worth ("Rosso" 1, "Blu" 3).
class MoneyGrabberObject : public engine::Component {
public:
    static constexpr const char* kCoinTag = "Rosso";
    static constexpr const char* kNoteTag = "Blu";
    int Id = 0;
    engine::Handle<engine::Rigidbody2D> Rb;
    engine::Handle<MoneyGrabberSpawnHand> hands;
    engine::Handle<MoneyGrabberSpawnObject> spawner;
    bool isPvP = true;
    float Force = 0.0f;
    int HandsInput = 0;

    int Worth() const;
    void SpawnHand(int finId, glm::vec2 touchPos);
    void DisableObject();
    // Called when the spawner puts the piece on the table.
    virtual void Spawned(float catchTime);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    void Bank(engine::Collider2D& other);
    engine::Routine SpawnComHand(float catchTime);
};

class MoneyGrabberCoin : public MoneyGrabberObject {};

// A banknote: stretched while two fingers pull it, torn when they pull too far.
class MoneyGrabberDollar : public MoneyGrabberObject {
public:
    static constexpr float kStretch = 12.0f; // distance for a full extra length
    static constexpr float kTearAt = 0.9f;
    engine::Handle<engine::Object> Dollar; // the drawn note
    bool isBreak = false;                  // a tear asked for from outside
    bool isPlay = false;                   // the tear has fired

    void Spawned(float catchTime) override;

protected:
    void LateUpdate() override;
};

// One drawn arm: a palm on its grip and a line to the point it pulls towards.
class MoneyGrabberHand : public engine::Component {
public:
    int Id = 0;
    engine::Handle<engine::Camera> Camera;
    engine::Handle<MoneyGrabberObject> piece;
    engine::Handle<engine::Object> PalmTrans, ArmTrans;
    float Speed = 1.35f;
    std::vector<engine::Handle<engine::SpriteRenderer>> HandParts;
    engine::Handle<engine::LineRenderer> armLine;
    std::array<glm::vec4, 2> RedOrBlue{glm::vec4{1, 0, 0, 1}, glm::vec4{0, 0, 1, 1}};
    int finId = -1;
    bool IsPvP = true;
    glm::vec2 beganPos{0.0f}, distance{0.0f}, currentPos{0.0f};
    bool inUse = false;

    void SetBaseValue(int finger, MoneyGrabberObject* grabbed, glm::vec2 temp);
    void SetHand();
    void AddForce();
    void TouchSystem();
    void Release();

protected:
    void FixedUpdate() override;
    void LateUpdate() override;
};

class MoneyGrabberSpawnHand : public engine::Component {
public:
    // Hands[0] is the template; a grab takes a free hand after it, or a new copy.
    std::vector<engine::Handle<MoneyGrabberHand>> Hands;
    std::function<MoneyGrabberHand*(MoneyGrabberSpawnHand&)> makeHand;
    int countHandActive = 1;

    MoneyGrabberHand* ActiveHand(int finId, MoneyGrabberObject* piece, glm::vec2 offset);
    void InActiveHand(int id);
};

class MoneyGrabberSpawnObject : public engine::Component {
public:
    static constexpr int kOnTable = 4;
    std::vector<engine::Handle<MoneyGrabberObject>> Objects;
    engine::Handle<engine::ParticleSystem> Effect;
    std::vector<int> usedObject; // 1 while that piece is on the table
    glm::vec2 spawnHalf{5.0f, 5.0f};
    glm::vec2 delay{2.0f, 4.0f};
    float catchTime = 3.0f; // the bot's upper grab delay (bot match)

    void SpawnObject(int amount);
    // A free piece drawn from those off the table, -1 when none is free.
    int randomNumber();
    void ActiveObject(int id, float x, float y);
    void PlaySpawnEffect(float x, float y);
    // Frees the piece once; a second call for a piece off the table does nothing.
    bool DisableObject(int id);
    int OnTable() const;

protected:
    void Start() override;

private:
    engine::Routine Spawn();
};

// The bot: its level sets how long it may take to grip a new piece.
class MoneyGrabberCom : public engine::Component {
public:
    engine::Handle<MoneyGrabberSpawnObject> spawnObject;
    engine::Handle<MoneyGrabberSpawnHand> spawnHand;
    float catchTime = 3.0f;

    void SetBot(int state);
    void SetComMode();
};

class MoneyGrabberSafeBox : public engine::Component {
public:
    bool IsRedPlayer = true;
    engine::Handle<engine::Object> door; // pulses when a piece is banked
    void Play();

protected:
    void Update() override;

private:
    float pulse_ = 0.0f;
};

// Grips the money under every finger that comes down.
class MoneyGrabberTouchSystem : public engine::Component {
public:
    engine::Handle<engine::Camera> Camera;
    void Touch();

protected:
    void Update() override;
};
