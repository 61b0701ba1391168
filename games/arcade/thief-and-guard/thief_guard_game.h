/*
 * Declares components that are wired through public handles and values and then drive themselves
 * from engine callbacks. Both players must be set before the controller's Start, and listSpawn and
 * make before the item manager's Start, or that part logs an error and does not run. The players
 * and items report back through the controller's public methods, while its routines and timer stay
 * private so that phases change in one place.
 */
#pragma once
// Thief and guard: the controller (phases, roles, points, the decision), the two
// players and the blue bot that walks its waypoints, the items and their spawner,
// and the light zones that scare a thief.
#include "games/arcade/thief-and-guard/thief_guard_rules.h"

#include "shell/framework/match_link.h"

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <vector>

namespace engine {
class Object;
class Rigidbody2D;
class Collider2D;
class WorldText;
struct Collision2D;
} // namespace engine

class FloatingJoystick;
class GATPlayer;

namespace Brimo {

// Owns the phase cycle. A phase is closed by CheckWinLose, reached from the countdown or from
// Catch, and reopened by StartTimer.
class GATGameController : public engine::Component {
public:
    static constexpr int kPhaseSeconds = 30;
    static constexpr int kReducedPhaseSeconds = 15;
    static GATGameController* Instance();

    engine::Handle<GATPlayer> redPlayer;
    engine::Handle<GATPlayer> bluePlayer;
    engine::Handle<engine::Object> blueJoyStick;
    engine::Handle<engine::WorldText> countDownText;
    // Totals per colour over the whole match, not per phase or role.
    int redPlayerPoint = 0;
    int bluePlayerPoint = 0;
    bool isBot = false;
    // True from a catch until the next phase is ready to play; a phase that runs out of time does
    // not set it.
    bool isSwap = false;
    // Number of the running phase: 0 until Begin sets it to 1, then one more at each role change.
    int phasePass = 0;
    // Gates player and bot movement only; items keep spawning while it is false.
    bool isPlaying = false;
    bool isDoneGame = false;
    int timeCountDowm = kPhaseSeconds;

    void SetScore(bool isPlayer1, int score);
    // Ends the running phase; a phase already ended (a timer end just after a
    // catch) is not ended again.
    void CheckWinLose();
    // The thief was touched by the guard.
    void Catch();
    bool phaseOver() const { return phaseOver_; }
    bool ended() const { return match_.Ended(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Begin();
    engine::Routine SetUpPhase();
    engine::Routine ShowCounterDecrease(int seconds);
    engine::Routine AfterCatch();
    void StartTimer();
    void StopTimer();
    void SetBodiesStatic(bool on);

    MatchLink match_{"GATGameController"};
    engine::RoutineId timer_{};
    // Tells whether timer_ names a live countdown, as the id alone does not show it.
    bool timerRunning_ = false;
    bool phaseOver_ = false;
};

} // namespace Brimo

// One player of either colour, steered by a joystick or by the bot. The role can change during a
// match while isPlayerRed stays, which is why scoring goes by colour.
class GATPlayer : public engine::Component {
public:
    static constexpr const char* kTag = "Player";
    // Degrees per second: a human's model can turn half round in 0.18 s, the bot's at 100 needs
    // 1.8 s.
    static constexpr float kRotateSpeed = 1000.0f;
    static constexpr float kBotRotateSpeed = 100.0f;

    // May be empty; the player then gets a zero direction and stands still.
    engine::Handle<FloatingJoystick> floatJoyStick;
    engine::Handle<engine::Rigidbody2D> rigibody;
    bool isPlayerRed = true;
    bool isThief = false;
    // Overwritten in Start with the object's placed position.
    glm::vec2 initPos{0.0f};
    float initRotate = 0.0f;
    engine::Handle<engine::Object> guardCharacter;
    engine::Handle<engine::Object> thieftCharacter;
    engine::Handle<engine::Object> scareEffect;
    bool isbot = false;
    // Bot level: 0 picks waypoints at random, 1 and 2 follow them in order, and other values keep
    // the bot still.
    int difficult = 0;
    std::vector<glm::vec2> points;
    // Index into points, set to 0 at each role change and pulled back to 0 if it falls outside the
    // list.
    int currentPointIndex = 0;
    bool isThiefScare = false;

    float CurrentSpeed() const;
    void ChangeCharacter();
    void ResetPos();
    void BlockMove();
    void UnLockMove();
    void SlowMove();
    void ResetSpeed();
    void PlayerMovement(glm::vec2 stick, float dt);
    void BotMovement(float dt);

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Turn(glm::vec2 direction, float degrees);
    engine::Object* Model() const;
};

// A coin or a dollar. It grows in, can be taken once by a thief, and removes itself after
// shrinking.
class GATItem : public engine::Component {
public:
    bool isDolar = false;
    float speed = 2.0f;
    float timeShowing = 0.25f;
    // Grows or shrinks the item over timeShowing seconds and calls completed at the end, but not
    // if the item is gone by then.
    void OnShowing(bool active, std::function<void()> completed = {});

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool taken_ = false;
};

class GATItemManager : public engine::Component {
public:
    static GATItemManager* Instance();
    std::vector<glm::vec2> listSpawn;
    // Builds one item under the given object, here the manager's own; it may return null, and that
    // turn is then skipped.
    std::function<engine::Object*(engine::Object&, bool dollar)> make;
    float spawnDelay = 3.5f;
    std::vector<engine::Handle<engine::Object>> spawnedObjects;
    // Items made in this phase, not items lying in the yard: Forget shortens spawnedObjects but
    // leaves this count alone.
    int itemCount = 0;

    void ResetPhase();
    void Forget(engine::Object& item);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Spawn();
    void SpawnOne();
    thief_guard::SpawnBag bag_;
};

class GATLigtick : public engine::Component {
protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
